// What the readings of a site's deposition leave beside its period.
#include "tarvex/window_logic/deposition_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvex {
namespace {

// Runs STEPS on a new state: "start", "read" (a reading that succeeded),
// "fail:MESSAGE" and "forget", separated by blanks.
DepositionState After(const std::string& steps) {
  DepositionState state;
  std::size_t at = 0;
  while (at < steps.size()) {
    std::size_t end = steps.find(' ', at);
    if (end == std::string::npos) end = steps.size();
    const std::string step = steps.substr(at, end - at);
    if (step == "start") state.Start();
    if (step == "read") state.Succeed();
    if (step.starts_with("fail:")) state.Fail(step.substr(5));
    if (step == "forget") state.Forget();
    at = end + 1;
  }
  return state;
}

TEST(DepositionState, KeepsWhetherTheLastReadingReadAndWhyNot) {
  const std::string askToRead = "Error: first read the N deposition of this site!";
  const struct {
    std::string steps;
    bool read;
    std::string missing;
  } cases[] = {
      {"", false, askToRead},
      {"start", false, askToRead},
      {"start read", true, askToRead},
      {"start fail:bad", false, "bad"},
      // A new reading counts as not read until it succeeds; the last
      // failure still says why there is no period.
      {"start read start", false, askToRead},
      {"start fail:bad start", false, "bad"},
      {"start fail:bad start fail:worse", false, "worse"},
      {"start fail:bad start read", true, askToRead},
      // A new site.
      {"start read forget", false, askToRead},
      {"start fail:bad forget", false, askToRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("steps: " + c.steps);
    const DepositionState state = After(c.steps);
    EXPECT_EQ(state.LastReadingRead(), c.read);
    EXPECT_EQ(state.MissingMessage(), c.missing);
  }
}

// READ4UP's periods start at year 1 or later; a new site has 0..0.
TEST(DepositionState, APeriodStartsInYearOneOrLater) {
  const auto site = std::make_unique<CSite>();
  EXPECT_FALSE(DepositionState::HasPeriod(*site));
  for (const int first : {1, 1990, 4999}) {
    site->FirstYear = first;
    EXPECT_TRUE(DepositionState::HasPeriod(*site)) << first;
  }
}

}  // namespace
}  // namespace tarvex
