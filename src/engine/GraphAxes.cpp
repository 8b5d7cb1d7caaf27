// CGraph: the settings of one axis.
#include <torvane/format.h>

#include "engine/AxisTables.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"

namespace {

/// What several getters answer for an axis that lacks their setting.
constexpr short kNoSetting = -1;

// Reads an attribute that an axis may lack. The type_identity_t keeps the fallback out of template
// deduction, so T comes from the attribute alone and a short such as kNoSetting converts to it.
template <class T>
T ReadIfAny(const CGraph& graph, std::optional<Attr<T>> attribute, std::type_identity_t<T> otherwise = {}) {
  // The fallback serves twice: it is the answer when there is no attribute, and it is also handed
  // to Read when there is one.
  return attribute ? graph.Read(*attribute, otherwise) : otherwise;
}

// Counterpart of ReadIfAny: for an axis without the attribute the write is dropped silently, so
// callers get no sign that nothing was stored.
template <class T, class Value>
void WriteIfAny(CGraph& graph, std::optional<Attr<T>> attribute, const Value& value) {
  if (attribute) graph.SetAttrSI(*attribute, value);
}

// Narrows a raw integer to the enum. A value outside the three listed modes becomes
// OUT_OF_SCALE_HIDDEN, so an unknown number is never cast.
OutOfScaleMode ToOutOfScaleMode(int mode) {
  const bool known = IsOneOf(mode, OUT_OF_SCALE_CLIPPED, OUT_OF_SCALE_MARKED, OUT_OF_SCALE_OVERFLOWING);
  return known ? static_cast<OutOfScaleMode>(mode) : OUT_OF_SCALE_HIDDEN;
}

// Both limits are inclusive: 1 and 300000 pass, 0 and 300001 do not. NaN fails both comparisons
// and so counts as implausible.
bool IsPlausibleDate(double serial) {
  constexpr double kFirstDay = 1;
  constexpr double kLastDay = 300000;
  return serial >= kFirstDay && serial <= kLastDay;
}

// Overwrites the range, units and counts but leaves info.on as the caller set it.
void SetToDefaultYear(TimeAxisInfo& info) {
  constexpr int kYear = 2000;
  info.autoMinimum = info.autoMaximum = info.autoBaseUnit = info.autoMajor = info.autoMinor = TRUE;
  info.baseUnit = UNIT_DAY;
  info.majorCount = 3;
  info.majorUnit = UNIT_MONTH;
  info.minorCount = 12;
  info.minorUnit = UNIT_YEAR;
  info.minimum = Make1900Date(1, 1, kYear);
  info.maximum = Make1900Date(31, 12, kYear);
}

}  // namespace

// Redirects Group to X in place when the group axis holds numbers, and returns TRUE only if it
// changed the axis. Time and Gantt charts are excluded, so their Group axis stays Group.
BOOL CGraph::ResolveNumericGroupAxis(AxisKind* axis) const {
  if (*axis != AxisKind::Group || IsTimeChart() || IsGanttChart() || !IsGroupAxisNumeric()) return FALSE;
  *axis = AxisKind::X;
  return TRUE;
}

// By-value form of the redirect, used to pick the table entry. Resolving twice is harmless,
// because X passes through unchanged.
AxisKind CGraph::Resolved(AxisKind axis) const {
  ResolveNumericGroupAxis(&axis);
  return axis;
}

// Three-way answer: kNoSetting (-1) means the axis has no such attribute, so don't test the result
// as a plain boolean, since -1 is also true.
int CGraph::IsAxisDescending(AxisKind axis) const {
  return ReadIfAny(*this, kAxisDescending[Resolved(axis)], kNoSetting);
}

void CGraph::SetAxisDescending(AxisKind axis, BOOL descending) {
  WriteIfAny(*this, kAxisDescending[Resolved(axis)], descending);
}

// The stored flag has the opposite sense, hence the negation here and in the setter. The TRUE
// fallback makes an axis without the attribute answer FALSE.
BOOL CGraph::IsZeroAlwaysIncluded(AxisKind axis) const {
  return !ReadIfAny(*this, kAxisZeroOptional[Resolved(axis)], TRUE);
}

void CGraph::SetZeroAlwaysIncluded(AxisKind axis, BOOL include) {
  WriteIfAny(*this, kAxisZeroOptional[Resolved(axis)], !include);
}

short CGraph::GetAxisNumberFormat(AxisKind axis) const {
  return ReadIfAny(*this, kAxisFormatId[Resolved(axis)], kNoSetting);
}

