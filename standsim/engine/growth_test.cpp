// The frame of GROWTH: what it writes, what it leaves alone, its messages,
// and the input it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "standsim/engine/testing/growth_fixture.h"
#include "standsim/engine/testing/refusal_expectations.h"

namespace standsim::testing {
namespace {

// The success text as the tests compare it: per the test of success below, the 127 text bytes of
// the message buffer are blank when run_growth returns no message.
const std::string kSuccess = padded("");

// A two-cohort even-aged site, both planted in year 2.
Site planted_site() {
  // Cohort 1 holds a planting in year 2 only; cohort 2 holds a planting in year 2 and then a
  // thinning of 25 in year 6. That thinning is action(1, 1), which the messages name "cohort 2:
  // action 2 in year 6" because they count from 1.
  Site site;
  site.ncoh = 2;
  site.add_action(0, 2, ACT_PLANTING);
  site.add_action(1, 2, ACT_PLANTING);
  site.add_action(1, 6, ACT_THINNING, 25.0);
  return site;
}

// True only when every slot of all four result arrays, in every cohort and year and not just the
// period, still holds kUntouched. This is how the tests show that a run wrote nothing.
bool results_untouched(const Site& site) {
  for (const BIOVEC& b : site.biom) {
    for (double v : b.v)
      if (v != kUntouched) return false;
  }
  for (const NUTVEC& n : site.upt) {
    for (double v : n.v)
      if (v != kUntouched) return false;
  }
  for (const NUTVEC& n : site.soilin) {
    for (double v : n.v)
      if (v != kUntouched) return false;
  }
  for (const BIOVEC& b : site.litf) {
    for (double v : b.v)
      if (v != kUntouched) return false;
  }
  return true;
}

// The buffer is fixed-width: 127 bytes of text, then a zero byte at index 127.
TEST(Growth, SuccessReturns127BlanksAndAZeroByte) {
  Site site = planted_site();
  site.run();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(site.errmsg.data()), 127), kSuccess);
  EXPECT_EQ(site.errmsg[127], 0);
  EXPECT_EQ(site.errmsg[128], '#');  // nothing written beyond the 128 bytes
}

// With the period narrowed to 4..8, a slot may change only if its cohort is below NCOH and its
// year lies within 4..8. The loops cover every cohort up to the capacity and every year IB..IE, so
// a write into the spare cohort or outside the period fails the test.
TEST(Growth, WritesOnlyThePeriodOfTheSimulatedCohorts) {
  Site site = planted_site();
  site.iyr1 = 4;
  site.iyr2 = 8;
  ASSERT_EQ(site.run(), kSuccess);
  for (int c = 0; c < site.ncmax; ++c) {
    for (int32_t y = site.ib; y <= site.ie; ++y) {
      const bool written = c < site.ncoh && y >= 4 && y <= 8;
      EXPECT_EQ(site.bio(c, y).v[ST] != kUntouched, written)
          << "cohort " << c + 1 << ", year " << y;
      EXPECT_EQ(site.soil(c, y).v[NUT_CA] != kUntouched, written);
    }
  }
  // Written slots of uptake and soil inputs that carry nothing hold zero.
  EXPECT_EQ(site.uptake(0, 4).v[NUT_C], 0.0);
  EXPECT_EQ(site.soil(0, 4).v[NUT_K], 0.0);
}

// Types 1 and 2 are the two modelled types. With NCOH 0, refuse_scalars returns before the year
// and capacity checks, and nothing is read or written.
TEST(Growth, NoCohortsWriteNothing) {
  for (int32_t mantype : {1, 2}) {
    Site site;
    site.mantype = mantype;
    site.ncoh = 0;
    EXPECT_EQ(site.run(), kSuccess) << "type " << mantype;
    EXPECT_TRUE(results_untouched(site));
  }
}

