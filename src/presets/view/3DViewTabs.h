// The four pages of the browser of viewing angles.
#pragma once

#include "presets/view/3DViewBaseTab.h"

/// "Rotate": tilts, turns and rolls the cube.
class C3DViewRotationTab final : public C3DViewBaseTab {
 public:
  C3DViewRotationTab(C3DViewAnglePresetDialog* browser, CGraph* sample);
};

/// "Pan": shifts the picture of the cube, and zooms it.
class C3DViewPanTab final : public C3DViewBaseTab {
 public:
  C3DViewPanTab(C3DViewAnglePresetDialog* browser, CGraph* sample);
};

/// "Move": moves the cube along its own axes.
class C3DViewMoveTab final : public C3DViewBaseTab {
 public:
  C3DViewMoveTab(C3DViewAnglePresetDialog* browser, CGraph* sample);
};

/// "Walls": their lengths and thicknesses. While three are linked, a step of one gives its value to the others.
class C3DViewWallTab final : public C3DViewBaseTab {
 public:
  C3DViewWallTab(C3DViewAnglePresetDialog* browser, CGraph* sample);

  void OnDrag(DragDelta delta) override;
  void Reset() override;

 private:
  const MessageMap& GetMessageMap() const override;
  void ApplyLinks() override;
  void EnableLinkedSpins();
  void OnLink();
};
