// The growth-curve and management grids of the cohort shown: each grid is an
// editing copy of its record, committed into the cohort whole or not at all.
// A commit shows what was stored in the rows it came from, so that no row
// moves under the user's cursor; a refused commit leaves the grid as typed.
// A cohort shown starts its grids at row 1, in stored order.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standsim/engine/growth_records.h"
#include "tarvex/data/action_names.h"
#include "tarvex/data/cohort_values.h"
#include "tarvex/data/number_text.h"
#include "tarvex/data/shell_sort.h"
#include "tarvex/data/tarvex_error.h"
#include "tarvex/ui/main_window.h"
#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/platform/string_grid.h"
#include "tarvex/window_logic/default_management.h"

namespace tarvex {
namespace {

constexpr int kAgeColumn = 0;
constexpr int kIncrementColumn = 1;
constexpr int kYearColumn = 0;
constexpr int kActionColumn = 1;
constexpr int kPercentageColumn = 2;
constexpr int kFirstRemovalColumn = 3;
const char* const kRemoved = "Removed";
const char* const kLeft = "Left";

// A grid cell whose value cannot be stored: the message, and the cell.
class RefusedCell : public TarvexError {
 public:
  RefusedCell(const std::string& message, int col, int row)
      : TarvexError(message), Col(col), Row(row) {}
  int Col;
  int Row;
};

// The cell (COL, ROW) of GRID as the user names it: the grid, the row
// counted from 1 and the column's caption.
std::string CellPlace(const StringGrid& grid, int col, int row) {
  return grid.accessibleName().toStdString() + ", row " + FormatInt(row) + ", \"" +
         grid.Cell(col, 0).toStdString() + "\"";
}

// The value READ takes from the cell (COL, ROW) of GRID; a text that READ
// cannot convert refuses that cell, named before the conversion's message.
template <typename Read>
auto FromCell(const StringGrid& grid, int col, int row, Read read) {
  try {
    return read();
  } catch (const ConversionError& e) {
    throw RefusedCell(CellPlace(grid, col, row) + ": " + e.what(), col, row);
  }
}

// Refuses the cell (COL, ROW) with "Error: REASON" for a value that can only
// give nonsense.
void Refuse(const MaybeProblem& problem, int col, int row) {
  if (problem) throw RefusedCell("Error: " + problem->reason, col, row);
}

// The real number of a cell as a Tarvex file keeps it (six decimals); 0 for
// an empty cell, and for a negative value that six decimals hold as 0.
double NumberIn(const StringGrid& grid, int col, int row) {
  const QString text = grid.Cell(col, row);
  if (text.isEmpty()) return 0.0;
  return AtFileDecimals(FromCell(grid, col, row, [&] { return ParseDouble(text.toStdString()); })) +
         0.0;
}

int IntegerIn(const StringGrid& grid, int col, int row) {
  return FromCell(grid, col, row, [&] { return ParseInt(grid.Cell(col, row).toStdString()); });
}

// The record READ takes from GRID. When it refuses a cell, the grid keeps
// what was typed, and the refused cell becomes the current, selected one,
// with the focus, for the correction; the refusal goes on.
template <typename Read>
auto FromGridOrRefuse(StringGrid& grid, Read read) {
  try {
    return read();
  } catch (const RefusedCell& refused) {
    grid.SelectCellQuietly(refused.Col, refused.Row);
    grid.setFocus();
    throw;
  }
}

// The action type a "Management" cell names; none for a text that names no
// action.
std::optional<standsim::ActionType> ActionIn(const StringGrid& grid, int row) {
  return ActionOfName(grid.Cell(kActionColumn, row).toStdString());
}

}  // namespace

void TForm1::ClearGridRows(StringGrid& grid) { grid.ClearRows(); }

CCai TForm1::CurveFromGrid() const {
  const StringGrid& grid = *StringGridStemGrowth;
  CCai curve;
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(kAgeColumn, r).isEmpty()) continue;
    const double increment = NumberIn(grid, kIncrementColumn, r);
    const int age = IntegerIn(grid, kAgeColumn, r);
    Refuse(AgeProblem(age), kAgeColumn, r);
    Refuse(IncrementProblem(age, increment), kIncrementColumn, r);
    if (!curve.AddPoint(age, increment)) throw RefusedCell("Error: Duplicate entry", kAgeColumn, r);
  }
  return curve;
}

