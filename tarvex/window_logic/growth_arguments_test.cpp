// The arguments of the one GROWTH call of a model run: what a stand-in for
// GROWTH is handed and what it leaves, and one call of the model library
// itself on the packed arrays.
#include "tarvex/window_logic/growth_arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace tarvex {
namespace {

using standsim::ST;

constexpr double kUntouched = -7.25;  // a cohort's results before the copy

// What the stand-in for GROWTH was handed by the last call. The arrays are
// those of the GrowthArguments that made it, valid while it lives.
struct GrowthCall {
  int32_t mantype, ib, ie, ncmax, ncoh, iyr1, iyr2, npmax;
  const standsim::COHPAR* cpar;
  const standsim::CAIPT* caip;
  const int32_t* bafage;
  const standsim::BIOVEC* bafval;
  const standsim::MANACT* mact;
  const int32_t *nmact, *nbaf, *ncaip;
  const double* ndep;
  const standsim::BIOVEC* biom;
};

GrowthCall& LastCall() {
  static GrowthCall call;
  return call;
}

// The 128 message bytes the stand-in leaves.
std::array<unsigned char, 128>& Reply() {
  static std::array<unsigned char, 128> reply;
  return reply;
}

// What the stand-in writes as result slot I of cohort C in year Y.
double ResultCode(int c, int year, int i) { return c * 10000.0 + year + i / 10.0; }

// Keeps its arguments, writes ResultCode() into every slot of the four
// results of every cohort in every year of the period, and leaves Reply().
void RecordingGrowth(const int32_t* mantype, const int32_t* ib, const int32_t* ie,
                     const int32_t* ncmax, const int32_t* ncoh, const int32_t* iyr1,
                     const int32_t* iyr2, const int32_t* npmax, standsim::COHPAR* cpar,
                     const standsim::CAIPT* caip, const int32_t* bafage,
                     const standsim::BIOVEC* bafval, const standsim::MANACT* mact,
                     const int32_t* nmact, const int32_t* nbaf, const int32_t* ncaip,
                     const double* ndep, standsim::BIOVEC* biom, standsim::BIOVEC* litf,
                     standsim::NUTVEC* upt, standsim::NUTVEC* soilin, unsigned char* errmsg) {
  LastCall() = {*mantype, *ib,    *ie,    *ncmax, *ncoh, *iyr1, *iyr2, *npmax, cpar,
                caip,     bafage, bafval, mact,   nmact, nbaf,  ncaip, ndep,   biom};
  const int years = *ie - *ib + 1;
  for (int c = 0; c < *ncoh; ++c) {
    for (int y = *iyr1; y <= *iyr2; ++y) {
      const std::size_t at = static_cast<std::size_t>(c * years + y - *ib);
      for (int i = 0; i < standsim::kCompartments; ++i) {
        biom[at].v[i] = ResultCode(c, y, i);
        litf[at].v[i] = ResultCode(c, y, i);
      }
      for (int i = 0; i < standsim::kNutrientSlots; ++i) {
        upt[at].v[i] = ResultCode(c, y, i);
        soilin[at].v[i] = ResultCode(c, y, i);
      }
    }
  }
  std::copy(Reply().begin(), Reply().end(), errmsg);
}

// A cohort whose values differ from slot to slot and from cohort to cohort,
// so that a value packed into another slot shows: growth points at the ages
// 10, 50 and 120, a planting in 2000 and a thinning in 2030.
void FillCohort(CCohort& cohort, int c) {
  BiomassRecord& b = cohort.BiomassData;
  for (int i = 0; i < kBafRows; ++i) {
    for (int k = 0; k < kBafColumns; ++k) b.BAF[i][k] = c + i + k / 100.0;
  }
  b.CarbonContent = 50 + c;
  b.WoodDensity = 0.5 + c / 8.0;
  b.Evergreen = c % 2 == 0 ? 1 : 0;
  for (int i = 0; i < 5; ++i) {
    b.TurnOver[i] = c + 0.1 * (i + 1);
    b.ctN[i] = c + 1.1 * (i + 1);
    b.ctCa[i] = c + 2.1 * (i + 1);
    b.ctMg[i] = c + 3.1 * (i + 1);
    b.ctK[i] = c + 4.1 * (i + 1);
  }
  b.Nlfmin = 1.0 + c;
  b.Nlfmax = 2.0 + c;
  b.expNlf = 7.0 + c;
  cohort.Kgr = 150.0 + c;
  cohort.MaxGrowth = 9.0 + c;
  cohort.InitBiom = 200.0 + c;
  cohort.Cai.AddPoint(10, 2.0 + c);
  cohort.Cai.AddPoint(50, 12.0 + c);
  cohort.Cai.AddPoint(120, 6.0 + c);
  cohort.ForMan.SetAction(2000, standsim::ACT_PLANTING, 100.0, {0, 0, 0, 0});
  cohort.ForMan.SetAction(2030, standsim::ACT_THINNING, 20.0 + c, {1, 1, 0, c % 2});
}

// A site of two filled cohorts over the period 1990..2100 whose deposition
// in year y is y / 1024.
std::unique_ptr<CSite> TwoCohortSite() {
  auto site = std::make_unique<CSite>();
  site->FirstYear = 1990;
  site->LastYear = 2100;
  for (int y = 0; y < kYears; ++y) site->Ndep[static_cast<std::size_t>(y)] = y / 1024.0f;
  for (int c = 0; c < 2; ++c) FillCohort(site->AddCohort(), c);
  return site;
}

// The site packed and handed to the stand-in as a model run does.
std::unique_ptr<GrowthArguments> PackAndCall(const CSite& site, bool natural) {
  auto arguments = std::make_unique<GrowthArguments>(natural);
  for (int c = 0; c < site.NrCohorts(); ++c) arguments->PackCohort(c, site.Cohort(c), 1990);
  arguments->SetDeposition(site, 1990, 2100);
  Reply().fill(' ');
  EXPECT_EQ(arguments->Call(&RecordingGrowth, site.NrCohorts(), 1990, 2100), "");
  return arguments;
}

std::array<double, 5> Five(const standsim::BIOVEC& v) {
  return {v.v[0], v.v[1], v.v[2], v.v[3], v.v[4]};
}
std::array<double, 5> Five(const double (&v)[5]) { return {v[0], v[1], v[2], v[3], v[4]}; }

TEST(GrowthArguments, TheCallHandsOverTheSiteAsGrowthReadsIt) {
  const struct {
    bool natural;
    int32_t mantype;
  } cases[] = {{false, 1}, {true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.natural ? "natural" : "even-aged");
    const auto site = TwoCohortSite();
    const auto arguments = PackAndCall(*site, c.natural);
    const GrowthCall& call = LastCall();
    EXPECT_EQ(call.mantype, c.mantype);
    EXPECT_EQ(call.ib, 0);
    EXPECT_EQ(call.ie, 4999);
    EXPECT_EQ(call.ncmax, 20);
    EXPECT_EQ(call.ncoh, 2);
    EXPECT_EQ(call.iyr1, 1990);
    EXPECT_EQ(call.iyr2, 2100);
    EXPECT_EQ(call.npmax, 99);
    // GROWTH's NDEP(y), the element y - 1 of what it was handed, is the
    // deposition of year y, widened exactly.
    for (const int year : {1990, 2045, 2100}) {
      EXPECT_EQ(call.ndep[year - 1], year / 1024.0) << year;
    }
  }
}

// Cohort 1 of two (cohort index fastest in the point arrays): its record,
// growth points, actions, counts and expansion factors; a natural stand
// gets the factors of age 140 alone, Kgr, the maximum growth and its
// initial stems in the year before the period.
TEST(GrowthArguments, ACohortGoesIntoItsSlotOfEveryArray) {
  for (const bool natural : {false, true}) {
    SCOPED_TRACE(natural ? "natural" : "even-aged");
    const auto site = TwoCohortSite();
    const auto arguments = PackAndCall(*site, natural);
    const GrowthCall& call = LastCall();
    const CCohort& cohort = site->Cohort(1);
    const BiomassRecord& b = cohort.BiomassData;
    const standsim::COHPAR& p = call.cpar[1];
    EXPECT_EQ(call.cpar[0].Evergreen, 1);
    EXPECT_EQ(p.Evergreen, 0);
    const std::array<double, 5> carbon{51, 51, 51, 51, 51};
    EXPECT_EQ(Five(p.CarbonContent), carbon);
    EXPECT_EQ(Five(p.ctN), Five(b.ctN));
    EXPECT_EQ(Five(p.ctCa), Five(b.ctCa));
    EXPECT_EQ(Five(p.ctMg), Five(b.ctMg));
    EXPECT_EQ(Five(p.ctK), Five(b.ctK));
    EXPECT_EQ(Five(p.TurnOver), Five(b.TurnOver));
    EXPECT_EQ(p.Nlfmin, 2.0);
    EXPECT_EQ(p.Nlfmax, 3.0);
    EXPECT_EQ(p.expNlf, 8.0);
    EXPECT_EQ(p.WoodDensityKg, 625.0);
    EXPECT_EQ(p.Kgr, natural ? 151.0 : 0.0);
    EXPECT_EQ(p.MaxGrowth, natural ? 10.0 : 0.0);

    EXPECT_EQ(call.ncaip[1], 3);
    EXPECT_EQ(call.caip[2 * kMaxCohorts + 1].AGE, 120);
    EXPECT_EQ(call.caip[2 * kMaxCohorts + 1].INC, 7.0);
    EXPECT_EQ(call.nmact[1], 2);
    EXPECT_EQ(std::memcmp(&call.mact[kMaxCohorts + 1], &cohort.ForMan.ManActions[1],
                          sizeof(standsim::MANACT)),
              0);
    EXPECT_EQ(call.bafage[14 * kMaxCohorts + 1], 1000);
    EXPECT_EQ(call.nbaf[1], natural ? 1 : 15);
    // Branches 1 + column / 100, stems 5 + column / 100.
    const int firstColumn = natural ? 13 : 0;
    EXPECT_EQ(call.bafval[1].v[0], 1.0 + firstColumn / 100.0);
    EXPECT_EQ(call.bafval[1].v[ST], 5.0 + firstColumn / 100.0);
    if (!natural) {
      EXPECT_EQ(call.bafval[14 * kMaxCohorts + 1].v[ST], 5.0 + 14 / 100.0);
    }

    // 201 m3/ha of wood of 625 kg/m3 are 12562.5 g/m2 of stems.
    const double preset = call.biom[kYears + 1989].v[ST];
    if (natural) {
      EXPECT_DOUBLE_EQ(preset, 12562.5);
    } else {
      EXPECT_EQ(preset, 0.0);
    }
  }
}

// GROWTH's message is shown from its third character on ("E:" is left
// out); a blank or a zero in the first byte is success.
TEST(GrowthArguments, GrowthsMessageIsShownFromItsThirdCharacter) {
  const struct {
    const char* name;
    std::string reply;
    std::string shown;
  } cases[] = {
      {"planting", "E:first management action should be planting",
       "first management action should be planting"},
      {"blank after E:", "E: unknown management type", " unknown management type"},
      {"blanks", std::string(127, ' '), ""},
      {"blank first", " E:ignored", ""},
      {"zero first", std::string(1, '\0') + "E:ignored", ""},
      // No zero byte within the buffer: 127 characters count.
      {"unterminated", "E:" + std::string(126, 'x'), std::string(125, 'x')},
  };
  const auto site = TwoCohortSite();
  GrowthArguments arguments(false);
  arguments.PackCohort(0, site->Cohort(0), 1990);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply().fill(0);
    std::copy_n(c.reply.begin(), std::min(c.reply.size(), Reply().size()), Reply().begin());
    EXPECT_EQ(arguments.Call(&RecordingGrowth, 1, 1990, 2100), c.shown);
  }
}

