#pragma once

#include <vector>

#include "mfc/TabCtrl.h"
#include "presets/FlippablePresetDialog.h"

/// Fills the selected areas, texts or lines with a tiled bitmap. Each sub-folder of "Textures" is a group with a tab.
class CTexturesPresetDialog final : public CFlippablePresetDialog {
 public:
  CTexturesPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, PresetTargetKind target,
                        BOOL showApply);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  void FillPresetList(int group) override;
  BOOL SelectCurrentPreset() override;
  int GetPreviousGroup() const override;
  int GetNextGroup() const override;
  void OnGroupChanged() override { m_tabs.SetCurSel(GetGroup()); }

  int GetGroupCount() const { return static_cast<int>(m_folders.size()); }
  void AddCategories();
  /// The group that holds this very file, else the first that holds one of its title; -1 when none does.
  int FindGroupOf(const CString& path) const;
  void OnTabChange(NMHDR*, LRESULT* result);

  CTabCtrl m_tabs;
  std::vector<CString> m_folders;  ///< of each tab, ending with a backslash
};
