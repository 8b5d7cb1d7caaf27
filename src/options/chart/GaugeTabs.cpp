/*
 * Edits which bands of a gauge are shown and where each starts and ends. The controls of band n
 * have the ids base + n, so one handler per column serves every band and gets its index by
 * subtraction. Opening the page fills the controls from the graph; after that a change goes to the
 * graph and the preview at once. The page for the dial itself adds just a dialog template to its
 * base.
 */
#include "options/chart/GaugeTabs.h"

#include "mfc/DataExchange.h"
#include "mfc/ScopedValue.h"
#include "resources/options/GaugeIds.h"

CChartOptGeneralGaugeTab::CChartOptGeneralGaugeTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CGaugeDialPage(host, env, graph, nullptr) {
  Create(IDD_GAUGE_GENERAL, host);
}

CChartOptBandGaugeTab::CChartOptBandGaugeTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_GAUGE_BANDS, host);
}

const MessageMap& CChartOptBandGaugeTab::GetMessageMap() const {
  using Page = CChartOptBandGaugeTab;
  // Both ends of a control range are inclusive, hence the count less one.
  constexpr int kLastBand = GAUGE_BAND_COUNT - 1;
  static const MessageMap map{
      CBasePageTab::GetMessageMap(),
      {
          on::ClickedRange(IDC_BAND, IDC_BAND + kLastBand, &Page::OnBandCheck),
          on::ControlRange(EN_CHANGE, IDC_BAND_MINIMUM, IDC_BAND_MINIMUM + kLastBand, &Page::OnMinimumChange),
          on::ControlRange(EN_CHANGE, IDC_BAND_MAXIMUM, IDC_BAND_MAXIMUM + kLastBand, &Page::OnMaximumChange),
      }};
  return map;
}

void CChartOptBandGaugeTab::DoDataExchange(CDataExchange* exchange) {
  for (int band = 0; band < GAUGE_BAND_COUNT; ++band) {
    DDX_Control(exchange, IDC_BAND_MINIMUM + band, m_minimums[band]);
    DDX_Control(exchange, IDC_BAND_MAXIMUM + band, m_maximums[band]);
  }
}

BOOL CChartOptBandGaugeTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // The flag stays up until the function returns, so the change handlers that SetValue sets off
  // leave the stored limits alone.
  const ScopedValue filling(m_filling, true);
  for (int band = 0; band < GAUGE_BAND_COUNT; ++band) {
    Tick(IDC_BAND + band, Graph().IsGaugeBandOn(band));
    // Reads the tick, so it must come after Tick.
    EnableBandEdits(band);
    m_minimums[band].SetValue(Graph().GetGaugeBandStart(band));
    m_maximums[band].SetValue(Graph().GetGaugeBandEnd(band));
  }
  return TRUE;
}

void CChartOptBandGaugeTab::EnableBandEdits(int band) {
  Enable({IDC_BAND_MINIMUM + band, IDC_BAND_MAXIMUM + band}, IsTicked(IDC_BAND + band));
}

void CChartOptBandGaugeTab::OnBandCheck(UINT id) {
  // The id IDC_BAND + 2, for example, gives band 2. The ids of a column must therefore be
  // consecutive.
  const int band = id - IDC_BAND;
  // The edits are disabled but not cleared, so their numbers are still there when the band is
  // ticked again.
  EnableBandEdits(band);
  Graph().SetGaugeBandOn(band, IsTicked(id));
  UpdatePreview(FALSE);
}

void CChartOptBandGaugeTab::OnMinimumChange(UINT id) {
  if (m_filling) return;
  const int band = id - IDC_BAND_MINIMUM;
  Graph().SetGaugeBandStart(band, m_minimums[band].GetValue());
  UpdatePreview(FALSE);
}

void CChartOptBandGaugeTab::OnMaximumChange(UINT id) {
  if (m_filling) return;
  const int band = id - IDC_BAND_MAXIMUM;
  Graph().SetGaugeBandEnd(band, m_maximums[band].GetValue());
  UpdatePreview(FALSE);
}