// Results come back from the start of each cohort to the end of the period:
// an even-aged cohort's year y holds GROWTH's year y - 1 from its first
// action on, a natural cohort's year y GROWTH's year y from the period's
// first year on. Years GROWTH did not write read zero; years before the
// start keep what the cohort held; nothing is read before year 0.
TEST(GrowthArguments, ResultsComeBackWithTheShiftOfTheForestType) {
  const struct {
    const char* name;
    bool natural;
    int firstAction, first, last;
    int before;  // the last year left as it was
    int zero;    // a year that reads zero, or -1
  } cases[] = {
      {"planted in the period", false, 2000, 1990, 2100, 1999, -1},
      {"planted at the period's start", false, 1990, 1990, 2100, 1989, 1990},
      {"planted before the period", false, 1980, 1990, 2100, 1979, 1990},
      {"planted in year 0", false, 0, 1, 4999, 0, 1},
      {"natural", true, 2000, 1990, 2100, 1989, -1},
      {"natural from year 0", true, 2000, 0, 4999, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto site = std::make_unique<CSite>();
    CCohort& cohort = site->AddCohort();
    FillCohort(cohort, 0);
    cohort.ForMan.Clear();
    cohort.ForMan.SetAction(c.firstAction, standsim::ACT_PLANTING, 100.0, {0, 0, 0, 0});
    for (int y = 0; y < kYears; ++y) {
      const auto at = static_cast<std::size_t>(y);
      cohort.Biomass[at].v[ST] = cohort.Litterfall[at].v[ST] = kUntouched;
      cohort.Uptake[at].v[standsim::NUT_K] = cohort.SoilInputs[at].v[standsim::NUT_N] = kUntouched;
    }
    GrowthArguments arguments(c.natural);
    arguments.PackCohort(0, cohort, c.first);
    Reply().fill(' ');
    ASSERT_EQ(arguments.Call(&RecordingGrowth, 1, c.first, c.last), "");
    arguments.CopyResults(*site, c.first, c.last);

    const int shift = c.natural ? 0 : 1;
    for (const int year : {c.last, (c.first + c.last) / 2}) {
      const auto at = static_cast<std::size_t>(year);
      EXPECT_EQ(cohort.Biomass[at].v[ST], ResultCode(0, year - shift, ST)) << year;
      EXPECT_EQ(cohort.Litterfall[at].v[ST], ResultCode(0, year - shift, ST)) << year;
      EXPECT_EQ(cohort.Uptake[at].v[standsim::NUT_K], ResultCode(0, year - shift, standsim::NUT_K))
          << year;
      EXPECT_EQ(cohort.SoilInputs[at].v[standsim::NUT_N],
                ResultCode(0, year - shift, standsim::NUT_N))
          << year;
    }
    if (c.before >= 0) {
      EXPECT_EQ(cohort.Biomass[static_cast<std::size_t>(c.before)].v[ST], kUntouched);
    }
    if (c.zero >= 0) {
      EXPECT_EQ(cohort.Biomass[static_cast<std::size_t>(c.zero)].v[ST], 0.0);
    }
  }
}

// The model library runs what was packed: an even-aged cohort planted in
// 2000 on the period 1990..2100 has no stems up to 2000 (GROWTH's 1999)
// and stems from 2001 on; a first action that is no planting is refused.
TEST(GrowthArguments, TheModelLibraryRunsThePackedSite) {
  const auto site = std::make_unique<CSite>();
  CCohort& cohort = site->AddCohort();
  BiomassRecord& b = cohort.BiomassData;
  for (int k = 0; k < kBafColumns; ++k) {
    const double column[kBafRows] = {0.25, 0.125, 0.0625, 0.0625, 1.0};
    for (int i = 0; i < kBafRows; ++i) b.BAF[i][k] = column[i];
  }
  b.CarbonContent = 50.0;
  b.WoodDensity = 0.5;
  b.Evergreen = 1;
  const double turnover[5] = {0.03, 0.01, 0.5, 0.25, 0.0};
  std::copy_n(turnover, 5, b.TurnOver);
  std::fill_n(b.ctN, 5, 0.5);
  std::fill_n(b.ctCa, 5, 0.3);
  std::fill_n(b.ctMg, 5, 0.05);
  std::fill_n(b.ctK, 5, 0.2);
  b.Nlfmin = 1.0;
  b.Nlfmax = 2.0;
  b.expNlf = 0.7;
  cohort.Cai.AddPoint(10, 2.0);
  cohort.Cai.AddPoint(50, 12.0);
  site->Ndep.fill(0.75f);

  const struct {
    const char* name;
    int firstType;
    std::string message;
  } cases[] = {{"planting", standsim::ACT_PLANTING, ""},
               {"thinning", standsim::ACT_THINNING, "first management action should be planting"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cohort.ForMan.Clear();
    cohort.ForMan.SetAction(2000, c.firstType, 100.0, {1, 1, 0, 0});
    cohort.ClearResults();
    GrowthArguments arguments(false);
    arguments.PackCohort(0, cohort, 1990);
    arguments.SetDeposition(*site, 1990, 2100);
    EXPECT_EQ(arguments.Call(&GROWTH, 1, 1990, 2100), c.message);
    if (!c.message.empty()) continue;
    arguments.CopyResults(*site, 1990, 2100);
    EXPECT_EQ(cohort.Biomass[2000].v[ST], 0.0);
    EXPECT_GT(cohort.Biomass[2001].v[ST], 0.0);
    EXPECT_GT(cohort.Biomass[2100].v[ST], cohort.Biomass[2001].v[ST]);
  }
}

}  // namespace
}  // namespace tarvex
