// CGraph: what data labels show, and their texts.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Graph.h"
#include "engine/IsOneOf.h"
#include "engine/TextLines.h"
#include "library/LocaleInfo.h"

namespace {

// Decides what data labels show and converts label texts to and from sheet cells. Pie and funnel
// charts keep a content value for each slice; other charts have one content for the chart and a
// separate shown flag. In labelled scatter and bubble charts a point takes several neighbouring
// cells, the last of which holds its label, and GetPointLabelCell is the base for finding them.
// Coordinate labels are built with FormatDataValue and read back with ParseDataValue, so both must
// agree on the separators.
constexpr int kLabelledScatterCells = 3;  // X, Y, label
constexpr int kLabelledBubbleCells = 4;   // X, Y, size, label
// The decimal mark that std::from_chars expects, whatever the viewer's locale is.
constexpr wchar_t kPoint[] = L".";

/// The separator that the chart shows: a currency keeps its own pair, every other number shows the viewer's, so that
/// a format made in another locale never mixes two locales' separators.
CString DecimalSeparatorOf(const NumberFormat& format) {
  const auto& own = format.currencyDecimalSeparator;
  // The length is bounded by the array, so a separator that fills it without a terminator is still
  // read correctly.
  if (format.kind == NUMFMT_CURRENCY && own[0]) return CString(own, static_cast<int>(wcsnlen(own, std::size(own))));
  const CString viewers = GetLocaleText(LOCALE_SDECIMAL);
  return viewers.IsEmpty() ? CString(kPoint) : viewers;
}

// The count is held between 0 and 30: a stored -2 gives 0 and 45 gives 30. A currency uses its own
// count.
int DecimalsOf(const NumberFormat& format) {
  constexpr int kMostDecimals = 30;
  return std::clamp(format.kind == NUMFMT_CURRENCY ? format.currencyDecimals : format.decimals, 0, kMostDecimals);
}

CString ListSeparator() {
  const CString separator = GetLocaleText(LOCALE_SLIST);
  return separator.IsEmpty() ? CString(L",") : separator;
}

}  // namespace

bool CGraph::HasSliceLabels() const { return IsPieChart() || IsFunnelChart(); }

bool CGraph::HasPointLabels() const { return IsScatterWithLabels() || IsBubbleWithLabels(); }

// Outside pie and funnel charts there is one content for the chart, so the series and selection
// are ignored.
short CGraph::GetDataLabelContent(short series, const CSelList* selection) const {
  if (!HasSliceLabels()) return Read(ATTR_DATA_LABEL_CONTENT);
  if (series != kAnySeries) {
    const SeriesValue key{series, 0};
    return (selection ? Read(selection, ATTR_SLICE_LABEL_CONTENT, key) : Read(ATTR_SLICE_LABEL_CONTENT, key)).value;
  }
  // Without a series the largest value of the slices is returned, so the result is above zero as
  // soon as one slice has content. It is a maximum and not a union of bits: contents 1 and 2 give
  // 2, not 3.
  short largest = 0;
  const short count = GetSGCount().series;
  for (short slice = 0; slice < count; ++slice) {
    largest = std::max(largest, Read(ATTR_SLICE_LABEL_CONTENT, {slice, 0}).value);
  }
  return largest;
}

void CGraph::SetDataLabelContent(const CSelList* selection, short content, short series) {
  if (!HasSliceLabels()) {
    // The extra bit records that the content was set explicitly; SetDataLabelShown looks for it
    // before it applies a default.
    SetAttrSI(ATTR_DATA_LABEL_CONTENT, content | LABEL_CONTENT_CHOSEN);
  } else if (selection) {
    SetAttrSL(selection, ATTR_SLICE_LABEL_CONTENT, {series, content});
  } else {
    // Without a selection the series argument is not used and the content goes to every slice.
    SetAttrSI(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, content});
  }
}

BOOL CGraph::IsDataLabelShown(const CSelList* selection) const {
  constexpr SeriesValue kSelectedSeries{SERIES_SELECTED, 0};
  constexpr SeriesValue kFirstSeries{0, 0};
  // Slices have no separate shown flag here: a content of zero means hidden. Without a selection
  // the first series answers for the whole chart.
  if (HasSliceLabels()) return Read(ATTR_SLICE_LABEL_CONTENT, selection ? kSelectedSeries : kFirstSeries).value != 0;
  return selection ? Read(selection, ATTR_DATA_LABELS_SHOWN, kSelectedSeries).value
                   : Read(ATTR_DATA_LABELS_SHOWN, kFirstSeries).value;
}

