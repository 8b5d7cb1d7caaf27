// CSelList: what kind of element is selected.
#include <torvane/attributes.h>

#include <algorithm>
#include <initializer_list>

#include "engine/BorrowedGraph.h"
#include "engine/Sellist.h"

namespace {

/// One object id, or a run of them.
struct ObjectRange {
  // Left implicit so that a table can list a bare id: OBJ_TITLE becomes a run whose first and last
  // are the same.
  constexpr ObjectRange(int object) : first(object), last(object) {}
  constexpr ObjectRange(int firstObject, int lastObject) : first(firstObject), last(lastObject) {}

  // Both ends belong to the run.
  int first;
  int last;
};

using ObjectSet = std::initializer_list<ObjectRange>;

// An empty set contains nothing. The test is a plain scan, so neither the ids nor the runs in a
// set have to be sorted.
bool Contains(ObjectSet set, short object) {
  return std::ranges::any_of(set, [&](ObjectRange range) { return object >= range.first && object <= range.last; });
}

// A table row: the answer and the ids that lead to it. ObjectSet is an initializer_list, which
// refers to its elements without owning them. That works here because the tables are
// namespace-scope constants whose elements last as long as the program; a row built inside a
// function must not outlive it.
template <typename Value>
struct ObjectClass {
  Value value;
  ObjectSet objects;
};

// Rows are tried from the top and the first that contains the object wins, so if a new run
// overlaps another row, their order decides the answer. Value is deduced from both the table and
// the fallback, which therefore must have exactly the same type.
template <typename Value, size_t N>
Value Classify(const ObjectClass<Value> (&classes)[N], short object, Value otherwise) {
  const auto found = std::ranges::find_if(classes, [&](const auto& row) { return Contains(row.objects, object); });
  return found == std::end(classes) ? otherwise : found->value;
}

using Item = FormattingItemCode;

// Ids in no row come out as Item::Other through GetFormattingItem. The grouping follows how an
// element is formatted rather than where it stands: OBJ_LEGEND_MARKER is a SeriesMarker, while the
// line and text beside it are a LegendEntry.
constexpr ObjectClass<Item> kFormattingItems[] = {
    {Item::Background, {OBJ_BACKGROUND}},
    {Item::Title, {OBJ_TITLE}},
    {Item::Subtitle, {OBJ_SUBTITLE}},
    {Item::Footnote, {OBJ_FOOTNOTE}},
    {Item::Legend, {OBJ_LEGEND_BOX}},
    {Item::LegendEntry, {OBJ_LEGEND_LINE, OBJ_LEGEND_TEXT}},
    {Item::AxisLine,
     {OBJ_GROUP_AXIS_LINE, OBJ_SERIES_AXIS_LINE, OBJ_X_AXIS_LINE, OBJ_Y1_AXIS_LINE, OBJ_Y2_AXIS_LINE,
      OBJ_POLAR_AXIS_LINE, OBJ_POLAR_RIM, OBJ_POLAR_SPOKE}},
    {Item::AxisTitle,
     {OBJ_GROUP_TITLE, OBJ_SERIES_AXIS_TITLE, OBJ_X_TITLE, OBJ_Y1_TITLE, OBJ_Y2_TITLE, OBJ_3D_GROUP_TITLE_BACK,
      OBJ_3D_GROUP_TITLE, OBJ_3D_LEFT_TITLE_BACK, OBJ_3D_LEFT_TITLE, OBJ_3D_SERIES_TITLE_BACK, OBJ_3D_SERIES_TITLE,
      OBJ_3D_RIGHT_TITLE_BACK, OBJ_3D_RIGHT_TITLE}},
    {Item::AxisLabels,
     {OBJ_GROUP_LABELS, OBJ_SERIES_AXIS_LABELS, OBJ_X_LABELS, OBJ_Y1_LABELS, OBJ_Y2_LABELS, OBJ_3D_GROUP_LABELS_BACK,
      OBJ_3D_GROUP_LABELS, OBJ_3D_LEFT_LABELS_BACK, OBJ_3D_LEFT_LABELS, OBJ_3D_SERIES_LABELS_BACK, OBJ_3D_SERIES_LABELS,
      OBJ_3D_RIGHT_LABELS_BACK, OBJ_3D_RIGHT_LABELS}},
    {Item::SeriesRiser,
     {OBJ_SERIES_AREA, OBJ_SERIES_RISER, OBJ_RISER_SIDE, OBJ_FUNNEL_SEGMENT, OBJ_GAUGE_NEEDLE, OBJ_GAUGE_HUB,
      ObjectRange(OBJ_3D_RISER, OBJ_3D_RISER_LAST_FACE)}},
    {Item::SeriesMarker, {OBJ_LEGEND_MARKER, OBJ_SERIES_MARKER}},
    {Item::Gridlines,
     {OBJ_GROUP_MAJOR_GRID, OBJ_GROUP_MINOR_GRID, OBJ_GROUP_SEPARATOR, OBJ_SERIES_MAJOR_GRID, OBJ_SERIES_MINOR_GRID,
      OBJ_X_MAJOR_GRID, OBJ_X_MINOR_GRID, OBJ_Y1_MAJOR_GRID, OBJ_Y1_MINOR_GRID, OBJ_Y2_MAJOR_GRID, OBJ_Y2_MINOR_GRID,
      OBJ_POLAR_GRID, OBJ_GAUGE_MAJOR_TICKS, OBJ_GAUGE_MINOR_TICKS, OBJ_QUADRANT_X_LINE, OBJ_QUADRANT_Y_LINE,
      ObjectRange(OBJ_3D_FLOOR_GRID, OBJ_3D_RIGHT_WALL_GRID), ObjectRange(OBJ_3D_RISER_GRID_X, OBJ_3D_RISER_GRID_Z)}},
    {Item::ChartFrame,
     {OBJ_FRAME, ObjectRange(OBJ_3D_FLOOR, OBJ_3D_FLOOR_RIGHT_EDGE),
      ObjectRange(OBJ_3D_LEFT_WALL, OBJ_3D_LEFT_WALL_SIDE_EDGE),
      ObjectRange(OBJ_3D_RIGHT_WALL, OBJ_3D_RIGHT_WALL_SIDE_EDGE)}},
    {Item::FeelerLines, {OBJ_FEELER_LINE}},
    {Item::ZeroLine, {OBJ_X_ZERO_LINE, OBJ_Y1_ZERO_LINE, OBJ_Y2_ZERO_LINE}},
    {Item::TrendLine,
     {OBJ_TREND_MEAN, ObjectRange(OBJ_TREND_EXPONENTIAL, OBJ_TREND_POLYNOMIAL), OBJ_TREND_MOVING_AVERAGE,
      OBJ_TREND_CURVE, OBJ_TREND_DEVIATION}},
    {Item::UserLine, {ObjectRange(OBJ_Y1_CUSTOM_LINE, OBJ_Z_CUSTOM_LINE)}},
    {Item::TotalLabel, {OBJ_TOTAL_LABEL}},
    {Item::PieLabel, {OBJ_PIE_LABEL}},
    {Item::DataLabels, {OBJ_DATA_LABEL, OBJ_SERIES_NAME_LABEL, OBJ_POINT_LABEL, OBJ_STACK_LABEL, OBJ_3D_DATA_LABEL}},
    {Item::ConnectorLine,
     {OBJ_SERIES_LINE, ObjectRange(OBJ_STOCK_RANGE_LINE, OBJ_RISER_CONNECTOR), OBJ_PIE_CONNECTOR, OBJ_FUNNEL_CONNECTOR,
      ObjectRange(OBJ_3D_FLOOR_DROP_LINE, OBJ_3D_SCATTER_LINE)}},
    {Item::PieSlice, {ObjectRange(OBJ_PIE_SLICE, OBJ_PIE_SLICE_SIDE)}},
};

// OBJ_X_TITLE is not here: it stands below whichever axis runs across.
constexpr ObjectClass<AxisKind> kAxes[] = {
    {AxisKind::Y1,
     {ObjectRange(OBJ_Y1_AXIS_LINE, OBJ_Y1_ZERO_LINE), OBJ_3D_LEFT_LABELS_BACK, OBJ_3D_LEFT_LABELS,
      OBJ_3D_RIGHT_LABELS_BACK, OBJ_3D_RIGHT_LABELS}},
    {AxisKind::Y2, {ObjectRange(OBJ_Y2_AXIS_LINE, OBJ_Y2_ZERO_LINE)}},
    {AxisKind::X, {ObjectRange(OBJ_X_AXIS_LINE, OBJ_X_MINOR_GRID), OBJ_X_ZERO_LINE}},
    {AxisKind::Group, {ObjectRange(OBJ_GROUP_AXIS_LINE, OBJ_GROUP_TITLE), OBJ_SERIES_AXIS_LABELS, OBJ_3D_GROUP_LABELS}},
    {AxisKind::Series,
     {OBJ_SERIES_AXIS_LINE, ObjectRange(OBJ_SERIES_MAJOR_GRID, OBJ_SERIES_AXIS_TITLE), OBJ_3D_SERIES_LABELS}},
};

// Declared short because Classify deduces one type from table and fallback, and a literal 0 would
// be an int and not compile. It also marks "not found", so no row may use 0 as its attribute.
constexpr short kNoFormat = 0;
// OBJ_STACK_LABEL has no row because GetNumberFormatAttr answers for it before looking here. X
// labels and group labels share ATTR_X_FORMAT, but group labels reach the table only when their
// axis shows numbers or dates.
constexpr ObjectClass<short> kNumberFormats[] = {
    {ATTR_DATA_FORMAT, {OBJ_DATA_LABEL, OBJ_POINT_LABEL, OBJ_3D_DATA_LABEL}},
    {ATTR_X_FORMAT, {OBJ_X_LABELS, OBJ_GROUP_LABELS}},
    {ATTR_Y1_FORMAT, {OBJ_Y1_LABELS, OBJ_3D_LEFT_LABELS, OBJ_3D_RIGHT_LABELS}},
    {ATTR_Y2_FORMAT, {OBJ_Y2_LABELS}},
    {ATTR_PIE_TOTAL_FORMAT, {OBJ_TOTAL_LABEL}},
    {ATTR_GAUGE_VALUE_FORMAT, {OBJ_GAUGE_VALUE}},
};

using Class = ObjectClassCode;

// The row for PieText holds OBJ_DATA_LABEL, which is right for pie charts only; GetObjectClassCode
// deals with the other charts before it uses this table.
constexpr ObjectClass<Class> kObjectClasses[] = {
    {Class::None, {OBJ_NONE}},
    {Class::Title,
     {OBJ_FOOTNOTE, OBJ_SUBTITLE, OBJ_TITLE, OBJ_X_TITLE, OBJ_Y1_TITLE,
      ObjectRange(OBJ_FREE_TEXT_FIRST, OBJ_FREE_TEXT_LAST), OBJ_FREE_TEXT_BLOCK, OBJ_ANNOTATION_TEXT}},
    {Class::SeriesText, {OBJ_LEGEND_TEXT, ObjectRange(OBJ_SERIES_LABEL, OBJ_POINT_LABEL_LAST)}},
    {Class::PieText, {OBJ_PIE_LABEL, OBJ_DATA_LABEL}},
    {Class::GroupLabels, {OBJ_GROUP_LABELS, ObjectRange(OBJ_NESTED_GROUP_LABELS_FIRST, OBJ_NESTED_GROUP_LABELS_LAST)}},
    {Class::SeriesLabels, {OBJ_SERIES_AXIS_LABELS}},
    {Class::XLabels, {OBJ_X_LABELS}},
    {Class::Y1Labels, {OBJ_Y1_LABELS}},
    {Class::Y2Labels, {OBJ_Y2_LABELS}},
    {Class::ExtraAxis1Labels, {OBJ_EXTRA_AXIS1_LABELS}},
    {Class::ExtraAxis2Labels, {OBJ_EXTRA_AXIS2_LABELS}},
    {Class::ExtraAxis3Labels, {OBJ_EXTRA_AXIS3_LABELS}},
    {Class::ExtraAxis4Labels, {OBJ_EXTRA_AXIS4_LABELS}},
    {Class::DataLabel3D, {OBJ_3D_DATA_LABEL}},
};

// A pair in inner braces is one inclusive run, not two ids: it calls the two-argument constructor
// of ObjectRange. Any id numbered between the two constants counts as text as well, which matters
// when ids are added or renumbered.
constexpr ObjectSet kTextObjects = {
    OBJ_LEGEND_TEXT,
    OBJ_DATA_LABEL,
    OBJ_TREND_TEXT,
    OBJ_GROUP_LABELS,
    OBJ_GROUP_TITLE,
    OBJ_SERIES_AXIS_LABELS,
    OBJ_SERIES_AXIS_TITLE,
    OBJ_X_LABELS,
    OBJ_X_TITLE,
    OBJ_Y1_LABELS,
    OBJ_Y1_TITLE,
    OBJ_Y2_LABELS,
    OBJ_Y2_TITLE,
    {OBJ_TABLE_HEADING_FIRST, OBJ_TABLE_HEADING_LAST},
    {OBJ_TABLE_CELL_FIRST, OBJ_TABLE_CELL_LAST},
    OBJ_TABLE_TITLE,
    {OBJ_SERIES_NAME_LABEL, OBJ_TOTAL_LABEL},
    {OBJ_EXTRA_AXIS1_LABELS, OBJ_EXTRA_AXIS4_LABELS},
    {OBJ_NESTED_GROUP_LABELS_FIRST, OBJ_NESTED_GROUP_LABELS_LAST},
    {OBJ_SERIES_LABEL, OBJ_POINT_LABEL_LAST},
    {OBJ_STACK_LABEL, OBJ_SLOT_TEXT_LAST},
    OBJ_GAUGE_TEXT,
};

// Axis titles are left out. OBJ_X_TITLE, for example, is found in kTextObjects, although
// GetObjectClassCode reports it as Class::Title.
constexpr ObjectSet kTitleObjects = {OBJ_FOOTNOTE, OBJ_SUBTITLE, OBJ_TITLE, OBJ_ANNOTATION_TEXT,
                                     OBJ_ANNOTATION_CALLOUT};

// OBJ_3D_DATA_LABEL is the one entry that belongs to no axis. The static IsAxisTextObject accepts
// it, and the version for the current selection takes it out again.
constexpr ObjectSet kAxisTextObjects = {
    OBJ_3D_GROUP_LABELS_BACK,  OBJ_3D_GROUP_LABELS,  OBJ_3D_GROUP_TITLE_BACK,  OBJ_3D_GROUP_TITLE,
    OBJ_3D_LEFT_LABELS_BACK,   OBJ_3D_LEFT_LABELS,   OBJ_3D_LEFT_TITLE_BACK,   OBJ_3D_LEFT_TITLE,
    OBJ_3D_SERIES_LABELS_BACK, OBJ_3D_SERIES_LABELS, OBJ_3D_SERIES_TITLE_BACK, OBJ_3D_SERIES_TITLE,
    OBJ_3D_RIGHT_LABELS_BACK,  OBJ_3D_RIGHT_LABELS,  OBJ_3D_RIGHT_TITLE_BACK,  OBJ_3D_RIGHT_TITLE,
    OBJ_3D_DATA_LABEL,
};

// Pie labels and total labels are missing on purpose of the lookup: IsLabelObject adds them,
// whereas HasDataLabelItem uses this narrower set as it is.
constexpr ObjectSet kDataLabelObjects = {OBJ_DATA_LABEL, ObjectRange(OBJ_POINT_LABEL, OBJ_POINT_LABEL_LAST),
                                         OBJ_STACK_LABEL, OBJ_3D_DATA_LABEL};

// Decides whether the horizontal title names an X axis or a group axis. The graph code tests come
// first and win even for a time chart; in the remaining charts a numeric group axis counts only if
// the chart is not a time chart.
bool HasNumbersAcross(TvGraph* handle) {
  BorrowedGraph graph(handle);
  return graph->IsGraphCode21() || graph->IsGraphCode32Or42() || (!graph->IsTimeChart() && graph->IsGroupAxisNumeric());
}

/// Tests all elements, or only the first.
template <typename Predicate>
bool AnyOf(std::vector<ElementIds> elements, bool firstOnly, Predicate matches) {
  // The vector is a copy, so cutting it leaves the caller's list alone. The check for empty is
  // needed because resize(1) would grow an empty vector by a default element, and the predicate
  // would then judge an element that nobody selected.
  if (firstOnly && !elements.empty()) elements.resize(1);
  return std::ranges::any_of(elements, matches);
}

}  // namespace

