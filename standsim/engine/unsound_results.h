// Results that cannot be right. Inputs far beyond any stand (an increment
// of 1e307 m3/ha/yr, an expansion factor or content whose product with the
// biomass overflows, a Kgr so small that the growth rate overflows) drive a
// result to infinity or to not a number; expansion factors that the spline
// carries below zero between or before their points make a biomass and its
// litterfall negative. The models note such values as they store the
// results (LaneResults) and then look for the first one through this.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standsim/engine/growth_call.h"

namespace standsim {

// A result of the period that cannot be right.
struct UnsoundResult {
  int cohort = 0;  // 0-based
  int64_t year = 0;
  int part = 0;           // the compartment or nutrient slot
  bool negative = false;  // below zero; else not finite
  // "E: cohort 1: biomass of stems inf of year 3 is not finite", "E: cohort
  // 1: biomass of branches -4.07 of year 2 is negative"
  std::string message;
};

// The first result of the period of CALL that is not finite, or a biomass
// or litterfall below zero (uptake falls below zero after a harvest, and
// soil inputs are litterfall times contents): of the earliest year, the
// first cohort, and of its results the first in the order biomass,
// litterfall, uptake, soil inputs. In a natural stand, whose cohorts grow
// by the stem volume of all, that is the cohort whose results overflowed
// first. None when every result is sound. The period of every cohort must
// have been written.
std::optional<UnsoundResult> first_unsound_result(const GrowthCall& call);

}  // namespace standsim