// Type 3 is neither model, so refuse_growth_input checks no parameter and the wood density of -1
// passes. The years 1..10 of the default period are zeroed and the rest stay untouched, even
// though a message is returned.
TEST(Growth, UnknownManagementTypeReturnsZerosForThePeriod) {
  Site site = planted_site();
  site.mantype = 3;
  site.cpar[0].WoodDensityKg = -1.0;  // no model reads it
  const Site before = site;
  EXPECT_EQ(site.run(), padded("E: unknown management type"));
  for (int c = 0; c < 2; ++c) {
    for (int32_t y = site.ib; y <= site.ie; ++y) {
      const double want = y >= 1 && y <= 10 ? 0.0 : kUntouched;
      for (double v : site.bio(c, y).v) EXPECT_EQ(v, want);
      for (double v : site.uptake(c, y).v) EXPECT_EQ(v, want);
    }
  }
  EXPECT_TRUE(records_untouched(site, before));
}

// refuse_growth_input tests the type of the first stored action, not of the earliest year. Cohort
// 2 therefore fails on its thinning in year 5, although its planting in year 3 is earlier.
TEST(Growth, AFirstActionThatIsNoPlantingIsRefused) {
  // The planting follows in storage, though its year is earlier.
  Site site;
  site.ncoh = 2;
  site.add_action(0, 2, ACT_PLANTING);
  site.add_action(1, 5, ACT_THINNING, 10.0);
  site.add_action(1, 3, ACT_PLANTING);
  const Site before = site;
  EXPECT_EQ(site.run(), padded("E:first management action should be planting"));
  EXPECT_TRUE(results_untouched(site));
  EXPECT_TRUE(records_untouched(site, before));
}

// In both types the loops over years run up to INT32_MAX. A counter that stepped past IE would
// overflow rather than end the loop.
TEST(Growth, YearsAtTheTopOfTheIndexRangeEndTheirLoops) {
  // IE at the largest 32-bit index: the last year of the period is that
  // index, and no year counter may step past it.
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  for (int32_t mantype : {1, 2}) {
    Site site(0, 10);
    site.mantype = mantype;
    site.ib = kTop - 10;
    site.ie = kTop;
    site.iyr1 = kTop - 3;
    site.iyr2 = kTop;
    site.add_action(0, kTop - 5, ACT_PLANTING);
    // The natural stand starts from year IYR1 - 1 = kTop - 4, so its initial stems are set there.
    // The even-aged model starts from its planting instead.
    site.biom[site.year(0, kTop - 4)].v[ST] = 800.0;
    // The deposition of year y is element y - 1 from the address passed;
    // only the years of the period are read, from elements 7..10 here.
    const double* ndep = site.ndep.data() - (kTop - 11);
    // GROWTH is called directly so that the shifted deposition address can be passed. For example,
    // year kTop - 3 reads element (kTop - 4) - (kTop - 11) = 7 of the site's array.
    GROWTH(&site.mantype, &site.ib, &site.ie, &site.ncmax, &site.ncoh, &site.iyr1, &site.iyr2,
           &site.npmax, site.cpar.data(), site.caip.data(), site.bafage.data(), site.bafval.data(),
           site.mact.data(), site.nmact.data(), site.nbaf.data(), site.ncaip.data(), ndep,
           site.biom.data(), site.litf.data(), site.upt.data(), site.soilin.data(),
           site.errmsg.data());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(site.errmsg.data()), 127), kSuccess)
        << "type " << mantype;
    // Stems rising from the first to the last year of the period show that year kTop itself was
    // computed.
    EXPECT_GT(site.bio(0, kTop).v[ST], site.bio(0, kTop - 3).v[ST]) << "type " << mantype;
  }
}