ScaleInfo CGraph::GetScaleInfo(AxisKind axis) const { return ReadIfAny(*this, kAxisScale[Resolved(axis)]); }

// Passes the caller's current value as the fallback, so *scale must be initialised, and it stays
// as it was for an axis without a scale.
void CGraph::GetScaleInfo(AxisKind axis, ScaleInfo* scale) const {
  *scale = ReadIfAny(*this, kAxisScale[Resolved(axis)], *scale);
}

void CGraph::SetScaleInfo(AxisKind axis, const ScaleInfo& scale) {
  WriteIfAny(*this, kAxisScale[Resolved(axis)], scale);
}

BOOL CGraph::IsLogScale(AxisKind axis) const { return GetScaleInfo(axis).logarithmic; }

// Reads the whole structure, changes one field and writes it back, so the other scale settings
// survive. For an axis without a scale the final write does nothing.
void CGraph::SetLogScale(AxisKind axis, short logarithmic) {
  ScaleInfo scale = GetScaleInfo(axis);
  scale.logarithmic = logarithmic;
  SetScaleInfo(axis, scale);
}

ScaleRange CGraph::GetScaleRange(AxisKind axis) const { return ReadIfAny(*this, kAxisRange[Resolved(axis)]); }

void CGraph::GetScaleRange(AxisKind axis, ScaleRange* range) const {
  *range = ReadIfAny(*this, kAxisRange[Resolved(axis)], *range);
}

void CGraph::SetScaleRange(AxisKind axis, const ScaleRange& range) {
  WriteIfAny(*this, kAxisRange[Resolved(axis)], range);
}

MajorIntervalInfo CGraph::GetMajorInterval(AxisKind axis) const {
  return ReadIfAny(*this, kAxisInterval[Resolved(axis)]);
}

void CGraph::GetMajorInterval(AxisKind axis, MajorIntervalInfo* interval) const {
  *interval = ReadIfAny(*this, kAxisInterval[Resolved(axis)], *interval);
}

void CGraph::SetMajorInterval(AxisKind axis, const MajorIntervalInfo& interval) {
  WriteIfAny(*this, kAxisInterval[Resolved(axis)], interval);
}

short CGraph::GetHideMinMaxLabels(AxisKind axis) const {
  return ReadIfAny(*this, kAxisHiddenLabels[Resolved(axis)], kNoSetting);
}

void CGraph::SetHideMinMaxLabels(AxisKind axis, short bits) {
  WriteIfAny(*this, kAxisHiddenLabels[Resolved(axis)], bits);
}

int CGraph::IsZeroLineShown(AxisKind axis) const { return ReadIfAny(*this, kAxisZeroLine[Resolved(axis)], kNoSetting); }

void CGraph::SetZeroLineShown(AxisKind axis, BOOL shown) { WriteIfAny(*this, kAxisZeroLine[Resolved(axis)], shown); }

short CGraph::GetAxisScaleMinMax(AxisKind axis, double* minimum, double* maximum, short* steps) const {
  return ::GetAxisScaleMinMax(m_graph, kEngineAxisIndex.OrDataAxis(Resolved(axis)), minimum, maximum, steps);
}

short CGraph::GetAxisScaleSteps(AxisKind axis, double* step, short* minorSteps) const {
  return ::GetAxisScaleSteps(m_graph, kEngineAxisIndex.OrDataAxis(Resolved(axis)), step, minorSteps);
}

// The engine call fills all three axes at once, and the wanted pair is then picked by axis. When
// the table yields no entry for the resolved axis, *low and *high are not touched, so callers
// should initialise them.
void CGraph::GetScaleBoundaries(AxisKind axis, double* low, double* high) const {
  struct Bounds {
    double low = 0;
    double high = 0;
  } y1, y2, x;
  ::GetScaleBoundaries(m_graph, &y1.low, &y1.high, &y2.low, &y2.high, &x.low, &x.high);
  if (const auto bounds = PerAxis<Bounds>{.y1 = y1, .y2 = y2, .x = x}[Resolved(axis)]) {
    *low = bounds->low;
    *high = bounds->high;
  }
}

std::optional<ChartObject> CGraph::FindCustomLine(AxisKind axis) const {
  const std::optional<short> object = kAxisCustomLine[Resolved(axis)];
  if (!object) return std::nullopt;
  return ChartObject{*object};
}

