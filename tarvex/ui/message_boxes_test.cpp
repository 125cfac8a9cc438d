// The message boxes of the shown window, as a user meets them: each wide
// enough for its title bar to show the title whole, a refusal told with the
// warning icon and a plain notice with the information icon.
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// What a user saw of a box.
struct SeenBox {
  QString title;
  int width = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The title in the window title font, drawn bold as window managers often
// do, beside the title bar's icon and three buttons, each about as wide as
// the font is high.
int TitleBarNeeds(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

}  // namespace

class MessageBoxesTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    StartCaseWithWindow();
    QVERIFY(ShowActiveWindow(*window_));
  }
  void cleanup() { window_.reset(); }

  // The boxes the user meets: the question before a cohort is deleted
  // (answered No, which leaves the cohort), a refusal, a notice (both
  // closed with Enter).
  void eachBoxShowsItsTitleWholeAndTheIconOfItsKind_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("question") << "question"
                              << "Please confirm" << int(QMessageBox::NoIcon);
    QTest::newRow("refusal") << "refusal" << QCoreApplication::applicationName()
                             << int(QMessageBox::Warning);
    QTest::newRow("notice") << "notice" << QCoreApplication::applicationName()
                            << int(QMessageBox::Information);
  }
  void eachBoxShowsItsTitleWholeAndTheIconOfItsKind() {
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(int, icon);
    TForm1& w = *window_;
    // A species chosen with the biomass parameters dialog cancelled is noted.
    if (box == "notice") EnterEvenAgedCohort(w, dialogs_, folder_->write("site.qsm", kQsmText));
    dialogs_.realMessages = true;
    dialogs_.realQuestions = true;
    QList<SeenBox> seen;
    const ModalAnswerer<QMessageBox> answerer([&seen](QMessageBox& shown) {
      seen << SeenBox{shown.windowTitle(), shown.width(), shown.icon()};
      QTest::keyClick(&shown, shown.icon() == QMessageBox::NoIcon ? Qt::Key_N : Qt::Key_Return);
    });
    if (box == "question") {
      w.Deletecohort1->trigger();
    } else if (box == "refusal") {
      // "Read N depostion" with no file name typed.
      QTest::mouseClick(w.ButtonReadNdep, Qt::LeftButton);
    } else {
      w.ComboBoxSpeciesChange();
      QCOMPARE(dialogs_.messages, QStringList({"Using defaults values for biomass parameters !"}));
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, title);
    QVERIFY2(seen[0].width >= TitleBarNeeds(title),
             qPrintable(QString("%1 < %2").arg(seen[0].width).arg(TitleBarNeeds(title))));
    QCOMPARE(int(seen[0].icon), icon);
    if (box == "refusal") QCOMPARE(dialogs_.messages, QStringList({"No file name given !"}));
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
