/*
 * Answers reads of attributes whose effective value depends on the layout and not only on what was
 * stored. ReadSettled picks the attribute, a helper merges the stored value with the scale, time
 * scale or scene, and the result is copied into the caller's buffer.
 */
#include "torvane/exports/SettledValues.h"

#include <algorithm>

#include "torvane/draw/Scene.h"
#include "torvane/model/Scale.h"
#include "torvane/model/TimeScale.h"

namespace torvane {
namespace {

// The buffer must have room for the whole of T; its type is known only from the attribute.
template <class T>
bool Give(void* value, const T& settled) {
  std::memcpy(value, &settled, sizeof settled);
  return true;
}

// Ends that were set by hand are kept and the others come from the scale. With
// RANGE_MANUAL_MINIMUM, a stored range of 5 to 20 and a scale of 5 to 32 give 5 to 32.
ScaleRange SettledRange(const Graph& graph, Attr<ScaleRange> attribute, NumericAxis axis) {
  ScaleRange range = graph.Get(attribute);
  const Scale scale = ScaleOf(graph, axis);
  if (range.mode != RANGE_MANUAL && range.mode != RANGE_MANUAL_MINIMUM) range.minimum = scale.minimum;
  if (range.mode != RANGE_MANUAL && range.mode != RANGE_MANUAL_MAXIMUM) range.maximum = scale.maximum;
  return range;
}

TimeAxisInfo SettledTimeAxis(const Graph& graph) {
  const TimeAxisInfo stored = graph.Get(ATTR_TIME_AXIS);
  // Until the chart has been laid out with the current time axis, callers get back exactly what
  // they stored.
  const bool laidOutSince = graph.scene && graph.sceneRevision >= graph.timeAxisRevision;
  return stored.on && laidOutSince ? TimeScaleOf(graph) : stored;
}

/// A time axis draws with a date format of its own choosing where the user has chosen none.
NumberFormat SettledFormat(const Graph& graph, Attr<NumberFormat> attribute, bool isTimeAxis) {
  const NumberFormat stored = graph.Get(attribute);
  return isTimeAxis ? DateFormat(stored, TimeScaleOf(graph)) : stored;
}

ShortRect SettledBox(Graph& graph, Box Scene::*box) {
  const auto scene = SceneOf(graph);
  const RECT rect = scene->ToVirtual((*scene).*box);
  // The result has only shorts, so larger coordinates are held at the limit: 40000 becomes 32767
  // instead of wrapping to a negative number.
  const auto narrow = [](LONG value) { return static_cast<short>(std::clamp<LONG>(value, SHRT_MIN, SHRT_MAX)); };
  return {narrow(rect.left), narrow(rect.top), narrow(rect.right), narrow(rect.bottom)};
}

}  // namespace

// False means that the value was not touched and the caller must read the stored one.
bool ReadSettled(Graph& graph, GraphAttrId attribute, void* value) {
  switch (attribute) {
    case ATTR_Y1_RANGE: return Give(value, SettledRange(graph, ATTR_Y1_RANGE, NumericAxis::Y1));
    case ATTR_Y2_RANGE: return Give(value, SettledRange(graph, ATTR_Y2_RANGE, NumericAxis::Y2));
    case ATTR_X_RANGE: return Give(value, SettledRange(graph, ATTR_X_RANGE, NumericAxis::X));
    case ATTR_Z_RANGE: return Give(value, SettledRange(graph, ATTR_Z_RANGE, NumericAxis::Z));
    case ATTR_TIME_AXIS: return Give(value, SettledTimeAxis(graph));
    case ATTR_X_FORMAT: return Give(value, SettledFormat(graph, ATTR_X_FORMAT, graph.HasDateGroups()));
    case ATTR_Y1_FORMAT:
      return Give(value, SettledFormat(graph, ATTR_Y1_FORMAT,
                                       graph.Kind() == ChartKind::Gantt && graph.Get(ATTR_TIME_AXIS).on));
    case ATTR_PLOT_RECT: return Give(value, SettledBox(graph, &Scene::plot));
    case ATTR_LEGEND_RECT: return Give(value, SettledBox(graph, &Scene::legend));
    default: return false;
  }
}

}  // namespace torvane
