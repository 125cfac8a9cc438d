// The controls of the main window and the connection of their events.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "tarvex/data/action_names.h"
#include "tarvex/ui/main_window.h"
#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/ui/platform/string_grid.h"
#include "tarvex/window_logic/result_outputs.h"

namespace tarvex {
namespace {

// The smallest a chart of the window gets, with room for its axis titles
// and labels and for a plot that can be read; with the rows of the
// management grid below, it sets the smallest size of the window.
constexpr int kChartMinimumWidth = 300;
constexpr int kChartMinimumHeight = 200;
// The management grid's smallest height makes room for this many data rows below its header, which
// with the charts' minimum sets the window's smallest height.
constexpr int kManagementRowsShown = 5;

// Creates a tool button owned by BAR, with TEXT as its face and HINT as its tool tip, and adds it
// to the bar; the button is returned so that the caller can keep it in a member and connect its
// click later.
QToolButton* ToolButton(QToolBar* bar, const QString& text, const QString& hint) {
  auto* button = new QToolButton(bar);
  button->setText(text);
  button->setToolTip(hint);
  bar->addWidget(button);
  return button;
}

// A drop-down list with an edit field whose typed texts are not added to it.
QComboBox* EditableList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(true);
  // Without NoInsert, Enter in the edit field would append the typed text to the list as a new
  // item; the list keeps only the items filled in elsewhere.
  list->setInsertPolicy(QComboBox::NoInsert);
  return list;
}

// The list that edits the cells of a column of a grid: only its items can
// be chosen.
QComboBox* CellList(QWidget* grid, const QStringList& items) {
  auto* list = new QComboBox(grid);
  list->addItems(items);
  return list;
}

// Puts GROUP alone on a new page for the output tabs; the group is made without a parent in
// BuildResultsPage and becomes the page's child here.
QWidget* OutputPage(RadioGroup* group) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  group->setParent(page);
  layout->addWidget(group);
  // Each output page starts with its first output chosen, so a page switched to never shows a
  // group with nothing chosen.
  group->SetItemIndex(0);
  return page;
}

}  // namespace

// Builds the menus, the tool bar and the central area; the tab pages and Panel6 made here are the
// parents that BuildSitePage, BuildForestPage, BuildResultsPage and BuildCohortBar fill, so this
// runs before them.
void TForm1::BuildMenus() {
  // Alt and the underlined letter opens a menu or a page; no two of the
  // menus and pages shown at a time share a letter.
  QMenu* file = menuBar()->addMenu("&File");
  Open1 = file->addAction("&Open Tarvex file");
  Open1->setShortcut(Qt::Key_F2);
  New1 = file->addAction("&New Tarvex file");
  New1->setShortcut(Qt::Key_F3);
  file->addSeparator();
  Save1 = file->addAction("&Save Tarvex file");
  file->addSeparator();
  exit1 = file->addAction("E&xit");
  QMenu* cohorts = menuBar()->addMenu("&Cohorts");
  Insertnewcohort1 = cohorts->addAction("&Insert new cohort");
  Deletecohort1 = cohorts->addAction("&Delete cohort");
  QMenu* help = menuBar()->addMenu("&Help");
  About1 = help->addAction("&About");
  Help2 = help->addAction("&Help");
  Help2->setShortcut(Qt::Key_F1);

  // The Open, Save and Insert buttons are connected to the same handlers as their menu items; the
  // Help button has its own.
  QToolBar* panel3 = addToolBar("Tools");
  panel3->setMovable(false);
  SpeedButtonOpenFile = ToolButton(panel3, "Open", "Open File");
  SpeedButtonSaveFile = ToolButton(panel3, "Save", "Save File");
  SpeedButtonInsertCohort = ToolButton(panel3, "Insert", "Insert Cohort");
  SpeedButton1 = ToolButton(panel3, "Help", "Help");

  // Added first, the tab pages are the stack's index 0 and so what the stack shows at start; the
  // text browser is index 1.
  ClientArea = new QStackedWidget(this);
  PageControl1 = new QTabWidget(ClientArea);
  TabSheetSiteInputs = new QWidget;
  TabSheetInputs = new QWidget;
  TabSheetResults = new QWidget;
  PageControl1->addTab(TabSheetSiteInputs, "&Site Inputs");
  PageControl1->addTab(TabSheetInputs, "F&orest Inputs");
  PageControl1->addTab(TabSheetResults, "&Results");
  WebBrowser1 = new QTextBrowser(ClientArea);
  ClientArea->addWidget(PageControl1);
  ClientArea->addWidget(WebBrowser1);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 gives the stack all spare height; Panel6, the cohort bar, keeps its own height at
  // the bottom.
  layout->addWidget(ClientArea, 1);
  Panel6 = new QWidget(central);
  layout->addWidget(Panel6);
  setCentralWidget(central);
  // Calling statusBar() makes the window's status bar, so it is there, empty, from the start.
  statusBar()->showMessage("");
}

