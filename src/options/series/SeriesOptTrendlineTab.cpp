/*
 * Shows and edits the trendline of the selected series, which the graph keeps as one flag per type
 * plus an order and a period. Opening the page sets the ranges, fills the number edits and then
 * picks the type from the flags. Later changes of type all pass through SetType, which writes the
 * flags and any number that goes with them, then enables the matching controls and refreshes the
 * preview. Typing in a number edit goes through WriteNumber, which m_filling silences while the
 * page itself fills the edits.
 */
#include "options/series/SeriesOptTrendlineTab.h"

#include <algorithm>

#include "engine/IsOneOf.h"
#include "mfc/DataExchange.h"
#include "mfc/ScopedValue.h"
#include "options/SeriesName.h"
#include "resources/options/TrendlineIds.h"

namespace {

using enum TrendType;

constexpr int kMaxCustomNameLength = 50;
constexpr int kMinOrder = 1;
constexpr int kMaxOrder = 4;
constexpr int kMinPeriod = 2;
/// The order and the period are at least this when the page opens.
constexpr short kLeastOpeningNumber = 2;

// Ties a type to the graph flag that switches it on and to its two texts. The table below drives
// the combo as well as the reading and writing of the flags.
struct Trend {
  TrendType type;
  Attr<short> flag;
  UINT name;
  UINT lineName;  ///< a format for the name of the series
};

/// Should several flags be set, the first counts.
constexpr Trend kTrends[] = {
    {Linear, ATTR_TREND_LINEAR, IDS_TREND_LINEAR, IDS_LINEAR_TREND_OF},
    {Logarithmic, ATTR_TREND_LOGARITHMIC, IDS_TREND_LOGARITHMIC, IDS_LOGARITHMIC_TREND_OF},
    {Polynomial, ATTR_TREND_POLYNOMIAL, IDS_TREND_POLYNOMIAL, IDS_POLYNOMIAL_TREND_OF},
    {Exponential, ATTR_TREND_EXPONENTIAL, IDS_TREND_EXPONENTIAL, IDS_EXPONENTIAL_TREND_OF},
    {MovingAverage, ATTR_TREND_MOVING_AVERAGE, IDS_TREND_MOVING_AVERAGE, IDS_MOVING_AVERAGE_OF},
};

constexpr ToolTip kToolTips[] = {
    {IDC_TREND_TYPE, IDS_TIP_TREND_TYPE},
    {IDC_TREND_ORDER, IDS_TIP_TREND_ORDER},
    {IDC_TREND_PERIOD, IDS_TIP_TREND_PERIOD},
    {IDC_TREND_EQUATION, IDS_TIP_TREND_EQUATION},
    {IDC_TREND_R_SQUARE, IDS_TIP_TREND_R_SQUARE},
    {IDC_TREND_USE_INTERCEPT, IDS_TIP_TREND_USE_INTERCEPT},
    {IDC_TREND_AUTOMATIC_NAME, IDS_TIP_TREND_AUTOMATIC_NAME},
    {IDC_TREND_USE_CUSTOM_NAME, IDS_TIP_TREND_USE_CUSTOM_NAME},
    {IDC_TREND_CUSTOM_NAME, IDS_TIP_TREND_CUSTOM_NAME},
};

}  // namespace

CSeriesOptTrendlineTab::CSeriesOptTrendlineTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_TRENDLINE, host);
}

const MessageMap& CSeriesOptTrendlineTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHOW_TRENDLINES, &CSeriesOptTrendlineTab::OnShowTrendlines),
                                  on::SelChange(IDC_TREND_TYPE, &CSeriesOptTrendlineTab::OnType),
                                  on::EditChange(IDC_TREND_ORDER, &CSeriesOptTrendlineTab::OnOrderChange),
                                  on::EditChange(IDC_TREND_PERIOD, &CSeriesOptTrendlineTab::OnPeriodChange),
                              }};
  return map;
}

std::span<const ToolTip> CSeriesOptTrendlineTab::ToolTips() const { return kToolTips; }

void CSeriesOptTrendlineTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_TREND_TYPE, m_types);
  DDX_Text(exchange, IDC_TREND_CUSTOM_NAME, m_customName);
  DDX_Control(exchange, IDC_TREND_ORDER, m_order);
  DDX_Control(exchange, IDC_TREND_PERIOD, m_period);
}

BOOL CSeriesOptTrendlineTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  Item<CEdit>(IDC_TREND_CUSTOM_NAME).LimitText(kMaxCustomNameLength);

  // A period must leave at least two averages to join.
  const int groups = Graph().GetSGCount().groups;
  // With 5 groups the period runs from 2 to 4, and a period of 4 averages groups 1-4 and 2-5. With
  // 2 groups the range would be 2 to 1, so the type is not offered at all.
  const bool canAverage = groups > kMinPeriod;
  if (canAverage) m_period.SetRange(kMinPeriod, groups - 1);
  // The order never exceeds the number of groups: 3 groups allow 1 to 3, 10 groups allow 1 to 4.
  // The clamp keeps the upper end at 1 even for a chart without groups.
  m_order.SetRange(kMinOrder, std::clamp(groups, kMinOrder, kMaxOrder));
  InitNumber(m_order, ATTR_TREND_ORDER);
  InitNumber(m_period, ATTR_TREND_PERIOD);
  InitTypes(canAverage);

  BindCheck(IDC_TREND_EQUATION, ATTR_TREND_EQUATION_SHOWN);
  BindCheck(IDC_TREND_COEFFICIENTS, ATTR_TREND_COEFFICIENTS_SHOWN);
  BindCheck(IDC_TREND_SERIES_COLOR, ATTR_TREND_SERIES_COLOR);
  UpdatePreview(FALSE);
  return TRUE;
}

