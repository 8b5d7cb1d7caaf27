/*
 * Converts between the axis value shown in the edit and the whole percentage of the scale that the
 * graph stores for the quadrant crossing. Opening the page turns the percentage into a value; each
 * edit turns the value back, stores it and refreshes the preview. Y1 has its own pair of
 * attributes, and every other axis uses the X pair.
 */
#include "gridscale/GridScaleNumQuadrantTab.h"

#include <algorithm>

#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr double kWholeScale = 100;
/// Keeps a whole percentage whole on its way through the edit's text.
constexpr double kRoundingSlack = 1e-4;

constexpr ToolTip kToolTips[] = {
    {IDC_QUADRANT_CROSSING, IDS_TIP_QUADRANT_CROSSING},
    {IDC_QUADRANTS_SHOWN, IDS_TIP_QUADRANTS},
};

}  // namespace

CGridScaleNumQuadrantTab::CGridScaleNumQuadrantTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAxisTab(host, env, graph) {
  Create(IDD_QUADRANTS, host);
}

const MessageMap& CGridScaleNumQuadrantTab::GetMessageMap() const {
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_QUADRANTS_SHOWN, &CGridScaleNumQuadrantTab::EnableCrossControls),
                                  on::EditChange(IDC_QUADRANT_CROSSING, &CGridScaleNumQuadrantTab::OnCrossingChange),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleNumQuadrantTab::ToolTips() const { return kToolTips; }

void CGridScaleNumQuadrantTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_QUADRANT_CROSSING, m_crossing);
}

BOOL CGridScaleNumQuadrantTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  BindCheck(IDC_QUADRANTS_SHOWN, ATTR_QUADRANTS_SHOWN);
  EnableCrossControls();

  const auto [low, high] = GetBoundaries();
  m_crossing.SetRange(low, high);
  // On an axis from 50 to 250, a stored 25 is shown as 50 + 200 * 25 / 100 = 100.
  m_crossing.SetValue(low + (high - low) * Graph().Read(PercentAttribute()) / kWholeScale);
  // The mode is set on opening, before any edit, so that the graph takes the stored number as a
  // percentage.
  Graph().SetAttrSI(GetCurrentAxis() == AxisKind::Y1 ? ATTR_QUADRANT_Y_MODE : ATTR_QUADRANT_X_MODE,
                    QUADRANT_AT_PERCENT);
  return TRUE;
}

std::pair<double, double> CGridScaleNumQuadrantTab::GetBoundaries() const {
  std::pair<double, double> boundaries;
  Graph().GetScaleBoundaries(GetCurrentAxis(), &boundaries.first, &boundaries.second);
  return boundaries;
}

Attr<short> CGridScaleNumQuadrantTab::PercentAttribute() const {
  return GetCurrentAxis() == AxisKind::Y1 ? ATTR_QUADRANT_Y_PERCENT : ATTR_QUADRANT_X_PERCENT;
}

void CGridScaleNumQuadrantTab::EnableCrossControls() {
  Enable({IDC_QUADRANT_CROSSING_LABEL, IDC_QUADRANT_CROSSING}, IsTicked(IDC_QUADRANTS_SHOWN));
}

void CGridScaleNumQuadrantTab::OnCrossingChange() {
  const auto [low, high] = GetBoundaries();
  // An axis without extent yields 0 instead of a division by zero.
  const double percent = high > low ? (m_crossing.GetValue() - low) / (high - low) * kWholeScale : 0;
  // The cast drops the fraction, so 28.99999 would become 28 without the slack. Clamping comes
  // after the slack is added, which keeps 100 from being exceeded, and before the cast, so the
  // value fits a short.
  Graph().SetAttrSI(PercentAttribute(), static_cast<short>(std::clamp(percent + kRoundingSlack, 0.0, kWholeScale)));
  UpdatePreview(FALSE);
}
