/*
 * Carries the marker size on to the series and enables the marker controls as a group.
 */
#include "options/MarkerAppearanceTab.h"

void CMarkerAppearanceTab::OnSliderChanged(int sliderId, int value) {
  CAppearanceTab::OnSliderChanged(sliderId, value);
  if (sliderId != kMarkerSize.slider) return;
  // Without a selection the size goes to every series. A slider at 10 is stored as 10 times
  // MARKER_SIZE_FACTOR, cut to a short.
  const SeriesValue size{Selection() ? SERIES_SELECTED : SERIES_EVERY, static_cast<short>(value * MARKER_SIZE_FACTOR)};
  Graph().SetAttrSL(Selection(), ATTR_SERIES_MARKER_SIZE, size);
}

void CMarkerAppearanceTab::EnableMarkerControls(BOOL markersShown) {
  Enable({IDC_SHAPE_LABEL, IDC_SHAPE, IDC_MARKER_SIZE_LABEL}, markersShown);
  Enable(kMarkerSize, markersShown);
}

void CMarkerAppearanceTab::InitLineMarkers() {
  InitMarkerSize();
  if (HasControl(IDC_SHOW_MARKERS)) InitShowMarkersCheck(IDC_SHOW_MARKERS);
  RefreshLineStyleControls();
  InitShapeCombo(IDC_SHAPE);
}
