/*
 * Supplies the tooltips and the axis set-up that the pages derived from CAxesPage have in common.
 * What is offered depends on the chart's family and on whether it is 3D.
 */
#include "options/chart/AxesPage.h"

#include "engine/IsOneOf.h"
#include "options/chart/Gridlines.h"
#include "resources/options/AxesIds.h"
#include "resources/options/LabelIds.h"
#include "resources/options/TitleIds.h"

namespace {

using enum ChartFamily;

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_GROUP_AXIS, IDS_TIP_SHOW_GROUP_AXIS},
    {IDC_GROUP_MAJOR_GRID, IDS_TIP_GROUP_MAJOR_GRID},
    {IDC_GROUP_MINOR_GRID, IDS_TIP_GROUP_MINOR_GRID},
    {IDC_SHOW_Y1_AXIS, IDS_TIP_SHOW_DATA_AXIS},
    {IDC_DATA_MAJOR_GRID, IDS_TIP_DATA_MAJOR_GRID},
    {IDC_DATA_MINOR_GRID, IDS_TIP_DATA_MINOR_GRID},
    {IDC_SHOW_Y2_AXIS, IDS_TIP_SHOW_SERIES_AXIS},
    {IDC_DATA2_MAJOR_GRID, IDS_TIP_SERIES_MAJOR_GRID},
    {IDC_DATA2_MINOR_GRID, IDS_TIP_SERIES_MINOR_GRID},
    // Only a translated template may have the rest.
    {IDC_SHOW_DATA_LABELS, IDS_TIP_SHOW_DATA_LABELS},
    {IDC_DISPLAY_LEGEND, IDS_TIP_DISPLAY_LEGEND},
    {IDC_DISPLAY_ERROR_BARS, IDS_TIP_DISPLAY_ERROR_BARS},
    {IDC_DISPLAY_ERROR_BARS_2, IDS_TIP_DISPLAY_ERROR_BARS},
    {IDC_DISPLAY_DATA_TABLE, IDS_TIP_DISPLAY_DATA_TABLE},
    {IDC_DISPLAY_SPARE, IDS_TIP_DISPLAY_SPARE},
    {IDC_DISPLAY_3D_FOOTER, IDS_TIP_DISPLAY_3D_FOOTER},
    {IDC_DISPLAY_3D_MARGIN, IDS_TIP_DISPLAY_3D_MARGIN},
    {IDC_LEFT_WALL, IDS_TIP_LEFT_WALL},
    {IDC_RIGHT_WALL, IDS_TIP_RIGHT_WALL},
    {IDC_FLOOR, IDS_TIP_FLOOR},
};

}  // namespace

std::span<const ToolTip> CAxesPage::ToolTips() const { return kToolTips; }

void CAxesPage::NameGroupAxis(int labelId) {
  // Other families keep the label that the template gives them.
  if (HasNumericBase(Family())) SetLabel(labelId, IDS_X_AXIS_LABEL);
}

// The list must not be empty, as its first id is taken to be the label.
void CAxesPage::InitThirdAxis(const ControlIds& ids) {
  // 3D is tested first, so a 3D chart gets the series caption whatever its family, and its
  // controls are neither hidden nor disabled.
  if (Graph().Is3D()) {
    SetLabel(*ids.begin(), IDS_SERIES_AXIS_CAPTION);
  } else if (IsOneOf(Family(), Stock, Waterfall) || !Graph().CanSplitDualAxes()) {
    Hide(ids);
  } else {
    // A chart that could split its axes but has not done so still shows the controls, greyed out.
    Enable(ids, Graph().IsDualYAxes());
  }
}
