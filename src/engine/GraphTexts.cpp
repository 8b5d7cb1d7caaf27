// CGraph: titles, labels and the text of single elements.
#include <algorithm>

#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"
#include "engine/TextLines.h"

namespace {

// One row of kTitles: the engine's getter and setter for a title kind, with what SetTitle and
// PlaceTitle need to move or place it. A new title kind needs only a new row, as the methods below
// look their calls up here.
struct TitleAccess {
  TitleKind kind;
  short (*get)(TvGraph*, wchar_t*);
  short (*set)(TvGraph*, const wchar_t*);
  PlacementFlags placement;  ///< 0 for a title that is never placed on its own
  short axisTitle;           ///< the object to move when the text changes
};

// In the order in which the titles are copied. Not constexpr: the addresses are those of another DLL.
const TitleAccess kTitles[] = {
    {TitleKind::Footnote, GetGraphFootNote, SetGraphFootNote, TV_PLACE_FOOTNOTE, OBJ_NONE},
    {TitleKind::Groups, GetGraphGroupsTitle, SetGraphGroupsTitle, TV_PLACE_X_TITLE, OBJ_GROUP_TITLE},
    {TitleKind::Series, GetGraphSeriesTitle, SetGraphSeriesTitle, 0, OBJ_NONE},
    {TitleKind::Subtitle, GetGraphSubTitle, SetGraphSubTitle, TV_PLACE_SUBTITLE, OBJ_NONE},
    {TitleKind::Title, GetGraphTitle, SetGraphTitle, TV_PLACE_TITLE, OBJ_NONE},
    {TitleKind::Y1, GetGraphY1AxisTitle, SetGraphY1AxisTitle, TV_PLACE_Y1_TITLE, OBJ_Y1_TITLE},
    {TitleKind::Y2, GetGraphY2AxisTitle, SetGraphY2AxisTitle, TV_PLACE_Y2_TITLE, OBJ_Y2_TITLE},
};

// Null for a kind that has no row. The callers turn that into 0 or FALSE instead of calling
// through the table.
const TitleAccess* FindTitle(TitleKind kind) {
  const auto* title = std::ranges::find(kTitles, kind, &TitleAccess::kind);
  return title == std::end(kTitles) ? nullptr : title;
}

// Several objects share one title text: OBJ_X_TITLE and OBJ_SERIES_AXIS_TITLE both give Groups, so
// an edit of either changes the same string. An empty result tells GetObjectText and SetObjectText
// to go on and try data points and labels.
std::optional<TitleKind> TitleOf(short object) {
  if (object == OBJ_TITLE) return TitleKind::Title;
  if (object == OBJ_SUBTITLE) return TitleKind::Subtitle;
  if (object == OBJ_FOOTNOTE) return TitleKind::Footnote;
  if (IsOneOf(object, OBJ_3D_SERIES_TITLE, OBJ_3D_SERIES_TITLE_BACK)) return TitleKind::Series;
  if (IsOneOf(object, OBJ_GROUP_TITLE, OBJ_SERIES_AXIS_TITLE, OBJ_X_TITLE, OBJ_3D_GROUP_TITLE,
              OBJ_3D_GROUP_TITLE_BACK)) {
    return TitleKind::Groups;
  }
  if (IsOneOf(object, OBJ_Y1_TITLE, OBJ_3D_LEFT_TITLE, OBJ_3D_LEFT_TITLE_BACK, OBJ_3D_RIGHT_TITLE,
              OBJ_3D_RIGHT_TITLE_BACK)) {
    return TitleKind::Y1;
  }
  if (object == OBJ_Y2_TITLE) return TitleKind::Y2;
  return std::nullopt;
}

bool ShowsSeriesLabel(short object) {
  return IsOneOf(object, OBJ_LEGEND_TEXT, OBJ_SERIES_NAME_LABEL, OBJ_SERIES_LABEL, OBJ_3D_SERIES_LABELS,
                 OBJ_3D_SERIES_LABELS_BACK);
}

bool ShowsGroupLabel(short object) {
  return IsOneOf(object, OBJ_GROUP_LABELS, OBJ_SERIES_AXIS_LABELS, OBJ_PIE_LABEL, OBJ_3D_GROUP_LABELS,
                 OBJ_3D_GROUP_LABELS_BACK);
}

bool ShowsDataPoint(short object) { return IsOneOf(object, OBJ_DATA_LABEL, OBJ_STACK_LABEL); }

/// The place in the data of what a chart shows at `index`. Negative ids name no place and stay as they are.
short InDataOrder(int index, int count, bool reversed) { return reversed && index >= 0 ? count - 1 - index : index; }

}  // namespace

