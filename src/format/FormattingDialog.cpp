/*
 * Builds a tabbed dialog whose tabs follow from the selected chart elements. On opening, AddTabs
 * decides which tabs exist, EnableFillAndLineTabs which of two can be used, and OpenTab shows one;
 * CreatePage makes the page for a tab. The pages work on the dialog's own graph, and HandBack
 * carries the result over to the host's graph. The dialog also answers or forwards the messages
 * that its pages and controls send about colours and the current axis.
 */
#include "format/FormattingDialog.h"

#include <algorithm>

#include "controls/ColorMessages.h"
#include "engine/IsOneOf.h"
#include "format/FormatFillTab.h"
#include "format/FormatFontTab.h"
#include "format/FormatLineTab.h"
#include "format/number/NumberFormatDlgTab.h"
#include "framework/Messages.h"
#include "gridscale/AxisPages.h"
#include "options/OptionsPages.h"
#include "options/chart/ChartOptTitleTab.h"
#include "resources/format/FormattingIds.h"
#include "resources/gridscale/GridScaleIds.h"
#include "resources/options/TitleIds.h"

namespace {

using Item = FormattingItemCode;

constexpr CPoint kPageOrigin{190, 21};

// Several items may share a caption, as the two backgrounds do. An item without a row here is not
// an error: CaptionFor gives it the general caption for a selected item.
constexpr std::pair<Item, UINT> kCaptions[] = {
    {Item::Background, IDS_FORMAT_BACKGROUND},
    {Item::PageBackground, IDS_FORMAT_BACKGROUND},
    {Item::Title, IDS_FORMAT_TITLE},
    {Item::Subtitle, IDS_FORMAT_SUBTITLE},
    {Item::Footnote, IDS_FORMAT_FOOTNOTE},
    {Item::Legend, IDS_FORMAT_LEGEND},
    {Item::LegendEntry, IDS_FORMAT_LEGEND_ENTRY},
    {Item::AxisLine, IDS_FORMAT_AXIS_LINE},
    {Item::AxisTitle, IDS_FORMAT_AXIS_TITLE},
    {Item::AxisLabels, IDS_FORMAT_AXIS_LABELS},
    {Item::SeriesLine, IDS_FORMAT_SERIES_LINE},
    {Item::SeriesRiser, IDS_FORMAT_SERIES_RISER},
    {Item::SeriesMarker, IDS_FORMAT_SERIES_MARKER},
    {Item::Gridlines, IDS_FORMAT_GRIDLINES},
    {Item::ChartFrame, IDS_FORMAT_CHART_FRAME},
    {Item::FeelerLines, IDS_FORMAT_FEELER_LINES},
    {Item::ZeroLine, IDS_FORMAT_ZERO_LINE},
    {Item::TrendLine, IDS_FORMAT_TREND_LINE},
    {Item::UserLine, IDS_FORMAT_USER_LINE},
    {Item::TotalLabel, IDS_FORMAT_TOTAL_LABEL},
    {Item::PieLabel, IDS_FORMAT_PIE_LABEL},
    {Item::DataLabels, IDS_FORMAT_DATA_LABELS},
    {Item::ConnectorLine, IDS_FORMAT_CONNECTOR_LINE},
    {Item::PieSlice, IDS_FORMAT_PIE_SLICE},
};

CString CaptionFor(Item item) {
  const auto row = std::ranges::find(kCaptions, item, &std::pair<Item, UINT>::first);
  return CString::FromResource(row == std::end(kCaptions) ? IDS_FORMAT_SELECTED_ITEM : row->second);
}

/// The edit of the "Text" page that holds the first selected text, or -1.
int TitleEditOf(CSelList& selection) {
  // All three ids are filled in, but the object alone decides the edit, so titles of different
  // series or groups lead to the same one.
  ElementIds text;
  selection.GetFirstFormattable(&text.object, &text.series, &text.group);
  switch (text.object) {
    case OBJ_TITLE: return IDC_TITLE_TEXT;
    case OBJ_SUBTITLE: return IDC_SUBTITLE_TEXT;
    case OBJ_FOOTNOTE: return IDC_FOOTNOTE_TEXT;
    case OBJ_GROUP_TITLE:
    case OBJ_X_TITLE:
    case OBJ_3D_GROUP_TITLE:
    case OBJ_3D_GROUP_TITLE_BACK: return IDC_GROUP_TITLE_TEXT;
    case OBJ_Y1_TITLE:
    case OBJ_3D_LEFT_TITLE:
    case OBJ_3D_LEFT_TITLE_BACK:
    case OBJ_3D_RIGHT_TITLE:
    case OBJ_3D_RIGHT_TITLE_BACK: return IDC_DATA_TITLE_TEXT;
    case OBJ_Y2_TITLE:
    case OBJ_3D_SERIES_TITLE:
    case OBJ_3D_SERIES_TITLE_BACK: return IDC_DATA2_TITLE_TEXT;
    default: return -1;
  }
}

// The pie test comes first, so a chart for which both tests hold gets the pie page.
OptionsPageKind LabelPageOf(const CGraph& graph) {
  if (graph.IsPieChart()) return OptionsPageKind::PieLabels;
  return graph.IsFunnelChart() ? OptionsPageKind::FunnelLabels : OptionsPageKind::Labels;
}

}  // namespace

