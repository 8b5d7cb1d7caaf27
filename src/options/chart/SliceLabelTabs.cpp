/*
 * Drives the two pages that choose which labels a slice carries and where they stand. Handlers
 * write straight to the graph, and those that can change what other controls offer then call
 * RefreshFromGraph, which reads content bits and positions back and sets checks and enabled states
 * from them. The graph holds the state; the pages keep no copy of it. The base class serves the
 * checks both pages have, and the derived pages add their position controls through
 * InitOwnControls and RefreshOwnControls. A null Selection() means the whole chart.
 */
#include "options/chart/SliceLabelTabs.h"

#include <torvane/format.h>

#include "engine/IsOneOf.h"
#include "framework/PieType.h"
#include "options/ComboRows.h"
#include "options/ControlRows.h"
#include "resources/options/LabelIds.h"

namespace {

constexpr ToolTip kPieToolTips[] = {
    {IDC_LABELS_AS_PERCENT, IDS_TIP_LABELS_AS_PERCENT},
    {IDC_SHOW_DATA_LABELS, IDS_TIP_SLICE_LABELS},
    {IDC_LEADER_LINES, IDS_TIP_PIE_LEADER_LINES},
    {IDC_SLICE_VALUES, IDS_TIP_PIE_VALUES},
    {IDC_VALUES_INSIDE, IDS_TIP_PIE_VALUES_INSIDE},
    {IDC_VALUES_OUTSIDE, IDS_TIP_PIE_VALUES_OUTSIDE},
    {IDC_SLICE_NAMES, IDS_TIP_PIE_NAMES},
    {IDC_NAMES_INSIDE, IDS_TIP_PIE_NAMES_INSIDE},
    {IDC_NAMES_OUTSIDE, IDS_TIP_PIE_NAMES_OUTSIDE},
    {IDC_LABELS_AT_SIDE, IDS_TIP_LABELS_AT_SIDE},
};

constexpr ToolTip kFunnelToolTips[] = {
    {IDC_LABELS_AS_PERCENT, IDS_TIP_LABELS_AS_PERCENT},  {IDC_SHOW_DATA_LABELS, IDS_TIP_RING_LABELS},
    {IDC_LEADER_LINES, IDS_TIP_FUNNEL_LEADER_LINES},     {IDC_FLAT_FUNNEL, IDS_TIP_SHOW_FUNNEL_NAME},
    {IDC_SLICE_VALUES, IDS_TIP_FUNNEL_VALUES},           {IDC_VALUES_INSIDE, IDS_TIP_FUNNEL_VALUES_INSIDE},
    {IDC_VALUES_OUTSIDE, IDS_TIP_FUNNEL_VALUES_OUTSIDE}, {IDC_SLICE_NAMES, IDS_TIP_FUNNEL_NAMES},
    {IDC_NAMES_INSIDE, IDS_TIP_FUNNEL_NAMES_INSIDE},     {IDC_NAMES_OUTSIDE, IDS_TIP_FUNNEL_NAMES_OUTSIDE},
    {IDC_LABELS_AT_SIDE, IDS_TIP_LABELS_AT_SIDE},
};

/// The controls of one of a slice's two labels: a combo with its caption on the pie page, a pair of radios on the
/// funnel page.
struct SliceLabel {
  DataLabelContent bit;
  Attr<short> position;
  int check;
  int caption;
  int combo;
  int insideRadio;
  int outsideRadio;
};

// One row serves both pages: RefreshFromGraph hands combo and radio ids alike to Enable, whichever
// page is open.
constexpr SliceLabel kSliceLabels[] = {
    {LABEL_VALUE, ATTR_SLICE_VALUE_POSITION, IDC_SLICE_VALUES, IDC_VALUE_LOCATION_LABEL, IDC_SLICE_VALUE_LOCATION,
     IDC_VALUES_INSIDE, IDC_VALUES_OUTSIDE},
    {LABEL_TEXT, ATTR_SLICE_TEXT_POSITION, IDC_SLICE_NAMES, IDC_LABEL_LOCATION_LABEL, IDC_SLICE_TEXT_LOCATION,
     IDC_NAMES_INSIDE, IDC_NAMES_OUTSIDE},
};

// Row n of both location combos stands for entry n, so this order must match the rows of the
// combos. Row 3, for example, is SLICE_LABEL_OUTSIDE.
constexpr short kPiePositions[] = {SLICE_LABEL_CENTER, SLICE_LABEL_INSIDE_EDGE, SLICE_LABEL_OUTSIDE_EDGE,
                                   SLICE_LABEL_OUTSIDE, SLICE_LABEL_AT_SIDE};

// Leaves the other bits as they are: for a bit of 4, a content of 5 becomes 1 when switched off,
// and 1 becomes 5 when switched on.
short WithBit(short content, DataLabelContent bit, bool on) { return on ? content | bit : content & ~bit; }

}  // namespace