// The buffer starts zeroed, so a kind without a row gives an empty string.
CString CGraph::GetTitle(TitleKind kind) const {
  wchar_t text[TV_TEXT_CAPACITY] = {};
  GetTitle(kind, text);
  return text;
}

// The engine writes into the caller's buffer and is told no size; the overload above passes one of
// TV_TEXT_CAPACITY characters. For a kind without a row the answer is 0 and the buffer stays as it
// was.
short CGraph::GetTitle(TitleKind kind, wchar_t* text) const {
  const TitleAccess* title = FindTitle(kind);
  return title ? title->get(m_graph, text) : 0;
}

// Changes the text alone. SetTitle first lets the engine move an axis title to suit the new text.
short CGraph::SetTitleText(TitleKind kind, const wchar_t* text) {
  const TitleAccess* title = FindTitle(kind);
  return title ? Changed(title->set(m_graph, text)) : 0;
}

// The order matters: FixupAxisTitleLocation receives the new text while the graph still holds the
// old one, and the drawing scope closes before the text is set.
short CGraph::SetTitle(TitleKind kind, const wchar_t* text, CDC* dc, CDrawEnv* env) {
  DirtyOffscreenFlag();
  const TitleAccess* title = FindTitle(kind);
  // Only a row with an axis title uses `env` and `dc`. A footnote, whose axisTitle is OBJ_NONE,
  // goes straight to SetTitleText.
  if (title && title->axisTitle != OBJ_NONE) {
    const DrawScope drawing(*env, dc, DeviceKind::Window);
    FixupAxisTitleLocation(env->GetDrawEnvPtr(), m_graph, title->axisTitle, text);
  }
  return SetTitleText(kind, text);
}

BOOL CGraph::PlaceTitle(TitleKind kind, CDC* dc, CDrawEnv* env, CSelList* selection) {
  const TitleAccess* title = FindTitle(kind);
  if (title && title->placement) {
    PlaceDefaultElements(dc, env, selection, TV_PLACE_ONE_TITLE | title->placement, PLACEMENT_LEGEND_RIGHT, FALSE);
  }
  // Tells whether the kind is known, not whether something was placed: Series has a placement of
  // 0, so nothing moves and the answer is still TRUE.
  return title != nullptr;
}

// Copies texts only. It uses SetTitleText, so no axis title is moved, and the status of the single
// calls is dropped.
void CGraph::CopyTitles(const CGraph* source) {
  for (const TitleAccess& title : kTitles) SetTitleText(title.kind, source->GetTitle(title.kind));
}

// As with titles, the zeroed buffer makes the result empty for a kind that is neither Series nor
// Group.
CString CGraph::GetSeriesGroupLabel(LabelKind kind, short index) const {
  wchar_t text[TV_TEXT_CAPACITY] = {};
  GetSeriesGroupLabel(kind, index, text);
  return text;
}

short CGraph::GetSeriesGroupLabel(LabelKind kind, short index, wchar_t* text) const {
  if (kind == LabelKind::Series) return GetGraphSeriesLabel(m_graph, index, text);
  if (kind == LabelKind::Group) return GetGraphGroupsLabel(m_graph, index, text);
  return 0;
}

