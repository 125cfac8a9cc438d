#include "tarvex/ui/biomass_data_dialog.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "tarvex/data/cohort_values.h"
#include "tarvex/data/number_text.h"
#include "tarvex/data/tarvex_error.h"
#include "tarvex/ui/platform/string_grid.h"
#include "tarvex/ui/platform/user_dialogs.h"

namespace tarvex {
namespace {

const QStringList kCompartments{"branches", "coarse roots", "fine roots", "foliage", "stems"};
constexpr int kLeavesColumn = 4;  // of the contents grid
constexpr int kNitrogenRow = 4;

const QString kFactorsCaption = "Biomass expansion factors";
const QString kTurnoverCaption = "Turnover rates (1/yr)";
const QString kContentsCaption = "Nutrient contents (%)";

QString Shown(double value) { return QString::fromStdString(FloatToText(value)); }

// The number typed where WHERE says.
double Typed(const QString& where, const QString& text) {
  return ParseDoubleIn(where.toStdString(), text.toStdString());
}

// Raises "Error: REASON" and AFTER for PROBLEM, if there is one.
void RefuseProblem(const MaybeProblem& problem, const std::string& after = {}) {
  if (problem) throw TarvexError("Error: " + problem->reason + after);
}

}  // namespace

TFormBiomassData::TFormBiomassData(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Dialogs(dialogs) {
  setWindowTitle("Biomass Data");
  // No close command: the dialog ends through OK or Cancel only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(784, 588);

  EditCarbonContent = new QLineEdit(this);
  EditWoodDensity = new QLineEdit(this);
  EditNlfmin = new QLineEdit(this);
  EditNlfmax = new QLineEdit(this);
  EditexpNlf = new QLineEdit(this);
  BuildGrids();
  BuildButtons();
  LayOutControls();
}

void TFormBiomassData::BuildGrids() {
  StringGridBAF = new StringGrid(16, 6, 1, this);
  QStringList ages{"year->"};
  for (int age : BafAges) ages << QString::number(age);
  StringGridBAF->SetHeaderRow(ages);
  StringGridBAF->SetFixedColumn(QStringList{"year->"} + kCompartments);
  StringGridBAF->verticalHeader()->setMinimumWidth(64);
  // Each age column shows a factor of four decimals whole (ShowValues
  // widens them for longer ones); the columns share any width beyond that.
  // So the dialog keeps its width of 784 unless the font needs more.
  const int factorWidth = FactorColumnWidth("0.0000");
  for (int c = 0; c < kBafColumns; ++c) StringGridBAF->setColumnWidth(c, factorWidth);
  StringGridBAF->horizontalHeader()->setMinimumSectionSize(factorWidth);
  StringGridBAF->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  StringGridTurnOver = new StringGrid(5, 2, 0, this);
  StringGridTurnOver->horizontalHeader()->setDefaultSectionSize(64);
  StringGridTurnOver->SetHeaderRow(kCompartments);

  StringGridContents = new StringGrid(6, 5, 1, this);
  StringGridContents->horizontalHeader()->setDefaultSectionSize(64);
  StringGridContents->SetHeaderRow(QStringList{""} + kCompartments);
  StringGridContents->SetFixedColumn({"", "Ca", "K", "Mg", "N"});

  // Every row of the three grids is shown, without scroll bars.
  for (StringGrid* grid : {StringGridBAF, StringGridTurnOver, StringGridContents}) {
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFixedHeight(grid->FullHeight());
  }
  FitFactorColumns(factorWidth);
  StringGridTurnOver->setFixedWidth(StringGridTurnOver->FullWidth());
  StringGridContents->setFixedWidth(StringGridContents->FullWidth());
}

void TFormBiomassData::BuildButtons() {
  Button1 = new QPushButton("OK", this);
  Button2 = new QPushButton("Cancel", this);
  ButtonGetDefaults = new QPushButton("Restore default values", this);
  connect(Button1, &QPushButton::clicked, this, &TFormBiomassData::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonGetDefaults, &QPushButton::clicked, this,
          &TFormBiomassData::ButtonGetDefaultsClick);
}

void TFormBiomassData::LayOutControls() {
  const std::array<Box, 5> boxes = Boxes();
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(boxes[0].Caption, this));
  top->addWidget(boxes[0].Edit);
  top->addSpacing(24);
  top->addWidget(new QLabel(boxes[1].Caption, this));
  top->addWidget(boxes[1].Edit);
  top->addStretch(1);
  auto* leafNitrogen = new QFormLayout;
  for (int b = 2; b < 5; ++b) leafNitrogen->addRow(boxes[b].Caption, boxes[b].Edit);
  auto* lower = new QGridLayout;
  lower->addWidget(new QLabel(kTurnoverCaption, this), 0, 0);
  lower->addWidget(StringGridTurnOver, 1, 0);
  lower->addWidget(new QLabel(kContentsCaption, this), 2, 0);
  lower->addWidget(StringGridContents, 3, 0);
  lower->addLayout(leafNitrogen, 1, 2, 3, 1, Qt::AlignTop);
  lower->setColumnMinimumWidth(1, 24);
  lower->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonGetDefaults);
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(new QLabel(kFactorsCaption, this));
  layout->addWidget(StringGridBAF);
  layout->addLayout(lower);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

std::array<TFormBiomassData::Box, 5> TFormBiomassData::Boxes() const {
  return {{{EditCarbonContent, "Carbon content (%)", &BiomassRecord::CarbonContent},
           {EditWoodDensity, "Wood density (g/cm3)", &BiomassRecord::WoodDensity},
           {EditNlfmin, "Nlfmin (%)", &BiomassRecord::Nlfmin},
           {EditNlfmax, "Nlfmax (%)", &BiomassRecord::Nlfmax},
           {EditexpNlf, "expNlf ( (m2yr/eq)", &BiomassRecord::expNlf}}};
}

void TFormBiomassData::SetDefaults(bool show, const BiomassRecord& record) {
  DefaultValues = record;
  if (show) ShowValues(DefaultValues);
}

void TFormBiomassData::SetValues(bool show, const BiomassRecord& record) {
  CurrentValues = record;
  if (show) ShowValues(CurrentValues);
}

void TFormBiomassData::ShowValues(const BiomassRecord& record) {
  Evergreen = record.Evergreen;
  for (const Box& box : Boxes()) box.Edit->setText(Shown(record.*box.Slot));
  for (int c = 0; c < 5; ++c) {
    StringGridTurnOver->SetCell(c, 1, Shown(record.TurnOver[c]));
    StringGridContents->SetCell(c + 1, 1, Shown(record.ctCa[c]));
    StringGridContents->SetCell(c + 1, 2, Shown(record.ctK[c]));
    StringGridContents->SetCell(c + 1, 3, Shown(record.ctMg[c]));
    StringGridContents->SetCell(c + 1, 4, Shown(record.ctN[c]));
  }
  // The leaves' N content follows from the deposition in the model.
  StringGridContents->SetCell(kLeavesColumn, kNitrogenRow, "f(Ndep)");
  for (int i = 0; i < kBafRows; ++i) {
    for (int k = 0; k < kBafColumns; ++k)
      StringGridBAF->SetCell(k + 1, i + 1, Shown(record.BAF[i][k]));
  }
  // A factor of more decimals (one divided by its stems factor, or typed
  // so) is shown whole too: the columns and the dialog widen for it.
  int widest = FactorColumnWidth("0.0000");
  for (int i = 1; i <= kBafRows; ++i) {
    for (int k = 1; k <= kBafColumns; ++k)
      widest = std::max(widest, FactorColumnWidth(StringGridBAF->Cell(k, i)));
  }
  FitFactorColumns(widest);
}

int TFormBiomassData::FactorColumnWidth(const QString& text) const {
  // The text, the margins the cell draws it within and the grid line. The
  // text is measured to the fraction of a pixel, as the cell lays it out:
  // whole pixels can fall short of it, and the cell then cuts it off.
  const int cellMargin = StringGridBAF->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  const double textWidth = QFontMetricsF(StringGridBAF->font()).horizontalAdvance(text);
  return static_cast<int>(std::ceil(textWidth)) + 2 * cellMargin + 1;
}

void TFormBiomassData::FitFactorColumns(int width) {
  StringGridBAF->horizontalHeader()->setMinimumSectionSize(width);
  StringGridBAF->setMinimumWidth(2 * StringGridBAF->frameWidth() +
                                 StringGridBAF->verticalHeader()->sizeHint().width() +
                                 kBafColumns * width);
}

void TFormBiomassData::GetValues(BiomassRecord& record) const {
  // Every value is held as a Tarvex file keeps it: the expansion factors
  // once divided by their stems factor (as the file keeps them), the others
  // as they are taken.
  for (const Box& box : Boxes()) {
    record.*box.Slot = AtFileDecimals(Typed(box.Caption, box.Edit->text()));
  }
  double typedLeafTurnover = 0.0;
  for (int c = 0; c < 5; ++c) {
    const double typed = Typed(kTurnoverCaption + ", " + StringGridTurnOver->Cell(c, 0),
                               StringGridTurnOver->Cell(c, 1));
    if (c == standsim::LV) typedLeafTurnover = typed;
    record.TurnOver[c] = AtFileDecimals(typed);
  }
  for (int i = 0; i < kBafRows; ++i) {
    for (int k = 0; k < kBafColumns; ++k) {
      record.BAF[i][k] = Typed(kFactorsCaption + ", " + StringGridBAF->Cell(0, i + 1) + " at age " +
                                   StringGridBAF->Cell(k + 1, 0),
                               StringGridBAF->Cell(k + 1, i + 1));
    }
  }
  const auto content = [this](int c, int row) {
    const StringGrid& grid = *StringGridContents;
    return AtFileDecimals(
        Typed(kContentsCaption + ", " + grid.Cell(0, row) + " of " + grid.Cell(c + 1, 0),
              grid.Cell(c + 1, row)));
  };
  for (int c = 0; c < 5; ++c) {
    record.ctCa[c] = content(c, 1);
    record.ctK[c] = content(c, 2);
    record.ctMg[c] = content(c, 3);
    if (c + 1 != kLeavesColumn) record.ctN[c] = content(c, kNitrogenRow);
  }
  record.Evergreen = Evergreen;
  RefuseProblem(BiomassValueProblem(record));
  RefuseProblem(EvergreenProblem(typedLeafTurnover, Evergreen != 0));
  // The factors are taken as a Tarvex file keeps them, so that what runs
  // after OK is what a save and an open give.
  MakeRelativeToStems(record);
  // A factor far larger than its stems factor.
  RefuseProblem(BiomassValueProblem(record), " once divided by the stems factor");
  for (auto& row : record.BAF) {
    for (double& factor : row) factor = AtFileDecimals(factor);
  }
}

void TFormBiomassData::Button1Click() {
  BiomassRecord taken{};
  try {
    GetValues(taken);
  } catch (const TarvexError& e) {
    Dialogs.ShowMessage(this, QString::fromStdString(e.what()), MessageKind::Refusal);
    return;
  }
  accept();
}

void TFormBiomassData::setVisible(bool visible) {
  if (visible && !isVisible()) {
    // The size its factors need (ShowValues), before it is placed.
    layout()->activate();
    if (LastPosition) move(*LastPosition);
  }
  if (!visible && isVisible()) LastPosition = pos();
  QDialog::setVisible(visible);
}

void TFormBiomassData::ZeroStemTurnover(bool flag) {
  if (!flag) StringGridTurnOver->SetCell(4, 1, "0");
}

void TFormBiomassData::ButtonGetDefaultsClick() { ShowValues(DefaultValues); }

}  // namespace tarvex
