/*
 * Scans the four result arrays of a growth call for the first value that cannot be right. The
 * public function walks the years IYR1..IYR2 in its outer loop and the cohorts in its inner loop,
 * so any earlier year wins over a lower cohort number. The helper checks one cohort in one year,
 * array by array and part by part, and builds the message.
 */
#include "standsim/engine/unsound_results.h"

#include <array>
#include <cmath>
#include <span>
#include <tuple>

#include "standsim/engine/growth_messages.h"

namespace standsim {
namespace {

constexpr std::array<const char*, kNutrientSlots> kNutrientNames = {"carbon", "N", "Ca",
                                                                    "Mg",     "K", "sixth slot"};

// The first result of cohort C in year Y that cannot be right.
std::optional<UnsoundResult> first_unsound(const GrowthCall& call, int c, int64_t y) {
  const std::size_t at = call.result(c, y);
  // What, its values, the names of its parts, and whether it cannot be negative.
  const std::tuple<const char*, std::span<const double>, std::span<const char* const>, bool>
      results[] = {{"biomass", call.biom[at].v, kCompartmentNames, true},
                   {"litterfall", call.litf[at].v, kCompartmentNames, true},
                   {"uptake", call.upt[at].v, kNutrientNames, false},
                   {"soil input", call.soilin[at].v, kNutrientNames, false}};
  // Only biomass and litterfall are checked for sign; uptake and soil input only for finiteness. A
  // negative zero passes, since -0.0 < 0.0 is false.
  for (const auto& [what, values, parts, never_negative] : results) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      const bool finite = std::isfinite(values[k]);
      if (finite && !(never_negative && values[k] < 0.0)) continue;
      // A value that reaches here while finite must be below zero, so FINITE fills the negative
      // flag; a NaN or an infinity gives false.
      return UnsoundResult{c, y, static_cast<int>(k), finite,
                           cohort_prefix(c) + what + " of " + parts[k] + " " +
                               real_text(values[k]) + " of year " + integer_text(y) +
                               (finite ? " is negative" : " is not finite")};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<UnsoundResult> first_unsound_result(const GrowthCall& call) {
  for (int64_t y = call.iyr1; y <= call.iyr2; ++y) {
    for (int c = 0; c < call.ncoh; ++c) {
      if (auto found = first_unsound(call, c, y)) return found;
    }
  }
  return std::nullopt;
}

}  // namespace standsim
