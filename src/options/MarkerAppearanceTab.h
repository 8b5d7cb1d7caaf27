#pragma once

#include "options/AppearanceTab.h"

/// An "Appearance" page of series whose markers can be switched off: lines, scatters and radars.
class CMarkerAppearanceTab : public CAppearanceTab {
 public:
  using CAppearanceTab::CAppearanceTab;

 protected:
  void OnSliderChanged(int sliderId, int value) override;
  void EnableMarkerControls(BOOL markersShown) override;
  /// The markers and the line style of a page of lines, for a chart or a series.
  void InitLineMarkers();
};