// `index` counts in the order of the data. For an element as shown in the chart, LabelOfElement
// has to undo swapping and reversal first.
short CGraph::SetSeriesGroupLabel(LabelKind kind, short index, const wchar_t* text) {
  if (kind == LabelKind::Series) return Changed(SetGraphSeriesLabel(m_graph, index, text));
  if (kind == LabelKind::Group) return Changed(SetGraphGroupsLabel(m_graph, index, text));
  return 0;
}

short CGraph::GetMDGroupsLabel(short level, short index, wchar_t* text) const {
  return GetGraphMDGroupsLabel(m_graph, level, index, text);
}

// The text is cut to TV_TEXT_CAPACITY - 1 characters, which leaves one for the terminating null.
short CGraph::SetMDGroupsLabel(short level, short index, const CString& text) {
  return Changed(SetGraphMDGroupsLabel(m_graph, level, index, text.Left(TV_TEXT_CAPACITY - 1)));
}

void CGraph::GetAllSeriesLabels(CString* text) const { GetAllLabels(LabelKind::Series, text); }

void CGraph::GetAllGroupLabels(CString* text) const { GetAllLabels(LabelKind::Group, text); }

void CGraph::SetAllSeriesLabels(CString* text) { SetAllLabels(LabelKind::Series, text); }

void CGraph::SetAllGroupLabels(CString* text) { SetAllLabels(LabelKind::Group, text); }

void CGraph::GetAllLabels(LabelKind kind, CString* text) const {
  AppendLines(text, GetLabelCount(kind), [&](int index) { return GetSeriesGroupLabel(kind, index); });
}

// TakeLine gets the caller's string by pointer, once for each label, so a caller must not count on
// finding it unchanged. The number of labels decides how many lines are taken, not the number of
// lines.
void CGraph::SetAllLabels(LabelKind kind, CString* text) {
  const int count = GetLabelCount(kind);
  for (int index = 0; index < count; ++index) SetSeriesGroupLabel(kind, index, TakeLine(text));
}

// Tries titles, then data points, then labels. An object that is none of these leaves `text` as it
// was, and so does a data label or stack label whose ids name no single point.
void CGraph::GetObjectText(short object, short series, short group, CString* text) const {
  if (const auto title = TitleOf(object)) {
    *text = GetTitle(*title);
  } else if (ShowsDataPoint(object)) {
    GetPointText(object, series, group, text);
  } else if (const auto label = LabelOfElement(object, series, group)) {
    // An element that stands for the whole set, such as a complete legend text, yields all labels
    // at once instead of a single one.
    if (label->index == TV_ALL) {
      // GetAllLabels hands the string on to AppendLines instead of assigning it, so old content
      // has to go first.
      text->Empty();
      GetAllLabels(label->kind, text);
    } else {
      *text = GetSeriesGroupLabel(label->kind, label->index);
    }
  }
}

// Mirrors the branches of GetObjectText, so that a text is written back to where it was read.
// There is no DC here, hence SetTitleText and not SetTitle: an axis title keeps its location.
void CGraph::SetObjectText(short object, short series, short group, CString* text) {
  if (const auto title = TitleOf(object)) {
    SetTitleText(*title, *text);
  } else if (ShowsDataPoint(object)) {
    SetPointText(object, series, group, text);
  } else if (const auto label = LabelOfElement(object, series, group)) {
    if (label->index == TV_ALL) {
      SetAllLabels(label->kind, text);
    } else {
      SetSeriesGroupLabel(label->kind, label->index, *text);
    }
  }
  // Raised for every call, also when no branch applied or the entry for a data point was no
  // number.
  DirtyOffscreenFlag();
}

