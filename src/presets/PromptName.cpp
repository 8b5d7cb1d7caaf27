#include "presets/PromptName.h"

#include "presets/PresetNames.h"
#include "resources/presets/PresetIds.h"

CPromptName::CPromptName(CWnd* parent, UINT captionId, int maxLength)
    : CDialog(IDD_PRESET_NAME, parent), m_captionId(captionId), m_maxLength(maxLength) {}

const MessageMap& CPromptName::GetMessageMap() const {
  static const MessageMap map{CDialog::GetMessageMap(), {on::EditChange(IDC_PRESET_NAME, &CPromptName::OnNameChange)}};
  return map;
}

void CPromptName::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDOK, m_ok);
  DDX_Text(exchange, IDC_PRESET_NAME_LABEL, m_label);
  DDX_Text(exchange, IDC_PRESET_NAME, m_name);
}

BOOL CPromptName::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(CString::FromResource(m_captionId));
  OnNameChange();
  return TRUE;
}

void CPromptName::OnNameChange() {
  UpdateData(TRUE);
  m_ok.EnableWindow(IsAcceptablePresetName(m_name, m_maxLength));
}

// Enter can send the command although the button is disabled.
void CPromptName::OnOK() {
  if (m_ok.IsWindowEnabled()) CDialog::OnOK();
}
