/*
 * Measures the legend, chooses its grid, cuts its box from one side of the area and returns what
 * is left for the chart. AddLegend sets the room, and the grid measures all cells before it picks
 * rows and columns, because the box can only be sized from the finished grid. Entries are added
 * last, once the box has its place.
 */
#include "torvane/draw/Legend.h"

namespace torvane {
namespace {

constexpr double kGapPoints = 3;
constexpr double kColumnGapPoints = 8;
constexpr double kRowGapPoints = 2;
constexpr double kMarginPoints = 6;  // towards the chart
// The share of the area's width, or of its height for a legend above or below, that the grid may
// fill. An area 400 wide offers 160, less the padding.
constexpr double kLargestShare = 0.4;

/// Lays the entries out in a grid of equal cells.
class LegendGrid {
 public:
  // The order matters: ChooseColumns divides by the pitch that MeasureCells works out. The builder
  // and the entries are only referred to and must outlive the grid.
  LegendGrid(SceneBuilder& builder, std::span<const LegendEntry> entries, Size room, bool byRows)
      : m_builder(builder),
        m_entries(entries),
        m_layout(builder.GetGraph().Get(ATTR_LEGEND_LAYOUT)),
        m_gap(builder.Points(kGapPoints)),
        m_byRows(byRows) {
    MeasureCells(room.width);
    ChooseColumns(room);
  }

  // The pitch includes the gap after a cell, and the last gap is taken off again: three columns of
  // 50 with a pitch of 58 give 174 - 8 = 166.
  Size Extent() const {
    return {m_columns * m_pitch.width - (m_pitch.width - m_cell.width),
            m_rows * m_pitch.height - (m_pitch.height - m_cell.height)};
  }

  void Add(Point topLeft) {
    // Entries beyond the grid's capacity are left out, from the end of the list.
    const int count = std::min(static_cast<int>(m_entries.size()), m_rows * m_columns);
    for (int i = 0; i < count; ++i) {
      // With 2 columns and 3 rows, the entry at index 3 goes to column 1, row 1 by rows, but to
      // column 1, row 0 by columns.
      const int column = m_byRows ? i % m_columns : i / m_rows;
      const int row = m_byRows ? i / m_columns : i % m_rows;
      const Point offset{column * m_pitch.width, row * m_pitch.height};
      AddEntry(m_entries[i], m_labels[i], Box{0, 0, m_cell.width, m_cell.height}.Moved(topLeft + offset));
    }
  }

 private:
  // Depends on the numeric order of the layout constants. A value outside the range has its symbol
  // next to the text, which agrees with the default case of TakeSymbolPlace.
  bool IsBeside() const { return m_layout < LEGEND_TEXT_ON_MARKERS || m_layout > LEGEND_MARKERS_BELOW; }

  void MeasureCells(double widest) {
    constexpr double kSwatchPerFontSize = 0.8;
    constexpr double kLinePerSwatch = 2;
    const Graph& graph = m_builder.GetGraph();
    const double swatch = std::round(m_builder.Points(graph.FontPoints(OBJ_LEGEND_TEXT)) * kSwatchPerFontSize);
    // One entry with a line widens the symbol's place for all, so that the texts stay aligned.
    const bool hasLines = std::ranges::any_of(m_entries, HasLine);
    m_symbol = {hasLines ? swatch * kLinePerSwatch : swatch, swatch};

    const double beside = IsBeside() ? m_symbol.width + m_gap : 0;
    Size text;
    for (const LegendEntry& entry : m_entries) {
      // Labels are kept in the order of the entries, since Add pairs the two by index.
      m_labels.push_back(m_builder.MakeLabel(Tag(OBJ_LEGEND_TEXT, entry), entry.text, widest - beside, 2));
      const Size extent = m_labels.back().Extent();
      text = {std::max(text.width, extent.width), std::max(text.height, extent.height)};
    }

    if (IsBeside()) {
      m_cell = {text.width + beside, std::max(text.height, swatch)};
    } else if (m_layout == LEGEND_TEXT_ON_MARKERS) {
      m_cell = {text.width + 2 * m_gap, text.height + m_gap};
    } else {
      m_cell = {std::max(text.width, m_symbol.width), text.height + swatch + m_gap};
    }
    // The row pitch is a whole number of pixels, so each row starts on a pixel boundary when the
    // first one does.
    m_pitch = {m_cell.width + m_builder.Points(kColumnGapPoints),
               std::ceil(m_cell.height + m_builder.Points(kRowGapPoints))};
  }

