/*
 * Loads a dialog template, puts the configured font into it and creates the dialog from that copy,
 * modal or modeless. Without a configured font, or when loading fails, CDialog creates it in the
 * ordinary way. The caption's "?" command is turned into WM_COMMANDHELP.
 */
#include "framework/SDialog.h"

#include "framework/DialogFontSettings.h"
#include "mfc/Resources.h"

const MessageMap& CSDialog::GetMessageMap() const {
  static const MessageMap map{CDialog::GetMessageMap(), {on::SysCommand(&CSDialog::OnSysCommand)}};
  return map;
}

bool CSDialog::LoadWithHostFont(const wchar_t* templateName) {
  const CDialogFontSettings& font = GetDialogFontSettings();
  if (!font.IsSet() || !m_workingTemplate.Load(templateName)) return false;
  m_workingTemplate.SetFont(font.GetFaceName(), font.GetPointSize());
  return true;
}

INT_PTR CSDialog::DoModal() {
  if (LoadWithHostFont(m_modalTemplateName)) InitModalIndirect(m_workingTemplate.Get());
  return CDialog::DoModal();
}

BOOL CSDialog::Create(UINT templateId, CWnd* parent) {
  const wchar_t* name = MAKEINTRESOURCEW(templateId);
  if (!LoadWithHostFont(name)) return CDialog::Create(templateId, parent);

  if (m_nIDHelp == 0) m_nIDHelp = templateId;
  m_lpszTemplateName = nullptr;
  // A template in memory has no resource name that leads to its RT_DLGINIT data, such as the first
  // entries of combo boxes, so that is passed along.
  return CreateIndirect(m_workingTemplate.Get(), parent, AfxLoadResource(name, RT_DLGINIT));
}

void CSDialog::OnSysCommand(UINT command, LPARAM) {
  constexpr UINT kCommandBits = 0xFFF0;  // Windows keeps the others for itself
  // SC_CONTEXTHELP is 0xF180; a command of 0xF181 matches it only through the mask.
  if ((command & kCommandBits) == SC_CONTEXTHELP) {
    OnContextHelp();
  } else {
    Default();
  }
}

void CSDialog::OnContextHelp() { SendMessage(WM_COMMANDHELP); }
