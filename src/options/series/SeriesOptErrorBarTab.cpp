/*
 * Edits the error bars of the selected series along one direction, which is fixed when the page is
 * made. Every record read or written starts from Key, which names the selected series and that
 * direction. Handlers store one change and redraw the preview; those that alter what can be edited
 * also call ShowError, which fills and enables the controls from the graph. While it fills the
 * edits, m_filling keeps their change messages from being written back.
 */
#include "options/series/SeriesOptErrorBarTab.h"

#include <algorithm>
#include <climits>

#include "engine/IsOneOf.h"
#include "mfc/DataExchange.h"
#include "mfc/ScopedValue.h"
#include "options/ComboRows.h"
#include "resources/options/ErrorBarIds.h"

namespace {

struct Display {
  UINT name;
  ErrorBarDisplay value;
};

// The combo is filled in this order, so a row number is an index into this table, both on opening
// and in OnDisplay.
constexpr Display kDisplays[] = {
    {IDS_ERROR_BAR_PLUS, ERROR_BAR_PLUS},
    {IDS_ERROR_BAR_MINUS, ERROR_BAR_MINUS},
    {IDS_ERROR_BAR_BOTH, ERROR_BAR_BOTH},
};

struct TypeRadio {
  int id;
  ErrorBarType type;
};

// ShowError ticks from type to radio and OnType looks up from radio to type, so both depend on
// this table.
constexpr TypeRadio kTypeRadios[] = {
    {IDC_ERROR_BY_VALUE, ERROR_BAR_VALUE},         {IDC_ERROR_BY_PERCENTAGE, ERROR_BAR_PERCENTAGE},
    {IDC_ERROR_BY_DEVIATION, ERROR_BAR_DEVIATION}, {IDC_ERROR_BY_STANDARD_ERROR, ERROR_BAR_STANDARD_ERROR},
    {IDC_ERROR_BY_CUSTOM, ERROR_BAR_CUSTOM},
};

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_ERROR_BARS, IDS_TIP_SHOW_ERROR_BARS},
    {IDC_ERROR_BAR_DISPLAY, IDS_TIP_ERROR_BAR_DISPLAY},
    {IDC_ERROR_BY_VALUE, IDS_TIP_ERROR_BY_VALUE},
    {IDC_ERROR_VALUE, IDS_TIP_ERROR_VALUE},
    {IDC_ERROR_BY_PERCENTAGE, IDS_TIP_ERROR_BY_PERCENTAGE},
    {IDC_ERROR_PERCENTAGE, IDS_TIP_ERROR_BY_PERCENTAGE},
    {IDC_ERROR_BY_DEVIATION, IDS_TIP_ERROR_BY_DEVIATION},
    {IDC_ERROR_DEVIATIONS, IDS_TIP_ERROR_BY_DEVIATION},
    {IDC_ERROR_BY_STANDARD_ERROR, IDS_TIP_ERROR_BY_STANDARD_ERROR},
    {IDC_ERROR_BY_CUSTOM, IDS_TIP_ERROR_BY_CUSTOM},
    {IDC_ERROR_UPPER, IDS_TIP_ERROR_UPPER},
    {IDC_ERROR_LOWER, IDS_TIP_ERROR_LOWER},
};

}  // namespace

CSeriesOptErrorBarTab::CSeriesOptErrorBarTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection,
                                             int direction)
    : CBasePageTab(host, env, graph, selection), m_direction(direction ? ERROR_BAR_ALONG_X : ERROR_BAR_ALONG_Y) {
  Create(IDD_ERROR_BARS, host);
}

