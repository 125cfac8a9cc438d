// Reading the deposition of the site's QSM input file through READ4UP.
#include <QLineEdit>
#include <QPushButton>
#include <QValueAxis>
#include <QtTest>

#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

// Each slot gets a fresh window from init and loses it in cleanup, so a reading made in one test
// never carries into the next. folder_, window_ and dialogs_ come from the WindowTest fixture.
class DepositionTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  void init() { StartCaseWithWindow(); }
  void cleanup() { window_.reset(); }

  void aReadingDrawsThePeriod() {
    // The period 1950 to 2100 holds 2100 - 1950 + 1 = 151 years. The two constant depositions add
    // up to 0.5 + 0.25 = 0.75 for every year, which the chart count and first point check below.
    const std::string qsm =
        folder_->write("site.qsm", "period 1950 2100\nNOx_dep 0.5\nNH3_dep 0.25\n");
    // Blanks typed around the name are not part of it.
    window_->EditQsmpFileName->setText(" " + QString::fromStdString(qsm) + " \t");
    window_->ButtonReadNdepClick();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    // The stored name is the trimmed one, without the blanks and tab typed around it.
    QCOMPARE(window_->SiteRecord().QSMpInFile, qsm);
    QVERIFY(!Paint(*window_).isNull());
    const Chart& chart = *window_->ChartNdep;
    QCOMPARE(chart.Count(), 151);
    // The first point is year 1950 with the summed deposition of 0.75.
    QCOMPARE(chart.Point(0), QPointF(1950, 0.75));
    QCOMPARE(chart.Bottom().Minimum, 1950.0);
    QCOMPARE(chart.Bottom().Maximum, 2110.0);
    // The management chart gets the same year range as the deposition chart.
    QCOMPARE(window_->ChartManagement->Bottom().Maximum, 2110.0);
    // The constant deposition runs across the middle of the plot.
    window_->ChartNdep->Refresh();
    const auto* left =
        qobject_cast<QValueAxis*>(window_->ChartNdep->chart()->axes(Qt::Vertical).front());
    // The constant 0.75 sits in the middle of an axis from 0.25 to 1.25, half a unit on either
    // side.
    QCOMPARE(left->min(), 0.25);
    QCOMPARE(left->max(), 1.25);
    QCOMPARE(window_->SiteRecord().FirstYear, 1950);
    QCOMPARE(window_->SiteRecord().LastYear, 2100);
    // Ndep is indexed by calendar year, so year 2000 holds the same 0.75 sum as every other year
    // of the period.
    QCOMPARE(window_->SiteRecord().Ndep[2000], 0.75f);
    QVERIFY(!window_->ButtonReadNdep->isEnabled());
    QVERIFY(!window_->IsScenarioSaved());  // the file name is now the scenario's
    // A second reading resolves the absolute name to itself.
    window_->ReadNdep();
    QCOMPARE(window_->SiteRecord().QSMpInFile, qsm);
    QCOMPARE(window_->ChartNdep->Count(), 151);
  }

  // A deposition that falls to 0.075 and stays there: the flat tail is
  // drawn clearly above the bottom axis line, not on it.
  void theSmallestValueLiesAboveTheAxisLine() {
    // The file gives NOx as 0.5 in 1990 and 0.075 from 2030 on. The site file points NOx_dep at
    // its NOx column and sets NH3 to zero, so the sum is NOx alone.
    folder_->write("deposition.dat", "! year NOx\n1990 0.5\n2030 0.075\n");
    window_->EditQsmpFileName->setText(QString::fromStdString(
        folder_->write("site.qsm", "period 1990 2100\nNOx_dep deposition.dat;NOx\nNH3_dep 0.0\n")));
    window_->ButtonReadNdepClick();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    // mapToPosition needs real plot geometry, so the window must be shown and painted first.
    QVERIFY(ShowWindow(*window_));
    Paint(*window_);
    QChart& chart = *window_->ChartNdep->chart();
    // Point 100 is year 1990 + 100 = 2090, inside the flat tail held at 0.075 after 2030.
    QCOMPARE(window_->ChartNdep->Point(100), QPointF(2090, 0.075f));
    const QPointF tail = chart.mapToPosition(QPointF(2090, 0.075), chart.series().front());
    // The tail must sit at least 6 pixels above the bottom edge of the plot area. Screen y grows
    // downward, so smaller means higher.
    QVERIFY2(tail.y() <= chart.plotArea().bottom() - 6.0,
             qPrintable(QString("%1 of %2").arg(tail.y()).arg(chart.plotArea().bottom())));
  }

  void theButtonChecksTheTypedName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Names that are empty or only blanks give the same refusal, so blanks are trimmed before the
    // emptiness check.
    QTest::newRow("empty") << ""
                           << "No file name given !";
    QTest::newRow("blanks only") << " \t "
                                 << "No file name given !";
    // The refusal for a missing file repeats the path that was looked for.
    QTest::newRow("missing") << "/no/such/site.qsm"
                             << "No such file ! (looked for /no/such/site.qsm)";
  }
  void theButtonChecksTheTypedName() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    window_->EditQsmpFileName->setText(name);
    window_->ButtonReadNdepClick();
    QCOMPARE(dialogs_.messages, QStringList({message}));
    // A refused name leaves the site record's QSM name empty.
    QVERIFY(window_->SiteRecord().QSMpInFile.empty());
  }

  void aRelativeNameStartsInTheProgramFolder() {
    // Setting the record directly skips the edit field and its checks, so ReadNdep has to resolve
    // the relative name on its own.
    window_->SiteRecord().QSMpInFile = "no_such_site.qsm";
    window_->ReadNdep();
    const std::string resolved = std::string(PROGRAM_DIR) + "/no_such_site.qsm";
    QCOMPARE(
        dialogs_.messages,
        QStringList({QString::fromStdString(
            "Specified QSM+ file specifying N dep not found! (looked for " + resolved + ")")}));
    // The resolved name is stored even though the file is missing, and the chart stays empty.
    QCOMPARE(window_->SiteRecord().QSMpInFile, resolved);
    QCOMPARE(window_->ChartNdep->Count(), 0);
  }

  void aMessageOfRead4upKeepsTheLastReading() {
    // kQsmText gives the period 1990 to 2050 with a summed deposition of 0.75. The later checks
    // rely on these values.
    const std::string good = folder_->write("good.qsm", kQsmText);
    window_->SiteRecord().QSMpInFile = good;
    window_->ReadNdep();
    const std::string bad = folder_->write("bad.qsm", "NOx_dep 0.5\nNH3_dep 0.25\n");
    window_->SiteRecord().QSMpInFile = bad;
    // A file without a period line fails inside the reader. Its message is shown with the "Cannot
    // read N deposition" prefix.
    window_->ReadNdep();
    QCOMPARE(dialogs_.messages,
             QStringList({"Cannot read N deposition: No period defined in qsm+ input file!"}));
    // The failed reading leaves the record's series and first year from the good reading, and the
    // period's last year stays 2050. The chart, however, is cleared.
    QCOMPARE(window_->SiteRecord().Ndep[2000], 0.75f);
    QCOMPARE(window_->SiteRecord().FirstYear, 1990);
    QCOMPARE(window_->PeriodLastYear(), 2050);
    QCOMPARE(window_->ChartNdep->Count(), 0);
  }

  void aNameTooLongForTheModelLibraryIsRefused() {
    // 120 extra characters in one folder name make the full path too long for the model library.
    // The refusal must name the file, and no period gets set.
    const std::string deep = folder_->folder() + std::string(120, 'd');
    QVERIFY(QDir().mkpath(QString::fromStdString(deep)));
    window_->SiteRecord().QSMpInFile = deep + "/site.qsm";
    write_file(window_->SiteRecord().QSMpInFile, kQsmText);
    window_->ReadNdep();
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages[0].contains("site.qsm"), qPrintable(dialogs_.messages[0]));
    QCOMPARE(window_->PeriodFirstYear(), 0);
  }

 private:
};

QTEST_MAIN(DepositionTest)
#include "deposition_test.moc"