// Each case changes planted_site and expects the given message; the function name states that
// nothing is touched.
TEST(Growth, InputOutsideTheArraysIsRefusedAndNothingIsTouched) {
  const std::vector<Refusal> cases = {
      {"negative count of cohorts", [](Site& s) { s.ncoh = -1; },
       "E: number of cohorts -1 outside 0..3"},
      {"more cohorts than the capacity", [](Site& s) { s.ncoh = 4; },
       "E: number of cohorts 4 outside 0..3"},
      {"last year index below the first", [](Site& s) { s.ie = -1; },
       "E: last year index -1 below the first 0"},
      {"result years beyond the arrays", [](Site& s) { s.iyr2 = 60; },
       "E: years 1..60 outside 0..59"},
      {"result years before the arrays", [](Site& s) { s.iyr1 = -1; },
       "E: years -1..10 outside 0..59"},
      {"no capacity for points", [](Site& s) { s.npmax = 0; },
       "E: capacity of points and actions 0 below 1"},
      {"more actions than the capacity", [](Site& s) { s.nmact[1] = 9; },
       "E: cohort 2: 9 actions exceed the capacity of 8"},
      {"negative number of actions after a planting", [](Site& s) { s.nmact[1] = -1; },
       "E: cohort 2: number of actions -1 below 0"},
      {"negative number of actions before a thinning",
       [](Site& s) {
         // Turning the first action into a thinning would also break the planting rule. The count
         // message wins because refuse_growth_input checks the stored actions before the type of
         // action 1.
         s.action(0, 0).ACTTYPE = ACT_THINNING;
         s.nmact[0] = -3;
       },
       "E: cohort 1: number of actions -3 below 0"},
      {"natural negative number of actions",
       [](Site& s) {
         // The natural stand reads the actions too, so refuse_stored_actions checks their count
         // for every modelled type.
         make_natural(s);
         s.nmact[0] = -1;
       },
       "E: cohort 1: number of actions -1 below 0"},
      {"negative number of growth points", [](Site& s) { s.ncaip[1] = -1; },
       "E: cohort 2: number of growth points -1 below 0"},
      {"negative number of expansion-factor points", [](Site& s) { s.nbaf[0] = -2; },
       "E: cohort 1: number of expansion-factor points -2 below 0"},
      {"action year beyond the arrays", [](Site& s) { s.add_action(1, 60, ACT_THINNING); },
       "E: cohort 2: action 3 in year 60 outside 0..59"},
      {"action year before the arrays", [](Site& s) { s.add_action(0, -3, ACT_THINNING); },
       "E: cohort 1: action 2 in year -3 outside 0..59"},
      {"planting without a year before it", [](Site& s) { s.action(0, 0).YEAR = 0; },
       "E: cohort 1: first action in year 0, the year before it lies below 0"},
      {"no growth point", [](Site& s) { s.ncaip[1] = 0; }, "E: cohort 2: no growth-curve point"},
      {"one expansion-factor point", [](Site& s) { s.nbaf[0] = 1; },
       "E: cohort 1: fewer than two expansion-factor points"},
      {"more growth points than the capacity", [](Site& s) { s.ncaip[0] = 9; },
       "E: cohort 1: 9 growth points exceed the capacity of 8"},
      {"more expansion-factor points than the capacity", [](Site& s) { s.nbaf[1] = 9; },
       "E: cohort 2: 9 expansion-factor points exceed the capacity of 8"},
      {"equal expansion-factor ages",
       [](Site& s) {
         // The third point copies the age 1025 of the second point. The ages then stop increasing,
         // so they are sorted, and the equal pair is named by its stored points 2 and 3.
         s.nbaf[1] = 3;
         s.baf_age(1, 2) = 1025;
       },
       "E: bad xa input in splint: cohort 2, expansion-factor points 2 and 3 both at age 1025"},
      {"even-aged years without deposition",
       [](Site& s) {
         // With years -10..49 a planting in year -3 keeps the year -4 before it inside the arrays.
         // Deposition is then read from max(IYR1 = -5, -3) = -3, which lies below 1.
         s = Site(-10, 49);
         s.add_action(0, -3, ACT_PLANTING);
         s.iyr1 = -5;
         s.iyr2 = 5;
       },
       "E: cohort 1: no deposition for year -3 (years start at 1)"},
      {"even-aged period running backwards",
       [](Site& s) {
         // refuse_scalars catches a backwards period before any cohort is looked at.
         s.iyr1 = 10;
         s.iyr2 = 5;
       },
       "E: last year 5 of the period before the first 10"},
      {"natural period running backwards",
       [](Site& s) {
         make_natural(s);
         s.iyr2 = 0;
       },
       "E: last year 0 of the period before the first 1"},
      {"period running backwards without cohorts",
       [](Site& s) {
         // The backwards check comes before the early return for NCOH 0, so it is refused even
         // with no cohorts.
         s.ncoh = 0;
         s.iyr1 = 100;
         s.iyr2 = 5;
       },
       "E: last year 5 of the period before the first 100"},
      {"natural stand without an initial year",
       [](Site& s) {
         // IYR1 0 puts the natural stand's initial year at -1, below IB 0.
         s.mantype = 2;
         s.iyr1 = 0;
       },
       "E: initial year -1 of the natural stand outside 0..59"},
      {"natural years without deposition",
       [](Site& s) {
         // Here IB is -10, so the initial year -1 fits. The period's first year, 0, then has no
         // deposition.
         s = Site(-10, 49);
         s.mantype = 2;
         s.iyr1 = 0;
       },
       "E: no deposition for year 0 (years start at 1)"},
      {"natural cohort without wood density",
       [](Site& s) {
         // usable accepts zero, so refuse_parameters passes this cohort. Only refuse_natural
         // refuses an exact zero, because the stand's stem volume divides by it.
         make_natural(s);
         s.cpar[1].WoodDensityKg = 0.0;
       },
       "E: cohort 2: wood density is zero"},
  };
  expect_refused(cases, planted_site);
}

