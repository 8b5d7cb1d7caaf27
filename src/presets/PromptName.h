#pragma once

#include "mfc/Controls.h"
#include "mfc/Dialog.h"

/// Asks for the name of a preset. OK is enabled only for one that can name a file.
class CPromptName final : public CDialog {
 public:
  /// The folder's path leaves room for names of `maxLength` characters.
  CPromptName(CWnd* parent, UINT captionId, int maxLength);

  void SetLabel(const CString& label) { m_label = label; }
  void SetName(const CString& name) { m_name = name; }
  const CString& GetName() const { return m_name; }

 private:
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNameChange();

  CButton m_ok;
  CString m_label;
  CString m_name;
  UINT m_captionId;
  int m_maxLength;
};
