// The numeric axes of a chart as the engine keeps them, and the scale that each is drawn with.
#pragma once

#include <torvane/attributes.h>
#include <torvane/torvane.h>

#include "support/TestChart.h"

namespace test {

// The attributes of one numeric axis, and how the dialogs' exports and the engine number it.
struct NumericAxis {
  const char* name;
  int dialogAxis;
  short engineAxis;
  Attr<ScaleInfo> scale;
  Attr<ScaleRange> range;
  Attr<MajorIntervalInfo> interval;
  Attr<short> zeroOptional;
};

inline constexpr NumericAxis kY1Axis{
    "Y1", 0, TV_AXIS_Y1, ATTR_Y1_SCALE, ATTR_Y1_RANGE, ATTR_Y1_INTERVAL, ATTR_Y1_ZERO_OPTIONAL};
inline constexpr NumericAxis kY2Axis{
    "Y2", 1, TV_AXIS_Y2, ATTR_Y2_SCALE, ATTR_Y2_RANGE, ATTR_Y2_INTERVAL, ATTR_Y2_ZERO_OPTIONAL};
inline constexpr NumericAxis kXAxis{
    "X", 2, TV_AXIS_X, ATTR_X_SCALE, ATTR_X_RANGE, ATTR_X_INTERVAL, ATTR_X_ZERO_OPTIONAL};
inline constexpr NumericAxis kZAxis{
    "Z", 5, TV_AXIS_Z, ATTR_Z_SCALE, ATTR_Z_RANGE, ATTR_Z_INTERVAL, ATTR_Z_ZERO_OPTIONAL};
inline constexpr NumericAxis kNumericAxes[] = {kY1Axis, kY2Axis, kXAxis, kZAxis};

// The scale that an axis is drawn with, as the engine tells it.
struct DrawnScale {
  double minimum = 0;
  double maximum = 0;
  double step = 0;
  short minorSteps = 0;

  static DrawnScale Of(TvGraph* graph, short axis) {
    DrawnScale drawn;
    GetAxisScaleMinMax(graph, axis, &drawn.minimum, &drawn.maximum, nullptr);
    GetAxisScaleSteps(graph, axis, &drawn.step, &drawn.minorSteps);
    return drawn;
  }
  bool operator==(const DrawnScale&) const = default;
};

// Every number of the chart's data times the factor.
inline void ScaleData(TestChart& chart, double factor) {
  short rows = 0;
  short columns = 0;
  GetVDMHighWaterMark(chart.graph, &rows, &columns);
  for (short row = 0; row <= rows; ++row) {
    for (short column = 0; column <= columns; ++column) {
      double value = 0;
      if (!GetVDMReal(chart.graph, row, column, &value)) continue;
      value *= factor;
      SetVDMReal(chart.graph, row, column, &value);
    }
  }
  DirtyOffscreenFlag(chart.graph);
}

}  // namespace test