// Each value below is caught by usable or by the range checks before any model runs.
TEST(Growth, ValuesThatCanOnlyGiveNonsenseAreRefusedAndNothingIsTouched) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::vector<Refusal> cases = {
      {"removal flag other than 0 and 1", [](Site& s) { s.action(1, 1).REMFLAG[REM_BRANCHES] = 2; },
       "E: cohort 2: action 2 in year 6: removal flag of branches 2 is neither 0 nor 1"},
      {"negative removal flag", [](Site& s) { s.action(1, 1).REMFLAG[REM_LEAVES] = -1; },
       "E: cohort 2: action 2 in year 6: removal flag of leaves -1 is neither 0 nor 1"},
      {"percentage above 100", [](Site& s) { s.action(1, 1).PERC = 150.0; },
       "E: cohort 2: action 2 in year 6: percentage 150 outside 0..100"},
      {"negative percentage", [](Site& s) { s.action(1, 1).PERC = -0.5; },
       "E: cohort 2: action 2 in year 6: percentage -0.5 outside 0..100"},
      {"percentage not a number", [](Site& s) { s.action(1, 1).PERC = nan; },
       "E: cohort 2: action 2 in year 6: percentage nan outside 0..100"},
      {"negative growth increment", [](Site& s) { s.point(0, 1).INC = -480.0; },
       "E: cohort 1: growth increment -480 at point 2 (age 1024) is negative or not finite"},
      {"infinite wood density", [](Site& s) { s.cpar[0].WoodDensityKg = inf; },
       "E: cohort 1: wood density inf is negative or not finite"},
      {"carbon content not a number", [](Site& s) { s.cpar[1].CarbonContent.v[ST] = nan; },
       "E: cohort 2: carbon content of stems nan is negative or not finite"},
      {"negative turnover rate", [](Site& s) { s.cpar[0].TurnOver.v[FR] = -0.1; },
       "E: cohort 1: turnover rate of fine roots -0.1 is negative or not finite"},
      {"negative nutrient content", [](Site& s) { s.cpar[0].ctK.v[CR] = -1.0; },
       "E: cohort 1: K content of coarse roots -1 is negative or not finite"},
      {"infinite leaf N content", [](Site& s) { s.cpar[0].Nlfmax = inf; },
       "E: cohort 1: maximum leaf N content inf is negative or not finite"},
      {"negative exponent of the leaf N response", [](Site& s) { s.cpar[0].expNlf = -0.7; },
       "E: cohort 1: exponent of the leaf N response -0.7 is negative or not finite"},
      {"negative expansion factor", [](Site& s) { s.baf(0, 1).v[BR] = -0.25; },
       "E: cohort 1: expansion factor of branches -0.25 at point 2 (age 1025) is negative or not "
       "finite"},
      {"expansion factor of minus infinity", [](Site& s) { s.baf(0, 0).v[ST] = -inf; },
       "E: cohort 1: expansion factor of stems -inf at point 1 (age 1) is negative or not finite"},
      {"the negative number nearest zero as a content",
       [](Site& s) { s.cpar[1].ctMg.v[LV] = -std::numeric_limits<double>::denorm_min(); },
       "E: cohort 2: Mg content of leaves -5e-324 is negative or not finite"},
      {"expansion-factor ages repeated apart",
       [](Site& s) {
         // The third age equals the first. The two are not neighbours in storage, and only the
         // sorted pairs (1, point 1) and (1, point 3) bring them side by side.
         s.nbaf[1] = 3;
         s.baf_age(1, 2) = 1;
       },
       "E: bad xa input in splint: cohort 2, expansion-factor points 1 and 3 both at age 1"},
      {"the missing marker as a deposition", [](Site& s) { s.ndep[4] = -99.0; },
       "E: cohort 1: deposition -99 of year 5 is negative or not finite"},
      {"deposition not a number in the last year", [](Site& s) { s.ndep[9] = nan; },
       "E: cohort 1: deposition nan of year 10 is negative or not finite"},
      {"deposition of a year only the second cohort reads",
       [](Site& s) {
         // Cohort 1 now reads the deposition of years 5..10, and CheckedDeposition records that
         // span. Cohort 2, planted in year 2, reads years 2..10, which do not lie within the
         // recorded span, so they are checked again. Element 2 is year 3, so the bad value is
         // charged to cohort 2.
         s.action(0, 0).YEAR = 5;
         s.ndep[2] = -1.0;
       },
       "E: cohort 2: deposition -1 of year 3 is negative or not finite"},
      {"natural growth rate with a negative Kgr",
       [](Site& s) {
         make_natural(s);
         s.cpar[1].Kgr = -100.0;
       },
       "E: cohort 2: Kgr -100 is negative or not finite"},
      {"natural maximum growth not a number",
       [](Site& s) {
         make_natural(s);
         s.cpar[0].MaxGrowth = nan;
       },
       "E: cohort 1: MaxGrowth nan is negative or not finite"},
      {"natural mortality above 1",
       [](Site& s) {
         // A mortality of 1.5 is finite and not negative, so it passes usable. The natural stand
         // refuses it separately because the stems' turnover is a fraction that dies.
         make_natural(s);
         s.cpar[0].TurnOver.v[ST] = 1.5;
       },
       "E: cohort 1: mortality rate 1.5 above 1"},
      {"natural negative initial stems",
       [](Site& s) {
         // The default IYR1 of 1 makes year 0 the initial year from which the natural stand reads
         // its stems.
         make_natural(s);
         s.biom[s.year(1, 0)].v[ST] = -1.0;
       },
       "E: cohort 2: initial stem biomass -1 of year 0 is negative or not finite"},
      {"natural expansion factor not a number",
       [](Site& s) {
         // The natural stand reads only the first expansion-factor point, so its message names
         // point 1 without an age.
         make_natural(s);
         s.baf(0, 0).v[LV] = nan;
       },
       "E: cohort 1: expansion factor of leaves nan at point 1 is negative or not finite"},
      {"natural deposition not a number",
       [](Site& s) {
         // Element 0 is year 1, the first year of the natural period. An even-aged cohort planted
         // in year 2 reads from max(1, 2) = 2 and never reads this element.
         make_natural(s);
         s.ndep[0] = nan;
       },
       "E: cohort 1: deposition nan of year 1 is negative or not finite"},
  };
  expect_refused(cases, planted_site);
}

