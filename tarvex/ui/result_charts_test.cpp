// The result chart: which array and slot each choice plots, over which
// years, with which axes.
#include <cmath>

#include <QCategoryAxis>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/ui/testing/window_fixture.h"
#include "tarvex/window_logic/result_outputs.h"

using namespace tarvex;
using namespace tarvex::testing;

// Each case starts with a window holding two cohorts whose results encode cohort, slot and year,
// so that any plotted point shows which array, slot and year it was read from.
class ResultChartsTest : public QObject, protected WindowTest {
  Q_OBJECT

 private slots:
  // Two cohorts planted in 2005 and 2010 whose results mark slot and year:
  // cohort c holds 1000 * (c + 1) + slot + year / 10000 in every array.
  void init() {
    StartCaseWithWindow();
    // The period runs to 2100, and that sets the right end of every plotted span.
    qsm_ = folder_->write("site.qsm", "period 1990 2100\nNOx_dep 0.5\nNH3_dep 0.25\n");
    window_->EditQsmpFileName->setText(QString::fromStdString(qsm_));
    window_->ButtonReadNdepClick();
    CSite& site = window_->SiteRecord();
    // The site then holds two cohorts; the loop below fills both.
    site.AddCohort();
    for (int c = 0; c < 2; ++c) {
      CCohort& cohort = site.Cohort(c);
      // Cohort 0 is planted in 2005 and cohort 1 in 2010, so an even-aged site starts its plot at
      // the earliest planting, 2005.
      cohort.ForMan.SetAction(2005 + 5 * c, standsim::ACT_PLANTING, 100, {0, 0, 0, 0});
      for (int y = 0; y < kYears; ++y) {
        for (int s = 0; s < 6; ++s) {
          // The arrays are indexed by calendar year, so for cohort 0, slot 4, year 2005 this gives
          // 1000 + 4 + 0.2005 = 1004.2005, the first point the stems chart expects.
          const double v = 1000.0 * (c + 1) + s + y / 10000.0;
          // Biomass and litterfall have five slots, uptake and soil inputs six, so slot 5 is
          // written only to the last two.
          if (s < 5) cohort.Biomass[y].v[s] = cohort.Litterfall[y].v[s] = v;
          cohort.Uptake[y].v[s] = cohort.SoilInputs[y].v[s] = v;
        }
      }
    }
    // Summing fills the site totals that the total-of-all-cohorts choice plots; without it those
    // cases would read unsummed arrays.
    site.SumCohorts();
  }
  void cleanup() { window_.reset(); }