void TForm1::BuildSitePage() {
  ComboBoxRegions = EditableList(TabSheetSiteInputs);
  EditQsmpFileName = new QLineEdit(TabSheetSiteInputs);
  SpeedButtonOpenQSMpFile = new QToolButton(TabSheetSiteInputs);
  SpeedButtonOpenQSMpFile->setText("...");
  ButtonReadNdep = new QPushButton("Read N depostion", TabSheetSiteInputs);
  RadioGroupManType =
      new RadioGroup("Forest type", {"Uniform age", "Natural rejuvination"}, 2, TabSheetSiteInputs);
  RadioGroupManType->SetItemIndex(0);
  // Its bottom axis is fixed: ReadNdep sets it and the management chart's bottom axis to the
  // deposition period's first year up to 10 years past its last.
  ChartNdep = new Chart(Chart::Kind::Line, "Year", "N deposition (eq/m2/yr)", TabSheetSiteInputs);
  ChartNdep->Bottom().SetAutomatic(false);
  ChartNdep->setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);

  auto* layout = new QGridLayout(TabSheetSiteInputs);
  layout->addWidget(new QLabel("Region", TabSheetSiteInputs), 0, 0);
  layout->addWidget(ComboBoxRegions, 0, 1);
  layout->addWidget(new QLabel("QSM+ input file", TabSheetSiteInputs), 1, 0);
  layout->addWidget(new QLabel("(for N deposition)", TabSheetSiteInputs), 2, 0);
  layout->addWidget(EditQsmpFileName, 1, 1);
  layout->addWidget(SpeedButtonOpenQSMpFile, 1, 2);
  layout->addWidget(ButtonReadNdep, 1, 3);
  // Row 2 holds only the note below the file-name label; the forest type and the chart span all
  // four columns.
  layout->addWidget(RadioGroupManType, 3, 0, 1, 4);
  layout->addWidget(ChartNdep, 4, 0, 1, 4);
  // The chart gets the page's spare height, and column 1 the spare width, so the region list and
  // the file name grow with the window.
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(1, 1);
}

// The three Build steps make the widgets that LayOutForestPage places, so it comes last.
void TForm1::BuildForestPage() {
  BuildSpeciesInputs();
  BuildGrowthInputs();
  BuildManagementInputs();
  LayOutForestPage();
}

void TForm1::BuildSpeciesInputs() {
  QWidget* page = TabSheetInputs;
  ComboBoxSpecies = EditableList(page);
  Button1 = new QPushButton("Biomass Data", page);
  Label9 = new QLabel("Kgr (m3/ha)", page);
  Label10 = new QLabel("Maximum growth (m3/ha/y)", page);
  Label14 = new QLabel("Initial Biomass (m3/ha)", page);
  EditKgr = new QLineEdit(page);
  EditMaxGrowth = new QLineEdit(page);
  EditInitBiom = new QLineEdit(page);
}

void TForm1::BuildGrowthInputs() {
  QWidget* page = TabSheetInputs;
  // A data row for every point the record holds, so a curve read from a
  // file is shown whole and kept by the next commit.
  StringGridStemGrowth = new StringGrid(2, kMaxGrowthPoints + 1, 0, page);
  StringGridStemGrowth->setColumnWidth(0, 64);
  StringGridStemGrowth->setColumnWidth(1, 91);
  // CellPlace names the grid by this text in a refused commit's message, for example "Growth grid,
  // row 3, " followed by the column caption in quotes.
  StringGridStemGrowth->setAccessibleName("Growth grid");
  LabelDupEntry = new QLabel(page);
  // SaveGrowth writes a refusal here and a blank on success; ClearGrowthRefusal also blanks it.
  LabelDupEntry->setStyleSheet("color: red; font-weight: bold;");
  ChartStemGrowth = new Chart(Chart::Kind::Line, "Age", "Stem Growth (m3/yr)", page);
  ChartStemGrowth->SetColor(Qt::green);
  // Room for the left axis title.
  ChartStemGrowth->setMinimumSize(kChartMinimumWidth, 250);
}

