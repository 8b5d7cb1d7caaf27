#include <utility>

#include "torvane/draw/cartesian/CartesianCharts.h"
#include "torvane/draw/cartesian/Curves.h"
#include "torvane/draw/cartesian/DataLabels.h"
#include "torvane/draw/cartesian/Risers.h"
#include "torvane/draw/cartesian/Statistics.h"
#include "torvane/model/Extent.h"

namespace torvane {
namespace {

/// In the order of StockLabel.
constexpr std::array kPrices = {Field::High, Field::Low, Field::Open, Field::Close};

/// The prices of one series in one group, and the lane that they are drawn in.
class Quote {
 public:
  Quote(Plot& plot, int series, int group, double place, const Lane& lane)
      : m_plot(plot),
        m_graph(plot.GetGraph()),
        m_series(series),
        m_group(group),
        m_middle(plot.Base().Position(place) + lane.offset),
        m_halfWidth(lane.width / 2) {
    // Over all prices, so that data which were not meant for a stock chart still hang together.
    for (const Field field : kPrices) {
      if (const std::optional<double> price = Price(field)) m_range.Add(*price);
    }
  }

  std::optional<double> Price(Field field) const { return m_graph.Value(m_series, m_group, field); }

  bool IsDrawn() const {
    const Axis& axis = m_plot.AxisOf(m_series);
    const auto shows = [&](Field field) { return Price(field) && axis.Shows(*Price(field)); };
    return !m_graph.IsSuppressed(m_series, m_group) && shows(Field::High) && shows(Field::Low);
  }

  void Add() {
    const bool isCandle = m_graph.Type().minor == MINOR_STOCK_CANDLE;
    AddRange(!isCandle && !Price(Field::Open) && !Price(Field::Close));
    if (isCandle) {
      AddCandle();
      m_plot.Builder().AddRiserBevel(Tag(OBJ_SERIES_RISER), m_body, GivenShape());
    } else {
      AddTick(OBJ_STOCK_OPEN_TICK, Field::Open, -1);
      if (m_graph.Get(ATTR_STOCK_CLOSE_TICK_SHOWN)) AddTick(OBJ_STOCK_CLOSE_TICK, Field::Close, 1);
    }
    AddEndMarkers(isCandle);
    AddLabel();
  }

 private:
  short GivenShape() const { return m_graph.Get(ATTR_MARKER_SHAPE, Tag(OBJ_STOCK_RANGE_LINE)); }

  /// A series given the shape of a marker carries it on both ends of its range; a candle's bevel is on its body.
  void AddEndMarkers(bool isCandle) {
    const short shape = GivenShape();
    const bool bevel = shape == MARKER_BEVELED_BOX || shape == MARKER_REVERSE_BEVELED_BOX;
    if (shape == MARKER_RECTANGLE || (isCandle && bevel)) return;
    SceneBuilder& builder = m_plot.Builder();
    const Element marker = Tag(OBJ_SERIES_MARKER);
    for (const double end : {m_range.high, m_range.low}) {
      builder.AddMarker(marker, At(0, end), builder.MarkerSize(marker), shape);
    }
  }

  Element Tag(int object) const { return {object, m_series, m_group}; }

  /// `across` runs from -1 at the start of the lane to 1 at its end.
  Point At(double across, double price) const {
    return m_plot.At(m_middle + across * m_halfWidth, m_plot.AxisOf(m_series).ClampedPosition(price));
  }

  /// A line that has neither ticks nor a body needs caps, or a narrow range would hardly show.
  void AddRange(bool capped) {
    constexpr double kCap = 0.5;
    const double high = m_range.high;
    const double low = m_range.low;
    SceneBuilder& builder = m_plot.Builder();
    builder.AddLine(Tag(OBJ_STOCK_RANGE_LINE), {At(0, high), At(0, low)});
    if (!capped) return;
    for (const double end : {high, low}) builder.AddLine(Tag(OBJ_STOCK_RANGE_LINE), {At(-kCap, end), At(kCap, end)});
  }

  void AddTick(int object, Field field, double side) {
    constexpr double kPlainHeight = 50;  // as thick as its line
    const std::optional<double> price = Price(field);
    if (!price) return;
    const double length = m_graph.Get(ATTR_STOCK_TICK_LENGTH) / 100.0;
    m_plot.Builder().AddLine(Tag(object), {At(0, *price), At(side * length, *price)}).stroke.width *=
        std::clamp<int>(m_graph.Get(ATTR_STOCK_TICK_HEIGHT), 0, 100) / kPlainHeight;
  }

