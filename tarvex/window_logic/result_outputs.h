// The outputs of a model run that the result chart plots, one page of
// choices each: the page's caption, the unit of its values, the unit of the
// left axis title, and for each choice its caption and where its values lie
// in a cohort's and in the site's per-year results. The window's pages, the
// chart and the help's table of outputs all come from this one table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "tarvex/data/site.h"

namespace tarvex {

// One choice of a page: its caption, which is also the left axis title
// before the unit, and the slot of its values in the page's per-year vectors
// (a compartment of biomass and litterfall, a nutrient of uptake and soil
// inputs).
struct ResultOutput {
  std::string_view Caption;
  int Slot;
};

struct ResultOutputPage {
  std::string_view Tab;       // the page's caption; "&" marks its accelerator key
  std::string_view Unit;      // of the values, the caption of the frame around the choices
  std::string_view AxisUnit;  // in brackets after the choice in the left axis title
  // The values can be negative: the left axis follows the data at both
  // ends; otherwise it starts at zero.
  bool Signed;
  // The value of SLOT in YEAR: of COHORT, or of the site's total of all
  // cohorts where COHORT is none.
  double (*Value)(const CSite& site, const CCohort* cohort, std::size_t year, int slot);
  std::span<const ResultOutput> Outputs;

  // The left axis title of output K.
  std::string AxisTitle(std::size_t k) const;
};

extern const std::array<ResultOutputPage, 4> kResultOutputPages;

}  // namespace tarvex