const MessageMap& CSliceLabelTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SLICE_VALUES, &CSliceLabelTab::OnShowValues),
                                  on::Clicked(IDC_SLICE_NAMES, &CSliceLabelTab::OnShowNames),
                                  on::Clicked(IDC_LABELS_AS_PERCENT, &CSliceLabelTab::OnPercentage),
                                  on::Clicked(IDC_LEADER_LINES, &CSliceLabelTab::OnLeaderLines),
                              }};
  return map;
}

BOOL CSliceLabelTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // The percentage belongs to the whole chart, as SetPercentFormat writes the format without a
  // selection.
  if (Selection()) Hide(IDC_LABELS_AS_PERCENT);
  if (Graph().IsAdvancedDrawing()) Hide({IDC_LEADER_LINES, IDC_LABELS_AT_SIDE});
  BindCheck(IDC_SHOW_PIE_NAME, ATTR_PIE_NAME_SHOWN);
  InitOwnControls();
  // Has to follow the last Hide, including those in InitOwnControls, or rows hidden later would
  // leave gaps.
  CloseHiddenRows(*this);
  RefreshFromGraph();
  return TRUE;
}

// Changes controls but writes nothing to the graph, so handlers can call it after each write. With
// a selection, the content of its first series stands for all of it.
void CSliceLabelTab::RefreshFromGraph() {
  const short content =
      Selection() ? Graph().GetDataLabelContent(FirstSeries(), Selection()) : Graph().GetDataLabelContent();
  bool anyOutside = false;
  for (const SliceLabel& label : kSliceLabels) {
    const bool shown = content & label.bit;
    Tick(label.check, shown);
    Enable({label.caption, label.combo, label.insideRadio, label.outsideRadio}, shown);
    // A label that is switched off does not count, even if its stored position is outside. With
    // values inside and names outside, hiding the names therefore disables the leader lines.
    anyOutside |= shown && IsOutside(label.position);
  }
  Enable(IDC_LABELS_AS_PERCENT, content & LABEL_VALUE);
  Enable(IDC_LEADER_LINES, anyOutside);
  // Shown unticked while disabled; the stored attribute stays, and its tick returns once a label
  // is outside again.
  Tick(IDC_LEADER_LINES, anyOutside && Graph().Read(ATTR_SLICE_LEADER_LINES, {FirstSeries(), 0}).value);
  RefreshOwnControls(content);
  UpdatePreview(FALSE);
}

// A negative series, which names no single one, becomes 0, so that reads have a series to ask for.
short CSliceLabelTab::FirstSeries() const { return std::max<short>(FirstSelected().series, 0); }

// A label at the side counts as outside too, for the leader lines as well as for the funnel's
// radios.
bool CSliceLabelTab::IsOutside(Attr<short> position) const {
  return IsOneOf(Position(position), SLICE_LABEL_OUTSIDE, SLICE_LABEL_AT_SIDE);
}

bool CSliceLabelTab::HasPercentFormat() const { return Graph().Read(ATTR_SLICE_FORMAT).kind == NUMFMT_PERCENT; }