void TForm1::BuildManagementInputs() {
  QWidget* page = TabSheetInputs;
  // A data row for every action the record holds, so a management read
  // from a file is shown whole and kept by the next commit.
  StringGridManagement = new StringGrid(7, kMaxManagementActions + 1, 0, page);
  // The removal columns show "Removed" whole.
  const int removalWidth =
      std::max(63, StringGridManagement->fontMetrics().horizontalAdvance("Removed") + 16);
  // The first three columns are 63 pixels; a removal column is the wider of 63 and the text plus
  // 16, e.g. an advance of 60 gives 76, one of 40 gives 63.
  for (int c = 0; c < 7; ++c) StringGridManagement->setColumnWidth(c, c < 3 ? 63 : removalWidth);
  StringGridManagement->setAccessibleName("Management grid");
  // ACT_NONE is not offered, so a chosen action is always thinning, clearcut or planting.
  ComboBox1 = CellList(StringGridManagement->viewport(),
                       {ActionName(standsim::ACT_THINNING), ActionName(standsim::ACT_CLEARCUT),
                        ActionName(standsim::ACT_PLANTING)});
  ComboBox2 = CellList(StringGridManagement->viewport(), {"Removed", "Left"});
  // "Left" is the list's first selection.
  ComboBox2->setCurrentIndex(1);
  // Column 1 is the grid functions' action column and columns 3 to 6 their four removal columns; a
  // choice in either list reaches the CellChosen connection in ConnectForestPage.
  StringGridManagement->SetChoiceColumn(1, ComboBox1);
  for (int c = 3; c < 7; ++c) StringGridManagement->SetChoiceColumn(c, ComboBox2);
  // ManagementCellCanBeChosen keeps the removal cells of a row without an action, and the
  // percentage of a planting or clearcut, from being chosen.
  StringGridManagement->SetCellFilter(
      [this](int col, int row) { return ManagementCellCanBeChosen(col, row); });
  ChartManagement = new Chart(Chart::Kind::Bar, "Year", "percentage", page);
  ChartManagement->SetColor(QColor(128, 0, 0));
  // The percentage axis stays at 0 to 125, so a bar of 100 %, the most a stored action holds, sits
  // below the top whatever is plotted.
  ChartManagement->Left().AutomaticMaximum = false;
  ChartManagement->Left().Maximum = 125;
  ChartManagement->setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
  CheckBoxDefManagement = new QCheckBox("Default Management", page);
}

