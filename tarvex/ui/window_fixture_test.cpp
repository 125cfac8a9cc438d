// The window tests' fixture: a modal box that no answer takes fails the test
// that showed it, naming the box's text, and the test ends instead of
// waiting for a person. Each case runs in a child process of this program
// (the cases below UnexpectedBoxCases), whose failure the parent checks.
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <string_view>

#include "tarvex/ui/biomass_data_dialog.h"
#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// Runs one case of UnexpectedBoxCases instead of the tests.
constexpr std::string_view kCaseSwitch = "--unexpected-box-case";

}  // namespace

// Cases that each show a box their test does not answer; every one fails.
class UnexpectedBoxCases : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  void init() { StartCaseWithWindow(); }
  void cleanup() { window_.reset(); }

  // The biomass dialog is cancelled while the test waits for it to come
  // back: the program's box "Using defaults values for biomass parameters !"
  // appears instead.
  void aBoxWhileTheTestWaitsForAnother() {
    TForm1& w = *window_;
    QVERIFY(ShowActiveWindow(w));
    dialogs_.modal = [](QDialog& dialog) { return QtUserDialogs().RunModal(dialog); };
    dialogs_.realMessages = true;
    const ModalAnswerer<TFormBiomassData> cancel(
        [](TFormBiomassData& form) { QTest::keyClick(&form, Qt::Key_Escape); });
    const ModalAnswerer<TFormBiomassData> again([](TFormBiomassData& form) { form.accept(); });
    w.ComboBoxRegions->setEditText("Boreal");
    ClickTab(*w.PageControl1, w.TabSheetInputs);
    w.ComboBoxSpecies->setEditText("Picea abies");
    QTest::mouseClick(w.Button1, Qt::LeftButton);
  }

  // A question in the program's own box, which neither Escape nor its
  // close button answers, and no answerer at all.
  void aQuestionWithoutAnswer() {
    dialogs_.realQuestions = true;
    dialogs_.AskYesNo(window_.get(), "Save the file", "Save Tarvex file ?");
  }

  // An answer that looks at the box and leaves it open.
  void aBoxItsAnswerLeavesOpen() {
    dialogs_.realMessages = true;
    const QuestionAnswerer look([](QMessageBox& box) { QVERIFY(box.isVisible()); });
    dialogs_.ShowMessage(window_.get(), "No region defined", MessageKind::Refusal);
  }
};

class WindowFixtureTest : public QObject {
  Q_OBJECT

 private slots:
  void aBoxNobodyAnswersFailsTheTestWithItsText_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("aBoxWhileTheTestWaitsForAnother")
        << "\"Tarvex\": \"Using defaults values for biomass parameters !\"";
    QTest::newRow("aQuestionWithoutAnswer") << "\"Save the file\": \"Save Tarvex file ?\"";
    QTest::newRow("aBoxItsAnswerLeavesOpen") << "\"Tarvex\": \"No region defined\"";
  }
  void aBoxNobodyAnswersFailsTheTestWithItsText() {
    QFETCH(QString, box);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QString::fromUtf8(kCaseSwitch.data(), kCaseSwitch.size()), QTest::currentDataTag()});
    QVERIFY2(child.waitForFinished(120000), "the case waits for a person");
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0,
             qPrintable(output));
    QVERIFY2(output.contains("FAIL!  : UnexpectedBoxCases::" + QString(QTest::currentDataTag())),
             qPrintable(output));
    QVERIFY2(output.contains("No answer takes the modal box " + box), qPrintable(output));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  QApplication::setApplicationName("Tarvex");
  if (argc == 3 && argv[1] == kCaseSwitch) {
    UnexpectedBoxCases cases;
    char* arguments[] = {argv[0], argv[2]};
    return QTest::qExec(&cases, 2, arguments);
  }
  WindowFixtureTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_fixture_test.moc"
