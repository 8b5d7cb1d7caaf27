#pragma once

#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "presets/PagedPresetDialog.h"

/// "Choose a Viewing Angle": stored views of a 3D chart, shown and edited on a sample chart. Applying one changes
/// nothing of the host's graph but its view.
class C3DViewAnglePresetDialog final : public CPagedPresetDialog {
 public:
  C3DViewAnglePresetDialog(CWnd* parent, CWnd* view, CGraph* graph, const char* caption);

  /// To be called after every change of the sample's view, which the current preset then takes over.
  void ViewEdited();

  /// The page's only while it shows.
  int GetHelpID() const override;

 private:
  std::span<const ToolTip> ToolTips() const override;

  std::unique_ptr<CStoredPreset> NewPreset(const CString& path) override;
  bool MatchesChart(const CStoredPreset& preset) const override;
  void TakeChartValues(CStoredPreset& preset) const override;
  void OnPresetSelected() override;
  void ApplyPreset() override;

  void InsertTabs(CTabCtrl& tabs) override;
  std::unique_ptr<CBasePageTab> CreatePage(int tab) override;
  bool ResetPage(CBasePageTab& page) override;
  CRect GetPagePlace() const override;
  void OnPreviewDrag(DragDelta delta) override;

  CDrawEnv m_env;
  CGraph m_sample;  ///< carries the view that is being edited
  View3DRecord m_hostView;
};