void CGraph::SetDataLabelShown(const CSelList* selection, BOOL shown) {
  // Reduces any nonzero BOOL to 1 before it is stored in a short.
  const short on = shown != FALSE;
  if (HasSliceLabels()) {
    SetDataLabelContent(selection, on ? LABEL_VALUE : 0);
    return;
  }

  const short content = Read(ATTR_DATA_LABEL_CONTENT);
  // The chosen bit alone is not enough; the content must also name a value or a text, or the label
  // would have nothing to show.
  const bool hasChosenContent = (content & LABEL_CONTENT_CHOSEN) && (content & (LABEL_VALUE | LABEL_TEXT));
  // With a selection, a content that was already chosen is kept. Without one, turning labels on
  // writes the default content again, and turning them off leaves the content alone.
  if (selection ? !hasChosenContent : on) {
    // This branch is for charts without slices, so the content is stored for the whole chart even
    // when there is a selection.
    SetDataLabelContent(selection, HasPointLabels() ? short{LABEL_TEXT} : short{LABEL_VALUE | LABEL_ABSOLUTE});
  }
  if (on) SetAttr({OBJ_DATA_LABEL, 0, 0}, ATTR_TEXT_MODE, PAINT_COLOR);

  if (selection) {
    SetAttrSL(selection, ATTR_DATA_LABELS_SHOWN, {SERIES_SELECTED, on});
  } else {
    SetAttrSI(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, on});
  }
}

void CGraph::GetShowValuesPercents(BOOL* values, BOOL* percents) const {
  const short shown = Read(ATTR_LEGEND_VALUES);
  *values = IsOneOf(shown, LEGEND_VALUES, LEGEND_VALUES_AND_PERCENTS);
  *percents = IsOneOf(shown, LEGEND_PERCENTS, LEGEND_VALUES_AND_PERCENTS);
}

// Two switches share one attribute with four values, so both must be given on each call; neither
// can be changed alone.
void CGraph::SetShowValuesPercents(BOOL values, BOOL percents) {
  if (values) {
    SetAttrSI(ATTR_LEGEND_VALUES, percents ? LEGEND_VALUES_AND_PERCENTS : LEGEND_VALUES);
  } else {
    SetAttrSI(ATTR_LEGEND_VALUES, percents ? LEGEND_PERCENTS : LEGEND_NAMES_ONLY);
  }
}

void CGraph::FormatDataValue(double value, CString* text) const {
  const NumberFormat format = Read(ATTR_DATA_FORMAT);
  // A whole number is shown without decimals whatever the format says, so 5.0 gives 5.
  const int decimals = value == std::trunc(value) ? 0 : DecimalsOf(format);
  // The sign is left out here and put back at the end, so that the trimming below sees the zero
  // first.
  CString digits = CString::Formatted(L"%.*f", decimals, std::abs(value));
  // With two decimals and a comma as separator, -0.25 becomes 0.25, then .25, then ,25 and finally
  // -,25. Whole numbers skip the trimming, which keeps 0 from becoming an empty text.
  if (decimals > 0) digits.TrimLeft(L"0").Replace(kPoint, DecimalSeparatorOf(format));
  *text = value < 0 ? L"-" + digits : digits;
}

/// The inverse of FormatDataValue. Nothing for a text that does not begin with a number.
std::optional<double> CGraph::ParseDataValue(const CString& text) const {
  const NumberFormat format = Read(ATTR_DATA_FORMAT);
  wchar_t buffer[TV_TEXT_CAPACITY] = {};
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed, from a copy.
  // The text is cut to the buffer size.
  lstrcpynW(buffer, CString(text).TrimLeft().TrimLeft(L"+"), TV_TEXT_CAPACITY);
  ReplaceString(buffer, TV_TEXT_CAPACITY, DecimalSeparatorOf(format), kPoint);

  // Stops at the terminator or the first character outside ASCII, so narrowing to char loses
  // nothing.
  const std::string ascii(buffer, std::ranges::find_if(buffer, [](wchar_t c) { return c == 0 || !iswascii(c); }));
  double value = 0;
  // Parsing ends at the first character that does not fit, so a trailing bracket does no harm.
  // SetPointCoordinatesText relies on this for its last number.
  const bool read = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value).ec == std::errc{};
  // from_chars also accepts words such as inf and nan; the finite test turns those away.
  return read && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int CGraph::GetCellsPerPoint() const {
  if (IsBubbleWithLabels()) return kLabelledBubbleCells;
  return IsScatterWithLabels() ? kLabelledScatterCells : 1;
}

// Gives sheet positions, with the series as row once swapping is undone. In a labelled scatter
// chart, group 1 has its label at 3 * 2 - 1 = 5 columns after the first data column. With one cell
// per point it is the point's own cell.
void CGraph::GetPointLabelCell(short series, short group, int* row, int* column) const {
  if (IsSwapped()) std::swap(series, group);
  *row = TV_FIRST_DATA_ROW + series;
  *column = TV_FIRST_DATA_COLUMN + GetCellsPerPoint() * (group + 1) - 1;
}

/// Group by group, and within a group row by row. None for a chart without point labels.
std::vector<TvCell> CGraph::GetPointLabelCells() const {
  std::vector<TvCell> cells;
  if (!HasPointLabels()) return cells;
  const int cellsPerPoint = GetCellsPerPoint();
  const int endRow = TV_FIRST_DATA_ROW + GetLabelCount(LabelKind::Series);
  const int endColumn = TV_FIRST_DATA_COLUMN + GetLabelCount(LabelKind::Group) * cellsPerPoint;
  // Starts at the label of the first group and moves one whole point at a time. With 3 cells per
  // point and 2 groups it visits offsets 2 and 5 and stops before 6.
  for (int column = TV_FIRST_DATA_COLUMN + cellsPerPoint - 1; column < endColumn; column += cellsPerPoint) {
    for (int row = TV_FIRST_DATA_ROW; row < endRow; ++row) {
      cells.push_back({static_cast<short>(row), static_cast<short>(column)});
    }
  }
  return cells;
}

