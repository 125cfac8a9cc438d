// The scenario commands: save, open and new, with the save question.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "tarvex/ui/biomass_data_dialog.h"
#include "tarvex/ui/country_region_dialog.h"
#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

class ScenarioCommandsTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  // Every case starts from a window with one even-aged cohort entered and a QSM file in the
  // scratch folder.
  void init() {
    StartCaseWithWindow();
    qsm_ = folder_->write("site.qsm", kQsmText);
    EnterEvenAgedCohort(*window_, dialogs_, qsm_);
  }
  void cleanup() { window_.reset(); }

  void saveWritesTheScenarioAndMarksItSaved() {
    const QString file = ScratchFile("stand.tvx");
    dialogs_.files = {file};
    window_->Save1Click();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    // The file is read back as text to check that the region and species names were written.
    const std::string text = contents(file.toStdString());
    QVERIFY(text.find("Boreal") != std::string::npos);
    QVERIFY(text.find("Picea abies") != std::string::npos);
    QVERIFY(window_->IsScenarioSaved());
    // A save clears the modified mark of the QSM name box, so that box no longer counts as an
    // unsaved change.
    QVERIFY(!window_->EditQsmpFileName->isModified());
    QCOMPARE(window_->statusBar()->currentMessage(), "Using file: " + file);
    QCOMPARE(QString::fromStdString(window_->CurrentScenarioFolder()),
             QString::fromStdString(folder_->folder()));
  }

  void aRefusedOrCancelledSaveWritesNothing() {
    const QString file = ScratchFile("stand.tvx");
    window_->Insertnewcohort1Click();
    // This species has no biomass data, so Save refuses before any file dialog and names the
    // cohort.
    window_->ComboBoxSpecies->setEditText("Pinus nigra");  // no biomass data
    window_->StringGridStemGrowth->SetCell(0, 1, "20");
    window_->StringGridManagement->SetCell(0, 1, "2005");
    dialogs_.files = {file};
    window_->Save1Click();
    QCOMPARE(dialogs_.messages, QStringList({"No biomass data defined for Cohort2"}));
    QVERIFY(!QFile::exists(file));

    // Marking the data as present lets Save get past that check and reach the file dialog, which
    // an empty file list answers as cancelled.
    window_->SiteRecord().Cohort(1).HasBiomassData = true;
    dialogs_.files.clear();  // the dialog is cancelled
    window_->Save1Click();
    QVERIFY(!QFile::exists(file));
    QVERIFY(!window_->IsScenarioSaved());
  }

  void aSaveThatFailsIsReportedAndKeepsTheScenarioUnsaved() {
    // The folder "missing" is never created, so writing there fails and the failure is reported
    // with the file's name.
    const QString file = ScratchFile("missing/stand.tvx");
    dialogs_.files = {file};
    window_->Save1Click();
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY(dialogs_.messages[0].startsWith("Cannot write Tarvex file " + file));
    QVERIFY(!window_->IsScenarioSaved());
    // The status bar keeps the unsaved text, since no file was written.
    QCOMPARE(window_->statusBar()->currentMessage(), QString("New scenario, not saved yet"));
  }

  void openShowsTheFirstCohortOfTheFile() {
    window_->Insertnewcohort1Click();
    window_->ComboBoxSpecies->setEditText("Pinus nigra");
    // The change handler loads the species' settings into the window, as choosing a species does.
    window_->ComboBoxSpeciesChange();
    window_->StringGridStemGrowth->SetCell(0, 1, "20");
    window_->StringGridStemGrowth->SetCell(1, 1, "3");
    window_->StringGridManagement->SetCell(0, 1, "2005");
    const QString file = ScratchFile("stand.tvx");
    dialogs_.files = {file};
    window_->Save1Click();

    // Opening in a fresh window checks what the file holds, apart from anything the saving window
    // still shows.
    auto other = OpenInAnotherWindow(file);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    QCOMPARE(other->SiteRecord().NrCohorts(), 2);
    QCOMPARE(other->CurrentCohortIndex(), 0);
    QCOMPARE(other->ComboBoxSpecies->currentText(), QString("Picea abies"));
    QCOMPARE(other->ComboBoxRegions->currentText(), QString("Boreal"));
    QCOMPARE(other->StringGridStemGrowth->Cell(0, 2), QString("50"));
    QCOMPARE(other->StringGridManagement->Cell(1, 2), QString("Thinning"));
    QCOMPARE(other->LabelNrCohorts->text(), QString("Number of cohorts: 2"));
    QVERIFY(other->ButtonNextCohort->isEnabled());
    // The QSM file was already read from the opened scenario, so the button that reads it is off.
    QVERIFY(!other->ButtonReadNdep->isEnabled());
    QCOMPARE(other->PeriodLastYear(), 2050);
    QCOMPARE(other->statusBar()->currentMessage(), "Using file: " + file);

    // A window that showed its second cohort shows the file's first.
    QCOMPARE(window_->LabelCohortNumber->text(), QString("Cohort 2"));
    // The saving window still shows cohort 2 after inserting it; opening the file must bring it
    // back to cohort 1.
    dialogs_.files = {file};
    window_->Open1Click();
    QCOMPARE(window_->CurrentCohortIndex(), 0);
    QCOMPARE(window_->LabelCohortNumber->text(), QString("Cohort 1"));
    QCOMPARE(window_->LabelSpecies->text(), QString("Picea abies"));
  }

  // A user who clicks into the species or the region box of an opened
  // scenario and leaves it unchanged changes nothing: no dialog, no message,
  // the cohort keeps its own biomass parameters and shows them.
  void passingThroughTheSpeciesAndRegionBoxesChangesNothing() {
    // The carbon content is set on the record directly, so that any reload of the species' or
    // region's values on leaving a box would show as a change.
    window_->SiteRecord().Cohort(0).BiomassData.CarbonContent = 47.25;
    const QString file = ScratchFile("stand.tvx");
    dialogs_.files = {file};
    window_->Save1Click();
    auto other = OpenInAnotherWindow(file);
    QVERIFY(ShowWindow(*other));
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    bool asked = false;
    // Any dialog shown while passing through the boxes is recorded here.
    dialogs_.modal = [&](QDialog&) { return asked = true; };

    ClickTab(*other->PageControl1, other->TabSheetInputs);
    // A click into each box and then a switch of tab moves focus in and out, which is what would
    // fire a change on leaving.
    QTest::mouseClick(other->ComboBoxSpecies->lineEdit(), Qt::LeftButton);
    ClickTab(*other->PageControl1, other->TabSheetSiteInputs);
    QTest::mouseClick(other->ComboBoxRegions->lineEdit(), Qt::LeftButton);
    ClickTab(*other->PageControl1, other->TabSheetInputs);
    Paint(*other);
    QVERIFY(!asked);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    const CCohort& cohort = other->SiteRecord().Cohort(0);
    QCOMPARE(cohort.BiomassData.CarbonContent, 47.25);
    QVERIFY(other->IsScenarioSaved());

    BiomassRecord shown{};
    dialogs_.modal = [&](QDialog& dialog) {
      static_cast<TFormBiomassData&>(dialog).GetValues(shown);
      // Returning false closes the dialog as cancelled, so only the values it showed are read.
      return false;
    };
    QTest::mouseClick(other->Button1, Qt::LeftButton);
    QCOMPARE(shown.CarbonContent, 47.25);
  }

  // "Save" starts in the folder of the scenario shown: the application-data
  // folder before one was opened or saved and after New.
  void saveStartsInTheFolderOfTheScenarioShown() {
    const auto saveStart = [this] {
      window_->Save1Click();
      // Each save records where its file dialog started; the last entry belongs to this save.
      return dialogs_.fileDialogStarts.last();
    };
    const QString appData = QString::fromStdString(window_->AppDataPath());
    // No file is queued, so this first save is cancelled and only its starting folder is checked.
    QCOMPARE(saveStart(), appData);  // cancelled
    dialogs_.files = {ScratchFile("stand.tvx")};
    // This save writes stand.tvx; the following save must start in its folder.
    saveStart();
    QCOMPARE(saveStart(), QString::fromStdString(folder_->folder()));
    QVERIFY(QDir().mkpath(ScratchFile("opened")));
    QVERIFY(QFile::copy(ScratchFile("stand.tvx"), ScratchFile("opened/stand.tvx")));
    dialogs_.files = {ScratchFile("opened/stand.tvx")};
    window_->Open1Click();
    // After an open, the start is the opened file's folder, given with a trailing separator.
    QCOMPARE(saveStart(), ScratchFile("opened/"));
    window_->New1Click();
    EnterEvenAgedCohort(*window_, dialogs_, qsm_);
    // New forgets the scenario's folder, so the start goes back to the application-data folder.
    QCOMPARE(saveStart(), appData);
  }

  void aRelativeQsmNameIsReadFromTheScenarioFolder() {
    const QString file = ScratchFile("stand.tvx");
    dialogs_.files = {file};
    window_->Save1Click();
    std::string text = contents(file.toStdString());
    const auto at = text.find(qsm_);
    QVERIFY(at != std::string::npos);
    // The absolute QSM path written by Save is replaced by a bare name, which must then be found
    // next to the scenario file.
    text.replace(at, qsm_.size(), "site.qsm");
    folder_->write("relative.tvx", text);

    auto other = OpenInAnotherWindow(ScratchFile("relative.tvx"));
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    // On opening, the bare name is stored as the full path in the scenario's folder.
    QCOMPARE(other->SiteRecord().QSMpInFile, qsm_);
    QCOMPARE(other->PeriodFirstYear(), 1990);
  }

  void aCountryIsTurnedIntoTheRegionChosenByTheUser() {
    const QString file = ScratchFile("stand.tvx");
    dialogs_.files = {file};
    window_->Save1Click();
    std::string text = contents(file.toStdString());
    const auto at = text.find("RegionName");
    QVERIFY(at != std::string::npos);
    // The whole RegionName line, up to but not including its newline, becomes a country line,
    // which Open has to turn into a region.
    text.replace(at, text.find('\n', at) - at, "CountryName      Austria");
    folder_->write("country.tvx", text);

    auto other = StartWindow(dialogs_);
    // A fresh window counts as saved, so Open goes straight to the file dialog without the save
    // question.
    QVERIFY(other->IsScenarioSaved());
    QString asked;
    dialogs_.modal = [&](QDialog& dialog) {
      auto& choice = static_cast<TFormCntry2Region&>(dialog);
      asked = QString::fromStdString(choice.Country);
      // The dialog is answered as a user would, by choosing Alpine in its region box and pressing
      // OK.
      choice.ComboBoxRegionsChange("Alpine");
      return true;
    };
    dialogs_.files = {ScratchFile("country.tvx")};
    other->Open1Click();
    QCOMPARE(asked, QString("Austria"));
    QCOMPARE(other->SiteRecord().RegionName, std::string("Alpine"));
    QCOMPARE(other->ComboBoxRegions->currentText(), QString("Alpine"));
    // The region chosen differs from the file's contents, so the opened scenario counts as
    // unsaved.
    QVERIFY(!other->IsScenarioSaved());
  }

  void aFileThatCannotBeOpenedLeavesTheScenario() {
    dialogs_.files = {ScratchFile("nothing.tvx")};
    window_->Open1Click();
    // The message text is checked exactly as the window shows it.
    QCOMPARE(dialogs_.messages, QStringList({"File does not exists"}));
    // A cohort count that is not a number makes the file unreadable.
    const std::string bad = folder_->write("bad.tvx", "NrCohorts        many\n");
    dialogs_.files = {QString::fromStdString(bad)};
    dialogs_.Clear();
    // The tool button takes the same path as Open, and its message must name the file.
    window_->SpeedButtonOpenFile->click();
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages[0].contains("bad.tvx"), qPrintable(dialogs_.messages[0]));
    // A refused file leaves the scenario shown before, still the first cohort's species.
    QCOMPARE(window_->SiteRecord().Cohort(0).SpeciesName, std::string("Picea abies"));
  }

  // Files written by hand, opened through the tool button: the message
  // names the file and what is wrong with it. A file refused leaves the
  // scenario shown; a scenario whose QSM file is missing opens, and the
  // message names the file looked for, in the scenario's folder.
  void aFileWrittenByHandSaysWhatIsWrongWithIt() {
    QVERIFY(ShowWindow(*window_));
    dialogs_.files = {ScratchFile("stand.tvx")};
    window_->Save1Click();
    const std::string saved = contents(folder_->file("stand.tvx"));
    // The saved scenario with FROM replaced by TO.
    const auto changed = [&saved](const std::string& from, const std::string& to) {
      std::string text = saved;
      const auto at = text.find(from);
      if (at != std::string::npos) text.replace(at, from.size(), to);
      return text;
    };
    // The bytes are written as they stand; sizeof minus one drops only the closing null, so the
    // string keeps its embedded zeros and the file is not text.
    const char picture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    const auto path = [this](const char* name) { return folder_->file(name); };
    const struct {
      std::string name, text, message;
      bool opens;
    } cases[] = {
        {"site.qsm", kQsmText,
         path("site.qsm") + " is not a Tarvex scenario file (it has no \"NrCohorts\" key)", false},
        {"picture.png", std::string(picture, sizeof picture - 1),
         path("picture.png") + " is not a Tarvex scenario file (it is not text)", false},
        {"comma.tvx", changed("MaxGrowth        0.000000", "MaxGrowth        2,5"),
         path("comma.tvx") +
             ", line 7, key \"MaxGrowth\" of cohort 1: \"2,5\" is not a valid number; the "
             "decimal separator is \".\"",
         false},
        {"moved.tvx", changed("QSMpInFile       " + qsm_, "QSMpInFile       gone.qsm"),
         "Specified QSM+ file specifying N dep not found! (looked for " + path("gone.qsm") + ")",
         true},
    };
    for (const auto& c : cases) {
      const std::string file = folder_->write(c.name, c.text);
      dialogs_.Clear();
      dialogs_.files = {QString::fromStdString(file)};
      window_->SpeedButtonOpenFile->click();
      QVERIFY(!Paint(*window_).isNull());
      QCOMPARE(dialogs_.messages, QStringList({QString::fromStdString(c.message)}));
      QCOMPARE(
          window_->statusBar()->currentMessage(),
          "Using file: " + QString::fromStdString(c.opens ? file : folder_->file("stand.tvx")));
      QCOMPARE(window_->SiteRecord().Cohort(0).SpeciesName, std::string("Picea abies"));
    }
  }

  void newAsksToSaveAnUnsavedScenario() {
    // A failing save stops New.
    dialogs_.answers = {true};
    dialogs_.files = {ScratchFile("missing/stand.tvx")};
    window_->New1Click();
    QCOMPARE(dialogs_.questions, QStringList({"Save the file: Save Tarvex file ?"}));
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Picea abies"));
    // So does a cancelled one.
    dialogs_.answers = {true};
    window_->New1Click();
    QCOMPARE(window_->SiteRecord().Cohort(0).SpeciesName, std::string("Picea abies"));

    // No discards the scenario, and New resets the window to a single Unknown cohort in the
    // Atlantic region with no QSM file.
    dialogs_.answers = {false};
    window_->New1Click();
    QCOMPARE(window_->SiteRecord().NrCohorts(), 1);
    QCOMPARE(window_->SiteRecord().Cohort(0).SpeciesName, std::string("Unknown"));
    QCOMPARE(window_->ComboBoxSpecies->currentText(), QString("Unknown"));
    QCOMPARE(window_->ComboBoxRegions->currentText(), QString("Atlantic"));
    QVERIFY(window_->EditQsmpFileName->text().isEmpty());
    QCOMPARE(window_->StringGridStemGrowth->Cell(0, 1), QString());
    QCOMPARE(window_->StringGridManagement->Cell(1, 1), QString("Planting"));
    QVERIFY(window_->ButtonReadNdep->isEnabled());
    QCOMPARE(window_->LabelCohortNumber->text(), QString("Cohort 1"));
  }

  // The status bar names the file saved, and after New no file.
  void aSavedScenarioIsReplacedWithoutQuestions() {
    QVERIFY(ShowWindow(*window_));
    dialogs_.files = {ScratchFile("stand.tvx")};
    window_->Save1Click();
    Paint(*window_);
    QCOMPARE(window_->statusBar()->currentMessage(), "Using file: " + ScratchFile("stand.tvx"));
    window_->New1Click();
    Paint(*window_);
    QCOMPARE(window_->statusBar()->currentMessage(), QString("New scenario, not saved yet"));
    // After New the scenario counts as saved, so a second New asks nothing even though the QSM box
    // was cleared.
    window_->New1Click();  // the cleared file name is no change to save
    QVERIFY(dialogs_.questions.isEmpty());
    QVERIFY(!window_->EditQsmpFileName->isModified());
  }

  void newKeepsANaturalForest() {
    window_->RadioGroupManType->SetItemIndex(1);
    // The stand is made natural and its management rows are emptied before New, which must keep
    // that kind and add no planting row.
    window_->StringGridManagement->ClearRows();
    dialogs_.answers = {false};
    window_->New1Click();
    QVERIFY(window_->NaturalForest());
    QCOMPARE(window_->RadioGroupManType->ItemIndex(), 1);
    QCOMPARE(window_->StringGridManagement->Cell(1, 1), QString());
    QCOMPARE(window_->SiteRecord().ForestType, ForestKind::NaturalRejuvenation);
  }

 private:
  // A window started afresh that opened FILE, the dialogs' record cleared
  // before.
  std::unique_ptr<TForm1> OpenInAnotherWindow(const QString& file) {
    // The record is cleared after the window starts, so only messages from the open remain.
    auto other = StartWindow(dialogs_);
    dialogs_.Clear();
    dialogs_.files = {file};
    other->Open1Click();
    return other;
  }

  std::string qsm_;
};

QTEST_MAIN(ScenarioCommandsTest)
#include "scenario_commands_test.moc"