// Replaces the whole format by a stock one, so details such as the user's decimals are lost.
// Callers that merely want the two to agree should compare with HasPercentFormat first.
void CSliceLabelTab::SetPercentFormat(bool percent) {
  NumberFormat format{};
  GetAdvFormat(percent ? NUMFMT_ID_PERCENT : NUMFMT_ID_GENERAL, &format);
  Graph().SetAttrSI(ATTR_SLICE_FORMAT, format);
}

// The bits other than the given one come from the first series and are written back unchanged. The
// answer saves the caller a second read.
short CSliceLabelTab::WriteContentCheck(int id, DataLabelContent bit) {
  const short content = WithBit(Graph().GetDataLabelContent(FirstSeries()), bit, IsTicked(id));
  Graph().SetDataLabelContent(Selection(), content, FirstSeries());
  return content;
}

// Starts from the content of the chart, not of the first series as WriteContentCheck does. It
// redraws the preview but leaves the checks on the page alone.
void CSliceLabelTab::SetChartContent(DataLabelContent bit, bool on) {
  Graph().SetDataLabelContent(Selection(), WithBit(Graph().GetDataLabelContent(), bit, on));
  UpdatePreview(FALSE);
}

void CSliceLabelTab::SetNamesShown(BOOL shown) { SetChartContent(LABEL_TEXT, shown); }

// The percent bit survives while values are hidden, so showing them again has to bring the format
// back in line: with the bit set and a general format, the percent format is written.
void CSliceLabelTab::OnShowValues() {
  const short content = WriteContentCheck(IDC_SLICE_VALUES, LABEL_VALUE);
  const bool values = content & LABEL_VALUE;
  const bool percent = content & LABEL_PERCENT;
  // A format that agrees already may be the user's own, and stays.
  if (values && percent != HasPercentFormat()) SetPercentFormat(percent);
  EnableTab(OptionsPageKind::Numbers, values);
  EnableTab(OptionsPageKind::SeriesNumbers, values);
  RefreshFromGraph();
}

void CSliceLabelTab::OnShowNames() {
  WriteContentCheck(IDC_SLICE_NAMES, LABEL_TEXT);
  RefreshFromGraph();
}

void CSliceLabelTab::OnPercentage() {
  const bool percent = IsTicked(IDC_LABELS_AS_PERCENT);
  // The format goes first because SetChartContent redraws the preview, which would otherwise still
  // show the old format.
  SetPercentFormat(percent);
  SetChartContent(LABEL_PERCENT, percent);
}

void CSliceLabelTab::OnLeaderLines() {
  // The record names its series itself: the selected ones if there is a selection, or else every
  // series.
  Graph().SetAttrSL(Selection(), ATTR_SLICE_LEADER_LINES,
                    {Selection() ? SERIES_SELECTED : SERIES_EVERY, IsTicked(IDC_LEADER_LINES)});
  UpdatePreview(FALSE);
}

CChartOptPieLabelTab::CChartOptPieLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CSliceLabelTab(host, env, graph, selection) {
  Create(IDD_PIE_LABELS, host);
}

