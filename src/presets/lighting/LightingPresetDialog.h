#pragma once

#include "presets/PagedPresetDialog.h"
#include "presets/lighting/LightingSettings.h"

/// "Choose a Light Preset": edits the lighting of a copy of the host's chart, and applies that whichever preset is
/// current.
class CLightingPresetDialog final : public CPagedPresetDialog {
 public:
  CLightingPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, const char* caption);

  /// To be called after every change of the settings, which the current preset then takes over.
  void LightingEdited();
  /// The light of the current tab if it is on, else `LightingSettings::kNoLight`.
  int GetMovableLight() const;

 private:
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;
  std::span<const ToolTip> ToolTips() const override;

  std::unique_ptr<CStoredPreset> NewPreset(const CString& path) override;
  bool MatchesChart(const CStoredPreset& preset) const override;
  void TakeChartValues(CStoredPreset& preset) const override;
  void ApplyPreset() override;

  void InsertTabs(CTabCtrl& tabs) override;
  std::unique_ptr<CBasePageTab> CreatePage(int tab) override;
  CRect GetPagePlace() const override;
  void OnPageChanged() override;
  bool CanDrag() const override { return GetMovableLight() != LightingSettings::kNoLight; }
  void OnPreviewDrag(DragDelta delta) override;

  void SyncCurrentPreset();

  std::unique_ptr<CGraph> m_working;
  LightingSettings m_settings;
};
