#pragma once

#include <array>

#include "framework/GaugeDialPage.h"
#include "framework/NumberEdit.h"

/// "Appearance" of a gauge.
class CChartOptGeneralGaugeTab final : public CGaugeDialPage {
 public:
  CChartOptGeneralGaugeTab(CWnd* host, CDrawEnv* env, CGraph* graph);
};

/// "Quality Bands" of a gauge: which of the coloured bands it shows, and the values that each spans.
class CChartOptBandGaugeTab final : public CBasePageTab {
 public:
  CChartOptBandGaugeTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  void EnableBandEdits(int band);
  void OnBandCheck(UINT id);
  void OnMinimumChange(UINT id);
  void OnMaximumChange(UINT id);

  std::array<CNumberEdit, GAUGE_BAND_COUNT> m_minimums;
  std::array<CNumberEdit, GAUGE_BAND_COUNT> m_maximums;
  bool m_filling = false;  ///< the edits round what they show, which must not get back into the graph
};