// A selection without an axis counts as Y1, so the scale and gridline pages and OnGetCurrentAxis
// have an axis to work with. The caption is settled here too, from the host's selection.
CFormattingDialog::CFormattingDialog(CWnd* parent, CWnd* view, CGraph* hostGraph, CSelList* hostSelection,
                                     CDrawEnv* env, const char* caption)
    : CTabbedDialog(IDD_FORMATTING, kPageOrigin, parent, view, hostGraph, hostSelection, env),
      m_axis(Selection()->GetSelectedAxis()),
      m_caption(caption ? CString(caption) : CaptionFor(hostSelection->GetFormattingItem())) {
  if (m_axis == AxisKind::None) m_axis = AxisKind::Y1;
}

const MessageMap& CFormattingDialog::GetMessageMap() const {
  static const MessageMap map{CTabbedDialog::GetMessageMap(),
                              {
                                  on::Message(WM_GET_DOCUMENT_COLORS, &CFormattingDialog::OnGetDocumentColors),
                                  on::Message(WM_COLORCHANGE, &CFormattingDialog::OnColorChange),
                                  on::Message(WM_GET_CURRENT_AXIS, &CFormattingDialog::OnGetCurrentAxis),
                                  on::Message(WM_ENABLE_TAB, &CFormattingDialog::IgnoreEnableTab),
                              }};
  return map;
}

std::span<const ToolTip> CFormattingDialog::ToolTips() const {
  static constexpr ToolTip kTips[] = {{IDC_TABS, IDS_TIP_FORMATTING_TABS}};
  return kTips;
}

BOOL CFormattingDialog::OnInitDialog() {
  CTabbedDialog::OnInitDialog();
  SetCaption(m_caption);
  FitPreviewToGraph();
  // The order matters: tabs must exist before they can be disabled, and their state must be
  // settled before one of them is opened.
  AddTabs();
  EnableFillAndLineTabs();
  OpenTab(GetTabKind());
  return TRUE;
}

// A selected title, for example, gets Font, Fill, Border and, unless the graph has data info,
// Text. A selection with a line but neither text nor fill gets the third tab under the name Line
// instead of Border. The order of the calls follows TabKind.
void CFormattingDialog::AddTabs() {
  const FormattingItemCode item = Selection()->GetFormattingItem();
  const bool hasText = Selection()->GetTextItemCount() > 0;
  const bool hasFill = hasText || HasOwnFill();
  using enum FormattingItemCode;

  if (hasText) AddTab(kFont, IDS_TAB_FONT);
  if (hasFill) AddTab(kFill, IDS_TAB_FILL);
  if (hasText || HasOwnLine()) AddTab(kLine, hasFill ? IDS_TAB_BORDER : IDS_TAB_LINE);
  if (NumberFormatAttribute()) AddTab(kNumber, IDS_TAB_NUMBER);
  if (IsOneOf(item, Gridlines, UserLine)) {
    AddTab(kScales, IDS_TAB_SCALES);
    AddTab(kGridlines, IDS_TAB_LAYOUT);
  }
  if (IsOneOf(item, Legend, LegendEntry)) {
    AddTab(kLegend, IDS_TAB_LAYOUT);
    // A legend has its tab on every chart, but a 3D chart's legend has no page for it to show.
    EnableTab(kLegend, !Graph().Is3D());
  }
  if (Selection()->HasSeriesDataItem(FALSE)) AddTab(kDataLabels, IDS_TAB_LAYOUT);
  if (IsOneOf(item, Title, Subtitle, Footnote, AxisTitle) && !Graph().HasGraphDataInfo()) AddTab(kText, IDS_TAB_TEXT);
}

// Texts are left out here and in HasOwnLine. They get their Fill and Border tabs through hasText,
// and can use them only while framed.
bool CFormattingDialog::HasOwnFill() const {
  return Selection()->GetFillItemCount() > 0 && !Selection()->HasFormattableItem(FALSE);
}

bool CFormattingDialog::HasOwnLine() const {
  return Selection()->GetLineItemCount() > 0 && !Selection()->HasFormattableItem(FALSE);
}

