#pragma once

#include "format/number/NumberFormatPage.h"

/// The sub-page of the category Custom: an edit for the format, and a list of the built-in formats followed by those
/// that the user has typed before.
class CNumberFormatCustomTab final : public CNumberFormatPage {
 public:
  CNumberFormatCustomTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph, CSelList* selection);

  /// The chart's format with the text of the edit, which the chart refuses when it is no format.
  NumberFormat ShownFormat() const override;

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  void AddEntry(const CString& text);
  void SelectEntry(int entry);
  bool IsUsersEntry(int entry) const { return entry >= m_builtInCount; }
  void SaveUsersEntries() const;
  void UseEntry(int entry);
  /// Adds the chart's format to the user's entries when it is new, and answers whether it was.
  bool RememberChartsFormat();

  void OnTextChange();
  void OnTextKillFocus();
  void OnListSelection();
  void OnRemove();
  void OnDestroy();

  CListBox m_list;
  CEdit m_edit;
  int m_builtInCount = 0;
};