// Six cohorts: a group of four computed side by side and one of two, whose
// lanes to spare repeat the sixth cohort. Cohort c is planted in year 2 + c.
Site six_cohorts(int32_t mantype) {
  // The six cohorts are spread over two groups: four are computed side by side, and the remaining
  // two sit in a group with spare lanes.
  Site site(0, 59, 6, 8);
  site.ncoh = 6;
  for (int c = 0; c < 6; ++c) site.add_action(c, 2 + c, ACT_PLANTING);
  if (mantype == 2) make_natural(site);
  return site;
}

// Finite inputs far beyond any stand whose results overflow: the first
// result that is not finite is named, and the period of every cohort is zero.
TEST(Growth, ResultsThatAreNotFiniteAreRefusedAndThePeriodIsZero) {
  const std::vector<Refusal> cases = {
      {"even-aged increment of 1e307 m3/ha/yr",
       [](Site& s) {
         // Both growth points of cohort 2 get the huge increment, so the spline between them keeps
         // it at every age.
         for (int i = 0; i < 2; ++i) s.point(1, i).INC = 1e307;
       },
       "E: cohort 2: biomass of branches nan of year 2 is not finite", true},
      {"even-aged expansion factor overflowing in its product with the stems",
       [](Site& s) {
         for (int j = 0; j < 2; ++j) s.baf(0, j).v[CR] = 1e307;
       },
       "E: cohort 1: biomass of coarse roots nan of year 2 is not finite", true},
      {"even-aged K content overflowing in the uptake only",
       [](Site& s) { s.cpar[1].ctK.v[ST] = 1e307; },
       "E: cohort 2: uptake of K inf of year 2 is not finite", true},
      {"even-aged carbon content overflowing in the soil input only",
       [](Site& s) { s.cpar[0].CarbonContent.v[FR] = 1e308; },
       "E: cohort 1: soil input of carbon inf of year 2 is not finite", true},
      {"even-aged turnover rate overflowing in the litterfall",
       [](Site& s) { s.cpar[1].TurnOver.v[FR] = 1e308; },
       "E: cohort 2: litterfall of fine roots inf of year 2 is not finite", true},
      {"even-aged fourth cohort of six, the last lane of a full group",
       [](Site& s) {
         // Cohort 4 is planted in year 2 + 3 = 5, which is the year in the message, the first year
         // its uptake is computed.
         s = six_cohorts(1);
         s.cpar[3].ctMg.v[LV] = 1e308;
       },
       "E: cohort 4: uptake of Mg inf of year 5 is not finite", true},
      {"even-aged sixth cohort of six, in a group with lanes to spare",
       [](Site& s) {
         // Cohort 6 is planted in year 7. A spare lane that copies it must not hide or replace its
         // own overflow.
         s = six_cohorts(1);
         s.cpar[5].ctMg.v[LV] = 1e308;
       },
       "E: cohort 6: uptake of Mg inf of year 7 is not finite", true},
      {"natural initial biomass of 1e308",
       [](Site& s) {
         make_natural(s);
         s.biom[s.year(1, 0)].v[ST] = 1e308;
       },
       "E: cohort 2: soil input of carbon inf of year 1 is not finite", true},
      {"natural maximum growth of 1e306 m3/ha/yr",
       [](Site& s) {
         make_natural(s);
         s.cpar[0].MaxGrowth = 1e306;
       },
       "E: cohort 1: soil input of carbon inf of year 3 is not finite", true},
      {"natural Kgr so small that the growth rate of a stand without stems overflows",
       [](Site& s) {
         // With every cohort's initial stems at zero, the stand's stem volume is 0. The whole
         // divisor is then Kgr, and Kgr is too small to give a finite rate.
         make_natural(s);
         for (int c = 0; c < s.ncmax; ++c) s.biom[s.year(c, 0)].v[ST] = 0.0;
         s.cpar[1].Kgr = 1e-320;
       },
       "E: cohort 2, year 1: stem volume of the stand 0 plus Kgr 1e-320 is too small for a finite "
       "growth rate",
       true},
      {"natural Kgr so small that the growth rate overflows once the stand is cut",
       [](Site& s) {
         // A clearcut of 100 in year 4 leaves no stems. The growth rate of year 5 then divides by
         // Kgr alone.
         make_natural(s);
         s.ncoh = 1;
         s.cpar[0].Kgr = 1e-310;
         s.add_action(0, 4, ACT_CLEARCUT, 100.0);
       },
       "E: cohort 1, year 5: stem volume of the stand 0 plus Kgr 1e-310 is too small for a finite "
       "growth rate",
       true},
      {"natural expansion factor overflowing in its product with the stems",
       [](Site& s) {
         make_natural(s);
         s.baf(1, 0).v[LV] = 1e306;
       },
       "E: cohort 2: biomass of leaves nan of year 1 is not finite", true},
      {"natural N content overflowing in the uptake only",
       [](Site& s) {
         make_natural(s);
         s.cpar[0].ctN.v[CR] = 1e308;
       },
       "E: cohort 1: uptake of N inf of year 1 is not finite", true},
      {"natural sixth cohort of six, in a group with lanes to spare",
       [](Site& s) {
         s = six_cohorts(2);
         s.cpar[5].ctN.v[BR] = 1e308;
       },
       "E: cohort 6: uptake of N inf of year 1 is not finite", true},
  };
  expect_refused(cases, planted_site);
}

