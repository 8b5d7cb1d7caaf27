#pragma once

#include "mfc/Dialog.h"
#include "mfc/DialogTemplate.h"

/// A dialog in the host's font (see CDialogFontSettings), whose "?" button asks for its help.
class CSDialog : public CDialog {
 public:
  CSDialog() = default;
  explicit CSDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  explicit CSDialog(const wchar_t* templateName, CWnd* parent = nullptr) : CDialog(templateName, parent) {}

  INT_PTR DoModal() override;
  using CDialog::Create;
  BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  /// The "?" button of the caption.
  virtual void OnContextHelp();

 private:
  bool LoadWithHostFont(const wchar_t* templateName);
  void OnSysCommand(UINT command, LPARAM);

  const wchar_t* const m_modalTemplateName = m_lpszTemplateName;
  CDialogTemplate m_workingTemplate;
};