void TForm1::SaveGrowth(bool strict) {
  // A natural stand does not use the curve: the cohort keeps the one it
  // has, for the day the stand is even-aged again, and the grid that shows
  // it is hidden.
  if (NaturalForest()) return;
  // The cohort gets the grid's curve whole or not at all.
  std::optional<CCai> curve;
  try {
    curve = FromGridOrRefuse(*StringGridStemGrowth, [this] { return CurveFromGrid(); });
  } catch (const RefusedCell& refused) {
    LabelDupEntry->setText(QString::fromStdString(refused.what()));
    throw;
  }
  LabelDupEntry->setText(" ");
  if (curve->NrDataGrowth == 0 && strict) {
    throw TarvexError(NoGrowthMessage(CurrentCohort + 1));
  }
  Current().Cai = *curve;
  ShowStoredGrowth();
}

void TForm1::ClearGrowthRefusal() { LabelDupEntry->setText(" "); }

void TForm1::FillGrowthArray() {
  try {
    SaveGrowth(false);
  } catch (const TarvexError&) {
    // The refusal is the red text below the grid; a command that needs the
    // curve stops on it and shows it.
  }
}

void TForm1::StringGridStemGrowthSelectCell(int /*col*/, int row) {
  if (row > 0) FillGrowthArray();
}

void TForm1::ShowStoredGrowth() {
  const CCai& curve = Current().Cai;
  StringGrid& grid = *StringGridStemGrowth;
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(kAgeColumn, r).isEmpty()) continue;
    const int age = ParseInt(grid.Cell(kAgeColumn, r).toStdString());
    for (int k = 0; k < curve.NrDataGrowth; ++k) {
      const standsim::CAIPT& point = curve.Points[static_cast<std::size_t>(k)];
      if (point.AGE != age) continue;
      grid.SetCell(kAgeColumn, r, QString::number(point.AGE));
      grid.SetCell(kIncrementColumn, r, QString::fromStdString(FloatToText(point.INC)));
    }
  }
  PlotGrowth();
}

void TForm1::PlotGrowth() {
  ChartStemGrowth->Clear();
  const CCai& curve = Current().Cai;
  const int n = curve.NrDataGrowth;
  if (n == 0) return;
  std::vector<int> ages(static_cast<std::size_t>(n));
  std::vector<double> increments(static_cast<std::size_t>(n));
  curve.GetArrays(ages, increments);
  ChartAxis& left = ChartStemGrowth->Left();
  ChartAxis& bottom = ChartStemGrowth->Bottom();
  left.SetAutomatic(false);
  bottom.SetAutomatic(false);
  left.Maximum = 15;
  left.Minimum = -0.01;
  bottom.Minimum = 0;
  bottom.Maximum = n > 1 ? curve.MaxAge() : ages[0] + 10;
  if (ages[0] > 0) ChartStemGrowth->AddPoint(0, increments[0]);
  // The line runs through the points by ascending age.
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ages[a] < ages[b]; });
  for (int i : order) {
    if (increments[i] < 0) continue;
    left.Maximum = std::max(left.Maximum, increments[i]);
    ChartStemGrowth->AddPoint(ages[i], increments[i]);
  }
}

void TForm1::DisplayGrowth() {
  const CCai& curve = Current().Cai;
  PlotGrowth();
  if (curve.NrDataGrowth == 0) return;
  ClearGridRows(*StringGridStemGrowth);
  for (int i = 0; i < curve.NrDataGrowth; ++i) {
    const standsim::CAIPT& point = curve.Points[static_cast<std::size_t>(i)];
    if (point.INC < 0) continue;
    StringGridStemGrowth->SetCell(kAgeColumn, i + 1, QString::number(point.AGE));
    StringGridStemGrowth->SetCell(kIncrementColumn, i + 1,
                                  QString::fromStdString(FloatToText(point.INC)));
  }
}

void TForm1::SpeedButtonDelLastGrowthClick() {
  // What the grid holds is the cohort's before its last point goes.
  SaveGrowth(false);
  Current().Cai.DeleteLast();
  ClearGridRows(*StringGridStemGrowth);
  DisplayGrowth();
}

