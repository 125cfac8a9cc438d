#pragma once
// The limits of one chart axis, the range and round tick step they give for
// the data shown, and the ticks with their labels.

#include <QString>
#include <vector>

namespace tarvex {

class ChartAxis {
 public:
  bool AutomaticMinimum = true;
  bool AutomaticMaximum = true;
  double Minimum = 0.0;
  double Maximum = 0.0;
  QString Title;

  bool Automatic() const { return AutomaticMinimum && AutomaticMaximum; }
  void SetAutomatic(bool automatic) { AutomaticMinimum = AutomaticMaximum = automatic; }
};

// What an axis shows: Minimum < Maximum, both finite; ticks at the whole
// multiples of TickStep (1, 2 or 5 times a power of ten) between them.
struct AxisScale {
  double Minimum = 0.0;
  double Maximum = 1.0;
  double TickStep = 1.0;
};

// Pixels kept free between the data at either end of an axis and the plot's
// edge, over a plot PIXELS long (none where PIXELS is too short for them).
struct EdgeRoom {
  double below = 0.0, above = 0.0, pixels = 0.0;
};

// The scale of an axis with LIMITS over data from DATAMIN to DATAMAX (an
// automatic limit follows the data), with room for about ROOM ticks, a step
// of at least SMALLESTSTEP and EDGES between the data and the plot's edges.
// Whatever the limits and the data, the range holds at most ROOM + 1 ticks.
AxisScale ScaleAxis(const ChartAxis& limits, double dataMin, double dataMax, double room,
                    double smallestStep, const EdgeRoom& edges = {});

// A tick of an axis and its label.
struct AxisTick {
  double Value;
  QString Label;
};

// The ticks of SCALE, from its Minimum up. Each label is its value rounded
// to the tick step, and zero reads "0". The labels of one axis share one
// notation: plain numbers while every tick is below a million and the step
// at least 0.0001, otherwise the exponent form with the same number of
// digits after the point on every tick ("5.0e+05", "1.0e+06", "1.5e+06").
std::vector<AxisTick> AxisTicks(const AxisScale& scale);

}  // namespace tarvex
