// The gallery's pages for the families that place points in a plane or in space.
#pragma once

#include "charttype/GalleryPages.h"

/// What the scatter and the bubble page have in common.
class CGalleryPointPage : public CGalleryPage {
 protected:
  using CGalleryPage::CGalleryPage;

  void InitPointOptions();
};

/// Scatter charts: the cells that make a point, its marker, and the lines between points.
class CGalleryScatterTab final : public CGalleryPointPage {
 public:
  CGalleryScatterTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// The same for bubble charts.
class CGalleryBubbleTab final : public CGalleryPointPage {
 public:
  CGalleryBubbleTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};

/// 3D scatter charts: their drop lines and markers.
class CGallery3DScatterTab final : public CGalleryPage {
 public:
  CGallery3DScatterTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
  void EnableMarkerControls(BOOL shown) override;
};

/// Surfaces: their kind. "WireFrame" does nothing.
class CGallerySurfaceTab final : public CGalleryPage {
 public:
  CGallerySurfaceTab(CWnd* gallery, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
};