  void ChooseColumns(Size room) {
    const int count = static_cast<int>(m_entries.size());
    const auto fitting = [count](double length, double cell, double pitch) {
      // n cells take one cell plus n - 1 pitches. A length of 200 with cells of 50 and a pitch of
      // 58 gives 3.58, so 3 cells. At least one is allowed even if it does not fit. The clamp
      // needs a count of 1 or more, which AddLegend ensures by returning early.
      return static_cast<int>(std::clamp<double>((length - cell) / pitch + 1, 1, count));
    };
    // Division rounded up: 7 entries at 3 per line need 3 lines.
    const auto needed = [count](int perLine) { return (count + perLine - 1) / perLine; };
    const int mostColumns = fitting(room.width, m_cell.width, m_pitch.width);
    const int mostRows = fitting(room.height, m_cell.height, m_pitch.height);
    if (m_byRows) {
      m_rows = std::min(needed(mostColumns), mostRows);
      // Columns are counted again from the rows to even out the lines: 5 entries with room for 4
      // columns need 2 rows, and so become 3 and 2 instead of 4 and 1. If only one row fits, 4
      // columns remain and the fifth entry is dropped.
      m_columns = std::min(needed(m_rows), mostColumns);
    } else {
      m_columns = std::min(needed(mostRows), mostColumns);
      m_rows = std::min(needed(m_columns), mostRows);
    }
  }

  void AddEntry(const LegendEntry& entry, Label& label, Box cell) {
    if (m_layout == LEGEND_TEXT_ON_MARKERS) {
      const Element marker = Tag(OBJ_LEGEND_MARKER, entry);
      // The box fills the cell behind the text, so the label is adapted to that fill before it is
      // added.
      m_builder.KeepLegible(label, m_builder.AddBox(marker, cell).fill);
      // Takes back the gap that MeasureCells reserved on both sides of the text.
      cell = cell.Inflated(-m_gap, 0);
    } else {
      // Shrinks `cell` as well, so the text below is placed beside the symbol and not over it.
      AddSymbol(entry, TakeSymbolPlace(cell));
    }
    const double side = AlignmentSide(label.block.alignment);
    // The anchor lies on the edge that the text is aligned to, and the direction points back into
    // the cell. A side of 0 centres the text.
    m_builder.AddLabel(label, cell.Center() + Point{side * cell.Width() / 2, 0}, {-side, 0});
  }

  /// Leaves in `cell` the room for the text.
  Point TakeSymbolPlace(Box& cell) const {
    // Kept because the symbol's centre is measured from the full cell, after `cell` has been cut.
    const Box whole = cell;
    switch (m_layout) {
      case LEGEND_MARKERS_RIGHT:
        cell.right -= m_symbol.width + m_gap;
        return {whole.right - m_symbol.width / 2, whole.Center().y};
      case LEGEND_MARKERS_ABOVE:
        // The measured gap stays in `cell`, where centring the text leaves half of it on either
        // side.
        cell.top += m_symbol.height;
        return {whole.Center().x, whole.top + m_symbol.height / 2};
      case LEGEND_MARKERS_BELOW:
        cell.bottom -= m_symbol.height;
        return {whole.Center().x, whole.bottom - m_symbol.height / 2};
      default: cell.left += m_symbol.width + m_gap; return {whole.left + m_symbol.width / 2, whole.Center().y};
    }
  }

  void AddSymbol(const LegendEntry& entry, Point center) {
    const Element marker = Tag(OBJ_LEGEND_MARKER, entry);
    if (entry.symbol == LegendEntry::Symbol::Swatch) {
      // The swatch is square even where lines have doubled the width of its place. It is tagged as
      // a legend marker but takes the fill of the sample.
      m_builder.AddBox(marker, Box::Around(center, {m_symbol.height, m_symbol.height})).fill =
          m_builder.FillOf(entry.sample);
      return;
    }
    if (HasLine(entry)) {
      const Point half{m_symbol.width / 2, 0};
      Stroke& stroke = m_builder.AddLine(Tag(OBJ_LEGEND_LINE, entry), {center - half, center + half}).stroke;
      // Keeps a thick series line from spilling into the neighbouring rows.
      stroke.width = std::min(stroke.width, m_symbol.height);
    }
    if (entry.symbol != LegendEntry::Symbol::Line) {
      m_builder.AddMarker(marker, center, std::min(m_builder.MarkerSize(marker), m_symbol.height),
                          entry.markerShape.value_or(m_builder.GetGraph().Get(ATTR_MARKER_SHAPE, marker)));
    }
  }