const MessageMap& CSeriesOptErrorBarTab::GetMessageMap() const {
  using Page = CSeriesOptErrorBarTab;
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHOW_ERROR_BARS, &Page::OnShowErrorBars),
                                  on::SelChange(IDC_ERROR_BAR_DISPLAY, &Page::OnDisplay),
                                  on::Clicked(IDC_ERROR_BY_VALUE, &Page::OnType),
                                  on::Clicked(IDC_ERROR_BY_PERCENTAGE, &Page::OnType),
                                  on::Clicked(IDC_ERROR_BY_DEVIATION, &Page::OnType),
                                  on::Clicked(IDC_ERROR_BY_STANDARD_ERROR, &Page::OnType),
                                  on::Clicked(IDC_ERROR_BY_CUSTOM, &Page::OnType),
                                  on::EditChange(IDC_ERROR_VALUE, &Page::OnAmountChange),
                                  on::EditChange(IDC_ERROR_PERCENTAGE, &Page::OnAmountChange),
                                  on::EditChange(IDC_ERROR_DEVIATIONS, &Page::OnAmountChange),
                                  on::EditChange(IDC_ERROR_UPPER, &Page::OnAmountChange),
                                  on::EditChange(IDC_ERROR_LOWER, &Page::OnAmountChange),
                              }};
  return map;
}

std::span<const ToolTip> CSeriesOptErrorBarTab::ToolTips() const { return kToolTips; }

void CSeriesOptErrorBarTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_ERROR_VALUE, m_value);
  DDX_Control(exchange, IDC_ERROR_PERCENTAGE, m_percentage);
  DDX_Control(exchange, IDC_ERROR_DEVIATIONS, m_deviations);
  DDX_Control(exchange, IDC_ERROR_UPPER, m_upper);
  DDX_Control(exchange, IDC_ERROR_LOWER, m_lower);
}

// Serves both as the question for a read and as the start of a record to write. The remaining
// fields are zero, so a writer has to set its own before storing.
template <class Record>
Record CSeriesOptErrorBarTab::Key() const {
  Record key{};
  key.series = SERIES_SELECTED;
  key.direction = m_direction;
  return key;
}

// Whether bars show is held in one attribute for each direction, whereas display, type and amounts
// tell the directions apart by the field in their record.
Attr<SeriesValue> CSeriesOptErrorBarTab::ShownAttribute() const {
  return m_direction == ERROR_BAR_ALONG_Y ? ATTR_Y_ERROR_BARS_SHOWN : ATTR_X_ERROR_BARS_SHOWN;
}

BOOL CSeriesOptErrorBarTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // The record keeps deviations in a short, so the edit takes whole numbers up to 32767, and the
  // cast in OnAmountChange loses nothing.
  m_deviations.SetRealMode(FALSE);
  m_deviations.SetRange(0, SHRT_MAX);

  for (const Display& display : kDisplays) AddComboString(IDC_ERROR_BAR_DISPLAY, display.name);
  const short stored = Graph().Read(Selection(), ATTR_ERROR_BAR_DISPLAY, Key<ErrorBarDisplayInfo>()).display;
  // A stored value that the combo does not offer is shown as both; the graph keeps it until the
  // user picks a row.
  const short offered = IsOneOf(stored, ERROR_BAR_PLUS, ERROR_BAR_MINUS) ? stored : short{ERROR_BAR_BOTH};
  Combo(IDC_ERROR_BAR_DISPLAY).SetCurSel(IndexOf(kDisplays, offered, &Display::value));

  const bool shown = Graph().Read(Selection(), ShownAttribute(), {SERIES_SELECTED, 0}).value;
  // Must come before ShowError, which takes the enabled states from this check and not from the
  // graph.
  Tick(IDC_SHOW_ERROR_BARS, shown);
  if (shown) MarkBarsUsed();
  ShowError();
  UpdatePreview(FALSE);
  return TRUE;
}

// Sets the mark and has no counterpart that clears it: hiding the bars leaves them marked as used.
void CSeriesOptErrorBarTab::MarkBarsUsed() {
  const auto used = m_direction == ERROR_BAR_ALONG_Y ? ATTR_Y_ERROR_BARS_USED : ATTR_X_ERROR_BARS_USED;
  Graph().SetAttrSL(Selection(), used, true);
}

