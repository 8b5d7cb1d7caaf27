// The check that shows the data labels, and the "Numbers" tabs that depend on it.

#include "framework/BasePageTab.h"

// One matching kind of content is enough. In a bubble chart only the bubble size counts, so labels
// showing just a value there give false.
bool DataLabelsShowNumbers(const CGraph& graph, const CSelList* selection) {
  const bool bubble = GetChartFamily(&graph) == ChartFamily::Bubble;
  const int numbers = bubble ? LABEL_BUBBLE_SIZE : LABEL_VALUE | LABEL_STACK_TOTAL | LABEL_PERCENT;
  return graph.IsDataLabelShown(selection) && (graph.GetDataLabelContent() & numbers);
}

void CBasePageTab::InitDataLabelsCheck() {
  OnShowDataLabels(Graph().IsDataLabelShown(m_selection));
  m_armed.set(kDataLabels);
}

void CBasePageTab::OnDataLabelsClick(int id) {
  if (id != IDC_SHOW_DATA_LABELS) return;
  const bool shown = IsTicked(id);
  Graph().SetDataLabelShown(m_selection, shown);
  // Default placement happens only on switching on; hiding the labels places nothing.
  if (shown) PlaceDefaultElements(TV_PLACE_DATA_LABELS, PLACEMENT_LEGEND_RIGHT);
  OnShowDataLabels(shown);
  UpdateNumbersTabs();
  UpdatePreview(FALSE);
}

// Reads the graph and not the check, so it must run after SetDataLabelShown.
void CBasePageTab::UpdateNumbersTabs() {
  const bool enable = DataLabelsShowNumbers(Graph(), m_selection);
  EnableTab(OptionsPageKind::Numbers, enable);
  EnableTab(OptionsPageKind::SeriesNumbers, enable);
}
