/*
 * Builds the table of result chart pages declared in the header: four pages, each with its
 * captions and units, a sign flag, a value getter and a span over one of the choice arrays. Each
 * getter takes the cohort's per-year vector when a cohort is given, otherwise the site's summed
 * vector, and indexes it by year and then by slot. The choice arrays have static storage, so the
 * spans held by the pages stay valid for the whole run.
 */
#include "tarvex/window_logic/result_outputs.h"

namespace tarvex {
namespace {

using standsim::BR;
using standsim::CR;
using standsim::FR;
using standsim::LV;
using standsim::NUT_C;
using standsim::NUT_CA;
using standsim::NUT_K;
using standsim::NUT_MG;
using standsim::NUT_N;
using standsim::ST;

// Biomass and litterfall use the same five compartment slots in the same order, so a slot names
// the same compartment on both pages.
constexpr ResultOutput kBiomass[] = {{"Biomass stems", ST},
                                     {"Biomass branches", BR},
                                     {"Biomass coarse roots", CR},
                                     {"Biomass fine roots", FR},
                                     {"Biomass leaves", LV}};
constexpr ResultOutput kLitterfall[] = {{"Litterfall stems", ST},
                                        {"Litterfall branches", BR},
                                        {"Litterfall coarse roots", CR},
                                        {"Litterfall fine roots", FR},
                                        {"Litterfall leaves", LV}};
constexpr ResultOutput kUptake[] = {{"N uptake", NUT_N},
                                    {"Ca uptake-litterfall", NUT_CA},
                                    {"Mg uptake-litterfall", NUT_MG},
                                    {"K uptake-litterfall", NUT_K}};
// Organic N input uses the NUT_N slot, as N uptake does, but its getter reads it from the
// soil-input vectors.
constexpr ResultOutput kSoilInputs[] = {{"Carbon input", NUT_C}, {"Organic N input", NUT_N}};

}  // namespace

std::string ResultOutputPage::AxisTitle(std::size_t k) const {
  // K must be below Outputs' size; for example, Uptake output 0 gives "N uptake (eq/m2)".
  return std::string(Outputs[k].Caption) + " (" + std::string(AxisUnit) + ")";
}

// The page letters are apart from those of the menus and the main pages.
const std::array<ResultOutputPage, 4> kResultOutputPages{{
    {"&Biomass", "g/m2", "g/m2", false,
     [](const CSite& site, const CCohort* cohort, std::size_t year, int slot) {
       // Callers pass a year within the per-year vectors and a slot taken from this page's own
       // outputs.
       return (cohort != nullptr ? cohort->Biomass[year] : site.SumBiomass[year]).v[slot];
     },
     kBiomass},
    {"&Litterfall", "g/m2/yr", "g/m2", false,
     [](const CSite& site, const CCohort* cohort, std::size_t year, int slot) {
       return (cohort != nullptr ? cohort->Litterfall[year] : site.SumLitterfall[year]).v[slot];
     },
     kLitterfall},
    {"&Uptake", "eq/m2/yr", "eq/m2", true,
     [](const CSite& site, const CCohort* cohort, std::size_t year, int slot) {
       return (cohort != nullptr ? cohort->Uptake[year] : site.SumUptake[year]).v[slot];
     },
     kUptake},
    {"Soil &inputs", "g/m2/yr", "g/m2", false,
     [](const CSite& site, const CCohort* cohort, std::size_t year, int slot) {
       return (cohort != nullptr ? cohort->SoilInputs[year] : site.SumSoilInputs[year]).v[slot];
     },
     kSoilInputs},
}};

}  // namespace tarvex
