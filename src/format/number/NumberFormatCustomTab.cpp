#include "format/number/NumberFormatCustomTab.h"

#include <algorithm>

#include "format/number/CustomFormats.h"
#include "format/number/FormatRecord.h"
#include "mfc/DC.h"
#include "resources/number/NumberFormatIds.h"

namespace {

constexpr int kFromTheTop = -1;

constexpr ToolTip kToolTips[] = {
    {IDC_CUSTOM_FORMATS, IDS_TIP_CUSTOM_FORMATS},
    {IDC_CUSTOM_FORMAT, IDS_TIP_CUSTOM_FORMAT},
    {IDC_REMOVE_CUSTOM_FORMAT, IDS_TIP_REMOVE_CUSTOM_FORMAT},
};

}  // namespace

CNumberFormatCustomTab::CNumberFormatCustomTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                               CSelList* selection)
    : CNumberFormatPage(host, env, attribute, graph, selection) {
  Create(IDD_NUMBER_CUSTOM, host);
}

const MessageMap& CNumberFormatCustomTab::GetMessageMap() const {
  static const MessageMap map{
      CNumberFormatPage::GetMessageMap(),
      {
          on::SelChange(IDC_CUSTOM_FORMATS, &CNumberFormatCustomTab::OnListSelection),
          on::EditChange(IDC_CUSTOM_FORMAT, &CNumberFormatCustomTab::OnTextChange),
          on::Control(EN_KILLFOCUS, IDC_CUSTOM_FORMAT, &CNumberFormatCustomTab::OnTextKillFocus),
          on::Clicked(IDC_REMOVE_CUSTOM_FORMAT, &CNumberFormatCustomTab::OnRemove),
          on::Destroy(&CNumberFormatCustomTab::OnDestroy),
      }};
  return map;
}

std::span<const ToolTip> CNumberFormatCustomTab::ToolTips() const { return kToolTips; }

void CNumberFormatCustomTab::DoDataExchange(CDataExchange* exchange) {
  CNumberFormatPage::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_CUSTOM_FORMATS, m_list);
  DDX_Control(exchange, IDC_CUSTOM_FORMAT, m_edit);
}

BOOL CNumberFormatCustomTab::OnInitDialog() {
  CNumberFormatPage::OnInitDialog();
  m_edit.LimitText(NUMFMT_CUSTOM_SIZE - 1);
  for (const CString& text : BuiltInCustomFormats()) AddEntry(text);
  m_builtInCount = m_list.GetCount();
  for (const CString& text : LoadCustomFormats()) AddEntry(text);

  const CString text = FieldText(ReadFormat().customFormat);
  if (!IsCustomFormat(text)) {
    // A chart file may hold a text that is no format. The user sees it as the chart holds it, with the sample's
    // failure, and the chart keeps it until the user makes a format of it.
    m_edit.SetWindowText(text);
    SelectEntry(LB_ERR);
    return TRUE;
  }
  ChangeFormat([](NumberFormat& format) { format.kind = NUMFMT_CUSTOM; });
  if (text.IsEmpty()) {
    SelectEntry(0);
    return TRUE;
  }
  // The search ignores case, so the edit gets the chart's own text and not that of the entry found.
  m_edit.SetWindowText(text);
  OnTextKillFocus();
  SelectEntry(m_list.FindStringExact(kFromTheTop, text));
  return TRUE;
}

// A long format can be scrolled into view.
void CNumberFormatCustomTab::AddEntry(const CString& text) {
  m_list.AddString(text);
  CClientDC dc(&m_list);
  const ScopedSelection font(dc, m_list.GetFont());
  m_list.SetHorizontalExtent(std::max<int>(m_list.GetHorizontalExtent(), dc.GetTextExtent(text + L' ').cx));
}

void CNumberFormatCustomTab::SelectEntry(int entry) {
  m_list.SetCurSel(entry);
  // A button that is disabled while it has the focus would leave the keyboard dead.
  if (!IsUsersEntry(entry) && Item(IDC_REMOVE_CUSTOM_FORMAT).HasFocus()) GotoDlgCtrl(&m_list);
  Enable(IDC_REMOVE_CUSTOM_FORMAT, IsUsersEntry(entry));
}

void CNumberFormatCustomTab::SaveUsersEntries() const {
  std::vector<CString> formats;
  for (int entry = m_builtInCount; entry < m_list.GetCount(); ++entry) formats.push_back(m_list.GetText(entry));
  SaveCustomFormats(formats);
}

// Setting the edit's text raises EN_CHANGE, which takes it into the chart.
void CNumberFormatCustomTab::UseEntry(int entry) {
  SelectEntry(entry);
  m_edit.SetWindowText(m_list.GetText(entry));
}

NumberFormat CNumberFormatCustomTab::ShownFormat() const {
  NumberFormat format = ReadFormat();
  format.kind = NUMFMT_CUSTOM;
  SetFieldText(format.customFormat, m_edit.GetWindowText());
  return format;
}

bool CNumberFormatCustomTab::RememberChartsFormat() {
  const CString text = FieldText(ReadFormat().customFormat);
  if (text.IsEmpty() || !IsCustomFormat(text) || m_list.FindStringExact(kFromTheTop, text) != LB_ERR) return false;
  AddEntry(text);
  SaveUsersEntries();
  return true;
}

// The chart refuses a text that is no format, and keeps the one it has; the sample says so.
void CNumberFormatCustomTab::OnTextChange() {
  WriteFormat(ShownFormat());
  UpdatePreview(FALSE);
}

void CNumberFormatCustomTab::OnTextKillFocus() {
  if (m_edit.GetWindowText() == FieldText(ReadFormat().customFormat) && RememberChartsFormat()) {
    SelectEntry(m_list.GetCount() - 1);
  }
}

// Enter or Escape closes the dialog without taking the focus from the edit.
void CNumberFormatCustomTab::OnDestroy() {
  RememberChartsFormat();
  Default();
}

void CNumberFormatCustomTab::OnListSelection() { UseEntry(m_list.GetCurSel()); }

void CNumberFormatCustomTab::OnRemove() {
  const int entry = m_list.GetCurSel();
  if (!IsUsersEntry(entry)) return;
  m_list.DeleteString(entry);
  SaveUsersEntries();
  UseEntry(std::min(entry, m_list.GetCount() - 1));
}
