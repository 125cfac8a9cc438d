// Validation and storing of the inputs shown, and the walk through the
// cohorts: insert, previous, next, delete and the forest-type switch.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "tarvex/data/tarvex_error.h"
#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The message StoreCohortInputs raises, or "" when it returns.
QString Raised(TForm1& window, bool strict) {
  // Any exception derived from std::exception becomes its what() text, so a test can compare the
  // message directly; anything else thrown still propagates and fails the test.
  try {
    window.StoreCohortInputs(strict);
  } catch (const std::exception& e) {
    return QString::fromStdString(e.what());
  }
  // An empty QString means the call returned, which matches the "" rows of the data tables.
  return {};
}

// Fills the new cohort shown with a species, a growth point and a planting.
void EnterCohort(TForm1& window, const QString& species) {
  // Sets the species and one growth point and one planting row, so the strict checks pass when the
  // next insert or step stores this cohort; nothing reaches the site record until then.
  window.ComboBoxSpecies->setEditText(species);
  window.StringGridStemGrowth->SetCell(0, 1, "20");
  window.StringGridStemGrowth->SetCell(1, 1, "4");
  window.StringGridManagement->SetCell(0, 1, "2005");
}

}  // namespace

// Before each test, init leaves a fresh window showing one even-aged cohort, species Picea abies.
// The tests then drive the window's slots and read back the site record, the widgets and the
// messages collected in dialogs_. Calling a slot directly skips the button's enabled state, so
// refusals show up as recorded messages.
class CohortInputsTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  // The data tables name the QSM file, so it is written before them.
  void initTestCase() { qsm_ = site_.write("site.qsm", kQsmText); }

  // Runs before every test and every data row, so no state carries over between rows. The cohort
  // entered here is the one later checks expect to find: Picea abies at index 0, with "50" in the
  // growth grid.
  void init() {
    StartCaseWithWindow();
    EnterEvenAgedCohort(*window_, dialogs_, qsm_);
  }
  // Destroying the window here, with a new one built in init, keeps a refused or half-stored
  // cohort from leaking into the next row.
  void cleanup() { window_.reset(); }

  // Each row gives the mode, the three texts shown and the outcome. Together the rows show the
  // order of the checks: QSM file name, then region, then species. For example, "strict without
  // file name" has region Boreal, yet RegionName stays Unknown, because the file check raises
  // before the region is stored.
  void validationChecksInOrder_data() {
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("qsm");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("storedRegion");
    // The path written in initTestCase. Every row except the first passes the file check with it.
    const QString q = QString::fromStdString(qsm_);
    QTest::newRow("strict without file name") << true << ""
                                              << "Boreal"
                                              << "Picea abies"
                                              << "Error: no QSMP input file for deposition defined!"
                                              << "Unknown";
    QTest::newRow("strict, region Unknown") << true << q << "Unknown"
                                            << "Picea abies"
                                            << "Error: no region defined for this site!"
                                            << "Unknown";
    QTest::newRow("strict, region Select Region") << true << q << "Select Region"
                                                  << "Picea abies"
                                                  << "Error: no region defined for this site!"
                                                  << "Unknown";
    QTest::newRow("strict, no region") << true << q << ""
                                       << "Picea abies"
                                       << "Error: no region defined for this site!"
                                       << "Unknown";
    QTest::newRow("lenient keeps Select Region") << false << q << "Select Region"
                                                 << "Picea abies"
                                                 << ""
                                                 << "Select Region";
    QTest::newRow("lenient, species Unknown") << false << q << "Boreal"
                                              << "Unknown"
                                              << "Error: no species defined for this cohort!"
                                              << "Boreal";
    QTest::newRow("strict, species Unknown") << true << q << "Boreal"
                                             << "Unknown"
                                             << "Error: no species defined for this cohort!"
                                             << "Boreal";
    QTest::newRow("strict, all given") << true << q << "Boreal"
                                       << "Picea abies"
                                       << ""
                                       << "Boreal";
  }
  // RegionName is reset to Unknown first, so storedRegion tells whether the region text was stored
  // before the raise. In the lenient row "Select Region" is stored as typed with no error. A
  // species of Unknown is refused in both modes, but only after the region is stored.
  void validationChecksInOrder() {
    QFETCH(bool, strict);
    QFETCH(QString, qsm);
    QFETCH(QString, region);
    QFETCH(QString, species);
    QFETCH(QString, raised);
    QFETCH(QString, storedRegion);
    window_->SiteRecord().RegionName = "Unknown";
    window_->EditQsmpFileName->setText(qsm);
    window_->ComboBoxRegions->setEditText(region);
    window_->ComboBoxSpecies->setEditText(species);
    QCOMPARE(Raised(*window_, strict), raised);
    QCOMPARE(QString::fromStdString(window_->SiteRecord().RegionName), storedRegion);
    // StoreCohortInputs reports by throwing, never through the dialogs, so the recorded messages
    // must stay empty in every row.
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
  }

  // Item index 1 selects the natural stand, whose inputs are the three boxes. Strict mode refuses
  // an empty initial biomass by name.
  void naturalStandsNeedTheirThreeValues() {
    window_->RadioGroupManType->SetItemIndex(1);
    window_->EditMaxGrowth->setText("12.5");
    window_->EditInitBiom->setText("");
    window_->EditKgr->setText("150");
    QCOMPARE(Raised(*window_, true), QString("No initial biomass defined"));
    // Lenient: MaxGrowth is stored before the empty text fails to convert.
    window_->SiteRecord().Cohort(0).MaxGrowth = 0.0;
    // MaxGrowth was zeroed just before, so finding 12.5 afterwards shows it was stored before the
    // empty biomass text failed to convert.
    QVERIFY_THROWS_EXCEPTION(ConversionError, window_->StoreCohortInputs(false));
    QCOMPARE(window_->SiteRecord().Cohort(0).MaxGrowth, 12.5);
    window_->EditInitBiom->setText("1e2");
    // "1e2" is accepted in exponent form and stored as 100.
    QCOMPARE(Raised(*window_, true), QString());
    QCOMPARE(window_->SiteRecord().Cohort(0).InitBiom, 100.0);
    // After storing in natural mode, the cohort holds no growth data points, although cohort 0 had
    // a growth grid before.
    QCOMPARE(window_->SiteRecord().Cohort(0).Cai.NrDataGrowth, 0);
    // A negative value can only give nonsense, in either mode.
    window_->EditKgr->setText("-150");
    window_->EditMaxGrowth->setText("8");
    // The range check refuses -150 even in lenient mode. The check runs over all three boxes
    // before any is stored, so MaxGrowth keeps 12.5 although its box now reads "8".
    QCOMPARE(Raised(*window_, false),
             QString("Error: the Kgr value is outside 0..20000 m3/ha (-150)"));
    // The cohort keeps the values it had.
    QCOMPARE(window_->SiteRecord().Cohort(0).Kgr, 150.0);
    QCOMPARE(window_->SiteRecord().Cohort(0).MaxGrowth, 12.5);
  }

  // A natural stand's box of a value out of its range: inserting a cohort,
  // or selecting "Results" to run the model, takes the inputs shown, and
  // refuses with one message before it stores any of the three; nothing is
  // inserted or run. The top of each range is taken.
  void aBoxValueOutOfItsRangeIsRefusedBeforeItIsStored_data() {
    // Each row gives three box texts, whether the run or the insert takes them, and the one
    // expected message.
    QTest::addColumn<QString>("maxGrowth");
    QTest::addColumn<QString>("initBiom");
    QTest::addColumn<QString>("kgr");
    QTest::addColumn<bool>("run");         // else insert
    QTest::addColumn<QString>("message");  // "" when taken
    // The %1 value is the parsed number, not the text typed. "1e300" is reported as "1e+300",
    // while "500.001" keeps its form.
    const QString growthRange = "Error: the maximum growth is outside 0..500 m3/ha/yr (%1)";
    const QString biomassRange = "Error: the initial biomass is outside 0..20000 m3/ha (%1)";
    const QString kgrRange = "Error: the Kgr value is outside 0..20000 m3/ha (%1)";
    QTest::newRow("maximum growth just above") << "500.001"
                                               << "250"
                                               << "150" << false << growthRange.arg("500.001");
    QTest::newRow("maximum growth 1e300") << "1e300"
                                          << "250"
                                          << "150" << false << growthRange.arg("1e+300");
    QTest::newRow("initial biomass just above") << "9"
                                                << "20000.001"
                                                << "150" << false << biomassRange.arg("20000.001");
    QTest::newRow("initial biomass 1e300") << "9"
                                           << "1e300"
                                           << "150" << false << biomassRange.arg("1e+300");
    QTest::newRow("initial biomass 1e300, run") << "9"
                                                << "1e300"
                                                << "150" << true << biomassRange.arg("1e+300");
    QTest::newRow("Kgr just above") << "9"
                                    << "250"
                                    << "20000.001" << false << kgrRange.arg("20000.001");
    QTest::newRow("Kgr 1e30") << "9"
                              << "250"
                              << "1e30" << false << kgrRange.arg("1e+30");
    // The value out of its range is refused before the next box fails to convert.
    QTest::newRow("1e300 before a text that is no number")
        << "1e300"
        << "250"
        << "abc" << false << growthRange.arg("1e+300");
    // Exactly the top of each range is accepted, so each upper bound is inclusive.
    QTest::newRow("the tops") << "500"
                              << "20000"
                              << "20000" << false << "";
    QTest::newRow("the tops, run") << "500"
                                   << "20000"
                                   << "20000" << true << "";
  }
  // The cohort's own values are set to 9, 250 and 150 before the boxes, so a refused row can prove
  // that none of the three was stored.
  void aBoxValueOutOfItsRangeIsRefusedBeforeItIsStored() {
    QFETCH(QString, maxGrowth);
    QFETCH(QString, initBiom);
    QFETCH(QString, kgr);
    QFETCH(bool, run);
    QFETCH(QString, message);
    window_->RadioGroupManType->SetItemIndex(1);
    CCohort& cohort = window_->SiteRecord().Cohort(0);
    cohort.MaxGrowth = 9.0;
    cohort.InitBiom = 250.0;
    cohort.Kgr = 150.0;
    window_->EditMaxGrowth->setText(maxGrowth);
    window_->EditInitBiom->setText(initBiom);
    window_->EditKgr->setText(kgr);
    if (run) {
      // Selecting the Results page is what takes the inputs and runs the model; no run slot is
      // called.
      window_->PageControl1->setCurrentWidget(window_->TabSheetResults);
    } else {
      window_->Insertnewcohort1Click();
    }
    const CCohort& first = window_->SiteRecord().Cohort(0);
    // A second cohort exists only after an accepted insert. A run never adds one, and a refused
    // insert leaves the count at 1.
    QCOMPARE(window_->SiteRecord().NrCohorts(), message.isEmpty() && !run ? 2 : 1);
    // The Results page stays selected only after an accepted run. A refused run returns to the
    // page it came from.
    QCOMPARE(window_->PageControl1->currentWidget() == window_->TabSheetResults,
             message.isEmpty() && run);
    // The chart holds entries only when the model actually ran.
    QCOMPARE(window_->Chart1->Count() > 0, message.isEmpty() && run);
    if (message.isEmpty()) {
      QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
      QCOMPARE(QList<double>({first.MaxGrowth, first.InitBiom, first.Kgr}),
               QList<double>({500.0, 20000.0, 20000.0}));
    } else {
      // Exactly one message is shown, for the first failing box, even when a later box also holds
      // bad text.
      QCOMPARE(dialogs_.messages, QStringList({message}));
      QCOMPARE(QList<double>({first.MaxGrowth, first.InitBiom, first.Kgr}),
               QList<double>({9.0, 250.0, 150.0}));
      // The box keeps the text typed, for the correction.
      QCOMPARE(window_->EditKgr->text(), kgr);
    }
  }

  // A text that is not a number typed into a box of a natural stand: the
  // run refuses it with a message that names the box, in the program's own
  // message box answered by Enter; the page and the text typed stay.
  void aTextThatIsNoNumberNamesItsBox_data() {
    // Each row names the box, the text typed and the message expected. A comma text such as "2,5"
    // adds the decimal separator hint, while "nine" gets no hint.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("Kgr") << "Kgr"
                         << "2,5"
                         << "Kgr (m3/ha): \"2,5\" is not a valid number; the decimal separator "
                            "is \".\"";
    QTest::newRow("maximum growth") << "MaxGrowth"
                                    << "nine"
                                    << "Maximum growth (m3/ha/y): \"nine\" is not a valid number";
    QTest::newRow("initial biomass")
        << "InitBiom"
        << "5,0"
        << "Initial Biomass (m3/ha): \"5,0\" is not a valid number; the decimal separator is "
           "\".\"";
  }
  // Unlike the tests above, this one types through the real widgets and message boxes, so it
  // covers focus, keyboard input and the shown dialog as a user would meet them.
  void aTextThatIsNoNumberNamesItsBox() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TForm1& w = *window_;
    QVERIFY(ShowActiveWindow(w));
    w.RadioGroupManType->SetItemIndex(1);
    w.StringGridManagement->ClearRows();
    w.EditMaxGrowth->setText("9");
    w.EditInitBiom->setText("50");
    w.EditKgr->setText("150");
    ClickTab(*w.PageControl1, w.TabSheetInputs);
    // The box under test is chosen by the row's name, and the other two keep valid values.
    QLineEdit* edit = box == "Kgr"         ? w.EditKgr
                      : box == "MaxGrowth" ? w.EditMaxGrowth
                                           : w.EditInitBiom;
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    // Ctrl+A selects the box's whole text, so the typed text replaces it rather than being
    // appended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
    // With real message boxes on, the answerer sees each box, records its text and closes it with
    // Return. Without it the test would block on the modal box.
    dialogs_.realMessages = true;
    QStringList boxes;
    const QuestionAnswerer answer([&](QMessageBox& shown) {
      boxes << shown.text();
      QTest::keyClick(&shown, Qt::Key_Return);
    });
    ClickTab(*w.PageControl1, w.TabSheetResults);
    QVERIFY(!Paint(w).isNull());
    // Exactly one box was shown, and the same text was also recorded in dialogs_.messages.
    QCOMPARE(boxes, QStringList({message}));
    QCOMPARE(dialogs_.messages, boxes);
    // The refused run leaves the Inputs page selected and the bad text in its box, ready to be
    // corrected.
    QCOMPARE(w.PageControl1->currentWidget(), w.TabSheetInputs);
    QCOMPARE(edit->text(), text);
  }

  // With the growth grid emptied, strict mode names the cohort one-based, so index 0 is reported
  // as "cohort 1". Lenient mode accepts the empty grid and shows nothing.
  void anEmptyGrowthGridIsRaisedWhenStrict() {
    window_->StringGridStemGrowth->ClearRows();
    QCOMPARE(Raised(*window_, true),
             QString("No growth defined for one of the cohorts! (cohort 1)"));
    QCOMPARE(Raised(*window_, false), QString());
    QVERIFY(dialogs_.messages.isEmpty());
  }

  // Each insert first stores the cohort shown, then appends an empty one and shows it. Two inserts
  // give indexes 0 to 2, and the labels count from 1, so index 2 reads "Cohort 3". A new cohort
  // starts with species Unknown and a management grid holding only the Planting row.
  void insertAppendsACohortAndShowsIt() {
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus sylvestris");
    window_->Insertnewcohort1Click();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    QCOMPARE(window_->SiteRecord().NrCohorts(), 3);
    QCOMPARE(window_->CurrentCohortIndex(), 2);
    QCOMPARE(window_->LabelCohortNumber->text(), QString("Cohort 3"));
    QCOMPARE(window_->LabelNrCohorts->text(), QString("Number of cohorts: 3"));
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Unknown"));
    QCOMPARE(window_->StringGridManagement->Cell(1, 1), QString("Planting"));
    QCOMPARE(window_->StringGridManagement->Cell(0, 2), QString());
    QVERIFY(window_->ButtonPreviousCohort->isEnabled());
    QCOMPARE(window_->SiteRecord().Cohort(1).SpeciesName, std::string("Pinus sylvestris"));

    // With the species Unknown nothing is inserted.
    window_->Insertnewcohort1Click();
    // The insert catches the species error and shows it as a message, unlike StoreCohortInputs,
    // which throws. The count stays at 3.
    QCOMPARE(dialogs_.messages, QStringList({"Error: no species defined for this cohort!"}));
    QCOMPARE(window_->SiteRecord().NrCohorts(), 3);
  }

  // Cohorts are added straight to the site record, so the window still shows cohort 0. The refused
  // insert leaves that display and the count unchanged.
  void aSiteHoldsNoMoreThanTwentyCohorts() {
    while (window_->SiteRecord().NrCohorts() < kMaxCohorts) window_->SiteRecord().AddCohort();
    window_->Insertnewcohort1Click();
    QCOMPARE(dialogs_.messages, QStringList({"A site holds at most 20 cohorts!"}));
    QCOMPARE(window_->SiteRecord().NrCohorts(), kMaxCohorts);
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Picea abies"));
  }

  // Inserting two cohorts leaves index 2 shown. Each step stores the cohort left and loads the
  // next one's species, labels, grids and button states. Previous is disabled at index 0 and Next
  // at the last index.
  void previousAndNextWalkWithinTheCohorts() {
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus nigra");
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus pinaster");
    window_->ButtonPreviousCohortClick();
    QCOMPARE(window_->CurrentCohortIndex(), 1);
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Pinus nigra"));
    QCOMPARE(window_->LabelCohortNumber->text(), QString("Cohort 2"));
    QCOMPARE(window_->LabelSpecies->text(), QString("Pinus nigra"));
    QVERIFY(window_->ButtonPreviousCohort->isEnabled());
    window_->ButtonPreviousCohortClick();
    QCOMPARE(window_->CurrentCohortIndex(), 0);
    QVERIFY(!window_->ButtonPreviousCohort->isEnabled());
    // Cohort 0's own growth grid returns with the step, not the values of the cohort left.
    QCOMPARE(window_->StringGridStemGrowth->Cell(0, 2), QString("50"));
    window_->ButtonPreviousCohortClick();
    // The slot is called at index 0 while its button is disabled, so the refusal arrives as a
    // message. Messages accumulate through the test.
    QCOMPARE(dialogs_.messages, QStringList({"No previous Cohort!"}));
    window_->ButtonNextCohortClick();
    window_->ButtonNextCohortClick();
    QCOMPARE(window_->CurrentCohortIndex(), 2);
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Pinus pinaster"));
    QVERIFY(!window_->ButtonNextCohort->isEnabled());
    window_->ButtonNextCohortClick();
    QCOMPARE(dialogs_.messages, QStringList({"No previous Cohort!", "No next Cohort!"}));

    // Leaving a cohort whose species is Unknown is refused.
    window_->ComboBoxSpecies->setEditText("Unknown");
    // A step stores the cohort left, so a species of Unknown stops the step and the index stays 2.
    window_->ButtonPreviousCohortClick();
    QCOMPARE(dialogs_.messages.back(), QString("Error: no species defined for this cohort!"));
    QCOMPARE(window_->CurrentCohortIndex(), 2);
  }

  // The QSM file gone, a step to another cohort, back or on, reads it once
  // and says so once, naming the file looked for; the result chart, not
  // shown, raises nothing about the cohort left without planting.
  void aStepWithTheQsmFileGoneSaysSoOnce_data() {
    // Row names are the two button captions, and next chooses which one is clicked.
    QTest::addColumn<bool>("next");
    QTest::newRow("<< Show previous Cohort") << false;
    QTest::newRow("Show next Cohort >>") << true;
  }
  // The file lives in folder_, so removing it leaves site_'s file, used by other tests, in place.
  // Cohort 1 gets no planting. For next the test steps back first, so the click moves 0 to 1;
  // otherwise it moves 1 to 0.
  void aStepWithTheQsmFileGoneSaysSoOnce() {
    QFETCH(bool, next);
    const std::string qsm = folder_->write("site.qsm", kQsmText);
    window_->SiteRecord().QSMpInFile = qsm;
    window_->EditQsmpFileName->setText(QString::fromStdString(qsm));
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus nigra");
    window_->StringGridManagement->ClearRows();
    if (next) window_->ButtonPreviousCohortClick();
    QVERIFY(ShowWindow(*window_));
    std::filesystem::remove(qsm);
    // Clearing the messages here means only the ones raised by the click are counted.
    dialogs_.Clear();
    QTest::mouseClick(next ? window_->ButtonNextCohort : window_->ButtonPreviousCohort,
                      Qt::LeftButton);
    QVERIFY(!Paint(*window_).isNull());
    // Exactly one message, naming the full path, although both the step and the repaint could read
    // the file.
    QCOMPARE(dialogs_.messages,
             QStringList({QString::fromStdString(
                 "Specified QSM+ file specifying N dep not found! (looked for " + qsm + ")")}));
    // The step still completes with the file gone, and the target cohort's species is shown.
    QCOMPARE(window_->CurrentCohortIndex(), next ? 1 : 0);
    QCOMPARE(window_->ComboBoxSpecies->currentText(),
             QString(next ? "Pinus nigra" : "Picea abies"));
  }

  // Storing first puts the shown inputs into cohort 0. The answers are used in order: the first
  // confirmation is declined and the cohort is kept; the second is accepted.
  void deletingTheOnlyCohortLeavesAnEmptyOne() {
    window_->StoreCohortInputs(false);
    dialogs_.answers = {false, true};
    window_->Deletecohort1Click();
    QCOMPARE(window_->SiteRecord().Cohort(0).SpeciesName, std::string("Picea abies"));
    window_->Deletecohort1Click();
    QCOMPARE(dialogs_.questions, QStringList({"Please confirm: Delete current cohort ?",
                                              "Please confirm: Delete current cohort ?"}));
    // Deleting the last remaining cohort leaves one empty cohort instead of none: species Unknown,
    // no growth points, an empty grid, and the scenario marked unsaved.
    const CSite& site = window_->SiteRecord();
    QCOMPARE(site.NrCohorts(), 1);
    QCOMPARE(site.Cohort(0).SpeciesName, std::string("Unknown"));
    QCOMPARE(site.Cohort(0).Cai.NrDataGrowth, 0);
    QCOMPARE(window_->CurrentCohortIndex(), 0);
    QCOMPARE(window_->StringGridStemGrowth->Cell(0, 1), QString());
    QVERIFY(!window_->IsScenarioSaved());
  }

  // Deleting index 2 of three shows index 1, which is now last, so Next is disabled and Previous
  // is enabled.
  void deletingTheLastCohortShowsTheOneBefore() {
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus nigra");
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus pinaster");
    dialogs_.answers = {true};
    window_->Deletecohort1Click();
    QCOMPARE(window_->SiteRecord().NrCohorts(), 2);
    QCOMPARE(window_->CurrentCohortIndex(), 1);
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Pinus nigra"));
    QCOMPARE(window_->LabelNrCohorts->text(), QString("Number of cohorts: 2"));
    QVERIFY(!window_->ButtonNextCohort->isEnabled());
    QVERIFY(window_->ButtonPreviousCohort->isEnabled());
  }

  // Storing before stepping back puts Pinus nigra into cohort 1. After cohort 0 is deleted, that
  // cohort moves up to index 0 and its inputs are loaded into the widgets.
  void deletingTheFirstOfSeveralShowsTheCohortThatMovedUp() {
    window_->Insertnewcohort1Click();
    EnterCohort(*window_, "Pinus nigra");
    window_->StoreCohortInputs(false);
    window_->ButtonPreviousCohortClick();
    dialogs_.answers = {true};
    window_->Deletecohort1Click();
    QCOMPARE(window_->SiteRecord().NrCohorts(), 1);
    QCOMPARE(window_->CurrentCohortIndex(), 0);
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Pinus nigra"));
    // Storing the inputs shown now cannot overwrite it with the deleted cohort's.
    window_->StoreCohortInputs(false);
    QCOMPARE(window_->SiteRecord().Cohort(0).SpeciesName, std::string("Pinus nigra"));
  }

  // Item 1 switches to natural rejuvenation: the action list loses Planting, the Kgr box shows,
  // and the growth grid hides. Switching back to even-aged refills the emptied management grid
  // with a Planting row, whose cell at 3,1 reads "-".
  void forestTypeSwitchesTheInputsAndTheActionList() {
    window_->RadioGroupManType->SetItemIndex(1);
    QVERIFY(window_->NaturalForest());
    QCOMPARE(window_->SiteRecord().ForestType, ForestKind::NaturalRejuvenation);
    QCOMPARE(Items(*window_->ComboBox1), QStringList({"Thinning", "Clearcut"}));
    QVERIFY(!window_->EditKgr->isHidden());
    QVERIFY(window_->StringGridStemGrowth->isHidden());
    window_->StringGridManagement->ClearRows();
    window_->RadioGroupManType->SetItemIndex(0);
    QCOMPARE(window_->SiteRecord().ForestType, ForestKind::EvenAged);
    QCOMPARE(Items(*window_->ComboBox1), QStringList({"Planting", "Thinning", "Clearcut"}));
    QCOMPARE(window_->StringGridManagement->Cell(1, 1), QString("Planting"));
    QCOMPARE(window_->StringGridManagement->Cell(3, 1), QString("-"));
    QVERIFY(window_->EditKgr->isHidden());
  }

  // The change handler is called directly after the text is set. It stores the region into the
  // site and marks the scenario unsaved.
  void aRegionChoiceIsStoredAndMarksTheChange() {
    window_->ComboBoxRegions->setEditText("Alpine");
    window_->ComboBoxRegionsChange();
    QCOMPARE(window_->SiteRecord().RegionName, std::string("Alpine"));
    QVERIFY(!window_->IsScenarioSaved());
  }

 private:
  // A single folder for the whole test case holds the QSM file written in initTestCase. It lives
  // as long as the test object.
  const TestFolder site_;
  // The path written in initTestCase. init uses it for every cohort entered, and the validation
  // rows use it as their valid file name.
  std::string qsm_;
};

// QTEST_MAIN builds the application and runs the slots. Including the moc output is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CohortInputsTest)
#include "cohort_inputs_test.moc"
