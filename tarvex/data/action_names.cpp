/*
 * Maps the three management action types to the names the grid shows, and reads such names back
 * into types.
 */
#include "tarvex/data/action_names.h"

namespace tarvex {

const char* ActionName(int type) {
  switch (type) {
    case standsim::ACT_THINNING:
      return "Thinning";
    case standsim::ACT_CLEARCUT:
      return "Clearcut";
    case standsim::ACT_PLANTING:
      return "Planting";
    default:
      return "Unknown";
  }
}

std::optional<standsim::ActionType> ActionOfName(std::string_view name) {
  if (name.empty()) return standsim::ACT_NONE;
  for (const standsim::ActionType type :
       {standsim::ACT_THINNING, standsim::ACT_CLEARCUT, standsim::ACT_PLANTING}) {
    if (name == ActionName(type)) return type;
  }
  // ActionName gives "Unknown" for ACT_NONE, so that exact text, with case and spacing unchanged,
  // reads back as a thinning.
  if (name == ActionName(standsim::ACT_NONE)) return standsim::ACT_THINNING;
  return std::nullopt;
}

}  // namespace tarvex
