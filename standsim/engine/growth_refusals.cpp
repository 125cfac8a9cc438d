#include "standsim/engine/growth_refusals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "standsim/engine/growth_messages.h"
#include "standsim/engine/stored_actions.h"

namespace standsim {
namespace {

// Amounts, rates and contents are finite and not negative; anything else
// can only give nonsense (negative biomass or litterfall, NaN uptake).
bool usable(double v) { return v >= 0.0 && std::isfinite(v); }

// The first compartment of V whose value is not usable, kCompartments when
// every one is.
int first_unusable(const BIOVEC& v) {
  for (int k = 0; k < kCompartments; ++k) {
    if (!usable(v.v[k])) return k;
  }
  return kCompartments;
}

// The message for the unusable value V of WHAT of cohort C: "E: cohort 1:
// wood density -5 is negative or not finite", with the place WHERE
// (" of year 3") after the value. The checks run on every call compare
// values only; a text is made for a value that is refused.
std::string unusable(int c, std::string_view what, double v, std::string_view where = {}) {
  return cohort_prefix(c) + std::string(what) + " " + real_text(v) + std::string(where) +
         " is negative or not finite";
}

// The same for compartment K of V, named after WHAT ("carbon content of stems").
std::string unusable(int c, std::string_view what, const BIOVEC& v, int k,
                     std::string_view where = {}) {
  return unusable(c, std::string(what) + " of " + kCompartmentNames[k], v.v[k], where);
}

// " at point 3 (age 20)"
std::string at_point(int j, int32_t age) {
  return " at point " + integer_text(j + 1) + " (age " + integer_text(age) + ")";
}

// " of year 3"
std::string of_year(int64_t y) { return " of year " + integer_text(y); }

std::string refuse_scalars(const GrowthCall& call) {
  if (call.ncoh < 0 || call.ncoh > call.ncmax) {
    return "E: number of cohorts " + integer_text(call.ncoh) + " outside 0.." +
           integer_text(call.ncmax);
  }
  if (call.ie < call.ib) {
    return "E: last year index " + integer_text(call.ie) + " below the first " +
           integer_text(call.ib);
  }
  if (call.iyr2 < call.iyr1) {
    return "E: last year " + integer_text(call.iyr2) + " of the period before the first " +
           integer_text(call.iyr1);
  }
  if (call.ncoh == 0) return {};  // nothing is read or written
  if (call.iyr1 < call.ib || call.iyr2 > call.ie) {
    return "E: years " + integer_text(call.iyr1) + ".." + integer_text(call.iyr2) + " outside " +
           year_range(call);
  }
  if (call.npmax < 1) {
    return "E: capacity of points and actions " + integer_text(call.npmax) + " below 1";
  }
  return {};
}

// The parameters both models read. The leaves slot of ctN is not among them:
// the models overwrite it with the year's leaf N content before using it.
std::string refuse_parameters(const GrowthCall& call, int c) {
  const COHPAR& p = call.cpar[c];
  BIOVEC ct_n = p.ctN;
  ct_n.v[LV] = 0.0;
  const std::pair<const char*, const BIOVEC*> vectors[] = {
      {"carbon content", &p.CarbonContent},
      {"N content", &ct_n},
      {"Ca content", &p.ctCa},
      {"Mg content", &p.ctMg},
      {"K content", &p.ctK},
      {"turnover rate", &p.TurnOver},
  };
  const std::pair<const char*, double> scalars[] = {
      {"minimum leaf N content", p.Nlfmin},
      {"maximum leaf N content", p.Nlfmax},
      // A negative exponent drives the leaf N content below zero as the deposition grows.
      {"exponent of the leaf N response", p.expNlf},
      {"wood density", p.WoodDensityKg},
  };
  for (const auto& [what, v] : vectors) {
    if (const int k = first_unusable(*v); k < kCompartments) return unusable(c, what, *v, k);
  }
  for (const auto& [what, v] : scalars) {
    if (!usable(v)) return unusable(c, what, v);
  }
  return {};
}

// The deposition of the years FIRST..LAST, which a model of cohort C reads.
std::string refuse_deposition(const GrowthCall& call, int c, int64_t first, int64_t last) {
  for (int64_t y = first; y <= last; ++y) {
    if (!usable(call.ndep_of(y))) return unusable(c, "deposition", call.ndep_of(y), of_year(y));
  }
  return {};
}

// Years whose deposition was found usable: cohorts that read the same years
// are not checked again. Checking the years once and not once per cohort
// saves a full-capacity even-aged run about 10 % (1.06 against 1.15 ms over
// 4999 years).
struct CheckedDeposition {
  int64_t first = 0, last = -1;