void TForm1::LayOutForestPage() {
  QWidget* page = TabSheetInputs;
  auto* inputs = new QGridLayout;
  inputs->addWidget(new QLabel("Species", page), 0, 0);
  inputs->addWidget(ComboBoxSpecies, 0, 1);
  inputs->addWidget(Button1, 0, 2);
  inputs->addWidget(Label10, 1, 0);
  inputs->addWidget(EditMaxGrowth, 1, 1);
  inputs->addWidget(Label14, 2, 0);
  inputs->addWidget(EditInitBiom, 2, 1);
  inputs->addWidget(Label9, 3, 0);
  inputs->addWidget(EditKgr, 3, 1);
  // The empty column 3 takes the spare width, so the labels and edits keep their natural widths.
  inputs->setColumnStretch(3, 1);
  // Each grid is as wide as its columns; its chart takes the rest of the row.
  auto* growth = new QGridLayout;
  StringGridStemGrowth->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  growth->addWidget(StringGridStemGrowth, 0, 0);
  growth->addWidget(ChartStemGrowth, 0, 1);
  // A refused commit's message runs below the grid and the chart, so that a
  // long one does not widen the grid's column.
  growth->addWidget(LabelDupEntry, 1, 0, 1, 2);
  growth->setColumnStretch(1, 1);
  auto* management = new QHBoxLayout;
  StringGridManagement->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  // With a fixed width no horizontal scroll bar is needed, and leaving it off keeps the grid's
  // height for its rows.
  StringGridManagement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Frames, header and five default rows, e.g. frame 1, header 24 and rows 30 give 2 + 24 + 150 =
  // 176 pixels.
  StringGridManagement->setMinimumHeight(
      2 * StringGridManagement->frameWidth() +
      StringGridManagement->horizontalHeader()->sizeHint().height() +
      kManagementRowsShown * StringGridManagement->verticalHeader()->defaultSectionSize());
  management->addWidget(StringGridManagement);
  management->addWidget(ChartManagement, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(inputs);
  // The management row takes the room the growth row, hidden for natural
  // forests, does not need.
  layout->addLayout(growth);
  layout->addLayout(management, 1);
  layout->addWidget(CheckBoxDefManagement);
}

void TForm1::BuildResultsPage() {
  QWidget* page = TabSheetResults;
  Chart1 = new Chart(Chart::Kind::Line, "year", "", page);
  Chart1->setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
  PageControlOutput = new QTabWidget(page);
  // The four pages' tabs are all in view.
  PageControlOutput->setUsesScrollButtons(false);
  // The output pages in the order of their table, which the chart plots from.
  RadioGroup** groups[] = {&RadioGroupBiomass, &RadioGroupLitterfall, &RadioGroupUptake,
                           &RadioGroupSoilInputs};
  // The member list and the output table must have the same length; a page added to the table
  // needs its member added here, in the same place.
  static_assert(std::size(groups) == kResultOutputPages.size());
  // For each table page, a radio group titled with its unit gets one button per output caption, is
  // stored in its member and put on a tab named from the table.
  for (std::size_t p = 0; p < kResultOutputPages.size(); ++p) {
    const ResultOutputPage& output = kResultOutputPages[p];
    QStringList captions;
    for (const ResultOutput& choice : output.Outputs) captions << QString::fromUtf8(choice.Caption);
    *groups[p] = new RadioGroup(QString::fromUtf8(output.Unit), captions, 1);
    PageControlOutput->addTab(OutputPage(*groups[p]), QString::fromUtf8(output.Tab));
  }
  CheckBoxShowAvg = new QCheckBox("Show total of all cohorts", page);
  CheckBoxShowAvg->hide();
  CheckBoxExpAll = new QCheckBox("Export all results to output file", page);
  ButtonSaveResults = new QPushButton("Save results to Tarvex output file", page);
  ButtonSaveGraph = new QPushButton("Save Graph", page);
  LabelSpecies = new QLabel(page);

  auto* side = new QVBoxLayout;
  side->addWidget(LabelSpecies);
  side->addWidget(PageControlOutput);
  side->addWidget(CheckBoxShowAvg);
  side->addWidget(CheckBoxExpAll);
  side->addWidget(ButtonSaveResults);
  side->addWidget(ButtonSaveGraph);
  side->addStretch(1);
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(side);
  layout->addWidget(Chart1, 1);
}

// Fills Panel6, which BuildMenus made, with the cohort labels and the two stepping buttons, which
// the stretch pushes to the right.
void TForm1::BuildCohortBar() {
  LabelCohortNumber = new QLabel(Panel6);
  LabelNrCohorts = new QLabel("Number of cohorts: 1", Panel6);
  ButtonPreviousCohort = new QPushButton("<< Show previous Cohort", Panel6);
  ButtonNextCohort = new QPushButton("Show next Cohort >>", Panel6);
  auto* layout = new QHBoxLayout(Panel6);
  layout->addWidget(LabelCohortNumber);
  layout->addWidget(LabelNrCohorts);
  layout->addStretch(1);
  layout->addWidget(ButtonPreviousCohort);
  layout->addWidget(ButtonNextCohort);
}

// Wraps a handler without arguments so that it runs inside Guard, as every connection below does;
// handlers that take the signal's arguments get their own lambdas that call Guard the same way.
std::function<void()> TForm1::Guarded(void (TForm1::*handler)()) {
  return [this, handler] { Guard([this, handler] { (this->*handler)(); }); };
}

// Connects the widgets that the Build methods made, so it runs after all of them.
void TForm1::ConnectEvents() {
  ConnectMenusAndCohortBar();
  ConnectSitePage();
  ConnectForestPage();
  ConnectResultsPage();
}

void TForm1::ConnectMenusAndCohortBar() {
  connect(Open1, &QAction::triggered, this, Guarded(&TForm1::Open1Click));
  connect(New1, &QAction::triggered, this, Guarded(&TForm1::New1Click));
  connect(Save1, &QAction::triggered, this, Guarded(&TForm1::Save1Click));
  connect(exit1, &QAction::triggered, this, Guarded(&TForm1::exit1Click));
  connect(Insertnewcohort1, &QAction::triggered, this, Guarded(&TForm1::Insertnewcohort1Click));
  connect(Deletecohort1, &QAction::triggered, this, Guarded(&TForm1::Deletecohort1Click));
  connect(About1, &QAction::triggered, this, Guarded(&TForm1::About1Click));
  connect(Help2, &QAction::triggered, this, Guarded(&TForm1::Help2Click));
  connect(SpeedButtonOpenFile, &QToolButton::clicked, this, Guarded(&TForm1::Open1Click));
  connect(SpeedButtonSaveFile, &QToolButton::clicked, this, Guarded(&TForm1::Save1Click));
  connect(SpeedButtonInsertCohort, &QToolButton::clicked, this,
          Guarded(&TForm1::Insertnewcohort1Click));
  connect(SpeedButton1, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton1Click));
  // The tab index the signal carries is not passed on to the handler.
  connect(PageControl1, &QTabWidget::currentChanged, this, Guarded(&TForm1::PageControl1Change));
  connect(ButtonPreviousCohort, &QPushButton::clicked, this,
          Guarded(&TForm1::ButtonPreviousCohortClick));
  connect(ButtonNextCohort, &QPushButton::clicked, this, Guarded(&TForm1::ButtonNextCohortClick));
}

