/*
 * Declares a page that turns the choice in one combo into the minor type of a 3D chart.
 */
#pragma once

#include "options/AppearanceTab.h"

/// "Appearance" of a 3D surface.
class CChartOptSurfaceGeneralTab final : public CAppearanceTab {
 public:
  CChartOptSurfaceGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;

 private:
  void OnSurfaceType();

  // Its entries must stay in the order of kSurfaceTypes.
  CComboBox m_surfaceType;
};
