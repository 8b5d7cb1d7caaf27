// The gallery's pages for the families that are drawn along an axis of groups.
#pragma once

#include "charttype/GalleryPages.h"

/// Columns and bars, and every type that has no page of its own.
class CGalleryBarTab final : public CGalleryPage {
 public:
  CGalleryBarTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// Lines: their layout and their markers. "Smooth Lines" only shows how the chart is.
class CGalleryLineTab final : public CGalleryPage {
 public:
  CGalleryLineTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// Areas: their layout. "Smooth Areas" does nothing.
class CGalleryAreaTab final : public CGalleryPage {
 public:
  CGalleryAreaTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// Histograms: the direction and shape of their risers. "Show Data Table" does nothing.
class CGalleryHistogramTab final : public CGalleryPage {
 public:
  CGalleryHistogramTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
  void EnableMarkerControls(BOOL shown) override;
};

/// Waterfalls, which have one chart type for each orientation.
class CGalleryWaterFallTab final : public CGalleryPage {
 public:
  CGalleryWaterFallTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOrientation(UINT id);
};

/// Gantt charts: flat or with depth.
class CGalleryGanttTab final : public CGalleryPage {
 public:
  CGalleryGanttTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// Stock charts: their look, and the prices that make a point.
class CGalleryStockTab final : public CGalleryPage {
 public:
  CGalleryStockTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};
