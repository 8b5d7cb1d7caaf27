#pragma once

#include <vector>

#include "framework/TabbedDialog.h"
#include "options/OptionsTabs.h"

/// What the options dialog edits.
enum OptionsDialogMode : int {
  OPTIONS_MODE_CHART = 0,
  OPTIONS_MODE_SERIES = 1,
  OPTIONS_MODE_VISUALIZE = 2,
};

/// The dialog for the options of a whole chart, of the selected series, and for visual effects. Its tabs depend on the
/// mode and on the family of the chart.
class COptionsDialog final : public CTabbedDialog {
 public:
  /// `view` and `caption` may be null. The first tab opens when that of `initialKind` is missing or disabled.
  /// `showNumbers` lets the chart mode list the "Numbers" tab.
  COptionsDialog(CWnd* parent, CWnd* view, CGraph* hostGraph, CDrawEnv* env, CSelList* hostSelection,
                 OptionsDialogMode mode, OptionsPageKind initialKind, const char* caption, BOOL showNumbers);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  std::unique_ptr<CBasePageTab> CreatePage(int kind) override;
  CSelList* MarkedSelection() const override;

 private:
  void SelectWholeSeries();
  std::vector<COTabStruct> BuildTabList() const;
  void InitTabs();
  void OnLButtonDown(UINT flags, CPoint point);

  OptionsDialogMode m_mode;
  OptionsPageKind m_initialKind;
  CString m_caption;
  bool m_showNumbers;
};