// A stems factor far above 1 multiplies the stems every year: the results
// of every year are finite up to year 9 and overflow in year 10 only.
TEST(Growth, ResultsThatOverflowInTheLastYearOnlyAreRefused) {
  // Each type gets its own stems factor, 1e35 for even-aged and 1e29 for natural. With it the
  // period ending in year 9 stays finite, while year 10 overflows.
  for (const int mantype : {1, 2}) {
    Site site = planted_site();
    if (mantype == 2) make_natural(site);
    const double factor = mantype == 1 ? 1e35 : 1e29;
    for (int j = 0; j < 2; ++j) site.baf(1, j).v[ST] = factor;
    Site early = site;
    early.iyr2 = 9;
    EXPECT_EQ(early.run(), kSuccess) << "management type " << mantype;
    const Site before = site;
    EXPECT_EQ(site.run(), padded("E: cohort 2: biomass of stems nan of year 10 is not finite"))
        << "management type " << mantype;
    // A refused run zeroes the period of every cohort but leaves the years outside it and the
    // action records as they were.
    EXPECT_TRUE(period_zero_else_as_before(site, before)) << "management type " << mantype;
    EXPECT_TRUE(records_untouched(site, before)) << "management type " << mantype;
  }
}

// Every case plants two faults, and the expected message names the one checked first.
TEST(Growth, OfSeveralFaultsTheFirstCheckedIsReported) {
  // Cohort by cohort: the actions' years, then their harvests, then the
  // parameters, then the points; the faults sit in the opposite order of storage.
  const std::vector<Refusal> cases = {
      {"an action's year before an earlier action's percentage",
       [](Site& s) {
         // All the actions' years of a cohort are checked before any harvest values, so the year
         // of action 3 outranks the percentage of action 2.
         s.action(1, 1).PERC = 150.0;
         s.add_action(1, 60, ACT_THINNING);
       },
       "E: cohort 2: action 3 in year 60 outside 0..59"},
      {"an action's percentage before its flags and a later one's",
       [](Site& s) {
         // The new action 3 carries a flag of 3, and action 2 gets a bad flag and a bad
         // percentage. The percentage of action 2 is reported, so a percentage is checked before
         // its own flags and before any later action.
         s.add_action(1, 8, ACT_THINNING, 20.0, {1, 3, 1, 1});
         s.action(1, 1).REMFLAG[REM_ROOTS] = 2;
         s.action(1, 1).PERC = -1.0;
       },
       "E: cohort 2: action 2 in year 6: percentage -1 outside 0..100"},
      {"a harvest before the parameters",
       [](Site& s) {
         // The harvest checks in refuse_stored_actions run before refuse_parameters, so the flag
         // is named and not the wood density.
         s.cpar[1].WoodDensityKg = -1.0;
         s.action(1, 1).REMFLAG[REM_STEMS] = 5;
       },
       "E: cohort 2: action 2 in year 6: removal flag of stems 5 is neither 0 nor 1"},
      {"the first cohort's points before the second cohort's actions",
       [](Site& s) {
         // Cohorts are checked one after another. Cohort 1's growth point is therefore reached
         // before any check of cohort 2's actions.
         s.action(1, 1).PERC = 101.0;
         s.point(0, 0).INC = -1.0;
       },
       "E: cohort 1: growth increment -1 at point 1 (age 0) is negative or not finite"},
      {"repeated expansion-factor ages before an unusable factor",
       [](Site& s) {
         // refuse_even_aged checks repeated ages before the values of the factors.
         s.baf(0, 0).v[ST] = -2.0;
         s.nbaf[0] = 3;
         s.baf_age(0, 2) = 1;
       },
       "E: bad xa input in splint: cohort 1, expansion-factor points 1 and 3 both at age 1"},
  };
  expect_refused(cases, planted_site);
}