// Links the line to its axis before a setter changes it. Both custom line setters go through here,
// while the getters use FindCustomLine and write nothing.
std::optional<ChartObject> CGraph::PrepareCustomLine(AxisKind axis) {
  const auto line = FindCustomLine(axis);
  if (line) SetAttr(*line, ATTR_CUSTOM_LINE_AXIS, kEngineAxisIndex.OrDataAxis(Resolved(axis)));
  return line;
}

// Returns 0 when the axis has no custom line, which can't be told apart from a line placed at 0.
double CGraph::GetCustomLineValue(AxisKind axis) const {
  const auto line = FindCustomLine(axis);
  return line ? Read(*line, ATTR_CUSTOM_LINE_VALUE) : 0;
}

void CGraph::SetCustomLineValue(AxisKind axis, double value) {
  if (const auto line = PrepareCustomLine(axis)) SetAttr(*line, ATTR_CUSTOM_LINE_VALUE, value);
}

BOOL CGraph::IsCustomLineDrawn(AxisKind axis) const {
  const auto line = FindCustomLine(axis);
  return line && Read(*line, ATTR_CUSTOM_LINE_SHOWN);
}

void CGraph::SetCustomLineDrawn(AxisKind axis, BOOL drawn) {
  if (const auto line = PrepareCustomLine(axis)) SetAttr(*line, ATTR_CUSTOM_LINE_SHOWN, drawn);
}

// Resolves the axis before branching, because the 3D helper uses the axis exactly as given.
short CGraph::GetAxisDisplayFlags(AxisKind axis) const {
  axis = Resolved(axis);
  return Is3D() ? GetAxisDisplayFlags3D(axis) : Read(kAxisDisplay.OrDataAxis(axis));
}

void CGraph::SetAxisDisplayFlags(AxisKind axis, short flags) {
  axis = Resolved(axis);
  if (Is3D()) {
    SetAxisDisplayFlags3D(axis, flags);
  } else {
    SetAttrSI(kAxisDisplay.OrDataAxis(axis), flags);
  }
}

// Builds the flags from separate 3D settings. Only the label and major grid bits can come back;
// other display flags are not represented here.
short CGraph::GetAxisDisplayFlags3D(AxisKind axis) const {
  const bool shown =
      axis == AxisKind::Y1 ? GetAxisSide(axis) != AxisSide::Neither : ReadIfAny(*this, kAxisShown3D[axis]);
  // Only the first side is read, which is enough for grids set through SetAxisDisplayFlags3D, as
  // it writes the same state to both sides.
  const AxisGrid3D grid = kAxisGrid3D.OrDataAxis(axis);
  const bool gridOn = Read(grid.firstSide, {grid.plane, GRID_3D_OFF}).on == GRID_3D_ON;
  return (shown ? AXIS_SHOW_LABELS : 0) | (gridOn ? AXIS_SHOW_MAJOR_GRID : 0);
}

// An axis without a 3D grid entry is left entirely alone, its label setting included.
void CGraph::SetAxisDisplayFlags3D(AxisKind axis, short flags) {
  const std::optional<AxisGrid3D> grid = kAxisGrid3D[axis];
  if (!grid) return;

  const bool shown = flags & AXIS_SHOW_LABELS;
  // Y1 visibility is held as left and right sides. Turning labels on selects Both, even if only
  // one side was shown before.
  if (axis == AxisKind::Y1) {
    SetAxisSide(axis, shown ? AxisSide::Both : AxisSide::Neither);
  } else {
    WriteIfAny(*this, kAxisShown3D[axis], shown);
  }

  const Grid3D lines{grid->plane, (flags & AXIS_SHOW_MAJOR_GRID) ? GRID_3D_ON : GRID_3D_OFF};
  SetAttrSI(grid->firstSide, lines);
  SetAttrSI(grid->secondSide, lines);
}

// The ordinal scale accessors index by the axis as passed, without the numeric redirect, so Group
// stays Group here.
OrdinalScaleInfo CGraph::GetOrdinalScale(AxisKind axis) const { return ReadIfAny(*this, kAxisOrdinalScale[axis]); }

void CGraph::GetOrdinalScale(AxisKind axis, OrdinalScaleInfo* scale) const {
  *scale = ReadIfAny(*this, kAxisOrdinalScale[axis], *scale);
}

void CGraph::SetOrdinalScale(AxisKind axis, const OrdinalScaleInfo& scale) {
  WriteIfAny(*this, kAxisOrdinalScale[axis], scale);
}

