// The default management schedule and the check whether a cohort holds it.
#include "tarvex/window_logic/default_management.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvex {
namespace {

// "year:type:percentage" of every action, separated by blanks.
std::string Written(const std::vector<PlannedAction>& schedule) {
  std::string text;
  for (const PlannedAction& a : schedule) {
    if (!text.empty()) text += ' ';
    text += std::to_string(a.Year) + ':' + std::to_string(a.ActType) + ':' +
            std::to_string(static_cast<int>(a.Perc));
  }
  return text;
}

TEST(DefaultSchedule, FollowsTheForestTypeThePeriodAndTheRotation) {
  const struct {
    const char* name;
    bool natural;
    int first, last, rotation;
    std::string schedule;
  } cases[] = {
      // Even-aged: thinnings from age 20 above a rotation of 60 years, from
      // age 10 up to it; the period's end plays no part.
      {"rotation 100", false, 1990, 2000, 100,
       "1990:3:100 2010:1:20 2020:1:20 2030:1:20 2040:1:20 2050:1:20 2060:1:20 2070:1:20 "
       "2080:1:20 2090:2:100"},
      {"rotation 61", false, 1990, 2100, 61,
       "1990:3:100 2010:1:20 2020:1:20 2030:1:20 2040:1:20 2050:1:20 2051:2:100"},
      {"rotation 60", false, 1990, 2100, 60,
       "1990:3:100 2000:1:20 2010:1:20 2020:1:20 2030:1:20 2040:1:20 2050:2:100"},
      {"rotation 11", false, 1990, 2100, 11, "1990:3:100 2000:1:20 2001:2:100"},
      {"rotation 10", false, 1990, 2100, 10, "1990:3:100 2000:2:100"},
      // Natural: a thinning every 20 years from the period's start + 20
      // while within the period, and one even when that lies beyond it.
      {"natural to a thinning year", true, 1990, 2050, 80, "2010:1:10 2030:1:10 2050:1:10"},
      {"natural one year short", true, 1990, 2049, 80, "2010:1:10 2030:1:10"},
      {"natural, short period", true, 1990, 2000, 80, "2010:1:10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(DefaultSchedule(c.natural, c.first, c.last, c.rotation)), c.schedule);
  }
}

// A planting in 1990, thinnings in 2010 and 2020, a clearcut in 2030.
const std::vector<PlannedAction> kSchedule{{1990, standsim::ACT_PLANTING, 100.0},
                                           {2010, standsim::ACT_THINNING, 20.0},
                                           {2020, standsim::ACT_THINNING, 20.0},
                                           {2030, standsim::ACT_CLEARCUT, 100.0}};

// kSchedule stored as the default management stores it, then changed by
// CHANGE.
CForMan Stored(void (*change)(CForMan&)) {
  CForMan management;
  for (const PlannedAction& a : kSchedule) {
    const bool planting = a.ActType == standsim::ACT_PLANTING;
    management.SetAction(a.Year, a.ActType, a.Perc,
                         planting ? RemovalFlags{0, 0, 0, 0} : kDefaultRemovalFlags);
  }
  change(management);
  return management;
}

TEST(HoldsSchedule, TakesTheActionsInTheirOrderWithTheDefaultFlags) {
  const struct {
    const char* name;
    void (*change)(CForMan&);
    bool holds;
  } cases[] = {
      {"as stored", [](CForMan&) {}, true},
      {"a planting's flags", [](CForMan& m) { m.ManActions[0].REMFLAG[2] = 1; }, true},
      {"a thinning's flags", [](CForMan& m) { m.ManActions[1].REMFLAG[3] = 1; }, false},
      {"a clearcut's flags", [](CForMan& m) { m.ManActions[3].REMFLAG[0] = 0; }, false},
      {"a year", [](CForMan& m) { m.ManActions[2].YEAR = 2021; }, false},
      {"a type", [](CForMan& m) { m.ManActions[3].ACTTYPE = standsim::ACT_THINNING; }, false},
      {"a percentage", [](CForMan& m) { m.ManActions[1].PERC = 20.5; }, false},
      {"one action fewer", [](CForMan& m) { m.DeleteLast(); }, false},
      {"one action more",
       [](CForMan& m) { m.SetAction(2040, standsim::ACT_THINNING, 20.0, kDefaultRemovalFlags); },
       false},
      {"two actions swapped", [](CForMan& m) { std::swap(m.ManActions[1], m.ManActions[2]); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HoldsSchedule(Stored(c.change), kSchedule), c.holds);
  }
  EXPECT_TRUE(HoldsSchedule(CForMan(), {}));
  EXPECT_FALSE(HoldsSchedule(CForMan(), kSchedule));
}

}  // namespace
}  // namespace tarvex