// Brings radios and edits in line with the graph. Hidden bars disable the controls, but the
// present type and its amounts stay visible.
void CSeriesOptErrorBarTab::ShowError() {
  const bool shown = IsTicked(IDC_SHOW_ERROR_BARS);
  const short type = Graph().Read(Selection(), ATTR_ERROR_BAR_TYPE, Key<ErrorBarTypeInfo>()).type;
  Enable({IDC_ERROR_BAR_DISPLAY, IDC_ERROR_TYPE_GROUP, IDC_ERROR_UPPER_LABEL, IDC_ERROR_LOWER_LABEL}, shown);
  for (const TypeRadio& radio : kTypeRadios) {
    Tick(radio.id, radio.type == type);
    Enable(radio.id, shown);
  }

  // Three types share one field, so only the edits of the present type show what the record holds.
  const ScopedValue filling(m_filling, true);
  // Setting an edit's text sends a change message. Without the flag, the 0 put into an edit of
  // another type would reach OnAmountChange and overwrite the shared amount. With the percentage
  // type and an amount of 5, the percentage edit shows 5 and is enabled, while the value and upper
  // edits show 0 and are disabled.
  const auto showAmount = [&](CNumberEdit& edit, ErrorBarType owner, double amount) {
    edit.SetValue(owner == type ? amount : 0);
    edit.EnableWindow(shown && owner == type);
  };
  const ErrorBarValues values = Graph().Read(Selection(), ATTR_ERROR_BAR_VALUES, Key<ErrorBarValues>());
  showAmount(m_value, ERROR_BAR_VALUE, values.value);
  showAmount(m_percentage, ERROR_BAR_PERCENTAGE, values.value);
  showAmount(m_deviations, ERROR_BAR_DEVIATION, values.deviations);
  showAmount(m_upper, ERROR_BAR_CUSTOM, values.value);
  showAmount(m_lower, ERROR_BAR_CUSTOM, values.lowerValue);
}

void CSeriesOptErrorBarTab::OnShowErrorBars() {
  const bool shown = IsTicked(IDC_SHOW_ERROR_BARS);
  Graph().SetAttrSL(Selection(), ShownAttribute(), SeriesValue{SERIES_SELECTED, shown});
  if (shown) MarkBarsUsed();
  ShowError();
  UpdatePreview(FALSE);
}

void CSeriesOptErrorBarTab::OnDisplay() {
  const Display* display = RowAt(kDisplays, Combo(IDC_ERROR_BAR_DISPLAY).GetCurSel());
  // No row is selected, so there is nothing to store.
  if (!display) return;
  auto record = Key<ErrorBarDisplayInfo>();
  record.display = display->value;
  Graph().SetAttrSL(Selection(), ATTR_ERROR_BAR_DISPLAY, record);
  UpdatePreview(FALSE);
}

void CSeriesOptErrorBarTab::OnType(UINT radioId) {
  auto record = Key<ErrorBarTypeInfo>();
  // The result of the search is used unchecked, so each radio that the message map sends here
  // needs a row in kTypeRadios.
  record.type = std::ranges::find(kTypeRadios, static_cast<int>(radioId), &TypeRadio::id)->type;
  Graph().SetAttrSL(Selection(), ATTR_ERROR_BAR_TYPE, record);
  // Only the type has changed, so a shared amount carries over: a fixed value of 5 turns into 5
  // percent, and the edit for percentages now shows it.
  ShowError();
  UpdatePreview(FALSE);
}

void CSeriesOptErrorBarTab::OnAmountChange(UINT editId) {
  if (m_filling) return;
  // Changes the one field that belongs to the edit and leaves the others as the graph has them, so
  // a new upper amount does not disturb the lower one.
  const auto takeAmount = [&](ErrorBarValues& values) {
    switch (editId) {
      case IDC_ERROR_VALUE: values.value = m_value.GetValue(); break;
      case IDC_ERROR_PERCENTAGE: values.value = m_percentage.GetValue(); break;
      case IDC_ERROR_DEVIATIONS: values.deviations = static_cast<short>(m_deviations.GetValue()); break;
      case IDC_ERROR_UPPER: values.value = m_upper.GetValue(); break;
      case IDC_ERROR_LOWER: values.lowerValue = m_lower.GetValue(); break;
    }
  };
  // The key picks the record of this page's direction; amounts along the other axis stay as they
  // are.
  Graph().Modify(Selection(), ATTR_ERROR_BAR_VALUES, takeAmount, Key<ErrorBarValues>());
  UpdatePreview(FALSE);
}
