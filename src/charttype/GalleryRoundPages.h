// The gallery's pages for pies, funnels, radar charts and gauges.
#pragma once

#include "charttype/GalleryPages.h"
#include "framework/GaugeDialPage.h"

/// Pies and rings.
class CGalleryPieTab final : public CGalleryPage {
 public:
  CGalleryPieTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
  /// One group makes one pie, and several make several.
  void FitTypeToGroups();
};

/// Funnels: flat or solid.
class CGalleryFunnelTab final : public CGalleryPage {
 public:
  CGalleryFunnelTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// Radar charts: lines or stacked areas.
class CGalleryRadarTab final : public CGalleryPage {
 public:
  CGalleryRadarTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnLayout(UINT id);
};

/// Gauges: their dial.
class CGalleryGaugeTab final : public CGaugeDialPage {
 public:
  CGalleryGaugeTab(CWnd* gallery, CGraph* graph);
};