// Changing only values that neither model reads must leave the biomass and the uptake identical to
// those of the sound run.
TEST(Growth, ValuesTheModelsDoNotReadAreNotRefused) {
  Site sound = planted_site();
  ASSERT_EQ(sound.run(), kSuccess);
  Site site = planted_site();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // The deposition of the year before the planting and of the year after
  // the period, a planting's percentage and flags, and the leaf N content
  // that the models overwrite.
  site.ndep[0] = nan;
  site.ndep[10] = -99.0;
  site.action(1, 0).PERC = 150.0;
  site.action(1, 0).REMFLAG[REM_STEMS] = 2;
  // refuse_parameters zeroes the leaves slot of ctN in its copy before checking, so NaN there
  // passes.
  site.cpar[0].ctN.v[LV] = nan;
  ASSERT_EQ(site.run(), kSuccess);
  for (std::size_t k = 0; k < sound.biom.size(); ++k) {
    for (int i = 0; i < kCompartments; ++i) EXPECT_EQ(site.biom[k].v[i], sound.biom[k].v[i]);
  }
  for (std::size_t k = 0; k < sound.upt.size(); ++k) {
    for (int i = 0; i < kNutrientSlots; ++i) EXPECT_EQ(site.upt[k].v[i], sound.upt[k].v[i]);
  }
}

