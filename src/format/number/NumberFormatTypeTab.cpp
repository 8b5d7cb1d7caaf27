#include "format/number/NumberFormatTypeTab.h"

#include "resources/number/NumberFormatIds.h"

namespace {

constexpr ToolTip kToolTips[] = {{IDC_NUMBER_TYPES, IDS_TIP_NUMBER_TYPES}};

}  // namespace

CNumberFormatTypeTab::CNumberFormatTypeTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                           NumberCategory category, CSelList* selection)
    : CNumberFormatPage(host, env, attribute, graph, selection),
      m_category(category),
      m_types(FormatTypesOf(category)) {
  Create(IDD_NUMBER_TYPES, host);
}

const MessageMap& CNumberFormatTypeTab::GetMessageMap() const {
  static const MessageMap map{CNumberFormatPage::GetMessageMap(),
                              {on::SelChange(IDC_NUMBER_TYPES, &CNumberFormatTypeTab::OnType)}};
  return map;
}

std::span<const ToolTip> CNumberFormatTypeTab::ToolTips() const { return kToolTips; }

void CNumberFormatTypeTab::DoDataExchange(CDataExchange* exchange) {
  CNumberFormatPage::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_NUMBER_TYPES, m_list);
}

BOOL CNumberFormatTypeTab::OnInitDialog() {
  CNumberFormatPage::OnInitDialog();
  for (const FormatType& type : m_types) m_list.AddString(type.GetText());
  const NumberFormat format = ReadFormat();
  if (const std::optional<int> entry = FindFormatType(m_types, format)) {
    m_list.SetCurSel(*entry);
  } else if (CategoryToOpenOn(format) == m_category) {
    // The chart's own format, such as the dates that a time axis chooses for its unit, which no entry offers: the
    // list opens without a choice and the chart keeps its format until the user makes one.
    return TRUE;
  } else {
    m_list.SetCurSel(0);
  }
  OnType();
  return TRUE;
}

void CNumberFormatTypeTab::OnType() {
  const int entry = m_list.GetCurSel();
  if (entry < 0 || entry >= std::ssize(m_types)) return;
  ChangeFormat([&](NumberFormat& format) { m_types[entry].ApplyTo(format); });
  UpdatePreview(FALSE);
}
