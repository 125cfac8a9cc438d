// The country-to-region dialog and the About window. Modal showings are
// closed by a timer, so no test waits for a person.
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <string>

#include "tarvex/data/site.h"
#include "tarvex/ui/about_dialog.h"
#include "tarvex/ui/country_region_dialog.h"
#include "tarvex/ui/platform/picture_label.h"
#include "tarvex/ui/platform/user_dialogs.h"
#include "tarvex/ui/testing/window_fixture.h"
#include "testing/test_folder.h"

using namespace tarvex;

namespace {

// What of the files LIST shows cut: empty when every column shows its
// texts whole in view.
QString CutColumns(const QTreeView& list) {
  // Fewer than two rows means the folder listing has not arrived yet. A non-empty reason keeps the
  // caller polling.
  if (list.model()->rowCount(list.rootIndex()) < 2) return "the files are not listed";
  const QHeaderView& header = *list.header();
  // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView, so it is called
  // through the base reference.
  const QAbstractItemView& view = list;
  for (int c = 0; c < header.count(); ++c) {
    // A section narrower than the size hint of its widest text would show that text cut.
    if (header.sectionSize(c) < view.sizeHintForColumn(c)) {
      return QString("column %1 is %2 pixels wide, its texts need %3")
          .arg(c)
          .arg(header.sectionSize(c))
          .arg(view.sizeHintForColumn(c));
    }
  }
  // Even when every column is wide enough, their total must fit the viewport, or part of a column
  // would need scrolling.
  if (header.length() > list.viewport()->width()) {
    return QString("the columns need %1 pixels, the list shows %2")
        .arg(header.length())
        .arg(list.viewport()->width());
  }
  // An empty result means nothing is cut and ends the polling loop.
  return {};
}

// Runs ACT on the dialog once its modal showing has started.
void WhenShown(QDialog& dialog, std::function<void()> act) {
  // A zero-delay single shot fires only once the event loop runs, which for a modal dialog is
  // inside its own showing. act is captured by copy because the parameter is gone by then, while
  // dialog is captured by reference, so the caller must keep the dialog alive until it closes.
  QTimer::singleShot(0, &dialog, [&dialog, act] {
    // QTRY_VERIFY retries until the dialog is visible or its timeout passes.
    QTRY_VERIFY(dialog.isVisible());
    act();
  });
}

}  // namespace