// Keeps two answers apart: Item::None means that nothing is selected, Item::Other that something
// is selected which the table doesn't list.
FormattingItemCode CSelList::GetFormattingItem() const {
  return IsNotEmpty() ? Classify(kFormattingItems, FirstElement().object, Item::Other) : Item::None;
}

AxisKind CSelList::GetSelectedAxis() const {
  const short object = FirstElement().object;
  // The title's axis depends on the chart and not on the id alone, so it is settled before the
  // table lookup.
  if (object == OBJ_X_TITLE) return HasNumbersAcross(m_graph) ? AxisKind::X : AxisKind::Group;
  return Classify(kAxes, object, AxisKind::None);
}

// When the result is FALSE, *attribute keeps the value the caller gave it.
BOOL CSelList::GetNumberFormatAttr(CGraph* graph, short* attribute) const {
  const short object = FirstElement().object;
  if (object == OBJ_STACK_LABEL) return TRUE;
  // Group labels that are plain names have no number format. Without this test the table would
  // give them ATTR_X_FORMAT.
  if (object == OBJ_GROUP_LABELS && !graph->IsNumericAxis(AxisKind::Group) && !graph->IsDateAxis(AxisKind::Group)) {
    return FALSE;
  }
  const short format = Classify(kNumberFormats, object, kNoFormat);
  if (format == kNoFormat) return FALSE;
  *attribute = format;
  return TRUE;
}