OutOfScaleMode CGraph::GetOutOfScaleMode(AxisKind axis) const {
  return ToOutOfScaleMode(Read(kAxisOutOfScale.OrDataAxis(axis)));
}

// Unknown modes are stored as OUT_OF_SCALE_HIDDEN, the same mapping the getter applies.
void CGraph::SetOutOfScaleMode(AxisKind axis, int mode) {
  SetAttrSI(kAxisOutOfScale.OrDataAxis(axis), ToOutOfScaleMode(mode));
}

void CGraph::SetOutOfScaleModeAll(int mode) {
  for (const AxisKind axis : {AxisKind::Y1, AxisKind::Y2, AxisKind::X}) SetOutOfScaleMode(axis, mode);
}

// In 3D the side is composed from two chart-wide flags and the axis argument is ignored. In 2D an
// axis without the attribute yields kNoSetting cast to AxisSide, which callers must expect besides
// the named sides.
AxisSide CGraph::GetAxisSide(AxisKind axis) const {
  if (!Is3D()) return static_cast<AxisSide>(ReadIfAny(*this, kAxisSide[axis], kNoSetting));
  const bool right = Read(ATTR_3D_RIGHT_AXIS_SHOWN);
  if (Read(ATTR_3D_LEFT_AXIS_SHOWN)) return right ? AxisSide::Both : AxisSide::Left;
  return right ? AxisSide::Right : AxisSide::Neither;
}

// In 3D both flags are written every time, so choosing Left also switches the right axis off.
void CGraph::SetAxisSide(AxisKind axis, AxisSide side) {
  if (Is3D()) {
    SetAttrSI(ATTR_3D_LEFT_AXIS_SHOWN, IsOneOf(side, AxisSide::Left, AxisSide::Both));
    SetAttrSI(ATTR_3D_RIGHT_AXIS_SHOWN, IsOneOf(side, AxisSide::Right, AxisSide::Both));
  } else {
    WriteIfAny(*this, kAxisSide[axis], side);
  }
}

BOOL CGraph::IsLabelStaggered(AxisKind axis) const { return ReadIfAny(*this, kAxisStagger[axis]) > STAGGER_OFF; }

void CGraph::SetLabelStaggered(AxisKind axis, BOOL staggered) {
  WriteIfAny(*this, kAxisStagger[axis], staggered ? STAGGER_ON : STAGGER_OFF);
}

short CGraph::GetLabelSkip(AxisKind axis) const {
  return ReadIfAny(*this, Is3D() ? kAxisLabelSkip3D[axis] : kAxisLabelSkip[axis]);
}

// 2D and 3D skips come from separate tables, chosen by the chart's current state.
void CGraph::SetLabelSkip(AxisKind axis, short skip) {
  if (Is3D()) {
    SetAttrSI(kAxisLabelSkip3D.OrDataAxis(axis), skip);
    return;
  }
  SetAttrSI(kAxisLabelSkip.OrDataAxis(axis), skip);
  // A skip above 1 also switches the label layout to manual. A skip of 1 or less leaves the layout
  // as it is, so it does not undo an earlier switch.
  if (skip > 1) WriteIfAny(*this, kAxisLabelLayout[axis], LABEL_LAYOUT_MANUAL);
}

short CGraph::GetAxisLabelObjectId(AxisKind axis) { return kAxisLabelsObject[axis].value_or(OBJ_NONE); }

TimeAxisInfo CGraph::GetTimeAxisInfo() const { return Read(ATTR_TIME_AXIS); }

void CGraph::GetTimeAxisInfo(TimeAxisInfo* info) const { GetAttrSI(ATTR_TIME_AXIS, info); }

// Takes a copy so the dates can be replaced without touching the caller's data. With the axis on,
// a minimum of 0 fails the check and the whole range becomes 1 January to 31 December 2000. With
// it off, the values are stored unchecked.
void CGraph::SetTimeAxisInfo(TimeAxisInfo info) {
  if (info.on && !(IsPlausibleDate(info.minimum) && IsPlausibleDate(info.maximum))) SetToDefaultYear(info);
  SetAttrSI(ATTR_TIME_AXIS, info);
}

void CGraph::SetShortQuads(const ShortQuad& groupLimits, const ShortQuad& seriesLimits) {
  // The series limits are written only if storing the group limits reports success.
  if (SetAttrSL(nullptr, ATTR_GROUP_LABEL_LIMITS, groupLimits)) {
    SetAttrSL(nullptr, ATTR_SERIES_AXIS_LABEL_LIMITS, seriesLimits);
  }
}
