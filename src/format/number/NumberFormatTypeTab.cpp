#include "format/number/NumberFormatTypeTab.h"

#include "resources/number/NumberFormatIds.h"

namespace {

constexpr ToolTip kToolTips[] = {{IDC_NUMBER_TYPES, IDS_TIP_NUMBER_TYPES}};

}  // namespace

CNumberFormatTypeTab::CNumberFormatTypeTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                           NumberCategory category, CSelList* selection)
    : CNumberFormatPage(host, env, attribute, graph, selection), m_types(FormatTypesOf(category)) {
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
  m_list.SetCurSel(FindFormatType(m_types, ReadFormat()).value_or(0));
  OnType();
  return TRUE;
}

void CNumberFormatTypeTab::OnType() {
  const int entry = m_list.GetCurSel();
  if (entry < 0 || entry >= std::ssize(m_types)) return;
  ChangeFormat([&](NumberFormat& format) { m_types[entry].ApplyTo(format); });
  UpdatePreview(FALSE);
}