ObjectClassCode CSelList::GetObjectClassCode(CGraph* graph) const {
  const short object = FirstElement().object;
  // Outside pie charts a data label is Class::None, the same answer as for OBJ_NONE, and not
  // Class::Other. The test must precede the lookup, which would return PieText.
  if (object == OBJ_DATA_LABEL && !graph->IsPieChart()) return Class::None;
  return Classify(kObjectClasses, object, Class::Other);
}

BOOL CSelList::IsTextObject(short object) { return Contains(kTextObjects, object); }

BOOL CSelList::IsTitleObject(short object) { return Contains(kTitleObjects, object); }

BOOL CSelList::IsAxisTextObject(short object) { return Contains(kAxisTextObjects, object); }

BOOL CSelList::IsLabelObject(short object) {
  return Contains(kDataLabelObjects, object) || object == OBJ_PIE_LABEL || object == OBJ_TOTAL_LABEL;
}

// A union of three sets that don't contain each other: OBJ_TITLE comes from the title set,
// OBJ_X_TITLE from the text set and OBJ_3D_LEFT_TITLE from the axis text set.
bool CSelList::IsFormattableObject(short object) {
  return IsTitleObject(object) || IsTextObject(object) || IsAxisTextObject(object);
}

BOOL CSelList::IsSeriesRelatedObject(short object) { return Select_IsSeriesRelatedObject(object) != 0; }