  /// Hollow when the price rose. Without an opening or a closing price, the body reaches to the low or the high.
  void AddCandle() {
    constexpr double kHollowLight = 2;
    constexpr double kTintedLight = 1.6;  // still tells one series from another
    const double open = Price(Field::Open).value_or(*Price(Field::Low));
    const double close = Price(Field::Close).value_or(*Price(Field::High));
    m_body = Box::Between(At(-1, open), At(1, close)).Snapped();
    Shape& body = m_plot.Builder().AddBox(Tag(OBJ_SERIES_RISER), m_body);
    if (!body.stroke.paint.visible) body.stroke = {.paint = body.fill, .width = m_plot.Builder().Points(1)};
    if (Price(Field::Open) && Price(Field::Close) && close > open) {
      body.fill.light = m_graph.SeriesCount() > 1 ? kTintedLight : kHollowLight;
    }
  }

  void AddLabel() {
    constexpr double kGapPoints = 2;
    const size_t choice = m_graph.Get(ATTR_STOCK_LABEL);
    const std::optional<double> price = Price(choice < kPrices.size() ? kPrices[choice] : Field::High);
    if (!price) return;

    const Point up = m_plot.Growth(m_series);
    const Point high = At(0, m_range.high);
    const Point low = At(0, m_range.low);
    const Point gap = up * m_plot.Builder().Points(kGapPoints);
    Label label = m_plot.Builder().MakeDataLabel(Tag(OBJ_DATA_LABEL), *price);
    switch (m_graph.OfSeries(ATTR_DATA_LABEL_POSITION, m_series)) {
      case LABEL_OUTSIDE_HIGH: return m_plot.AddLabel(std::move(label), high + gap, up);
      case LABEL_INSIDE_HIGH: return m_plot.AddLabel(std::move(label), high, up * -1);
      case LABEL_CENTER: return m_plot.AddLabel(std::move(label), (high + low) * 0.5, {});
      default: return m_plot.AddLabel(std::move(label), low - gap, up * -1);
    }
  }

  Plot& m_plot;
  const Graph& m_graph;
  int m_series;
  int m_group;
  double m_middle;
  double m_halfWidth;
  Extent m_range;
  Box m_body;  ///< of a candle
};

void AddShownAsCurve(Plot& plot, const PlottedSeries& shown, double slot) {
  const Layer flat{};
  if (shown.look == SeriesLook::Area) AddArea(plot, shown, flat, slot);
  if (shown.look == SeriesLook::Line) {
    AddLine(plot, shown, flat);
    AddMarkers(plot, shown, flat);
  }
  if (shown.look != SeriesLook::Riser) AddCurveLabels(plot, shown, flat);
}

}  // namespace

void LayOutStock(SceneBuilder& builder, const Box& area) {
  constexpr int kApartPercent = 15;
  const Graph& graph = builder.GetGraph();
  const GroupAxis groups = MakeGroupAxis(graph, true);
  PlotAxes axes = WithDataAxes(graph, groups.axis, true);
  axes.allowsDepth = false;
  Plot plot(builder, area, std::move(axes));

  const int count = graph.SeriesCount();
  for (int series = 0; series < count; ++series) {
    const Lane lane = Lane::InSlot(plot.Base(), groups.slot, series, count, graph.Get(ATTR_STOCK_GAP_WIDTH),
                                   count > 1 ? kApartPercent : 0);
    // A trend follows the closing prices, or the highs where there are none. So does a series that is shown as a
    // line or an area in place of its quotes.
    PlottedSeries prices{series, SeriesLook::Line};
    PlottedSeries shown{series, graph.LookOf(series)};
    bool broken = false;
    for (int group = 0; group < graph.GroupCount(); ++group) {
      const double place = groups.places[group];
      Quote quote(plot, series, group, place, lane);
      if (!plot.Base().scale.Contains(place) || !quote.IsDrawn()) {
        broken = true;
        continue;
      }
      if (shown.look == SeriesLook::Riser) quote.Add();
      const double price = quote.Price(Field::Close).value_or(*quote.Price(Field::High));
      prices.data.push_back({group, place, price, price, price});
      shown.data.push_back({group, place, price, BaseValue(plot, series), price});
      shown.data.back().startsRun = std::exchange(broken, false);
    }
    AddShownAsCurve(plot, shown, groups.slot);
    AddErrorBars(plot, prices, lane.offset);
    AddTrendlines(plot, prices);
  }
  plot.Finish();
}

}  // namespace torvane
