#pragma once

#include "options/chart/AxesPage.h"

/// "Gridlines": the major and minor gridlines of the group axis and of two further axes.
class CChartOptGridlineTab final : public CAxesPage {
 public:
  CChartOptGridlineTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

  void OnGridlines(UINT id);
};
