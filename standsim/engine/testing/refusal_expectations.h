// What a refused GROWTH call leaves behind, checked case by case: its
// message, the result arrays as they were or with the period zero, and the
// records untouched.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "standsim/engine/testing/growth_fixture.h"

namespace standsim::testing {

inline bool records_untouched(const Site& site, const Site& before) {
  return std::memcmp(site.cpar.data(), before.cpar.data(), site.cpar.size() * sizeof(COHPAR)) == 0;
}

template <typename T>
bool bytes_equal(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

inline bool results_as_before(const Site& site, const Site& before) {
  return bytes_equal(site.biom, before.biom) && bytes_equal(site.litf, before.litf) &&
         bytes_equal(site.upt, before.upt) && bytes_equal(site.soilin, before.soilin);
}

// Whether the result arrays of SITE hold zeros in the years IYR1..IYR2 of
// every cohort and elsewhere what they held BEFORE.
inline bool period_zero_else_as_before(const Site& site, const Site& before) {
  Site want = before;
  for (int c = 0; c < want.ncoh; ++c) {
    for (int32_t y = want.iyr1; y <= want.iyr2; ++y) {
      const std::size_t at = want.year(c, y);
      want.biom[at] = want.litf[at] = BIOVEC{};
      want.upt[at] = want.soilin[at] = NUTVEC{};
    }
  }
  return results_as_before(site, want);
}

// Turns the site into a natural stand whose cohorts start with stems.
inline void make_natural(Site& site) {
  site.mantype = 2;
  for (int c = 0; c < site.ncmax; ++c) site.biom[site.year(c, site.iyr1 - 1)].v[ST] = 500.0;
}

struct Refusal {
  const char* name;
  std::function<void(Site&)> change;
  std::string message;
  // What the result arrays hold afterwards: what they held before, or with
  // PERIOD_ZERO zeros in the years IYR1..IYR2 of every cohort.
  bool period_zero = false;
};

// Runs each case on the site BASE makes: the message, the result arrays,
// and no record written.
inline void expect_refused(const std::vector<Refusal>& cases, const std::function<Site()>& base) {
  for (const Refusal& c : cases) {
    Site site = base();
    c.change(site);
    const Site before = site;
    EXPECT_EQ(site.run(), padded(c.message)) << c.name;
    if (c.period_zero) {
      EXPECT_TRUE(period_zero_else_as_before(site, before)) << c.name;
    } else {
      EXPECT_TRUE(results_as_before(site, before)) << c.name;
    }
    EXPECT_TRUE(records_untouched(site, before)) << c.name;
  }
}

}  // namespace standsim::testing