CForMan TForm1::ManagementFromGrid() const {
  const StringGrid& grid = *StringGridManagement;
  CForMan management;
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(kYearColumn, r).isEmpty()) continue;
    const std::optional<standsim::ActionType> type = ActionIn(grid, r);
    if (!type) {
      throw RefusedCell(CellPlace(grid, kActionColumn, r) + ": \"" +
                            grid.Cell(kActionColumn, r).toStdString() +
                            "\" names no management action",
                        kActionColumn, r);
    }
    const double perc = NumberIn(grid, kPercentageColumn, r);
    RemovalFlags flags{};
    for (int j = 0; j < 4; ++j)
      flags[j] = grid.Cell(kFirstRemovalColumn + j, r) == kRemoved ? 1 : 0;
    const int year = IntegerIn(grid, kYearColumn, r);
    Refuse(YearProblem("the year of a management action", year), kYearColumn, r);
    // Stored as 0 % it would no longer be what the row shows.
    if (!management.SetAction(year, *type, perc, flags)) {
      throw RefusedCell("Percentage must be between 0 and 100 %...", kPercentageColumn, r);
    }
  }
  return management;
}

void TForm1::SaveManActions(bool strict) {
  // The cohort gets the grid's actions whole or not at all.
  const CForMan management =
      FromGridOrRefuse(*StringGridManagement, [this] { return ManagementFromGrid(); });
  if (management.NrForManData == 0 && strict && !NaturalForest()) {
    throw TarvexError(NoManagementMessage(CurrentCohort + 1));
  }
  Current().ForMan = management;
  ShowStoredManagement();
  // A default schedule changed by hand is the cohort's own; changed back,
  // it is the default again.
  CheckBoxDefManagement->setChecked(HoldsDefaultManagement());
}

void TForm1::FillManagementArray() { SaveManActions(false); }

void TForm1::StringGridManagementExit() {
  try {
    FillManagementArray();
  } catch (const TarvexError& e) {
    // The click or key that took the focus may give a command that needs
    // the actions; it stops on the same refusal and shows it. Otherwise it
    // is shown once that click or key is handled.
    PendingManagementRefusal = e.what();
    QTimer::singleShot(0, this, [this] {
      if (!PendingManagementRefusal.empty())
        ShowMessage(std::exchange(PendingManagementRefusal, {}));
    });
  }
}

void TForm1::StringGridManagementSelectCell(int /*col*/, int row) {
  if (row > 0) FillManagementArray();
}

bool TForm1::ManagementCellCanBeChosen(int col, int row) const {
  const std::optional<standsim::ActionType> action = ActionIn(*StringGridManagement, row);
  // Removal flags belong to an action.
  if (col >= kFirstRemovalColumn) return action && *action != standsim::ACT_NONE;
  // The percentage of a planting or a clearcut stays 100.
  if (col == kPercentageColumn) {
    return action != standsim::ACT_PLANTING && action != standsim::ACT_CLEARCUT;
  }
  return true;
}

void TForm1::ComboBox1Change(int row) {
  StringGrid& grid = *StringGridManagement;
  const std::optional<standsim::ActionType> action = ActionIn(grid, row);
  if (action == standsim::ACT_PLANTING) {
    SetManPlant();
  } else {
    if (action == standsim::ACT_CLEARCUT) grid.SetCell(kPercentageColumn, row, "100");
    const bool leavesFall = Current().BiomassData.TurnOver[standsim::LV] == 1.0;
    const std::array<QString, 4> removal{kRemoved, kRemoved, kLeft, leavesFall ? kLeft : kRemoved};
    for (int j = 0; j < 4; ++j) grid.SetCell(kFirstRemovalColumn + j, row, removal[j]);
  }
  FillManagementArray();
}

void TForm1::ComboBox2Change() { FillManagementArray(); }

void TForm1::SetManPlant() {
  StringGridManagement->SetCell(kActionColumn, 1, ActionName(standsim::ACT_PLANTING));
  StringGridManagement->SetCell(kPercentageColumn, 1, "100");
  for (int j = 0; j < 4; ++j) StringGridManagement->SetCell(kFirstRemovalColumn + j, 1, "-");
}

void TForm1::ShowPlantingRowOfEmptyCohort() {
  if (!NaturalForest() && Current().ForMan.NrForManData == 0) SetManPlant();
}

