// The growth and management grids typed into as a person does, in the shown
// window: every key goes to the widget that has the focus, choices are made
// in the lists the cells open, and what is typed reaches the cohort and the
// file in the row and cell it was typed for.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "tarvex/data/scenario_file.h"
#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The keys that type the curve of seven points (10, 3), (20, 7.5), ...,
// (70, 3) from the current age cell, each cell left by Tab.
const QStringList kCurve = {"10,3", "20,7.5", "30,12", "40,11", "50,8", "60,5", "70,3"};

QString CurveKeys() {
  QString keys;
  for (const QString& point : kCurve) keys += point.split(',').join('\t') + '\t';
  return keys;
}

// The keys that type seven thinnings of 20 % in 2000, 2010, ..., 2060 from
// the current year cell: the year, T for "Thinning" in the list the
// "Management" cell opens, the percentage, and the removal flags the choice
// filled, each cell left by Tab.
QString ManagementKeys() {
  QString keys;
  for (int year = 2000; year <= 2060; year += 10) {
    keys += QString::number(year) + "\tT\t20\t\t\t\t\t";
  }
  return keys;
}

// The top row the grid shows.
int TopRow(const StringGrid& grid) { return grid.indexAt(QPoint(1, 1)).row() + 1; }

}  // namespace

class GridTypingTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    StartCaseWithWindow();
    QVERIFY(ShowActiveWindow(*window_));
  }
  void cleanup() { window_.reset(); }

  // The example opened; in the first empty row of the management grid a
  // hurried user types a year, clicks "Management", chooses an action and
  // types on. The keys go to the cell drawn as current, the "Management"
  // cell, which takes only the actions of its list: the choice is what the
  // cohort and the saved file hold.
  void aTypoAfterAChoiceNeverBecomesAnAction_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("percentage");
    QTest::newRow("clearcut, then 50") << "Clearcut"
                                       << "50\n"
                                       << int(standsim::ACT_CLEARCUT) << 100.0;
    QTest::newRow("planting, then 7") << "Planting"
                                      << "7\n"
                                      << int(standsim::ACT_PLANTING) << 0.0;
  }
  void aTypoAfterAChoiceNeverBecomesAnAction() {
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QFETCH(int, type);
    QFETCH(double, percentage);
    TForm1& w = *window_;
    OpenExample();
    StringGrid& grid = *w.StringGridManagement;
    ClickCell(grid, 0, 7);
    TypeKeys("2090");
    ChooseAction(w, 7, action);
    TypeKeys(keys);
    QVERIFY(!Paint(w).isNull());
    QCOMPARE(grid.currentRow() + 1, 7);
    QCOMPARE(grid.currentColumn(), 1);
    QCOMPARE(grid.selectedItems(), QList<QTableWidgetItem*>({grid.currentItem()}));
    QCOMPARE(grid.Cell(1, 7), action);
    LeaveGrid();

    const std::unique_ptr<CSite> saved = SaveAndRead();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    const CForMan& management = saved->Cohort(0).ForMan;
    QCOMPARE(management.NrForManData, 7);
    const standsim::MANACT& typed = management.ManActions[6];
    QCOMPARE(typed.YEAR, 2090);
    QCOMPARE(typed.ACTTYPE, type);
    QCOMPARE(typed.PERC, percentage);
    QCOMPARE(management.ManActions[0].ACTTYPE, int(standsim::ACT_PLANTING));
  }

  // Seven points or actions typed with Tab from one cell to the next,
  // starting in row 1, 2 or 3, or in the top row of a cohort inserted after
  // one whose grids were scrolled: a commit at every new cell never moves a
  // row, so each value lands in the row it was typed for, and the cohort
  // holds all seven whole.
  void sevenRowsTypedFromAnyRowAreKeptWhole_data() {
    QTest::addColumn<bool>("growth");
    QTest::addColumn<int>("startRow");  // 0: the top row after an insertion
    for (const bool growth : {true, false}) {
      const char* grid = growth ? "growth" : "management";
      for (const int row : {1, 2, 3}) QTest::addRow("%s, row %d", grid, row) << growth << row;
      QTest::addRow("%s, inserted cohort", grid) << growth << 0;
    }
  }
  void sevenRowsTypedFromAnyRowAreKeptWhole() {
    QFETCH(bool, growth);
    QFETCH(int, startRow);
    TForm1& w = *window_;
    EnterSite(w, folder_->write("site.qsm", kQsmText));
    ClickTab(*w.PageControl1, w.TabSheetInputs);
    ChooseInList(*w.ComboBoxSpecies, "Picea abies");
    StringGrid& grid = growth ? *w.StringGridStemGrowth : *w.StringGridManagement;
    if (startRow == 0) {
      // The first cohort's grid scrolled to its 30th row.
      for (int r = 1; r <= 30; ++r) grid.SetCell(0, r, QString::number(growth ? r : 1900 + r));
      ClickCell(grid, 0, 30);
      QVERIFY(TopRow(grid) > 3);
      QTest::mouseClick(w.SpeedButtonInsertCohort, Qt::LeftButton);
      QCOMPARE(w.CurrentCohortIndex(), 1);
      ChooseInList(*w.ComboBoxSpecies, "Picea abies");
      QCOMPARE(TopRow(grid), 1);
      QCOMPARE(grid.currentRow() + 1, 1);
    }
    const int first = std::max(startRow, 1);
    dialogs_.Clear();
    ClickCell(grid, 0, first);
    TypeKeys(growth ? CurveKeys() : ManagementKeys());
    LeaveGrid();
    QVERIFY(!Paint(w).isNull());
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));

    const CCohort& cohort = w.SiteRecord().Cohort(w.CurrentCohortIndex());
    for (int i = 0; i < 7; ++i) {
      const int row = first + i;
      if (growth) {
        const QStringList point = kCurve[i].split(',');
        QCOMPARE(cohort.Cai.Points[static_cast<std::size_t>(i)].AGE, point[0].toInt());
        QCOMPARE(cohort.Cai.Points[static_cast<std::size_t>(i)].INC, point[1].toDouble());
        QCOMPARE(GridRows(grid, row).last(), point.join(','));
      } else {
        const standsim::MANACT& action = cohort.ForMan.ManActions[static_cast<std::size_t>(i)];
        QCOMPARE(action.YEAR, 2000 + 10 * i);
        QCOMPARE(action.ACTTYPE, int(standsim::ACT_THINNING));
        QCOMPARE(action.PERC, 20.0);
        QCOMPARE(GridRows(grid, row).last(),
                 QString("%1,Thinning,20,Removed,Removed,Left,Removed").arg(2000 + 10 * i));
      }
    }
    QCOMPARE(growth ? cohort.Cai.NrDataGrowth : cohort.ForMan.NrForManData, 7);
    if (growth) QCOMPARE(w.ChartStemGrowth->Count(), 8);  // from age 0
  }

  // A cohort shown after one whose grids were scrolled down shows its grids
  // from row 1, and that row is the current one.
  void aCohortShownStartsItsGridsAtRowOne() {
    TForm1& w = *window_;
    OpenExample();
    for (StringGrid* grid : {w.StringGridStemGrowth, w.StringGridManagement}) {
      ClickCell(*grid, 0, 30);
      QVERIFY(TopRow(*grid) > 3);
    }
    QTest::mouseClick(w.ButtonNextCohort, Qt::LeftButton);
    QVERIFY(!Paint(w).isNull());
    QCOMPARE(w.CurrentCohortIndex(), 1);
    for (const StringGrid* grid : {w.StringGridStemGrowth, w.StringGridManagement}) {
      QCOMPARE(TopRow(*grid), 1);
      QCOMPARE(grid->currentRow() + 1, 1);
      QCOMPARE(grid->Cell(0, 1), grid == w.StringGridStemGrowth ? QString("10") : QString("2000"));
    }
  }

  // The list of a removal cell opened and left open, then a command that
  // shows another cohort or an empty one: the list goes, the grid shows what
  // the record of the cohort shown holds, and a removal cell of the empty
  // row opens no list.
  void aListLeftOpenGoesWithTheCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("row2");  // the second row shown after the command
    QTest::newRow("insert") << "insert"
                            << ",,,,,,";
    QTest::newRow("step") << "step"
                          << "2030,Thinning,15,Removed,Removed,Left,Left";
    QTest::newRow("new") << "new"
                         << ",,,,,,";
  }
  void aListLeftOpenGoesWithTheCommand() {
    QFETCH(QString, command);
    QFETCH(QString, row2);
    TForm1& w = *window_;
    OpenExample();
    StringGrid& grid = *w.StringGridManagement;
    ClickCell(grid, 4, 2);  // "Branches" of the thinning of 2020
    QVERIFY(w.ComboBox2->isVisible());
    const CForMan& first = w.SiteRecord().Cohort(0).ForMan;
    QCOMPARE(first.ManActions[1].REMFLAG[1], 1);
    if (command == "insert") w.Insertnewcohort1->trigger();
    if (command == "step") QTest::mouseClick(w.ButtonNextCohort, Qt::LeftButton);
    if (command == "new") w.New1->trigger();
    QVERIFY(!Paint(w).isNull());
    QVERIFY(!w.ComboBox2->isVisible());
    QCOMPARE(GridRows(grid, 2).last(), row2);
    if (command != "new") QCOMPARE(first.ManActions[1].REMFLAG[1], 1);
    if (command == "step") return;
    ClickCell(grid, 3, 2);
    QVERIFY(!w.ComboBox2->isVisible());
    QCOMPARE(GridRows(grid, 2).last(), row2);
  }

  // A new row typed with a percentage of 150 and the grid left: the refusal
  // comes once, the cohort keeps its actions, and the grid keeps the row as
  // typed with the percentage current, so that only the percentage is typed
  // again. The same for a repeated age typed into the growth grid, whose
  // refusal is the red text below it.
  void aRefusedRowIsKeptAsTypedAndCorrectedInOneCell_data() {
    QTest::addColumn<bool>("growth");
    QTest::addColumn<QString>("keys");     // typed from the first empty row
    QTest::addColumn<QString>("refused");  // typed next
    QTest::addColumn<QString>("correction");
    QTest::addColumn<int>("refusedCol");
    QTest::addColumn<QString>("typedRow");
    QTest::addColumn<QString>("message");
    QTest::newRow("percentage") << false << "2040\tT\t"
                                << "150"
                                << "15\n"
                                << 2 << "2040,Thinning,150,Removed,Removed,Left,Removed"
                                << "Percentage must be between 0 and 100 %...";
    QTest::newRow("repeated last age") << true << ""
                                       << "100"
                                       << "110\t4\n"
                                       << 0 << "100,"
                                       << "Error: Duplicate entry";
  }
  void aRefusedRowIsKeptAsTypedAndCorrectedInOneCell() {
    QFETCH(bool, growth);
    QFETCH(QString, keys);
    QFETCH(QString, refused);
    QFETCH(QString, correction);
    QFETCH(int, refusedCol);
    QFETCH(QString, typedRow);
    QFETCH(QString, message);
    TForm1& w = *window_;
    OpenExample();
    StringGrid& grid = growth ? *w.StringGridStemGrowth : *w.StringGridManagement;
    const int row = 8 - (growth ? 0 : 1);  // the first empty row
    ClickCell(grid, 0, row);
    TypeKeys(keys);
    const std::string before = ScenarioText(w.SiteRecord(), {});
    TypeKeys(refused);
    LeaveGrid();
    QTest::qWait(20);
    QVERIFY(!Paint(w).isNull());
    QCOMPARE(growth ? QStringList{w.LabelDupEntry->text()} : dialogs_.messages,
             QStringList{message});
    QCOMPARE(ScenarioText(w.SiteRecord(), {}), before);
    QCOMPARE(GridRows(grid, row).last(), typedRow);
    QCOMPARE(grid.currentRow() + 1, row);
    QCOMPARE(grid.currentColumn(), refusedCol);
    QCOMPARE(grid.selectedItems(), QList<QTableWidgetItem*>({grid.currentItem()}));

    dialogs_.Clear();
    ClickCell(grid, refusedCol, row);
    TypeKeys(correction);
    LeaveGrid();
    QTest::qWait(20);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    const CCohort& cohort = w.SiteRecord().Cohort(0);
    if (growth) {
      QCOMPARE(w.LabelDupEntry->text(), QString(" "));
      QCOMPARE(cohort.Cai.NrDataGrowth, 8);
      QCOMPARE(cohort.Cai.Points[7].AGE, 110);
      QCOMPARE(cohort.Cai.Points[7].INC, 4.0);
    } else {
      QCOMPARE(cohort.ForMan.NrForManData, 7);
      QCOMPARE(cohort.ForMan.ManActions[6].YEAR, 2040);
      QCOMPARE(cohort.ForMan.ManActions[6].PERC, 15.0);
    }
  }

  // The example's two even-aged cohorts switched to a natural stand, run
  // and saved, and switched back: every cohort keeps its curve, in the
  // record, in the file and in the grid shown again.
  void switchingTheForestTypeKeepsEveryCurve() {
    TForm1& w = *window_;
    OpenExample();
    std::vector<CCai> curves;
    for (int c = 0; c < 2; ++c) curves.push_back(w.SiteRecord().Cohort(c).Cai);
    ClickTab(*w.PageControl1, w.TabSheetSiteInputs);
    ClickItem(*w.RadioGroupManType, "Natural rejuvination");
    ClickTab(*w.PageControl1, w.TabSheetInputs);
    for (int c = 0; c < 2; ++c) {
      if (c > 0) QTest::mouseClick(w.ButtonNextCohort, Qt::LeftButton);
      TypeInto(*w.EditMaxGrowth, "10");
      TypeInto(*w.EditInitBiom, "50");
      TypeInto(*w.EditKgr, "200");
    }
    ClickTab(*w.PageControl1, w.TabSheetResults);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    QCOMPARE(w.PageControl1->currentWidget(), w.TabSheetResults);

    const std::unique_ptr<CSite> saved = SaveAndRead();
    QCOMPARE(saved->ForestType, ForestKind::NaturalRejuvenation);
    for (int c = 0; c < 2; ++c) {
      QVERIFY(SameCurve(saved->Cohort(c).Cai, curves[c]));
      QVERIFY(SameCurve(w.SiteRecord().Cohort(c).Cai, curves[c]));
    }
    ClickTab(*w.PageControl1, w.TabSheetSiteInputs);
    ClickItem(*w.RadioGroupManType, "Uniform age");
    ClickTab(*w.PageControl1, w.TabSheetInputs);
    QVERIFY(!Paint(w).isNull());
    QCOMPARE(GridRows(*w.StringGridStemGrowth, 2), QStringList({"10,1", "20,4"}));
    QTest::mouseClick(w.ButtonPreviousCohort, Qt::LeftButton);
    QCOMPARE(GridRows(*w.StringGridStemGrowth, 2), QStringList({"10,2", "20,8"}));
    for (int c = 0; c < 2; ++c) QVERIFY(SameCurve(w.SiteRecord().Cohort(c).Cai, curves[c]));
  }

  // Values typed with more than six decimals, and values too small for six
  // decimals, are held as the file keeps them: the cells show what is
  // stored, and a run before the save gives, to the bit, the run after the
  // saved file is opened again.
  void typedValuesRunAsTheSavedFileRuns() {
    TForm1& w = *window_;
    const std::string qsm = folder_->write("site.qsm", kQsmText);
    EnterSite(w, qsm);
    EnterCohort(w, dialogs_, "Picea abies", {"10,2.12345678", "50,0.0000004", "120,6.0000004"},
                "2000");
    StringGrid& growth = *w.StringGridStemGrowth;
    StringGrid& management = *w.StringGridManagement;
    ClickCell(management, 0, 2);
    TypeKeys("2030\tT\t20.1234567\t");
    ClickCell(management, 0, 3);
    TypeKeys("2040\tT\t0.0000001\t");
    LeaveGrid();
    QCOMPARE(GridRows(growth, 3), QStringList({"10,2.123457", "50,0", "120,6"}));
    QCOMPARE(management.Cell(2, 2), QString("20.123457"));
    QCOMPARE(management.Cell(2, 3), QString("0"));
    ClickTab(*w.PageControl1, w.TabSheetResults);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    QCOMPARE(w.PageControl1->currentWidget(), w.TabSheetResults);
    const QByteArray before = ResultBytes(w.SiteRecord().Cohort(0));
    QVERIFY(before.count('\0') < before.size());

    dialogs_.files = {ScratchFile("typed.tvx"), ScratchFile("typed.tvx")};
    QTest::mouseClick(w.SpeedButtonSaveFile, Qt::LeftButton);
    w.Open1->trigger();
    ClickTab(*w.PageControl1, w.TabSheetResults);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    QCOMPARE(w.PageControl1->currentWidget(), w.TabSheetResults);
    QVERIFY(ResultBytes(w.SiteRecord().Cohort(0)) == before);
  }

 private:
  // A click that takes the focus from the grid: on the management chart.
  void LeaveGrid() { QTest::mouseClick(window_->ChartManagement->viewport(), Qt::LeftButton); }

  // Opens the example of two even-aged cohorts and shows its forest inputs.
  void OpenExample() {
    dialogs_.files = {QString::fromStdString(window_->AppDataPath()) + "even_aged_stand.tvx"};
    window_->Open1->trigger();
    ClickTab(*window_->PageControl1, window_->TabSheetInputs);
    QVERIFY(!Paint(*window_).isNull());
  }

  // Saves the scenario with the tool bar's button and reads the file saved.
  std::unique_ptr<CSite> SaveAndRead() {
    const QString file = ScratchFile("saved.tvx");
    dialogs_.files = {file};
    QTest::mouseClick(window_->SpeedButtonSaveFile, Qt::LeftButton);
    if (!QFile::exists(file)) return std::make_unique<CSite>();
    return CSite::ReadFromFile(file.toStdString(), nullptr, nullptr);
  }
};

QTEST_MAIN(GridTypingTest)
#include "grid_typing_test.moc"