// -0.0 >= 0.0 holds, so usable accepts zero with its sign bit set, and so does the 0..100 range of
// a percentage.
TEST(Growth, ZeroWithItsSignBitSetIsUsable) {
  for (const int mantype : {1, 2}) {
    Site site = planted_site();
    if (mantype == 2) make_natural(site);
    site.cpar[0].TurnOver.v[ST] = -0.0;
    site.cpar[1].ctCa.v[BR] = -0.0;
    site.baf(0, 0).v[LV] = -0.0;
    site.action(1, 1).PERC = -0.0;
    site.ndep[4] = -0.0;
    EXPECT_EQ(site.run(), kSuccess) << "management type " << mantype;
  }
}

TEST(Growth, NaturalStandsHoldNoPointCountsToTheCapacity) {
  // The natural model reads the first expansion-factor point and no growth
  // point, so counts beyond NPMAX address nothing and are not refused; the
  // actions are read by both models and are held to it.
  Site counted = planted_site();
  counted.mantype = 2;
  // One expansion-factor point is enough for the natural stand, whereas the even-aged model
  // requires two.
  counted.nbaf.assign(counted.ncmax, 1);
  // The initial year is IYR1 - 1 = 0, which the natural stand reads as its starting stems.
  for (int c = 0; c < counted.ncoh; ++c) counted.biom[counted.year(c, 0)].v[ST] = 500.0;
  Site beyond = counted;
  beyond.nbaf.assign(beyond.ncmax, beyond.npmax + 1);
  beyond.ncaip.assign(beyond.ncmax, beyond.npmax + 1);
  ASSERT_EQ(counted.run(), kSuccess);
  ASSERT_EQ(beyond.run(), kSuccess);
  // The results must match byte for byte, so counts beyond NPMAX are neither refused nor read.
  EXPECT_EQ(
      std::memcmp(beyond.biom.data(), counted.biom.data(), counted.biom.size() * sizeof(BIOVEC)),
      0);

  // One action more than the capacity of 8 is refused even in a natural stand, because both models
  // read the actions.
  beyond.nmact[0] = beyond.npmax + 1;
  EXPECT_EQ(beyond.run(), padded("E: cohort 1: 9 actions exceed the capacity of 8"));
}

}  // namespace
}  // namespace standsim::testing