void TForm1::ShowAction(int row, const standsim::MANACT& action) {
  StringGrid& grid = *StringGridManagement;
  grid.SetCell(kYearColumn, row, QString::number(action.YEAR));
  grid.SetCell(kActionColumn, row, ActionName(action.ACTTYPE));
  grid.SetCell(kPercentageColumn, row, QString::fromStdString(FloatToText(action.PERC)));
  for (int j = 0; j < 4; ++j) {
    const QString removal = action.ACTTYPE == standsim::ACT_PLANTING ? "-"
                            : action.REMFLAG[j] == 1                 ? kRemoved
                                                                     : kLeft;
    grid.SetCell(kFirstRemovalColumn + j, row, removal);
  }
}

void TForm1::ShowStoredManagement() {
  const CForMan& management = Current().ForMan;
  StringGrid& grid = *StringGridManagement;
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(kYearColumn, r).isEmpty()) continue;
    const int year = ParseInt(grid.Cell(kYearColumn, r).toStdString());
    for (int k = 0; k < management.NrForManData; ++k) {
      const standsim::MANACT& action = management.ManActions[static_cast<std::size_t>(k)];
      if (action.YEAR == year) ShowAction(r, action);
    }
  }
  PlotManagement();
}

void TForm1::PlotManagement() {
  ChartManagement->Clear();
  const CForMan& management = Current().ForMan;
  const int n = management.NrForManData;
  if (n == 0) return;
  std::vector<int> years(static_cast<std::size_t>(n)), types(static_cast<std::size_t>(n));
  std::vector<double> percs(static_cast<std::size_t>(n));
  std::vector<RemovalFlags> flags(static_cast<std::size_t>(n));
  management.GetArrays(years, types, percs, flags);
  std::vector<int> sorted = years;
  ShellSort(sorted);
  if (sorted.back() > ChartManagement->Bottom().Minimum) {
    ChartManagement->Bottom().Maximum = sorted.back() + 10;
  }
  for (int i = 0; i < n; ++i) {
    if (types[i] >= 0 && percs[i] > 0) {
      ChartManagement->AddPoint(years[i], percs[i], ActionName(types[i]));
    }
  }
}

void TForm1::DisplayManActions() {
  const CForMan& management = Current().ForMan;
  PlotManagement();
  if (management.NrForManData == 0) return;
  ClearGridRows(*StringGridManagement);
  for (int i = 0; i < management.NrForManData; ++i) {
    const standsim::MANACT& action = management.ManActions[static_cast<std::size_t>(i)];
    if (action.ACTTYPE >= 0) ShowAction(i + 1, action);
  }
}

void TForm1::SpeedButtonDelLastManActionClick() {
  SaveManActions(false);
  Current().ForMan.DeleteLast();
  ClearGridRows(*StringGridManagement);
  DisplayManActions();
  ShowPlantingRowOfEmptyCohort();
  CheckBoxDefManagement->setChecked(HoldsDefaultManagement());
}

void TForm1::CheckBoxDefManagementClick() {
  if (ComboBoxSpecies->currentText() == kUnknownSpecies) {
    throw TarvexError("Error: first define a species for this cohort!");
  }
  if (!CheckBoxDefManagement->isChecked()) return;
  // The schedule follows the deposition period, and must fit the record and
  // the grid whole.
  const auto refuse = [this](const std::string& message) {
    CheckBoxDefManagement->setChecked(false);
    throw TarvexError(message);
  };
  if (!HasDepositionPeriod()) refuse(kReadDepositionFirst);
  const std::optional<std::vector<PlannedAction>> proposed =
      DefaultScheduleOf(ComboBoxSpecies->currentText().toStdString());
  if (!proposed) throw TarvexError("Error: first define a species for this cohort!");
  const std::vector<PlannedAction>& schedule = *proposed;
  if (schedule.size() > static_cast<std::size_t>(kMaxManagementActions)) {
    refuse("Error: the default management of this period needs " +
           FormatInt(static_cast<int>(schedule.size())) + " actions; a cohort holds at most " +
           FormatInt(kMaxManagementActions) + "!");
  }
  if (!Dialogs.AskYesNo(this, "Warning!",
                        "This will erase all management specified; are you sure ?")) {
    CheckBoxDefManagement->setChecked(false);
    return;
  }
  CForMan& management = Current().ForMan;
  management.Clear();
  ClearGridRows(*StringGridManagement);
  for (const PlannedAction& action : schedule) {
    management.SetAction(action.Year, action.ActType, action.Perc, kDefaultRemovalFlags);
  }
  DisplayManActions();
}

}  // namespace tarvex
