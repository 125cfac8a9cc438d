// The charts' axes: the range and round ticks of every data range, and a
// shown chart that never passes through a state with more ticks than its
// axis has room for.
#include <QCategoryAxis>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/platform/testing/widget_painting.h"

using namespace tarvex;

namespace {

bool IsRoundStep(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (std::abs(mantissa - m) < 1e-9) return true;
  }
  return false;
}

ChartAxis Manual(double minimum, double maximum) {
  ChartAxis axis;
  axis.SetAutomatic(false);
  axis.Minimum = minimum;
  axis.Maximum = maximum;
  return axis;
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRangeGetsAFewRoundTicks_data() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("smallest");
    QTest::newRow("tiny values") << true << 0.0 << 1e-6 << 0.0;
    QTest::newRow("huge values") << true << 0.0 << 1e9 << 0.0;
    QTest::newRow("constant zero") << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("constant far from zero") << true << 1e20 << 1e20 << 0.0;
    QTest::newRow("narrow far from zero") << true << 1e12 << 1e12 + 1e-3 << 0.0;
    QTest::newRow("negative") << true << -350.0 << -2.5 << 0.0;
    QTest::newRow("across zero") << true << -1e300 << 1e300 << 0.0;
    QTest::newRow("beyond a double's span") << true << -1e308 << 1e308 << 0.0;
    QTest::newRow("not finite") << true << nan << inf << 0.0;
    QTest::newRow("whole years") << true << 1001.0 << 2000.0 << 1.0;
    QTest::newRow("one year") << true << 2000.0 << 2000.0 << 1.0;
    QTest::newRow("limits set by hand, reversed") << false << 5000.0 << 0.0 << 1.0;
    QTest::newRow("equal limits set by hand") << false << 7.0 << 7.0 << 0.0;
  }
  void everyRangeGetsAFewRoundTicks() {
    QFETCH(bool, automatic);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, smallest);
    const double room = 8.0;
    const ChartAxis limits = automatic ? ChartAxis() : Manual(low, high);
    const AxisScale scale = ScaleAxis(limits, low, high, room, smallest);
    QVERIFY(std::isfinite(scale.Minimum) && std::isfinite(scale.Maximum));
    QVERIFY(scale.Minimum < scale.Maximum);
    if (std::isfinite(low) && std::isfinite(high) &&
        std::max(std::abs(low), std::abs(high)) <= 1e300) {
      QVERIFY(scale.Minimum <= std::min(low, high) && std::max(low, high) <= scale.Maximum);
    }
    QVERIFY2(IsRoundStep(scale.TickStep), qPrintable(QString::number(scale.TickStep)));
    QVERIFY(scale.TickStep >= smallest);
    QVERIFY((scale.Maximum - scale.Minimum) / scale.TickStep <= room);
    // The first tick lies within one step of the minimum, every tick within
    // the range, and each differs from the one before, in value and label.
    const std::vector<AxisTick> ticks = AxisTicks(scale);
    QVERIFY(!ticks.empty() && ticks.size() <= room + 1);
    QVERIFY(ticks.front().Value < scale.Minimum + scale.TickStep);
    const double tolerance = 1e-9 * scale.TickStep;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      QVERIFY(ticks[i].Value >= scale.Minimum - tolerance &&
              ticks[i].Value <= scale.Maximum + tolerance);
      if (i > 0) {
        QVERIFY(ticks[i].Value > ticks[i - 1].Value);
        QVERIFY(ticks[i].Label != ticks[i - 1].Label);
      }
    }
  }

  // The labels of the ticks of an axis set to a range by hand: each rounded
  // to the step, zero as "0", one notation on the axis.
  void ticksAreLabelledAtTheirStep_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("room");
    QTest::addColumn<QStringList>("labels");
    // Summed up from -0.25 in steps of 0.05, zero would be -1.38778e-17.
    QTest::newRow("uptake across zero")
        << -0.27 << 0.12 << 8.0
        << QStringList{"-0.25", "-0.20", "-0.15", "-0.10", "-0.05", "0", "0.05", "0.10"};
    QTest::newRow("reaching 1.5e6")
        << 0.0 << 1.6e6 << 4.0 << QStringList{"0", "5.0e+05", "1.0e+06", "1.5e+06"};
    QTest::newRow("below a million")
        << 0.0 << 6e5 << 8.0
        << QStringList{"0", "100000", "200000", "300000", "400000", "500000", "600000"};
    QTest::newRow("negative millions")
        << -3.2e6 << 0.5e6 << 8.0 << QStringList{"-3.0e+06", "-2.5e+06", "-2.0e+06", "-1.5e+06",
                                                 "-1.0e+06", "-5.0e+05", "0",        "5.0e+05"};
    QTest::newRow("halves") << 0.0 << 2.0 << 4.0 << QStringList{"0", "0.5", "1.0", "1.5", "2.0"};
    QTest::newRow("steps of 0.0001")
        << 0.0 << 4e-4 << 4.0 << QStringList{"0", "0.0001", "0.0002", "0.0003", "0.0004"};
    QTest::newRow("smaller steps")
        << 1e-5 << 4e-5 << 4.0 << QStringList{"1e-05", "2e-05", "3e-05", "4e-05"};
    QTest::newRow("years") << 1990.0 << 2100.0 << 8.0
                           << QStringList{"2000", "2020", "2040", "2060", "2080", "2100"};
  }
  void ticksAreLabelledAtTheirStep() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, room);
    QFETCH(QStringList, labels);
    QStringList shown;
    for (const AxisTick& tick : AxisTicks(ScaleAxis(Manual(low, high), 0.0, 0.0, room, 0.0))) {
      shown << tick.Label;
    }
    QCOMPARE(shown, labels);
  }

  void aConstantSeriesIsDrawnAcrossTheMiddle() {
    const AxisScale fromData = ScaleAxis(ChartAxis(), 3.0, 3.0, 8.0, 0.0);
    QCOMPARE(fromData.Minimum, 2.5);
    QCOMPARE(fromData.Maximum, 3.5);
    const AxisScale byHand = ScaleAxis(Manual(3.0, 3.0), 0.0, 0.0, 8.0, 0.0);
    QCOMPARE(byHand.Minimum, 3.0);
    QCOMPARE(byHand.Maximum, 4.0);
  }

  // A shown chart lays out the ticks of every state its axes pass through:
  // from the empty chart to a large range, and back from a large to a small
  // one, no state may hold more than the few its labels have room for.
  void aShownChartNeverHoldsManyTicks() {
    Chart chart(Chart::Kind::Line, "year", "value");
    chart.resize(600, 400);
    testing::Paint(chart);
    int most = 0;
    for (QAbstractAxis* a : chart.chart()->axes()) {
      auto* axis = qobject_cast<QCategoryAxis*>(a);
      QVERIFY(axis != nullptr);
      const auto count = [&most, axis] { most = std::max(most, static_cast<int>(axis->count())); };
      connect(axis, &QCategoryAxis::categoriesChanged, this, count);
      connect(axis, &QValueAxis::rangeChanged, this, count);
    }
    const struct {
      double first, last, value;
    } series[] = {{1001, 2000, 1e9},  {1990, 1995, 1e-6}, {0, 4999, 1e6},
                  {2000, 2000, -3.0}, {1990, 2100, -1e7}, {1, 3, 0.5}};
    for (const auto& s : series) {
      chart.Clear();
      for (double year = s.first; year <= s.last; ++year) chart.AddPoint(year, s.value * year);
      testing::Paint(chart);
      QVERIFY2(most <= 9, qPrintable(QString("%1 ticks at %2").arg(most).arg(s.value)));
    }
    chart.Clear();
    testing::Paint(chart);
    QVERIFY(most <= 9);
  }

  // Bars of neighbouring years overlap on a long axis; each is drawn whole,
  // not cut out of the other.
  void overlappingBarsAreFilledWhole() {
    Chart chart(Chart::Kind::Bar, "year", "percentage");
    chart.resize(400, 300);
    chart.SetColor(Qt::darkRed);
    for (const auto& [year, value] : {std::pair{1990, 100}, {2075, 100}, {2076, 100}, {2100, 0}}) {
      chart.AddPoint(year, value);
    }
    const QImage picture = testing::Paint(chart);
    QAbstractSeries* bars = chart.chart()->series().front();
    for (double year : {2075.0, 2075.5, 2076.0}) {
      const QPoint at = chart.mapFromScene(chart.chart()->mapToPosition({year, 50.0}, bars));
      QCOMPARE(picture.pixelColor(at), QColor(Qt::darkRed));
    }
  }
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
