#include "tarvex/data/action_names.h"

#include <gtest/gtest.h>

namespace tarvex {
namespace {

using standsim::ACT_CLEARCUT;
using standsim::ACT_NONE;
using standsim::ACT_PLANTING;
using standsim::ACT_THINNING;

TEST(ActionNames, EachActionReadsBackFromItsName) {
  for (int type : {ACT_THINNING, ACT_CLEARCUT, ACT_PLANTING}) {
    EXPECT_EQ(ActionOfName(ActionName(type)), type) << ActionName(type);
  }
}

// An empty cell is no action, and "Unknown" (what a row that held only a
// year shows) a thinning; any other text, such as a typo or another case,
// names no action. A type without a name is shown as "Unknown".
TEST(ActionNames, OtherTextsAndTypes) {
  EXPECT_EQ(ActionOfName(""), ACT_NONE);
  EXPECT_EQ(ActionOfName("Unknown"), ACT_THINNING);
  for (const char* text : {"planting", "7", "Thinning ", "50"}) {
    EXPECT_EQ(ActionOfName(text), std::nullopt) << text;
  }
  EXPECT_STREQ(ActionName(ACT_NONE), "Unknown");
  EXPECT_STREQ(ActionName(7), "Unknown");
}

}  // namespace
}  // namespace tarvex