  static bool HasLine(const LegendEntry& entry) {
    return entry.symbol == LegendEntry::Symbol::Line || entry.symbol == LegendEntry::Symbol::LineAndMarker;
  }
  static Element Tag(int object, const LegendEntry& entry) { return {object, entry.sample.series, entry.sample.group}; }

  SceneBuilder& m_builder;
  std::span<const LegendEntry> m_entries;
  short m_layout;
  double m_gap;
  bool m_byRows;
  std::vector<Label> m_labels;
  Size m_symbol;
  Size m_cell;
  Size m_pitch;
  int m_columns = 1;
  int m_rows = 1;
};

/// Takes a box of `size` from the middle of one side of `area`.
Box TakeFromSide(Box& area, short placement, Size size, double margin) {
  // Moved along one axis only, the box stays centred on the other.
  const Box centered = Box::Around(area.Center(), size);
  Box box;
  switch (placement) {
    case LEGEND_LEFT:
      box = centered.Moved({area.left - centered.left, 0});
      area.left = box.right + margin;
      break;
    case LEGEND_BELOW:
      box = centered.Moved({0, area.bottom - centered.bottom});
      area.bottom = box.top - margin / 2;
      break;
    case LEGEND_ABOVE:
      box = centered.Moved({0, area.top - centered.top});
      area.top = box.bottom + margin / 2;
      break;
    // Any other placement also means the right. In an area from 0 to 400, a legend 100 wide with a
    // margin of 8 takes 300 to 400 and leaves the chart 0 to 292.
    default: box = centered.Moved({area.right - centered.right, 0}); area.right = box.left - margin;
  }
  return box;
}

}  // namespace

std::vector<LegendEntry> DefaultLegendEntries(const SceneBuilder& builder) {
  const Graph& graph = builder.GetGraph();
  std::vector<LegendEntry> entries;
  if (graph.IsColoredByGroup()) {
    for (int group = 0; group < graph.GroupCount(); ++group) {
      // No series is named, as the entry speaks for the group in all of them.
      entries.push_back({graph.GroupLabel(group), {OBJ_SERIES_RISER, Element::kNone, group}});
    }
    return entries;
  }
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    // Suppressed series are skipped without renumbering, so each entry keeps the index that its
    // look is found by.
    if (!graph.IsSuppressed(series)) entries.push_back({graph.SeriesLabel(series), {OBJ_SERIES_RISER, series}});
  }
  return entries;
}

Box AddLegend(SceneBuilder& builder, const Box& area, std::span<const LegendEntry> entries) {
  // Without entries or room no box is added, and the chart gets the whole area.
  if (entries.empty() || area.IsEmpty()) return area;
  const Graph& graph = builder.GetGraph();
  const short placement = graph.Get(ATTR_LEGEND_PLACEMENT);
  // Above or below the chart the legend spreads across the full width; at its sides it runs down
  // the full height.
  const bool byRows = placement == LEGEND_BELOW || placement == LEGEND_ABOVE;
  const short frame = graph.Get(ATTR_LEGEND_FRAME).style;
  // A visible fill needs the wider padding too, even without a frame.
  const bool hasBox = frame != FRAME_NONE || builder.FillOf(OBJ_LEGEND_BOX).visible;
  const double padding = builder.FrameWidth(OBJ_LEGEND_BOX, frame) + builder.Points(hasBox ? kGapPoints : 1);

  const Size room{area.Width() * (byRows ? 1 : kLargestShare) - 2 * padding,
                  area.Height() * (byRows ? kLargestShare : 1) - 2 * padding};
  LegendGrid grid(builder, entries, room, byRows);
  Box rest = area;
  const Size size{grid.Extent().width + 2 * padding, grid.Extent().height + 2 * padding};
  const Box box = TakeFromSide(rest, placement, size, builder.Points(kMarginPoints));

  builder.SetLegend(box);
  builder.AddFramedBox(OBJ_LEGEND_BOX, box, frame);
  // Starting on whole pixels makes the whole row pitch effective.
  grid.Add({std::round(box.left + padding), std::round(box.top + padding)});
  return rest;
}

}  // namespace torvane