// Entries carry their type as item data because positions and enum values differ: Exponential is
// entry 3 but has the value 5.
void CSeriesOptTrendlineTab::InitTypes(bool offerMovingAverage) {
  for (const Trend& trend : kTrends) {
    if (trend.type == MovingAverage && !offerMovingAverage) continue;
    m_types.AddString(CString::FromResource(trend.name), static_cast<DWORD_PTR>(trend.type));
  }
  // Opening the page can thus change the graph: a moving average on a chart with too few groups is
  // switched off, as the combo has no entry for it.
  if (GetType() == MovingAverage && !offerMovingAverage) SetType(None);

  const TrendType type = GetType();
  // None has no entry, so the combo then rests on the first one, Linear, while ShowType disables
  // it.
  m_types.SetCurSel(std::max(m_types.FindItemData(static_cast<DWORD_PTR>(type)), 0));
  Tick(IDC_SHOW_TRENDLINES, type != None);
  ShowType(type);
}

// Raises a stored number that is too small in the graph as well as in the edit: a stored 0 becomes
// 2 in both, while a stored 3 is only shown.
void CSeriesOptTrendlineTab::InitNumber(CNumberEdit& edit, Attr<short> attribute) {
  const short stored = Graph().Read(Selection(), attribute);
  if (stored < kLeastOpeningNumber) Graph().SetAttrSL(Selection(), attribute, kLeastOpeningNumber);
  // Setting the edit can raise the same change notification as typing does. The flag keeps
  // WriteNumber from answering it, and is put back when the function ends.
  const ScopedValue filling(m_filling, true);
  edit.SetValue(std::max(stored, kLeastOpeningNumber));
}

void CSeriesOptTrendlineTab::WriteNumber(const CNumberEdit& edit, Attr<short> attribute) {
  BOOL empty = FALSE;
  const double value = edit.GetValue(&empty);
  // An edit that is empty, as it is halfway through retyping a number, leaves the last value in
  // the graph.
  if (m_filling || empty) return;
  Graph().SetAttrSL(Selection(), attribute, static_cast<short>(value));
  UpdatePreview(FALSE);
}

TrendType CSeriesOptTrendlineTab::GetType() const {
  for (const Trend& trend : kTrends) {
    if (Graph().Read(Selection(), trend.flag)) return trend.type;
  }
  return None;
}

void CSeriesOptTrendlineTab::SetType(TrendType type) {
  // Every flag is written, not just the chosen one, so that the previous type is switched off.
  // Polynomial writes 0, 0, 1, 0, 0 in table order, and None clears all five.
  for (const Trend& trend : kTrends) Graph().SetAttrSL(Selection(), trend.flag, trend.type == type);
  // The graph takes the number that the edit shows, even if the user has not touched it since the
  // page opened.
  if (type == Polynomial) WriteNumber(m_order, ATTR_TREND_ORDER);
  if (type == MovingAverage) WriteNumber(m_period, ATTR_TREND_PERIOD);
  ShowType(type);
  UpdatePreview(FALSE);
}

void CSeriesOptTrendlineTab::ShowType(TrendType type) {
  Enable({IDC_TREND_TYPE_LABEL, IDC_TREND_TYPE, IDC_TREND_SERIES_COLOR}, type != None);
  Enable({IDC_TREND_ORDER_LABEL, IDC_TREND_ORDER}, type == Polynomial);
  Enable({IDC_TREND_PERIOD_LABEL, IDC_TREND_PERIOD}, type == MovingAverage);
  Enable(IDC_TREND_USE_INTERCEPT, IsOneOf(type, Linear, Polynomial, Exponential));
  // A moving average is not a fitted curve, so it has no equation or coefficients to show.
  Enable({IDC_TREND_EQUATION, IDC_TREND_COEFFICIENTS}, !IsOneOf(type, None, MovingAverage));
  SetDlgItemText(IDC_TREND_AUTOMATIC_NAME, GetLineName(type));
}

CString CSeriesOptTrendlineTab::GetLineName(TrendType type) const {
  const auto trend = std::ranges::find(kTrends, type, &Trend::type);
  ElementIds first;
  // With several series selected, only the first one names the line. The name is empty for None or
  // when no series is selected.
  if (trend == std::end(kTrends) || !Selection()->GetFirstSeriesItem(&first.object, &first.series, &first.group)) {
    return {};
  }
  return CString::Formatted(trend->lineName, DrawnSeriesName(Graph(), first.series));
}

void CSeriesOptTrendlineTab::OnShowTrendlines() {
  if (IsTicked(IDC_SHOW_TRENDLINES)) {
    // Selecting an entry from code sends no change notification, so OnType is called by hand.
    // Ticking the check therefore starts with Linear, whatever type was set before.
    m_types.SetCurSel(0);
    OnType();
  } else {
    SetType(None);
  }
}

void CSeriesOptTrendlineTab::OnType() {
  const int index = m_types.GetCurSel();
  if (index >= 0) SetType(static_cast<TrendType>(m_types.GetItemData(index)));
}

void CSeriesOptTrendlineTab::OnOrderChange() { WriteNumber(m_order, ATTR_TREND_ORDER); }

void CSeriesOptTrendlineTab::OnPeriodChange() { WriteNumber(m_period, ATTR_TREND_PERIOD); }
