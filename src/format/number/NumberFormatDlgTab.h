#pragma once

#include <memory>

#include "format/number/FormatRecord.h"
#include "format/number/NumberFormatPage.h"
#include "framework/PageHost.h"

/// The number-format page of the formatting, options and grid and scale dialogs: a list of categories, a sub-page for
/// the chosen one, and a sample.
class CNumberFormatDlgTab final : public CNumberFormatPage {
 public:
  /// `attribute` names the number format to edit, such as ATTR_Y1_FORMAT.
  CNumberFormatDlgTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph, CSelList* selection,
                      UINT helpId);

  BOOL DestroyWindow() override;
  int GetHelpID() const override { return static_cast<int>(m_helpId); }
  /// Refreshes the sample and the chart's layout, then asks the host for its preview.
  LRESULT UpdatePreview(BOOL now) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  bool FormatsGroupAxis() const;
  std::unique_ptr<CNumberFormatPage> MakeSubPage(NumberCategory category);

  void OnCategory();
  LRESULT OnUpdatePreview(WPARAM now, LPARAM);
  LRESULT OnGetCurrentAxis(WPARAM, LPARAM);

  CStatic m_sample;
  CComboBox m_categories;
  CPageHost<CNumberFormatPage> m_subPage;
  UINT m_helpId;
};