const MessageMap& CChartOptPieLabelTab::GetMessageMap() const {
  static const MessageMap map{CSliceLabelTab::GetMessageMap(),
                              {
                                  on::SelChange(IDC_SLICE_VALUE_LOCATION, &CChartOptPieLabelTab::OnLocation),
                                  on::SelChange(IDC_SLICE_TEXT_LOCATION, &CChartOptPieLabelTab::OnLocation),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptPieLabelTab::ToolTips() const { return kPieToolTips; }

void CChartOptPieLabelTab::InitOwnControls() {
  // Positions are offered for the whole chart alone; with slices selected, both combos go,
  // captions included.
  if (Selection()) {
    Hide({IDC_VALUE_LOCATION_LABEL, IDC_SLICE_VALUE_LOCATION, IDC_LABEL_LOCATION_LABEL, IDC_SLICE_TEXT_LOCATION});
  }
  BindCheck(IDC_SHOW_PIE_TOTAL, ATTR_PIE_TOTAL_SHOWN);
  // The total stands in the hole of the pie, so chart types without one do not offer it.
  Show(IDC_SHOW_PIE_TOTAL, HasHoleForTotal(Graph().GetChartType().minor));
}

void CChartOptPieLabelTab::RefreshOwnControls(short content) {
  for (const SliceLabel& label : kSliceLabels) {
    if (!(content & label.bit)) continue;
    // A stored position that the table lacks shows as row 0, the centre, without being written.
    // The combo of a hidden label is left as it was.
    Combo(label.combo).SetCurSel(std::max(IndexOf(kPiePositions, Position(label.position)), 0));
  }
  // This page takes the tick from the number format, whereas the funnel page takes it from
  // LABEL_PERCENT in the content.
  Tick(IDC_LABELS_AS_PERCENT, HasPercentFormat());
}

// Serves both combos and writes both positions whichever one changed. A combo without a current
// row gives a null position and is skipped, so that its label keeps the stored one.
void CChartOptPieLabelTab::OnLocation() {
  for (const SliceLabel& label : kSliceLabels) {
    if (const short* position = RowAt(kPiePositions, Combo(label.combo).GetCurSel())) {
      Graph().SetAttrSL(Selection(), label.position, *position);
    }
  }
  RefreshFromGraph();
}

CChartOptFunnelLabelTab::CChartOptFunnelLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CSliceLabelTab(host, env, graph, selection) {
  Create(IDD_FUNNEL_LABELS, host);
}

const MessageMap& CChartOptFunnelLabelTab::GetMessageMap() const {
  // Each range runs from the inside radio to the outside one, so the two ids must stay neighbours
  // in that order.
  static const MessageMap map{
      CSliceLabelTab::GetMessageMap(),
      {
          on::ClickedRange(IDC_VALUES_INSIDE, IDC_VALUES_OUTSIDE, &CChartOptFunnelLabelTab::OnValuePosition),
          on::ClickedRange(IDC_NAMES_INSIDE, IDC_NAMES_OUTSIDE, &CChartOptFunnelLabelTab::OnNamePosition),
      }};
  return map;
}

std::span<const ToolTip> CChartOptFunnelLabelTab::ToolTips() const { return kFunnelToolTips; }

void CChartOptFunnelLabelTab::InitOwnControls() {
  if (Selection()) Hide({IDC_VALUES_INSIDE, IDC_VALUES_OUTSIDE});
}

void CChartOptFunnelLabelTab::RefreshOwnControls(short content) {
  for (const SliceLabel& label : kSliceLabels) {
    if (!(content & label.bit)) continue;
    const bool outside = IsOutside(label.position);
    Tick(label.insideRadio, !outside);
    Tick(label.outsideRadio, outside);
    // Ticked here but not cleared, so the choice outlasts a move inside and OnValuePosition finds
    // it at the next click on the outside radio.
    if (Position(label.position) == SLICE_LABEL_AT_SIDE) Tick(IDC_LABELS_AT_SIDE);
  }
  // With the values hidden, the tick keeps its last state.
  if (content & LABEL_VALUE) Tick(IDC_LABELS_AS_PERCENT, content & LABEL_PERCENT);
}

void CChartOptFunnelLabelTab::OnNamePosition(UINT id) {
  Graph().SetAttrSL(Selection(), ATTR_SLICE_TEXT_POSITION,
                    id == IDC_NAMES_OUTSIDE ? SLICE_LABEL_OUTSIDE : SLICE_LABEL_CENTER);
  RefreshFromGraph();
}

// The check for the side is read at the moment of the click: with it ticked, the outside radio
// stores SLICE_LABEL_AT_SIDE, and the inside radio stores the centre either way.
void CChartOptFunnelLabelTab::OnValuePosition(UINT id) {
  const SliceLabelPosition outside = IsTicked(IDC_LABELS_AT_SIDE) ? SLICE_LABEL_AT_SIDE : SLICE_LABEL_OUTSIDE;
  Graph().SetAttrSL(Selection(), ATTR_SLICE_VALUE_POSITION, id == IDC_VALUES_OUTSIDE ? outside : SLICE_LABEL_CENTER);
  RefreshFromGraph();
}