  void anEvenAgedSiteIsPlottedFromItsFirstPlanting() {
    window_->RadioGroupOutClick(window_->RadioGroupBiomass);
    const Chart& chart = *window_->Chart1;
    QCOMPARE(chart.Bottom().Minimum, 2005.0);
    QCOMPARE(chart.Bottom().Maximum, 2100.0);
    // From 2005 to 2100 inclusive is 96 years, so there is one point a year.
    QCOMPARE(chart.Count(), 96);
    QCOMPARE(chart.Point(0), QPointF(2005, 1004.2005));
    QCOMPARE(chart.Left().Title, QString("Biomass stems (g/m2)"));
    // The value axis is pinned at zero below, while its top is left to follow the data.
    QCOMPARE(chart.Left().Minimum, 0.0);
    QVERIFY(!chart.Left().AutomaticMinimum);
    QVERIFY(chart.Left().AutomaticMaximum);
    // The values are labelled at round ticks from zero.
    window_->Chart1->Refresh();
    auto* left = qobject_cast<QCategoryAxis*>(window_->Chart1->chart()->axes(Qt::Vertical).front());
    const QStringList labels = left->categoriesLabels();
    QVERIFY(labels.size() >= 3);
    QCOMPARE(labels.front(), QString("0"));
    // A step of 1, 2 or 5 times a power of ten.
    const double step = labels[1].toDouble();
    // For example, a step of 500 gives log10 of about 2.7, floor 2, and 500 / 100 = 5; only 1, 2
    // or 5 pass.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    QVERIFY2(std::abs(mantissa - 1.0) < 1e-9 || std::abs(mantissa - 2.0) < 1e-9 ||
                 std::abs(mantissa - 5.0) < 1e-9,
             qPrintable(labels.join(' ')));
    // Every label must be an exact multiple of the step, starting from 0.
    for (qsizetype i = 0; i < labels.size(); ++i) QCOMPARE(labels[i].toDouble(), i * step);
  }

  void aNaturalSiteIsPlottedFromThePeriodStart() {
    // Item 1 of the management type makes the site a natural stand, which plots from the period
    // start, 1990, rather than from the first planting.
    window_->RadioGroupManType->SetItemIndex(1);
    window_->RadioGroupOutClick(window_->RadioGroupBiomass);
    QCOMPARE(window_->Chart1->Point(0).x(), 1990.0);
  }

  void eachChoicePlotsItsSlot_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("item");
    // When true, the sum of both cohorts is plotted instead of the current cohort.
    QTest::addColumn<bool>("total");
    QTest::addColumn<double>("value");  // at 2010
    QTest::addColumn<QString>("title");
    // The value column is the cohort's integer part at 2010; for example, branches at 1000 is slot
    // 0 of cohort 0.
    QTest::newRow("branches") << 0 << 1 << false << 1000.0 << "Biomass branches (g/m2)";
    QTest::newRow("litter of fine roots")
        << 1 << 3 << false << 1002.0 << "Litterfall fine roots (g/m2)";
    // The total of slot 3 is 1003 from cohort 0 plus 2003 from cohort 1, which is 3006.
    QTest::newRow("Mg uptake, total") << 2 << 2 << true << 3006.0 << "Mg uptake-litterfall (eq/m2)";
    QTest::newRow("Mg uptake, cohort")
        << 2 << 2 << false << 1003.0 << "Mg uptake-litterfall (eq/m2)";
    QTest::newRow("organic N") << 3 << 1 << false << 1001.0 << "Organic N input (g/m2)";
  }
  void eachChoicePlotsItsSlot() {
    QFETCH(int, page);
    QFETCH(int, item);
    QFETCH(bool, total);
    QFETCH(double, value);
    QFETCH(QString, title);
    window_->CheckBoxShowAvg->setChecked(total);
    window_->PageControlOutput->setCurrentIndex(page);
    auto* group = window_->PageControlOutput->currentWidget()->findChild<RadioGroup*>();
    group->SetItemIndex(item);  // replots through the click handler
    const Chart& chart = *window_->Chart1;
    // The year fraction 0.2010 is added once per cohort, so twice for a total.
    const double expected = total ? value + 2 * 0.2010 : value + 0.2010;
    // The chart starts in 2005, so point 5 is 2010.
    QCOMPARE(chart.Point(5).x(), 2010.0);
    QCOMPARE(chart.Point(5).y(), expected);
    QCOMPARE(chart.Left().Title, title);
    // Only the uptake page, index 2, leaves both ends of its value axis automatic, since those
    // values can be negative.
    QCOMPARE(chart.Left().Automatic(), page == 2);
  }

  // The pages show the outputs of the table the chart plots from, each
  // choice its own slot under its own title.
  void everyOutputOfTheTableIsAChoiceThatPlotsItsSlot() {
    QTabWidget& pages = *window_->PageControlOutput;
    // The tab pages must match the output table one to one, so an output added to the table
    // without a choice, or the reverse, fails here.
    QCOMPARE(pages.count(), static_cast<int>(kResultOutputPages.size()));
    for (std::size_t p = 0; p < kResultOutputPages.size(); ++p) {
      const ResultOutputPage& page = kResultOutputPages[p];
      const int tab = static_cast<int>(p);
      QCOMPARE(pages.tabText(tab), QString::fromUtf8(page.Tab));
      pages.setCurrentIndex(tab);
      auto* group = pages.widget(tab)->findChild<RadioGroup*>();
      QCOMPARE(group->title(), QString::fromUtf8(page.Unit));
      QCOMPARE(group->Count(), static_cast<int>(page.Outputs.size()));
      for (int k = 0; k < group->Count(); ++k) {
        const ResultOutput& output = page.Outputs[static_cast<std::size_t>(k)];
        QCOMPARE(group->Item(k), QString::fromUtf8(output.Caption));
        group->SetItemIndex(k);
        // The click handler is called directly as well, so the plot follows item k even if setting
        // the index already replotted it.
        window_->RadioGroupOutClick(group);
        QCOMPARE(window_->Chart1->Left().Title,
                 QString::fromStdString(page.AxisTitle(static_cast<std::size_t>(k))));
        // Cohort 0 at 2010 is 1000 + slot + 0.2010, so each choice shows that it plots its own
        // slot.
        QCOMPARE(window_->Chart1->Point(5), QPointF(2010, 1000.0 + output.Slot + 0.2010));
      }
    }
  }

  // The label above the results says what the chart plots.
  void theLabelAboveTheResultsNamesWhatIsPlotted() {
    window_->SiteRecord().Cohort(0).SpeciesName = "Picea abies";
    QVERIFY(ShowWindow(*window_));
    {
      // The blocker keeps the switch to the results page from starting a run, which would
      // overwrite the marked results.
      const QSignalBlocker noRun(window_->PageControl1);
      window_->PageControl1->setCurrentWidget(window_->TabSheetResults);
    }
    window_->RadioGroupOutClick(window_->RadioGroupBiomass);
    Paint(*window_);
    QCOMPARE(window_->LabelSpecies->text(), QString("Picea abies"));
    // A real click toggles the total, and the label and chart follow; at 2010 the stems total is
    // 1004 + 2004 = 3008, plus the fraction twice.
    QTest::mouseClick(window_->CheckBoxShowAvg, Qt::LeftButton);
    Paint(*window_);
    QVERIFY(window_->CheckBoxShowAvg->isChecked());
    QCOMPARE(window_->LabelSpecies->text(), QString("Total of all cohorts"));
    QCOMPARE(window_->Chart1->Point(5).y(), 3008.0 + 2 * 0.2010);
    QTest::mouseClick(window_->CheckBoxShowAvg, Qt::LeftButton);
    Paint(*window_);
    QCOMPARE(window_->LabelSpecies->text(), QString("Picea abies"));
  }

  void changingThePagePlotsItsSelectedItem() {
    // Page 3 holds the soil inputs, and its selected item plots carbon at once; 1000.2005 is slot
    // 0 of cohort 0 at 2005.
    window_->PageControlOutput->setCurrentIndex(3);
    QCOMPARE(window_->Chart1->Left().Title, QString("Carbon input (g/m2)"));
    QCOMPARE(window_->Chart1->Point(0).y(), 1000.2005);
    // The checkbox replots the current choice, keeping the title and the full span of 96 years.
    window_->CheckBoxExpAll->click();  // replots the same choice
    QCOMPARE(window_->Chart1->Left().Title, QString("Carbon input (g/m2)"));
    QCOMPARE(window_->Chart1->Count(), 96);
  }

  // To a user who looks at the chart; a redraw of the chart while another
  // page is shown (a step between cohorts) says nothing.
  void aCohortWithoutPlantingIsReportedWithTheResults() {
    // The third cohort added here has no planting year.
    window_->SiteRecord().AddCohort();
    // The results page is not shown yet, so this redraw must stay silent.
    window_->RadioGroupOutClick(window_->RadioGroupBiomass);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join("; ")));
    {
      const QSignalBlocker noRun(window_->PageControl1);
      window_->PageControl1->setCurrentWidget(window_->TabSheetResults);
    }
    window_->RadioGroupOutClick(window_->RadioGroupBiomass);
    // Once the results page is current, the same redraw reports the missing planting and plots
    // nothing.
    QCOMPARE(dialogs_.messages, QStringList({"Not all cohorts have planting years!"}));
    QCOMPARE(window_->Chart1->Count(), 0);
  }

 private:
  std::string qsm_;
};

QTEST_MAIN(ResultChartsTest)
#include "result_charts_test.moc"