// Finds the label behind an element as shown. In a chart with swapped, reversed series and 4 data
// groups, series 1 shows a group label, and its index is 4 - 1 - 1 = 2.
std::optional<CGraph::LabelRef> CGraph::LabelOfElement(short object, short series, short group) const {
  if (ShowsSeriesLabel(object)) {
    // Swapping counts for a single series only; with TV_ALL the kind stays Series. The count below
    // is that of the chosen kind, so the reversal runs over as many entries as the chart shows.
    const LabelKind kind = series != TV_ALL && IsSwapped() ? LabelKind::Group : LabelKind::Series;
    return LabelRef{kind, InDataOrder(series, GetLabelCount(kind), Read(ATTR_REVERSE_SERIES))};
  }
  if (ShowsGroupLabel(object)) {
    // The same with the roles exchanged: a single group of a swapped chart shows a series label.
    const LabelKind kind = group != TV_ALL && IsSwapped() ? LabelKind::Series : LabelKind::Group;
    return LabelRef{kind, InDataOrder(group, GetLabelCount(kind), Read(ATTR_REVERSE_GROUPS))};
  }
  return std::nullopt;
}

/// Undoes the reversal of series and groups, but not their swapping. Nothing for an element that is no single point.
std::optional<ChartObject> CGraph::PointInDataOrder(ChartObject point) const {
  if (point.series < 0 || point.group < 0) return std::nullopt;
  int seriesCount = GetLabelCount(LabelKind::Series);
  int groupCount = GetLabelCount(LabelKind::Group);
  // The ids count what the chart shows, so the counts must be exchanged as well. With 3 data
  // series and 5 data groups, a swapped chart shows 5 series, and reversed series 0 becomes 5 - 1
  // - 0 = 4.
  if (IsSwapped()) std::swap(seriesCount, groupCount);
  return ChartObject{point.object, InDataOrder(point.series, seriesCount, Read(ATTR_REVERSE_SERIES)),
                     InDataOrder(point.group, groupCount, Read(ATTR_REVERSE_GROUPS))};
}

void CGraph::GetPointText(short object, short series, short group, CString* text) const {
  auto point = PointInDataOrder({object, series, group});
  if (!point) return;
  // A point with a label text of its own is read from there, with ids that are still swapped. Only
  // the way through the data below exchanges them.
  if (HasPointLabels()) {
    GetDataLabelText(object, point->series, point->group, text);
    return;
  }
  // The data are addressed by their own series and group, so the swapping that PointInDataOrder
  // leaves in place is undone here.
  if (IsSwapped()) std::swap(point->series, point->group);
  double value = 0;
  GetGraphRowColData(point->series, point->group, &value);
  FormatDataValue(value, text);
}

void CGraph::SetPointText(short object, short series, short group, const CString* text) {
  auto point = PointInDataOrder({object, series, group});
  if (!point) return;
  if (HasPointLabels()) {
    SetDataLabelText(object, point->series, point->group, text);
    return;
  }
  if (IsSwapped()) std::swap(point->series, point->group);
  // An entry that ParseDataValue does not accept leaves the data unchanged, and the caller is not
  // told.
  if (const auto value = ParseDataValue(*text)) SetGraphRowColData(point->series, point->group, &*value);
}

// A data label can be edited only while it shows absolute values and the chart is no waterfall, a
// stack label only while no percentages are shown. Beyond these two, titles, series labels and
// group labels are editable.
BOOL CGraph::IsObjectTextEditable(short object) const {
  if (object == OBJ_DATA_LABEL) {
    return (GetDataLabelContent() & LABEL_ABSOLUTE) &&
           !IsOneOf(GetGraphType(), TV_GRAPH_VERTICAL_WATERFALL, TV_GRAPH_HORIZONTAL_WATERFALL);
  }
  if (object == OBJ_STACK_LABEL) return !(GetDataLabelContent() & LABEL_PERCENT);
  return TitleOf(object) || ShowsSeriesLabel(object) || ShowsGroupLabel(object);
}

short CGraph::GetAnnotationText(short object, CString* text) const {
  wchar_t buffer[TV_ANNOTATION_CAPACITY] = {};
  // The global scope is named because the member of the same name hides the engine's function. The
  // buffer is copied to `text` whatever the status.
  const short result = ::GetAnnotationText(m_graph, object, buffer);
  *text = buffer;
  return result;
}

short CGraph::SetAnnotationText(CDrawEnv* env, short object, const wchar_t* text) {
  return Changed(::SetAnnotationText(m_graph, env->GetDrawEnvPtr(), object, text));
}
