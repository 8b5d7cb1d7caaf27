#pragma once

#include "framework/TabbedDialog.h"

/// Formats the selected chart elements. Which tabs there are depends on the selection, and is settled as it opens.
class CFormattingDialog final : public CTabbedDialog {
 public:
  /// Without a caption, the dialog is named after what is selected.
  CFormattingDialog(CWnd* parent, CWnd* view, CGraph* hostGraph, CSelList* hostSelection, CDrawEnv* env,
                    const char* caption);

  /// Enables the Fill and Line tabs while the selection has something for them. A text has only while it is framed.
  void EnableFillAndLineTabs();

 private:
  /// In the order of the tabs.
  enum TabKind { kFont, kFill, kLine, kNumber, kScales, kGridlines, kLegend, kDataLabels, kText };

  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  std::unique_ptr<CBasePageTab> CreatePage(int kind) override;
  bool HandBack() override;

  void AddTabs();
  bool HasOwnFill() const;
  bool HasOwnLine() const;
  std::optional<GraphAttrId> NumberFormatAttribute() const;
  std::unique_ptr<CBasePageTab> CreateWholeChartPage(OptionsPageKind kind);

  LRESULT OnGetDocumentColors(WPARAM colors, LPARAM lParam);
  LRESULT OnColorChange(WPARAM color, LPARAM lParam);
  LRESULT OnGetCurrentAxis(WPARAM, LPARAM);
  LRESULT IgnoreEnableTab(WPARAM, LPARAM);

  AxisKind m_axis;
  CString m_caption;
};
