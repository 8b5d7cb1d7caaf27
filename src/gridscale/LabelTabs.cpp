/*
 * Builds two dialog pages of label controls, one for a numeric axis and one for a group or series
 * axis. Each constructor passes the host and chart objects to CAxisTab and then creates the page
 * from its own dialog template, while the ToolTips overrides supply the matching table of control
 * and text ids.
 */
#include "gridscale/LabelTabs.h"

#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr ToolTip kNumericToolTips[] = {
    {IDC_AXIS_LABELS_SHOWN, IDS_TIP_AXIS_LABELS},
    {IDC_HIDE_MAXIMUM_LABEL, IDS_TIP_HIDE_MAXIMUM_LABEL},
    {IDC_HIDE_MINIMUM_LABEL, IDS_TIP_HIDE_MINIMUM_LABEL},
    {IDC_STAGGER_LABELS, IDS_TIP_STAGGER_LABELS},
};

constexpr ToolTip kOrdinalToolTips[] = {
    {IDC_AXIS_LABELS_SHOWN, IDS_TIP_AXIS_LABELS},
    {IDC_STAGGER_LABELS, IDS_TIP_STAGGER_LABELS},
    {IDC_STAGGER_LABELS_BY_HAND, IDS_TIP_STAGGER_LABELS_BY_HAND},
    {IDC_LABEL_SKIP, IDS_TIP_LABEL_SKIP},
    {IDC_SKIP_LABELS, IDS_TIP_SKIP_LABELS},
};

}  // namespace

CGridScaleNumLabelTab::CGridScaleNumLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CAxisTab(host, env, graph) {
  Create(IDD_NUMERIC_AXIS_LABELS, host);
}

// The span points into a table of static storage, so it outlives the page.
std::span<const ToolTip> CGridScaleNumLabelTab::ToolTips() const { return kNumericToolTips; }

CGridScaleOrdLabelTab::CGridScaleOrdLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, UINT helpId)
    : CAxisTab(host, env, graph) {
  Create(IDD_ORDINAL_AXIS_LABELS, host);
  // Group and series axes share one template, so the caller supplies the help id.
  SetHelpID(helpId);
}

std::span<const ToolTip> CGridScaleOrdLabelTab::ToolTips() const { return kOrdinalToolTips; }
