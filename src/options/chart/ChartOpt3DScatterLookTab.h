#pragma once

#include "framework/BasePageTab.h"

/// "Color Mode" of a 3D scatter: the colours of its walls, and its legend.
class CChartOpt3DScatterLookTab final : public CBasePageTab {
 public:
  CChartOpt3DScatterLookTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

 private:
  void EnableLegendControls();
  void OnShowLegend();
  void OnLegendLayout();
  void OnLegendFrame();
};