BOOL CSelList::IsTextObject() const { return IsTextObject(FirstElement().object); }

BOOL CSelList::IsTitleObject() const { return IsTitleObject(FirstElement().object); }

// Narrower than the static function of the same name: a selected OBJ_3D_DATA_LABEL gives FALSE
// here but TRUE there.
BOOL CSelList::IsAxisTextObject() const {
  const short object = FirstElement().object;
  return object != OBJ_3D_DATA_LABEL && IsAxisTextObject(object);
}

BOOL CSelList::IsLabelObject() const { return IsLabelObject(FirstElement().object); }

// A nonzero flag searches the whole selection and zero looks at the first element only, the
// reverse of the flag of HasSeriesItem.
BOOL CSelList::HasFormattableItem(BOOL any) const {
  return AnyOf(Elements(), !any, [](ElementIds element) { return IsFormattableObject(element.object); });
}

BOOL CSelList::HasSeriesDataItem(BOOL any) const {
  return AnyOf(Elements(), !any, [](ElementIds element) { return IsLabelObject(element.object); });
}

// Searches the whole selection, and unlike HasSeriesDataItem ignores pie labels and total labels.
BOOL CSelList::HasDataLabelItem() const {
  return std::ranges::any_of(Elements(),
                             [](ElementIds element) { return Contains(kDataLabelObjects, element.object); });
}

// A negative series number means that the element belongs to no single series. Series 0 is a real
// one and counts.
BOOL CSelList::HasSeriesItem(BOOL firstOnly) const {
  return AnyOf(Elements(), firstOnly, [](ElementIds element) { return element.series >= 0; });
}

BOOL CSelList::IsMarkerSelected(short object, short series, short group) const {
  // The leading :: reaches the library function; without it the lookup would stop at this member
  // of the same name.
  return ::IsMarkerSelected(m_list, object, series, group) != 0;
}