void TForm1::ConnectSitePage() {
  // A region is taken both when chosen from the list and on each keystroke in its edit field; a
  // text set by the program sends neither signal.
  connect(ComboBoxRegions, &QComboBox::textActivated, this,
          Guarded(&TForm1::ComboBoxRegionsChange));
  connect(ComboBoxRegions->lineEdit(), &QLineEdit::textEdited, this,
          Guarded(&TForm1::ComboBoxRegionsChange));
  connect(SpeedButtonOpenQSMpFile, &QToolButton::clicked, this,
          Guarded(&TForm1::SpeedButtonOpenQSMpFileClick));
  connect(ButtonReadNdep, &QPushButton::clicked, this, Guarded(&TForm1::ButtonReadNdepClick));
  connect(RadioGroupManType, &RadioGroup::Clicked, this, Guarded(&TForm1::RadioGroupManTypeClick));
}

void TForm1::ConnectForestPage() {
  connect(ComboBoxSpecies, &QComboBox::textActivated, this,
          Guarded(&TForm1::ComboBoxSpeciesChange));
  connect(Button1, &QPushButton::clicked, this, Guarded(&TForm1::Button1Click));
  // Selecting a data row commits the growth grid; FillGrowthArray keeps a refusal as the red
  // label's text, so neither this nor leaving the grid opens a message box.
  connect(StringGridStemGrowth, &StringGrid::CellSelected, this,
          [this](int col, int row) { Guard([&] { StringGridStemGrowthSelectCell(col, row); }); });
  connect(StringGridStemGrowth, &StringGrid::Exited, this, Guarded(&TForm1::FillGrowthArray));
  connect(StringGridManagement, &StringGrid::CellSelected, this,
          [this](int col, int row) { Guard([&] { StringGridManagementSelectCell(col, row); }); });
  // Leaving the management grid commits it; a refusal is kept and shown after the event that took
  // the focus, unless a command shows it first.
  connect(StringGridManagement, &StringGrid::Exited, this,
          Guarded(&TForm1::StringGridManagementExit));
  // Column 1 is the action column; every other choice column is a removal column, whose change
  // needs only a new commit.
  connect(StringGridManagement, &StringGrid::CellChosen, this, [this](int col, int row) {
    Guard([&] {
      if (col == 1) {
        ComboBox1Change(row);
      } else {
        ComboBox2Change();
      }
    });
  });
  // clicked comes only from the user, so the handler's own setChecked calls, and those of
  // SaveManActions, do not run it again.
  connect(CheckBoxDefManagement, &QCheckBox::clicked, this,
          Guarded(&TForm1::CheckBoxDefManagementClick));
}

void TForm1::ConnectResultsPage() {
  // Each output group's click passes the group itself, so one handler serves all four pages.
  for (RadioGroup* group :
       {RadioGroupBiomass, RadioGroupLitterfall, RadioGroupUptake, RadioGroupSoilInputs}) {
    connect(group, &RadioGroup::Clicked, this,
            [this, group] { Guard([&] { RadioGroupOutClick(group); }); });
  }
  connect(PageControlOutput, &QTabWidget::currentChanged, this,
          Guarded(&TForm1::PageControlOutputChange));
  connect(CheckBoxShowAvg, &QCheckBox::clicked, this, Guarded(&TForm1::CheckBoxShowAvgClick));
  connect(CheckBoxExpAll, &QCheckBox::clicked, this, Guarded(&TForm1::CheckBoxShowAvgClick));
  connect(ButtonSaveResults, &QPushButton::clicked, this, Guarded(&TForm1::ButtonSaveResultsClick));
  connect(ButtonSaveGraph, &QPushButton::clicked, this, Guarded(&TForm1::ButtonSaveGraphClick));
}

}  // namespace tarvex