  std::string refuse(const GrowthCall& call, int c, int64_t from, int64_t to) {
    if (from >= first && to <= last) return {};
    if (auto m = refuse_deposition(call, c, from, to); !m.empty()) return m;
    if (from <= last + 1 && to >= first - 1) {  // overlapping or adjacent: one span
      first = std::min(first, from);
      last = std::max(last, to);
    } else {
      first = from;
      last = to;
    }
    return {};
  }
};

// Expansion-factor ages must all differ: the spline divides by the
// distance of ages that are neighbours in storage or in the search. Ages
// stored in increasing order differ; others are sorted to find the first
// pair of equal ones.
std::string refuse_repeated_ages(const GrowthCall& call, int c) {
  bool increasing = true;
  for (int j = 1; j < call.nbaf[c]; ++j)
    increasing &= call.bafage_at(c, j - 1) < call.bafage_at(c, j);
  if (increasing) return {};
  std::vector<std::pair<int32_t, int>> ages;  // age, point
  for (int j = 0; j < call.nbaf[c]; ++j) ages.emplace_back(call.bafage_at(c, j), j);
  std::sort(ages.begin(), ages.end());
  for (std::size_t k = 1; k < ages.size(); ++k) {
    if (ages[k].first == ages[k - 1].first) {
      return "E: bad xa input in splint: cohort " + integer_text(c + 1) +
             ", expansion-factor points " + integer_text(ages[k - 1].second + 1) + " and " +
             integer_text(ages[k].second + 1) + " both at age " + integer_text(ages[k].first);
    }
  }
  return {};
}

std::string refuse_even_aged(const GrowthCall& call, int c, CheckedDeposition& deposition) {
  if (auto m = refuse_count(c, call.ncaip[c], "growth points", call); !m.empty()) return m;
  if (auto m = refuse_count(c, call.nbaf[c], "expansion-factor points", call); !m.empty()) return m;
  if (call.ncaip[c] < 1) return cohort_prefix(c) + "no growth-curve point";
  if (call.nbaf[c] < 2) return cohort_prefix(c) + "fewer than two expansion-factor points";
  if (auto m = refuse_repeated_ages(call, c); !m.empty()) return m;
  for (int i = 0; i < call.ncaip[c]; ++i) {
    const CAIPT& point = call.caip_at(c, i);
    if (!usable(point.INC)) {
      return unusable(c, "growth increment", point.INC, at_point(i, point.AGE));
    }
  }
  for (int j = 0; j < call.nbaf[c]; ++j) {
    const BIOVEC& factors = call.bafval_at(c, j);
    if (const int k = first_unusable(factors); k < kCompartments) {
      return unusable(c, "expansion factor", factors, k, at_point(j, call.bafage_at(c, j)));
    }
  }
  const int64_t y0 = call.mact_at(c, 0).YEAR;
  if (y0 - 1 < call.ib) {
    return cohort_prefix(c) + "first action in year " + integer_text(y0) +
           ", the year before it lies below " + integer_text(call.ib);
  }
  if (y0 <= call.iyr2) {
    // The years y0 - 1..IYR2 are computed; year y reads the deposition of
    // max(IYR1, y).
    const int64_t first = std::max<int64_t>(call.iyr1, y0);
    if (first < 1) {
      return cohort_prefix(c) + "no deposition for year " + integer_text(first) +
             " (years start at 1)";
    }
    if (auto m = deposition.refuse(call, c, first, call.iyr2); !m.empty()) return m;
  }
  return {};
}

std::string refuse_natural(const GrowthCall& call) {
  const int64_t start = int64_t{call.iyr1} - 1;
  if (start < call.ib) {
    return "E: initial year " + integer_text(start) + " of the natural stand outside " +
           year_range(call);
  }
  if (call.iyr1 < 1) {
    return "E: no deposition for year " + integer_text(call.iyr1) + " (years start at 1)";
  }
  for (int c = 0; c < call.ncoh; ++c) {
    // The stand's stem volume divides by every cohort's wood density.
    if (call.cpar[c].WoodDensityKg == 0.0) return cohort_prefix(c) + "wood density is zero";
    const COHPAR& p = call.cpar[c];
    // The stems' turnover is the mortality, a fraction of the biomass that dies.
    if (p.TurnOver.v[ST] > 1.0)
      return cohort_prefix(c) + "mortality rate " + real_text(p.TurnOver.v[ST]) + " above 1";
    if (!usable(p.Kgr)) return unusable(c, "Kgr", p.Kgr);
    if (!usable(p.MaxGrowth)) return unusable(c, "MaxGrowth", p.MaxGrowth);
    const double initial = call.biom[call.result(c, start)].v[ST];
    if (!usable(initial)) return unusable(c, "initial stem biomass", initial, of_year(start));
    // The natural stand reads the first expansion-factor point only.
    const BIOVEC& factors = call.bafval_at(c, 0);
    if (const int k = first_unusable(factors); k < kCompartments) {
      return unusable(c, "expansion factor", factors, k, " at point 1");
    }
  }
  // Every cohort reads the stand's deposition; the first one is named.
  if (auto m = refuse_deposition(call, 0, call.iyr1, call.iyr2); !m.empty()) return m;
  return {};
}

}  // namespace

std::string refuse_growth_input(const GrowthCall& call) {
  if (auto m = refuse_scalars(call); !m.empty()) return m;
  CheckedDeposition deposition;
  // An unknown management type reads no value: it returns zeros.
  const bool modelled = call.mantype == MAN_EVEN_AGED || call.mantype == MAN_NATURAL;
  for (int c = 0; c < call.ncoh; ++c) {
    if (auto m = refuse_stored_actions(call, c, modelled); !m.empty()) return m;
    // Action 1 is the first stored action, whatever its year and the count.
    if (call.mantype == MAN_EVEN_AGED && call.mact_at(c, 0).ACTTYPE != ACT_PLANTING) {
      return "E:first management action should be planting";
    }
    if (modelled) {
      if (auto m = refuse_parameters(call, c); !m.empty()) return m;
    }
    if (call.mantype == MAN_EVEN_AGED) {
      if (auto m = refuse_even_aged(call, c, deposition); !m.empty()) return m;
    }
  }
  if (call.mantype == MAN_NATURAL && call.ncoh > 0) {
    if (auto m = refuse_natural(call); !m.empty()) return m;
  }
  return {};
}

}  // namespace standsim