/// The cells of X and Y, and of a bubble's size when its label shows that.
std::vector<TvCell> CGraph::GetCoordinateCells(short series, short group) const {
  int row = 0, labelColumn = 0;
  GetPointLabelCell(series, group, &row, &labelColumn);
  const bool hidesSize = IsBubbleWithLabels() && !(GetDataLabelContent() & LABEL_BUBBLE_SIZE);
  // The end is exclusive, so the label column is always left out, and the size column before it
  // too when the size is hidden.
  const int endColumn = hidesSize ? labelColumn - 1 : labelColumn;

  std::vector<TvCell> cells;
  // Begins at the first cell of the point. A bubble gives offsets 0 to 2, or 0 and 1 without its
  // size. With one cell per point the start equals the end and the list is empty.
  for (int column = labelColumn + 1 - GetCellsPerPoint(); column < endColumn; ++column) {
    cells.push_back({static_cast<short>(row), static_cast<short>(column)});
  }
  return cells;
}

// Text wins when both bits are set. With neither, the output keeps what the caller put in it.
void CGraph::GetDataLabelText(short /*object*/, short series, short group, CString* text) const {
  const short content = GetDataLabelContent();
  if (content & LABEL_TEXT) {
    int row = 0, column = 0;
    GetPointLabelCell(series, group, &row, &column);
    GetVDMString(row, column, text);
  } else if (content & LABEL_VALUE) {
    GetPointCoordinatesText(series, group, text);
  }
}

// Chooses between cell text and coordinates by the same test as the getter, so an edited label
// goes back to where it was read from.
void CGraph::SetDataLabelText(short /*object*/, short series, short group, const CString* text) {
  const short content = GetDataLabelContent();
  if (content & LABEL_TEXT) {
    int row = 0, column = 0;
    GetPointLabelCell(series, group, &row, &column);
    SetVDMString(row, column, text);
  } else if (content & LABEL_VALUE) {
    SetPointCoordinatesText(series, group, text);
  }
  DirtyOffscreenFlag();
}

void CGraph::GetPointCoordinatesText(short series, short group, CString* text) const {
  CString numbers;
  for (const TvCell& cell : GetCoordinateCells(series, group)) {
    // The zero is what the label shows for a cell from which no number is read.
    double value = 0;
    GetVDMReal(cell.row, cell.column, &value);
    CString number;
    FormatDataValue(value, &number);
    // The viewer's list separator goes between numbers only. With a comma as decimal mark and a
    // semicolon as list separator, 1.5 and 2 give (1,5;2).
    numbers += numbers.IsEmpty() ? number : ListSeparator() + number;
  }
  *text = L"(" + numbers + L")";
}

void CGraph::SetPointCoordinatesText(short series, short group, const CString* text) {
  const CString separator = ListSeparator();
  // Text without an opening bracket or a separator is not a coordinate list, and no cell is
  // touched.
  if (!text->View().starts_with(L'(') || text->Find(separator) < 0) return;

  CString rest = text->Mid(1);
  for (const TvCell& cell : GetCoordinateCells(series, group)) {
    const int end = rest.Find(separator);
    const bool isLast = end < 0;
    // The last piece must close the bracket. Numbers before it have already been stored by then.
    if (isLast && !rest.View().ends_with(L')')) return;
    // A piece that is not a number leaves its cell unchanged, and the loop goes on to the next
    // one.
    if (const auto value = ParseDataValue(isLast ? rest : rest.Left(end))) SetVDMReal(cell.row, cell.column, &*value);
    if (isLast) return;
    // Removes the piece and its separator, which may be longer than one character. From (1,5;2)
    // the first pass stores 1.5 and leaves 2) for the second. Numbers beyond the last cell are
    // ignored.
    rest.Delete(0, end + separator.GetLength());
  }
}

void CGraph::GetAllPointLabels(CString* text) const {
  const std::vector<TvCell> cells = GetPointLabelCells();
  // Lines follow the order of GetPointLabelCells, which SetAllPointLabels also uses; the two must
  // stay in step or labels would move to other points.
  AppendLines(text, static_cast<int>(cells.size()), [&](int index) {
    CString label;
    GetVDMString(cells[index].row, cells[index].column, &label);
    return label;
  });
}

void CGraph::SetAllPointLabels(CString* text) {
  for (const TvCell& cell : GetPointLabelCells()) {
    // TakeLine works on the caller's own string, not on a copy, so the text should not be expected
    // to be intact afterwards.
    const CString label = TakeLine(text);
    SetVDMString(cell.row, cell.column, &label);
  }
  DirtyOffscreenFlag();
}
