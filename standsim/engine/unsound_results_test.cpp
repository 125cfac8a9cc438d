// Results that cannot be right: an even-aged stand whose expansion factors,
// spread over the ages by the spline, fall below zero grows a negative
// biomass, and GROWTH refuses the call. Sound calls, also those whose
// factors dip below zero at ages without stems, keep their results to the bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "standsim/engine/testing/growth_fixture.h"
#include "standsim/engine/testing/refusal_expectations.h"

namespace standsim::testing {
namespace {

const std::string kSuccess = padded("");

// The expansion-factor ages the workbench hands over.
constexpr int32_t kBafAges[15] = {10, 20,  30,  40,  50,  60,  70,  80,
                                  90, 100, 110, 120, 130, 140, 1000};

// Gives cohort C the 15 usual ages, the factors of the fixture, and the row
// ROW for compartment K.
void set_row(Site& site, int c, int k, const std::vector<double>& row) {
  const BIOVEC constant = site.baf(c, 0);
  site.nbaf[c] = 15;
  for (int j = 0; j < 15; ++j) {
    site.baf_age(c, j) = kBafAges[j];
    site.baf(c, j) = constant;
    site.baf(c, j).v[k] = row[static_cast<std::size_t>(j)];
  }
}

// FIRST at age 10 and REST at every later age.
std::vector<double> step(double first, double rest) {
  std::vector<double> row(15, rest);
  row[0] = first;
  return row;
}

// The rows of a species: falling slowly with age.
std::vector<double> falling(double at_ten) {
  std::vector<double> row;
  for (int j = 0; j < 15; ++j) row.push_back(at_ten / (1.0 + 0.05 * j));
  return row;
}

// Two even-aged cohorts planted in year 2, the second thinned in years 6
// and 30, over years 1..50.
Site two_cohorts() {
  Site site(0, 59, 3, 16);
  site.ncoh = 2;
  site.iyr2 = 50;
  site.add_action(0, 2, ACT_PLANTING);
  site.add_action(1, 2, ACT_PLANTING);
  site.add_action(1, 6, ACT_THINNING, 25.0);
  site.add_action(1, 30, ACT_THINNING, 40.0, {1, 0, 0, 1});
  return site;
}

// Six cohorts: a group of four computed side by side and one of two whose
// spare lanes repeat the sixth. Cohort c is planted in year 2 + c.
Site six_cohorts() {
  Site site(0, 59, 6, 16);
  site.ncoh = 6;
  site.iyr2 = 50;
  for (int c = 0; c < 6; ++c) site.add_action(c, 2 + c, ACT_PLANTING);
  return site;
}

// A natural stand of the cohorts of SITE, with stems to start from.
Site natural(Site site) {
  make_natural(site);
  return site;
}

// A growth curve without growth up to age LAST, then rising.
void no_growth_up_to(Site& site, int c, int32_t last) {
  site.point(c, 0) = CAIPT{last, 0, 0.0};
  site.point(c, 1) = CAIPT{1024, 0, 1024.0};
}

// FNV-1a over the bytes of V.
template <typename T>
uint64_t hashed(uint64_t h, const std::vector<T>& v) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(v.data());
  for (std::size_t i = 0; i < v.size() * sizeof(T); ++i) h = (h ^ bytes[i]) * 0x100000001b3u;
  return h;
}

// A checksum of everything a call leaves in the caller's memory: the four
// result arrays and the records.
uint64_t checksum(const Site& site) {
  uint64_t h = 0xcbf29ce484222325u;
  h = hashed(h, site.biom);
  h = hashed(h, site.litf);
  h = hashed(h, site.upt);
  h = hashed(h, site.soilin);
  return hashed(h, site.cpar);
}

struct SoundCase {
  const char* name;
  std::function<Site()> site;
  uint64_t checksum;  // of the library before negative results were refused
};

TEST(UnsoundResults, SoundCallsKeepTheirResultsToTheBit) {
  const std::vector<SoundCase> cases = {
      {"even-aged, constant factors", two_cohorts, 0xb7173bc35cee1954},
      {"even-aged, falling rows of a species",
       [] {
         Site s = two_cohorts();
         for (int c = 0; c < 2; ++c) {
           set_row(s, c, BR, falling(0.3));
           set_row(s, c, CR, falling(0.2));
           set_row(s, c, LV, falling(0.04));
         }
         return s;
       },
       0xd8dc5d337ac78102},
      {"even-aged, branches doubling from age 10 to 20 but staying positive",
       [] {
         Site s = two_cohorts();
         set_row(s, 0, BR, step(0.30, 0.60));
         s.cpar[1].Evergreen = 0;
         set_row(s, 1, LV, step(0.05, 0.08));
         return s;
       },
       0xe40bb4a0f53cd08a},
      // Stems of zero times a factor below zero are zero.
      {"even-aged, factors below zero at ages 1..9 without stems",
       [] {
         Site s = two_cohorts();
         for (int c = 0; c < 2; ++c) {
           no_growth_up_to(s, c, 9);
           set_row(s, c, BR, step(0.05, 0.6));
           set_row(s, c, FR, step(0.30, 0.70));
         }
         return s;
       },
       0x495fd489a4ea2d69},
      {"even-aged, six cohorts", six_cohorts, 0x3b375d59dab7a92a},
      {"natural, two cohorts", [] { return natural(two_cohorts()); }, 0xf68bc78787c02168},
      {"natural, six cohorts", [] { return natural(six_cohorts()); }, 0xfff321814a459399},
  };
  for (const SoundCase& c : cases) {
    Site site = c.site();
    ASSERT_EQ(site.run(), kSuccess) << c.name;
    EXPECT_EQ(checksum(site), c.checksum) << c.name;
  }
}

// Rows whose spline dips below zero where a stand has stems: the first
// result below zero is named with the age whose factor made it so, and the
// period of every cohort is zero.
TEST(UnsoundResults, NegativeBiomassOrLitterfallIsRefusedAndThePeriodIsZero) {
  const std::vector<Refusal> cases = {
      {"branches 0.30 at age 10, 0.70 from age 20 on",
       [](Site& s) { set_row(s, 0, BR, step(0.30, 0.70)); },
       "E: cohort 1: biomass of branches -5.08677477260532 of year 2 is negative, expansion factor "
       "below 0 at age 2",
       true},
      {"coarse roots 0.05 at age 10, 0.6 from age 20 on, of the second cohort",
       [](Site& s) { set_row(s, 1, CR, step(0.05, 0.6)); },
       "E: cohort 2: biomass of coarse roots -43.24431585249942 of year 2 is negative, expansion "
       "factor below 0 at "
       "age 2",
       true},
      {"a spike of fine roots at age 30, ringing between the points",
       [](Site& s) {
         set_row(s, 0, FR, {0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
       },
       "E: cohort 1: biomass of fine roots -13860.366601844973 of year 11 is negative, expansion "
       "factor below 0 at "
       "age 11",
       true},
      {"a full thinning leaving the branches, litterfall alone below zero",
       [](Site& s) {
         no_growth_up_to(s, 0, 2);
         set_row(s, 0, BR, step(0.05, 0.6));
         s.add_action(0, 3, ACT_THINNING, 100.0, {1, 0, 1, 1});
       },
       "E: cohort 1: litterfall of branches -19.418518278999485 of year 3 is negative, expansion "
       "factor below 0 at "
       "age 3",
       true},
      {"the sixth cohort of six, in a group with lanes to spare",
       [](Site& s) {
         s = six_cohorts();
         set_row(s, 5, LV, step(0.05, 0.6));
       },
       "E: cohort 6: biomass of leaves -43.24431585249942 of year 7 is negative, expansion factor "
       "below 0 at age 2",
       true},
      {"stems carried below zero into the period by their factors before it",
       [](Site& s) {
         // Growth at age 3 only; the stems' factors below zero flip their
         // sign each year up to age 9, and are below zero in year 9.
         s.ncaip[0] = 3;
         s.point(0, 0) = CAIPT{2, 0, 0.0};
         s.point(0, 1) = CAIPT{3, 0, 1.0};
         s.point(0, 2) = CAIPT{4, 0, 0.0};
         set_row(s, 0, ST, step(0.05, 0.6));
         s.iyr1 = 10;
       },
       "E: cohort 1: biomass of branches -2.6939995326022493e-05 of year 10 is negative, stems "
       "below 0 before the "
       "period",
       true},
  };
  expect_refused(cases, two_cohorts);
}

}  // namespace
}  // namespace standsim::testing
