// CChartOptLookTab: the legend, or the series labels that replace it.

#include "options/ComboRows.h"
#include "options/chart/ChartOptLookTab.h"
#include "options/chart/LegendStyle.h"
#include "resources/options/LegendIds.h"

namespace {

constexpr int kLegendControls[] = {IDC_LEGEND_PLACEMENT_LABEL, IDC_LEGEND_PLACEMENT,   IDC_LEGEND_LAYOUT_LABEL,
                                   IDC_LEGEND_LAYOUT,          IDC_LEGEND_FRAME_LABEL, IDC_LEGEND_FRAME};
// Only a translated template may have these.
constexpr int kLegendKindRadios[] = {IDC_USE_SERIES_LABELS, IDC_USE_LEGEND_BOX};
constexpr int kSeriesLabelControls[] = {IDC_SERIES_LABEL_PLACE_LABEL, IDC_SERIES_LABEL_PLACE};

}  // namespace

void CChartOptLookTab::InitLegend() {
  // These charts get no legend controls on this page. For the others, only the frame is hidden,
  // and only with advanced drawing.
  if (Family() == ChartFamily::Histogram || Graph().Is3D()) {
    Hide(IDC_SHOW_LEGEND);
    Hide(kLegendControls);
    Hide(kLegendKindRadios);
    Hide(kSeriesLabelControls);
  } else if (Graph().IsAdvancedDrawing()) {
    Hide({IDC_LEGEND_FRAME_LABEL, IDC_LEGEND_FRAME});
  }
  // Remembers the numbers the graph shows on opening, so that OnLegendPlacement can restore them
  // after the legend has been below the chart.
  Graph().GetShowValuesPercents(&m_legendValues, &m_legendPercents);
  Tick(IDC_LEGEND_VALUES, m_legendValues);
  Tick(IDC_LEGEND_PERCENTS, m_legendPercents);
}

void CChartOptLookTab::RefreshLegend() {
  // Without the radios the user could not switch series labels off here, so they are treated as
  // off whatever the graph holds.
  const short place = HasControl(IDC_USE_SERIES_LABELS) ? Graph().Read(ATTR_SERIES_LABELS) : short{SERIES_LABELS_OFF};
  const bool seriesLabels = place != SERIES_LABELS_OFF;
  // Series labels switch the legend itself off, and must not take their own controls with it.
  const bool shown = IsLegendShown() || seriesLabels;
  Tick(IDC_SHOW_LEGEND, shown);

  Enable(kLegendKindRadios, shown);
  TickOnly(seriesLabels ? IDC_USE_SERIES_LABELS : IDC_USE_LEGEND_BOX, kLegendKindRadios);
  Enable(kSeriesLabelControls, seriesLabels);
  // Entry 0 stands for SERIES_LABELS_AT_START; OnSeriesLabelPlace adds the same offset back.
  Combo(IDC_SERIES_LABEL_PLACE).SetCurSel(place - SERIES_LABELS_AT_START);

  SelectLegendCombos();
  Enable(kLegendControls, shown && !seriesLabels);
  if (HasControl(IDC_LEGEND_VALUES)) {
    const bool numbers = IsTicked(IDC_LEGEND_VALUES) || IsTicked(IDC_LEGEND_PERCENTS);
    Enable({IDC_LEGEND_VALUES, IDC_LEGEND_PERCENTS}, shown);
    // Must come after kLegendControls are enabled, as that list includes the layout pair: while
    // values or percents are shown, the layout cannot be chosen.
    Enable({IDC_LEGEND_LAYOUT_LABEL, IDC_LEGEND_LAYOUT}, shown && !numbers);
  }
}

void CChartOptLookTab::SelectLegendCombos() {
  // With the placement off, no entry describes the legend's position, so the combo's selection is
  // left as it is.
  if (!Graph().IsLegendPlacementOff()) Combo(IDC_LEGEND_PLACEMENT).SetCurSel(LegendPlacementIndex(Graph()));
  Combo(IDC_LEGEND_LAYOUT).SetCurSel(LegendLayoutIndex(Graph()));
  Combo(IDC_LEGEND_FRAME).SetCurSel(LegendFrameIndex(Graph()));
}

void CChartOptLookTab::PlaceLegend(int mode) { PlaceDefaultElements(Graph().GetPlacementFlags(FALSE, TRUE), mode); }

void CChartOptLookTab::OnShowLegend() {
  // RefreshLegend counts series labels as a shown legend. If they stayed on, the check would be
  // ticked again as soon as the user cleared it.
  if (HasControl(IDC_USE_SERIES_LABELS)) Graph().SetAttrSI(ATTR_SERIES_LABELS, SERIES_LABELS_OFF);
  ShowLegend(IsTicked(IDC_SHOW_LEGEND));
  RefreshFromGraph();
}

/// The entries are in the order of PlacementMode.
void CChartOptLookTab::OnLegendPlacement() {
  const int mode = Combo(IDC_LEGEND_PLACEMENT).GetCurSel();
  if (mode == kNoEntry) return;
  // The members are read but not changed here. With values on and percents off, moving the legend
  // below writes off for both, and moving it back to a side writes on and off again.
  const bool atSide = mode != PLACEMENT_LEGEND_BELOW;
  const bool values = atSide && m_legendValues;
  const bool percents = atSide && m_legendPercents;
  Tick(IDC_LEGEND_VALUES, values);
  Tick(IDC_LEGEND_PERCENTS, percents);
  Graph().SetShowValuesPercents(values, percents);
  PlaceLegend(mode);
  RefreshFromGraph();
}

void CChartOptLookTab::OnLegendLayout() {
  ApplyLegendLayout(Graph(), Combo(IDC_LEGEND_LAYOUT).GetCurSel(), this, Env());
  RefreshFromGraph();
}

void CChartOptLookTab::OnLegendFrame() {
  ApplyLegendFrame(Graph(), Combo(IDC_LEGEND_FRAME).GetCurSel());
  UpdatePreview(FALSE);
}

void CChartOptLookTab::OnLegendNumbers(UINT id) {
  // Reads both settings first, so that only the clicked one changes and the other keeps the
  // graph's state.
  Graph().GetShowValuesPercents(&m_legendValues, &m_legendPercents);
  (id == IDC_LEGEND_VALUES ? m_legendValues : m_legendPercents) = IsTicked(id);
  Graph().SetShowValuesPercents(m_legendValues, m_legendPercents);
  PlaceLegendAgain();
  RefreshFromGraph();
}

void CChartOptLookTab::SetSeriesLabels(int place) {
  Graph().SetAttrSI(ATTR_SERIES_LABELS, place);
  PlaceDefaultElements(Graph().GetPlacementFlags(FALSE, FALSE), Graph().GetPlacementMode());
  RefreshFromGraph();
}

void CChartOptLookTab::OnLegendOrSeriesLabels(UINT id) {
  const bool legend = id == IDC_USE_LEGEND_BOX;
  // Written before SetSeriesLabels, which places the elements again and refreshes the page from
  // the graph. The labels start out at the end of the series; the combo can then move them.
  Graph().SetAttrSI(ATTR_LEGEND_SHOWN, legend);
  SetSeriesLabels(legend ? SERIES_LABELS_OFF : SERIES_LABELS_AT_END);
}

void CChartOptLookTab::OnSeriesLabelPlace() {
  SetSeriesLabels(SERIES_LABELS_AT_START + Combo(IDC_SERIES_LABEL_PLACE).GetCurSel());
}
