// What runs is what reopens: the values typed into the boxes of a natural
// stand and into the biomass dialog are held as a Tarvex file keeps them,
// so that a run before a save gives, to the bit, the run of the saved file
// opened again.
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/ui/testing/biomass_dialog_fields.h"
#include "tarvex/ui/testing/window_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// What a run shows and the results it gives the site's first cohort: every
// value of the compartments and nutrients the model fills, year by year.
struct RunOutcome {
  QStringList messages;
  std::vector<double> results;
};

// Runs the model as a user does, by a click on the page "Results".
RunOutcome Run(TForm1& window, RecordingDialogs& dialogs) {
  dialogs.Clear();
  ClickTab(*window.PageControl1, window.TabSheetResults);
  RunOutcome outcome{dialogs.messages, {}};
  const CSite& site = window.SiteRecord();
  const CCohort& cohort = site.Cohort(0);
  for (int y = site.FirstYear; y <= site.LastYear; ++y) {
    const auto u = static_cast<std::size_t>(y);
    std::vector<double>& r = outcome.results;
    r.insert(r.end(), std::begin(cohort.Biomass[u].v), std::end(cohort.Biomass[u].v));
    r.insert(r.end(), std::begin(cohort.Litterfall[u].v), std::end(cohort.Litterfall[u].v));
    for (int slot : {standsim::NUT_N, standsim::NUT_CA, standsim::NUT_MG, standsim::NUT_K}) {
      r.push_back(cohort.Uptake[u].v[slot]);
    }
    for (int slot : {standsim::NUT_C, standsim::NUT_N}) r.push_back(cohort.SoilInputs[u].v[slot]);
  }
  return outcome;
}

// The value of NAME ("Kgr") written into its box of WINDOW.
void TypeIntoBox(TForm1& window, const QString& name, const QString& text) {
  const std::map<QString, QLineEdit*> boxes{{"MaxGrowth", window.EditMaxGrowth},
                                            {"InitBiom", window.EditInitBiom},
                                            {"Kgr", window.EditKgr}};
  boxes.at(name)->setText(text);
}

}  // namespace

class ReopenedRunTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    StartCase();
    qsm_ = folder_->write("site.qsm", kQsmText);
  }

  // Each case types "NAME=TEXT" into the boxes of a natural stand (maximum
  // growth 9, initial biomass 50, Kgr 150 unless typed) and into the
  // dialog's boxes and cells, runs, saves, opens the file in another window
  // and runs again. A value that six decimals hold as 0 behaves as 0 at
  // once: a run that GROWTH refuses is refused before and after alike.
  void aRunBeforeASaveIsTheRunAfterItsOpening_data() {
    QTest::addColumn<bool>("natural");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("message");  // of the refused runs, "" for runs with results
    const QStringList none;
    QTest::newRow("the species' defaults") << false << none << none << "";
    QTest::newRow("stems 3 at ages 10 to 40")
        << false << none << QStringList{"BAF 1 5=3", "BAF 2 5=3", "BAF 3 5=3", "BAF 4 5=3"} << "";
    QTest::newRow("stems 7 at age 50") << false << none << QStringList{"BAF 5 5=7"} << "";
    QTest::newRow("a factor of eight decimals")
        << false << none << QStringList{"BAF 2 4=0.12345678"} << "";
    QTest::newRow("a factor of 4e-7") << false << none << QStringList{"BAF 15 3=0.0000004"} << "";
    QTest::newRow("carbon content 51.0000004")
        << false << none << QStringList{"CarbonContent=51.0000004"} << "";
    QTest::newRow("wood density of eight decimals")
        << false << none << QStringList{"WoodDensity=0.41234567"} << "";
    QTest::newRow("wood density 4e-7, natural")
        << true << none << QStringList{"WoodDensity=0.0000004"}
        << " cohort 1: wood density is zero";
    QTest::newRow("turnover of fine roots")
        << false << none << QStringList{"TurnOver 2 1=0.64123456789"} << "";
    QTest::newRow("leaf N parameters")
        << false << none << QStringList{"Nlfmax=1.5100004", "expNlf=10.80000049"} << "";
    QTest::newRow("N of branches and Ca of leaves")
        << false << none << QStringList{"Contents 1 4=0.4528123456", "Contents 4 1=0.58979123"}
        << "";
    QTest::newRow("N of stems 4e-7")
        << false << none << QStringList{"Contents 5 4=0.0000004"} << "";
    QTest::newRow("Kgr 150.1234567") << true << QStringList{"Kgr=150.1234567"} << none << "";
    QTest::newRow("Kgr 150.0000004") << true << QStringList{"Kgr=150.0000004"} << none << "";
    QTest::newRow("Kgr 4e-7") << true << QStringList{"Kgr=0.0000004"} << none << "";
    QTest::newRow("maximum growth of eight decimals")
        << true << QStringList{"MaxGrowth=9.87654321"} << none << "";
    QTest::newRow("initial biomass of eight decimals")
        << true << QStringList{"InitBiom=50.12345678"} << none << "";
    QTest::newRow("mortality and a stems factor of a natural stand")
        << true << none << QStringList{"TurnOver 4 1=0.0123456789", "BAF 14 5=3"} << "";
  }
  void aRunBeforeASaveIsTheRunAfterItsOpening() {
    QFETCH(bool, natural);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, cells);
    QFETCH(QString, message);
    auto window = StartWindow(dialogs_);
    QVERIFY(ShowWindow(*window));
    EnterEvenAgedCohort(*window, dialogs_, qsm_);
    if (natural) {
      window->RadioGroupManType->SetItemIndex(1);
      window->StringGridManagement->ClearRows();
      TypeIntoBox(*window, "MaxGrowth", "9");
      TypeIntoBox(*window, "InitBiom", "50");
      TypeIntoBox(*window, "Kgr", "150");
    }
    for (const QString& typed : boxes) {
      TypeIntoBox(*window, typed.section('=', 0, 0), typed.section('=', 1));
    }
    bool taken = false;
    dialogs_.modal = [&](QDialog& dialog) {
      auto& form = static_cast<TFormBiomassData&>(dialog);
      for (const QString& typed : cells) {
        FieldOf(form, typed.section('=', 0, 0)).SetText(typed.section('=', 1));
      }
      return taken = PressOk(form);
    };
    window->Button1Click();
    QVERIFY(taken);
    const RunOutcome before = Run(*window, dialogs_);
    QVERIFY(!Paint(*window).isNull());
    QCOMPARE(before.messages, message.isEmpty() ? QStringList() : QStringList({message}));

    const QString file = ScratchFile("stand.tvx");
    dialogs_.Clear();
    dialogs_.files = {file};
    window->Save1Click();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    auto reopened = StartWindow(dialogs_);
    QVERIFY(ShowWindow(*reopened));
    dialogs_.files = {file};
    reopened->Open1Click();
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    const RunOutcome after = Run(*reopened, dialogs_);
    QVERIFY(!Paint(*reopened).isNull());

    QCOMPARE(after.messages, before.messages);
    QCOMPARE(after.results.size(), before.results.size());
    QVERIFY(std::memcmp(after.results.data(), before.results.data(),
                        before.results.size() * sizeof(double)) == 0);
    if (message.isEmpty()) {
      QVERIFY(std::any_of(before.results.begin(), before.results.end(),
                          [](double v) { return v > 0.0; }));
    }
  }

 private:
  std::string qsm_;
};

QTEST_MAIN(ReopenedRunTest)
#include "reopened_run_test.moc"