// An empty result means that the selection has no number format, and AddTabs then leaves out the
// Number tab.
std::optional<GraphAttrId> CFormattingDialog::NumberFormatAttribute() const {
  GraphAttrId attribute = ATTR_DATA_FORMAT;
  if (Selection()->GetNumberFormatAttr(&Graph(), &attribute)) return attribute;
  return std::nullopt;
}

// For an unframed title both tabs are present but disabled, and a frame enables them. On a surface
// chart coloured by height the Fill tab stays disabled whatever is selected. Either tab may be
// missing altogether, for instance Fill for a plain line, so EnableTab has to cope with a kind
// that was not added.
void CFormattingDialog::EnableFillAndLineTabs() {
  const bool framed =
      Selection()->GetTextItemCount() > 0 && Graph().Read(Selection(), ATTR_TEXT_FRAME).style != FRAME_NONE;
  const bool coloredByHeight =
      Graph().Read(ATTR_COLOR_MODE) == COLOR_BY_HEIGHT && GetChartFamily(&Graph()) == ChartFamily::Surface;
  EnableTab(kLine, HasOwnLine() || framed);
  EnableTab(kFill, (HasOwnFill() || framed) && !coloredByHeight);
}

// The conditions here must agree with those in AddTabs. A 3D chart's legend has a disabled tab
// there and no page here, so enabling that tab would lead to a null page.
std::unique_ptr<CBasePageTab> CFormattingDialog::CreatePage(int kind) {
  switch (kind) {
    case kFont: return std::make_unique<CFormatFontTab>(this, &Graph(), Selection(), Env());
    case kFill: return std::make_unique<CFormatFillTab>(this, Env(), &Graph(), Selection());
    case kLine: return std::make_unique<CFormatLineTab>(this, &Graph(), Selection(), Env());
    case kNumber:
      return std::make_unique<CNumberFormatDlgTab>(this, Env(), NumberFormatAttribute().value_or(ATTR_DATA_FORMAT),
                                                   &Graph(), Selection(), HID_FORMAT_NUMBER);
    case kScales: return MakeScalePage(this, Env(), &Graph(), m_axis);
    case kGridlines: return MakeGridlinePage(this, Env(), &Graph(), m_axis);
    case kLegend: return Graph().Is3D() ? nullptr : CreateWholeChartPage(OptionsPageKind::Look);
    case kDataLabels: return CreateWholeChartPage(LabelPageOf(Graph()));
    case kText: return std::make_unique<CChartOptTitleTab>(this, Env(), &Graph(), TitleEditOf(*Selection()));
    default: return nullptr;
  }
}

// These pages receive the graph but not the selection, so what they change is not limited to the
// selected elements.
std::unique_ptr<CBasePageTab> CFormattingDialog::CreateWholeChartPage(OptionsPageKind kind) {
  return CreateOptionsPage(kind, {this, Env(), &Graph(), nullptr});
}

/// The host keeps its graph, and with it its data and its selection.
bool CFormattingDialog::HandBack() {
  CGraph& host = *Working().HostGraph();
  // The look goes first. If it cannot be applied, the host's titles stay untouched and the caller
  // learns of the failure from the result.
  if (!host.ApplyTemplate(&Graph(), TV_PARTS_LOOK)) return false;
  // Title texts are copied separately, and just when the selection gave this dialog a Text tab.
  if (FindTab(kText) >= 0) host.CopyTitles(&Graph());
  return true;
}

LRESULT CFormattingDialog::OnGetDocumentColors(WPARAM colors, LPARAM lParam) {
  // DM_SETDEFID has the same number, and the host would take its control id for an address.
  if (IS_INTRESOURCE(colors)) return Default();
  // The host's answer is passed back unchanged, and 0 stands for a dialog without a host window.
  return HostWindow() ? HostWindow()->SendMessage(WM_GET_DOCUMENT_COLORS, colors, lParam) : 0;
}

// Passes a colour change that reaches the dialog on to the open page, if there is one.
LRESULT CFormattingDialog::OnColorChange(WPARAM color, LPARAM lParam) {
  return Page() ? Page()->SendMessage(WM_COLORCHANGE, color, lParam) : 0;
}

// This is the axis that CreatePage gives to the scale and gridline pages. The constructor has
// replaced None, so the sender need not expect it.
LRESULT CFormattingDialog::OnGetCurrentAxis(WPARAM, LPARAM) { return static_cast<LRESULT>(m_axis); }

/// A page borrowed from the options dialog names that dialog's tabs, not ours.
LRESULT CFormattingDialog::IgnoreEnableTab(WPARAM, LPARAM) { return 0; }
