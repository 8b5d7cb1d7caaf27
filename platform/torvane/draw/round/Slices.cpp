/*
 * Divides the groups of a pie or funnel into slices and prepares their texts. SlicesOf measures
 * each series as a share of the group's whole, where sizes count without their sign, and gives
 * each slice its labels. Labels that stand outside become callouts: SpreadOut moves a column of
 * them apart and AddCallout draws one with its feeler. The legend uses the same measures, summed
 * over all groups.
 */
#include "torvane/draw/round/Slices.h"

#include <cfloat>

#include "torvane/draw/Percentage.h"
#include "torvane/draw/round/RoundCharts.h"
#include "torvane/model/Graph.h"

namespace torvane {
namespace {

constexpr double kMaxDetach = 100;
constexpr double kFeelerElbowPoints = 3;

/// Sums stay finite, however large the values.
double Sum(double a, double b) { return std::clamp(a + b, -DBL_MAX, DBL_MAX); }

double RoomTakenBy(const Graph& graph, int series, int group) {
  // A deleted slice gives up its room only when the chart rescales. Otherwise it still counts
  // towards the whole, which leaves the gap.
  if (graph.IsSuppressed(series, group) && graph.Get(ATTR_RESCALE_AFTER_SUPPRESSION)) return 0;
  return std::abs(graph.Value(series, group).value_or(0));
}

// Unlike RoomTakenBy, keeps the sign and counts a deleted value as 0 in any case.
double ShownValue(const Graph& graph, int series, int group) {
  return graph.IsSuppressed(series, group) ? 0 : graph.Value(series, group).value_or(0);
}

/// A funnel writes its values like any data labels; its slice format only turns them into percentages.
NumberFormat ValueFormat(const Graph& graph) {
  const NumberFormat format = graph.Get(ATTR_SLICE_FORMAT);
  return graph.Kind() == ChartKind::Funnel && format.kind != NUMFMT_PERCENT ? graph.Get(ATTR_DATA_FORMAT) : format;
}

/// For the values in the legend, which are never shares.
NumberFormat AmountFormat(const Graph& graph) {
  // Takes the first of the two that is not a percentage; if both are, the default format has to
  // do.
  for (const NumberFormat& format : {ValueFormat(graph), graph.Get(ATTR_PIE_TOTAL_FORMAT)}) {
    if (format.kind != NUMFMT_PERCENT) return format;
  }
  return {};
}

std::vector<SliceLabel> LabelsOf(const SceneBuilder& builder, const Slice& slice, int group, double maxWidth) {
  const Graph& graph = builder.GetGraph();
  const short content = graph.OfSeries(ATTR_SLICE_LABEL_CONTENT, slice.series);
  const Element element{OBJ_DATA_LABEL, slice.series, group};
  const double share = slice.to - slice.from;
  const std::wstring name = graph.SeriesLabel(slice.series);
  const short namePosition = graph.OfSeries(ATTR_SLICE_TEXT_POSITION, slice.series);
  const short valuePosition = graph.OfSeries(ATTR_SLICE_VALUE_POSITION, slice.series);

  std::vector<SliceLabel> labels;
  if ((content & LABEL_TEXT) && !name.empty())
    labels.push_back({builder.MakeLabel(element, name, maxWidth), namePosition});
  if (!(content & LABEL_VALUE)) return labels;
  const NumberFormat format = ValueFormat(graph);
  // A slice from 0.25 to 0.4 reads as 15 percent. The share comes from the slice, so it always
  // agrees with what is drawn.
  const NumberText number = (content & LABEL_PERCENT) || format.kind == NUMFMT_PERCENT
                                ? FormatPercentage(share * 100, format)
                                : FormatNumber(ShownValue(graph, slice.series, group), format);
  SliceLabel value{builder.MakeLabel(element, number.text), valuePosition};
  value.label.paint.color = number.color.value_or(value.label.paint.color);
  // Name and value share one label when they want the same position, and also when both stand
  // outside, even at different positions; the position of the name then holds for both.
  const bool together =
      !labels.empty() && (namePosition == valuePosition || (value.IsOutside() && labels.front().IsOutside()));
  if (!together) {
    labels.push_back(std::move(value));
  } else if (!labels.front().label.IsEmpty()) {
    // Starts from the name as already fitted to `maxWidth`, and then lifts the limit so that the
    // number below it is not cut.
    const std::wstring both = labels.front().label.block.lines.front() + L"\n" + number.text;
    labels.front().label = builder.MakeLabel(element, both, HUGE_VAL, 2);
  }
  return labels;
}

/// Drops callouts evenly until the rest fit into `height`.
void ThinOut(std::vector<Callout>& callouts, double height) {
  // Starts at 1 so that boxes without height do not divide by zero.
  double tallest = 1;
  for (const Callout& callout : callouts) tallest = std::max(tallest, callout.box.Height());
  const auto room = static_cast<size_t>(std::max(height / tallest, 0.0));
  if (room >= callouts.size()) return;
  std::vector<Callout> kept;
  // With 10 callouts and room for 4, numbers 0, 2, 5 and 7 stay. There are more callouts than
  // places, so no index comes up twice and none is moved from again.
  for (size_t i = 0; i < room; ++i) kept.push_back(std::move(callouts[i * callouts.size() / room]));
  callouts = std::move(kept);
}

void AddFeeler(SceneBuilder& builder, const Callout& callout) {
  const Element owner = callout.text.label.element;
  if (callout.text.position == SLICE_LABEL_OUTSIDE_EDGE) return;
  if (!builder.GetGraph().OfSeries(ATTR_SLICE_LEADER_LINES, owner.series)) return;
  const Point center = callout.box.Center();
  const double outwards = center.x >= callout.target.x ? 1 : -1;
  // Stops 1 short of the near side of the text. A target at x 100 and a box 40 wide centred on 160
  // give an end at 139.
  const Point end{center.x - outwards * (callout.box.Width() / 2 + 1), center.y};
  // Never longer than the level distance to the target, or the line would double back on itself.
  const double elbow = std::min(builder.Points(kFeelerElbowPoints), std::abs(end.x - callout.target.x));
  builder.AddLine({OBJ_FEELER_LINE, owner.series, owner.group},
                  {callout.target, end - Point{outwards * elbow, 0}, end});
}

}  // namespace

bool SliceLabel::IsOutside() const {
  return position == SLICE_LABEL_OUTSIDE_EDGE || position == SLICE_LABEL_OUTSIDE || position == SLICE_LABEL_AT_SIDE;
}

double WholeOf(const Graph& graph, int group) {
  double whole = 0;
  for (int series = 0; series < graph.SeriesCount(); ++series) whole = Sum(whole, RoomTakenBy(graph, series, group));
  return whole;
}

double TotalOf(const Graph& graph, int group) {
  double total = 0;
  for (int series = 0; series < graph.SeriesCount(); ++series) total = Sum(total, ShownValue(graph, series, group));
  return total;
}

std::vector<Slice> SlicesOf(const SceneBuilder& builder, int group, double maxLabelWidth) {
  const Graph& graph = builder.GetGraph();
  const double whole = WholeOf(graph, group);
  std::vector<Slice> slices;
  double reached = 0;
  // A group whose values are all zero or missing has no slices, which also keeps the division
  // below from dividing by zero.
  for (int series = 0; whole > 0 && series < graph.SeriesCount(); ++series) {
    const double from = reached;
    // Values 30, -20 and 50 give 0 to 0.3, 0.3 to 0.5 and 0.5 to 1. The limit catches rounding
    // that would carry the last slice past the full turn.
    reached = std::min(reached + RoomTakenBy(graph, series, group) / whole, 1.0);
    // Tested only after `reached` has moved on. If the -20 is deleted, 0.3 to 0.5 stays open; with
    // rescaling it takes no room, and the others get 0 to 0.375 and 0.375 to 1.
    if (reached == from || graph.IsSuppressed(series, group)) continue;
    Slice slice{
        series, from, reached, std::clamp(graph.OfSeries(ATTR_SLICE_DETACH, series) / kMaxDetach, 0.0, 1.0), {}};
    slice.labels = LabelsOf(builder, slice, group, maxLabelWidth);
    slices.push_back(std::move(slice));
  }
  return slices;
}

Size LargestOutsideLabel(const std::vector<Slice>& slices) {
  Size largest;
  for (const Slice& slice : slices) {
    for (const SliceLabel& text : slice.labels) {
      if (!text.IsOutside()) continue;
      const Size extent = text.label.Extent();
      // Width and height are taken separately and may come from different labels.
      largest = {std::max(largest.width, extent.width), std::max(largest.height, extent.height)};
    }
  }
  return largest;
}

void SpreadOut(std::vector<Callout>& callouts, double top, double bottom) {
  // In the order of the slices they point to, from top to bottom, so that the feelers keep that
  // order as well.
  std::ranges::stable_sort(callouts, {}, [](const Callout& callout) { return callout.target.y; });
  ThinOut(callouts, bottom - top);
  // The first pass pushes down whatever overlaps, the second pushes back up what passed the
  // bottom. Between 0 and 100, boxes 20 high at 70, 75 and 90 go to 70, 90 and 110, then to 40, 60
  // and 80. Thinning out beforehand ensures that the second pass does not run past the top.
  for (Callout& callout : callouts) {
    callout.box = callout.box.Moved({0, std::max(top - callout.box.top, 0.0)});
    top = callout.box.bottom;
  }
  for (auto callout = callouts.rbegin(); callout != callouts.rend(); ++callout) {
    callout->box = callout->box.Moved({0, std::min(bottom - callout->box.bottom, 0.0)});
    bottom = callout->box.top;
  }
}

void AddCallout(SceneBuilder& builder, const Callout& callout) {
  AddFeeler(builder, callout);
  builder.AddLabel(callout.text.label, callout.box.Center());
}

std::vector<LegendEntry> SliceLegendEntries(const SceneBuilder& builder) {
  const Graph& graph = builder.GetGraph();
  const short shown = graph.Get(ATTR_LEGEND_VALUES);
  std::vector<LegendEntry> entries = DefaultLegendEntries(builder);
  double whole = 0;
  for (int group = 0; group < graph.GroupCount(); ++group) whole = Sum(whole, WholeOf(graph, group));

  for (LegendEntry& entry : entries) {
    double total = 0;
    double size = 0;
    for (int group = 0; group < graph.GroupCount(); ++group) {
      const double value = ShownValue(graph, entry.sample.series, group);
      total = Sum(total, value);
      // The percentage goes by size, the amount by sign: 30 and -10 in two groups show a total of
      // 20 but count as 40, which is 20 percent of a whole of 200.
      size = Sum(size, std::abs(value));
    }
    if (shown == LEGEND_VALUES || shown == LEGEND_VALUES_AND_PERCENTS) {
      entry.text += L"  " + FormatNumber(total, AmountFormat(graph)).text;
    }
    if (shown == LEGEND_PERCENTS || shown == LEGEND_VALUES_AND_PERCENTS) {
      entry.text += L"  " + FormatPercentage(whole > 0 ? size / whole * 100 : 0, {}).text;
    }
  }
  return entries;
}

}  // namespace torvane
