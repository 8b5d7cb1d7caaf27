/*
 * Writes the texts of data labels and picks an anchor and a side for them. The labels go to
 * `Plot::AddLabel`, which keeps them until `Plot::Finish`, so the order of the calls here is the
 * order in which they later ask for room. Risers and areas share the placing along a stretch from
 * `from` to `to`, while lines and points step away from a single point.
 */
#include "torvane/draw/cartesian/DataLabels.h"

#include <qmlocale/qmlocale.h>

#include <map>

#include "torvane/draw/Percentage.h"
#include "torvane/draw/cartesian/Curves.h"
#include "torvane/format/Notation.h"

namespace torvane {
namespace {

constexpr double kGapPoints = 1.5;

bool ShowsTotals(const Graph& graph) {
  const bool hasTotals = (graph.IsStacked() && !graph.IsPercent()) || graph.Kind() == ChartKind::Waterfall;
  return hasTotals && (graph.Get(ATTR_DATA_LABEL_CONTENT) & LABEL_STACK_TOTAL);
}

NumberText ValueText(const Graph& graph, const Datum& datum) {
  const NumberFormat format = graph.Get(ATTR_DATA_FORMAT);
  const short content = graph.Get(ATTR_DATA_LABEL_CONTENT);
  // In a stack the label shows the running figure unless LABEL_ABSOLUTE asks for the datum's own.
  // A percent chart without LABEL_PERCENT falls through to plain numbers.
  const bool cumulative = graph.IsStacked() && !(content & LABEL_ABSOLUTE);
  if (graph.IsPercent() && (content & LABEL_PERCENT)) {
    return FormatPercentage(cumulative ? datum.to : datum.percent, format);
  }
  return FormatNumber(cumulative ? datum.sum : datum.value, format);
}

Label MakeValueLabel(const Plot& plot, int series, const Datum& datum) {
  return plot.Builder().MakeDataLabel({OBJ_DATA_LABEL, series, datum.group}, ValueText(plot.GetGraph(), datum));
}

short PositionOf(const Graph& graph, int series, const Datum& datum) {
  // The sign of the value picks the attribute, not the direction the datum is drawn in.
  return graph.OfSeries(datum.value < 0 ? ATTR_DATA_LABEL_POSITION_NEGATIVE : ATTR_DATA_LABEL_POSITION, series);
}

/// -1 for the low positions, 1 for the high ones and 0 for the centre.
double SideOf(short position) {
  if (position == LABEL_CENTER) return 0;
  return position == LABEL_OUTSIDE_LOW || position == LABEL_INSIDE_LOW ? -1 : 1;
}

/// Places a label along the stretch from `foot` to `tip`, which points in `direction` and is painted in `paint`.
void AddAlong(Plot& plot, Label label, Point foot, Point tip, Point direction, short position, const Paint& paint) {
  const Point gap = direction * plot.Builder().Points(kGapPoints);
  if (position == LABEL_OUTSIDE_HIGH) return plot.AddLabel(std::move(label), tip + gap, direction);

  const Size extent = label.Extent();
  // The paint counts only if the label lies on it. It may overrun the stretch by a gap at either
  // end: with a height of 12 and a gap of 2, an upright stretch of 8 is enough.
  if ((tip - foot).Length() >= (plot.IsUpright() ? extent.height : extent.width) - 2 * gap.Length()) {
    plot.Builder().KeepLegible(label, paint);
  }
  // With foot 0, tip 100 and gap 2, the high side anchors at 98 and the low one at 2, both growing
  // inwards; the centre gives 50 and a zero side. LABEL_OUTSIDE_LOW ends up inside the foot as
  // well.
  const double side = SideOf(position);
  plot.AddLabel(std::move(label), (foot + tip) * 0.5 + ((tip - foot) * 0.5 - gap) * side, direction * -side);
}

/// Outside a riser of a stack is the next riser, or the total.
short PositionInStack(const Graph& graph, short position) {
  const bool crowded = graph.IsStacked() || ShowsTotals(graph);
  return crowded && position == LABEL_OUTSIDE_HIGH ? short{LABEL_CENTER} : position;
}

Point DirectionOf(const Plot& plot, int series, const Datum& datum) {
  // A datum that runs backwards turns the direction round; one of no length keeps the growth of
  // its axis.
  return plot.Growth(series) * (datum.to < datum.from ? -1 : 1);
}

}  // namespace

void AddRiserLabels(Plot& plot, const RiserRow& row, const Layer& layer) {
  const int series = row.plotted->series;
  if (!plot.Builder().ShowsDataLabels(series)) return;
  const Graph& graph = plot.GetGraph();
  for (const Datum& datum : row.plotted->data) {
    const short position = PositionInStack(graph, PositionOf(graph, series, datum));
    const Point direction = DirectionOf(plot, series, datum);
    // An outside label has to clear the end face of a deep riser. With a thickness of (10, -6) and
    // upward growth the added shift is (5, -6): the middle of that face sideways, and its far edge
    // upwards.
    const bool clearsTop = position == LABEL_OUTSIDE_HIGH && layer.thickness.Dot(direction) > 0;
    const Point shift =
        layer.front + (clearsTop ? (layer.thickness + direction * layer.thickness.Dot(direction)) * 0.5 : Point{});
    const Label label = MakeValueLabel(plot, series, datum);

    // White text would be lost where it sticks out.
    const Box box = RiserBox(plot, row, datum);
    // This tests the room across the riser, and `AddAlong` tests the room along it. The pixel of
    // slack forgives rounding.
    const bool fits =
        plot.IsUpright() ? label.Extent().width <= box.Width() + 1 : label.block.font.height <= box.Height();
    AddAlong(
        plot, label, RiserEnd(plot, series, datum, row.lane, datum.from) + shift,
        RiserEnd(plot, series, datum, row.lane, datum.to) + shift, direction, position,
        fits ? plot.Builder().FillOf({OBJ_SERIES_RISER, series, datum.group}).Lit(RiserLight(graph, datum)) : Paint{});
  }
}

// An area is labelled along its stretch, like a riser but without a paint to match. A line gets an
// anchor and a direction, and skips the rule for stacks.
void AddCurveLabels(Plot& plot, const PlottedSeries& plotted, const Layer& layer) {
  const int series = plotted.series;
  const SceneBuilder& builder = plot.Builder();
  if (!builder.ShowsDataLabels(series)) return;
  const Graph& graph = plot.GetGraph();
  for (const Datum& datum : plotted.data) {
    const Point tip = plot.AtValues(series, datum.x, datum.to) + layer.front;
    const short position = PositionOf(graph, series, datum);
    Label label = MakeValueLabel(plot, series, datum);
    if (plotted.look == SeriesLook::Area) {
      AddAlong(plot, std::move(label), plot.AtValues(series, datum.x, datum.from) + layer.front, tip,
               DirectionOf(plot, series, datum), PositionInStack(graph, position), {});
      continue;
    }
    // A line has no inside: its two inner positions are below it and at the base of the chart.
    const double clearance = ShowsMarkers(graph, series) ? builder.MarkerSize({OBJ_SERIES_MARKER, series}) / 2 : 0;
    // The outer high position gives 1, above the point, and the inner high one -1, below it. Both
    // low positions give 1, but from the base. The centre gives 0, which cancels the clearance too
    // and leaves the label on the point.
    const double side = position == LABEL_INSIDE_HIGH ? -1 : std::abs(SideOf(position));
    const Point anchor = SideOf(position) < 0 ? plot.AtValues(series, datum.x, datum.from) + layer.front : tip;
    const Point direction = plot.Growth(series) * side;
    plot.AddLabel(std::move(label), anchor + direction * (clearance + builder.Points(kGapPoints)), direction);
  }
}

void AddPointLabel(Plot& plot, int series, const Datum& datum, double size) {
  const SceneBuilder& builder = plot.Builder();
  if (!builder.ShowsDataLabels(series)) return;
  const Graph& graph = plot.GetGraph();
  const auto number = [&builder](double value) { return builder.FormatNumber(value, ATTR_DATA_FORMAT); };
  // The locale's list separator keeps the numbers apart where the decimal sign is a comma, as in
  // "(1,5; 2,5)".
  const std::wstring separator = LocaleText(GetPreferredViewingLocale(), LOCALE_SLIST) + L" ";
  std::wstring text = number(datum.x) + separator + number(datum.value);
  const std::optional<double> bubbleSize = graph.Value(series, datum.group, Field::Size);
  if (bubbleSize && (graph.Get(ATTR_DATA_LABEL_CONTENT) & LABEL_BUBBLE_SIZE)) text += separator + number(*bubbleSize);

  // The two attributes set the sides independently, and y is negated because pixels count
  // downwards. With a size of 10 and a gap of 2, a label at the upper right is anchored at (7, -7)
  // from the point.
  const Point side{SideOf(graph.OfSeries(ATTR_DATA_LABEL_SIDE, series)), -SideOf(PositionOf(graph, series, datum))};
  plot.AddLabel(builder.MakeDataLabel({OBJ_DATA_LABEL, series, datum.group}, NumberText{L"(" + text + L")"}),
                plot.AtValues(series, datum.x, datum.to) + side * (size / 2 + builder.Points(kGapPoints)), side);
}

void AddTotals(Plot& plot, std::span<const PlottedSeries> all, std::span<const RiserRow> rows) {
  const Graph& graph = plot.GetGraph();
  SceneBuilder& builder = plot.Builder();
  if (!ShowsTotals(graph)) return;

  struct Total {
    int series;
    Lane lane;
    Datum top;
    double sum = 0;
  };
  const bool isWaterfall = graph.Kind() == ChartKind::Waterfall;
  // Data add up per group, look and stack, so risers, areas and lines get totals of their own. A
  // stack is a data axis, or in a waterfall a series.
  std::map<std::tuple<int, SeriesLook, int>, Total> totals;
  for (const PlottedSeries& plotted : all) {
    const int stack = isWaterfall ? plotted.series : graph.IsOnY2(plotted.series);
    for (const Datum& datum : plotted.data) {
      const Total first{plotted.series, LaneOf(rows, plotted), datum};
      Total& total = totals.try_emplace({stack, plotted.look, datum.group}, first).first->second;
      // In a waterfall `to` is already the running total, so the last datum wins instead of being
      // added.
      total.sum = isWaterfall ? datum.to : total.sum + datum.value;
      // The label stands beyond the highest end, whichever end that is. Values 5 and -3, drawn
      // from 0 to 5 and from 0 to -3, give a sum of 2 placed at 5.
      total.top.to = std::max({total.top.to, datum.to, datum.from});
    }
  }
  for (const auto& [key, total] : totals) {
    // The series that opened the entry decides for the whole stack.
    if (!builder.ShowsDataLabels(total.series)) continue;
    const Point up = plot.Growth(total.series);
    const Point depth = plot.Depth().Dot(up) > 0 ? plot.Depth() : Point{};
    const Point top = RiserEnd(plot, total.series, total.top, total.lane, total.top.to) + depth;
    plot.AddLabel(
        builder.MakeNumberLabel({OBJ_STACK_LABEL, Element::kNone, total.top.group}, total.sum, ATTR_DATA_FORMAT),
        top + up * builder.Points(kGapPoints), up);
  }
}

}  // namespace torvane