// The tests share one QtUserDialogs and need no window fixture.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void regionListOffersUnknownAndTheTable() {
    TFormCntry2Region dialog;
    QStringList items;
    for (int i = 0; i < dialog.ComboBoxRegions->count(); ++i)
      items << dialog.ComboBoxRegions->itemText(i);
    // "Unknown" comes first, followed by the table's regions. The item index order matters to
    // choiceBecomesTheRegion.
    QCOMPARE(items, QStringList({"Unknown", "All", "Atlantic", "Artic", "Alpine", "Boreal",
                                 "Continental", "Mediterranean"}));
    // A new dialog has nothing selected, and its Region is empty.
    QCOMPARE(dialog.ComboBoxRegions->currentText(), QString());
    QCOMPARE(dialog.Region, std::string());
    QCOMPARE(dialog.LabelCntry->text(), QString("Country in input file:"));
  }

  void activationShowsTheCountry() {
    TFormCntry2Region dialog;
    dialog.Country = "Spain";
    // FormActivate rewrites the label with the Country set before it.
    dialog.FormActivate();
    QCOMPARE(dialog.LabelCntry->text(), QString("Country read from input file: Spain"));
  }

  void choiceBecomesTheRegion_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("Unknown") << 0;
    QTest::newRow("All") << 1;
    QTest::newRow("Mediterranean") << 7;
  }
  void choiceBecomesTheRegion() {
    QFETCH(int, item);
    TFormCntry2Region dialog;
    dialog.ComboBoxRegions->setCurrentIndex(item);
    // Each row's data tag is the text of the item at that index, so Region follows the combo's
    // current text as soon as the index changes.
    QCOMPARE(QString::fromStdString(dialog.Region), QString(QTest::currentDataTag()));
  }

  void secondShowingKeepsThePreviousChoice() {
    TFormCntry2Region dialog;
    // Each call of ask shows the dialog modally for one country. WhenShown schedules the answer
    // before each call.
    const CountryToRegion ask = AskRegionWith(dialog, dialogs_);
    WhenShown(dialog, [&dialog] {
      QCOMPARE(dialog.LabelCntry->text(), QString("Country read from input file: Finland"));
      dialog.ComboBoxRegions->setCurrentText("Boreal");
      dialog.Button1->click();
    });
    QCOMPARE(ask("Finland"), std::string("Boreal"));
    // Closed through the window frame without a choice.
    WhenShown(dialog, [&dialog] { dialog.reject(); });
    // Rejecting the dialog keeps the Boreal chosen before, yet the label still shows the new
    // country.
    QCOMPARE(ask("Sweden"), std::string("Boreal"));
    QCOMPARE(dialog.LabelCntry->text(), QString("Country read from input file: Sweden"));
  }

  void scenarioWithOnlyACountryTakesTheChosenRegion() {
    std::string text = contents(TEST_SOURCE_DIR "/../data/testdata/two_cohorts.txt");
    const std::string region = "RegionName       Alpine\n";
    const auto at = text.find(region);
    QVERIFY(at != std::string::npos);
    // Replacing the RegionName line with a CountryName line leaves the scenario with a country
    // only, so reading it has to ask for a region.
    text.replace(at, region.size(), "CountryName      Spain\n");
    const TestFolder folder;
    const std::string scenario = folder.write("spain.txt", text);

    TFormCntry2Region dialog;
    WhenShown(dialog, [&dialog] {
      dialog.ComboBoxRegions->setCurrentText("Mediterranean");
      dialog.accept();
    });
    // ReadFromFile calls the ask callback with Spain, and the dialog answers Mediterranean.
    const auto site = CSite::ReadFromFile(scenario, AskRegionWith(dialog, dialogs_), nullptr);
    QCOMPARE(site->RegionName, std::string("Mediterranean"));
    QCOMPARE(dialog.Country, std::string("Spain"));
  }

  // The files of a folder in the dialogs to open and to save a file: name,
  // size, type and date each whole in view.
  void fileDialogsShowTheirColumnsWhole_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
  }
  void fileDialogsShowTheirColumnsWhole() {
    QFETCH(bool, save);
    const TestFolder folder;
    // Two files of 981 and 3450 bytes give the size and type columns real texts to fit.
    folder.write("deposition.dat", std::string(981, 'x'));
    folder.write("even_aged_stand.tvx", std::string(3450, 'x'));
    // If the answerer never runs, this text stays non-empty and fails the final check.
    QString cut = "no dialog shown";
    const testing::ModalAnswerer<QFileDialog> answerer([&cut](QFileDialog& dialog) {
      // findChild returns null when the dialog has no such list, and that case is reported instead
      // of dereferenced.
      const auto* list = dialog.findChild<QTreeView*>("treeView");
      // The folder is read in the background, and the columns follow it.
      const QDeadlineTimer deadline(5000);
      do {
        QTest::qWait(20);
        cut = list != nullptr ? CutColumns(*list) : "no list of files";
      } while (!cut.isEmpty() && !deadline.hasExpired());
      // Rejecting the dialog makes both file dialogs return an empty name.
      dialog.reject();
    });
    const FileDialogRequest request{
        "Save results", QString::fromStdString(folder.folder()), {}, {}};
    const QString chosen = save ? dialogs_.GetSaveFileName(nullptr, request)
                                : dialogs_.GetOpenFileName(nullptr, request);
    QCOMPARE(chosen, QString());
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
  }

  void aboutTextStartsWithAnEmptyLine() {
    TFormAbout about;
    const QStringList lines = about.Memo1->toPlainText().split('\n');
    QVERIFY(lines.size() >= 3);
    // The about text must begin with an empty line, and its second line is the title.
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1], QString("Tarvex! v1.3.2"));
    QCOMPARE(about.windowTitle(), QString("About Tarvex"));
  }

  // The pictures ship as JPEG files beside the program; Qt must be able to read them.
  void shippedPicturesAreShown() {
    TFormCntry2Region dialog;
    TFormAbout about;
    // On failure, the label's text names the picture it could not show, as missingPictureIsNamed
    // checks.
    QVERIFY2(dialog.Image1->HasPicture(), qPrintable(dialog.Image1->text()));
    QVERIFY2(about.Image1->HasPicture(), qPrintable(about.Image1->text()));
  }

  void missingPictureIsNamed() {
    PictureLabel label("no such picture.jpg");
    QVERIFY(!label.HasPicture());
    QVERIFY(label.text().contains("no such picture.jpg"));
  }

 private:
  // These are real Qt dialogs. AskRegionWith and the file dialogs in these tests go through them.
  QtUserDialogs dialogs_;
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
