#pragma once

#include <map>

#include "framework/SDialog.h"

/// A dialog that can remember where its controls lie, and rearrange them and itself.
class CResizeableDialog : public CSDialog {
 public:
  using CSDialog::CSDialog;

  /// Records the rectangles of `window`, unless it is this dialog, and of all its descendants.
  void SaveChildRects(const CWnd* window);
  /// Moves the same windows to their recorded rectangles times the factors.
  void ScaleChildRects(CWnd* window, double horizontal, double vertical);
  /// Centres the dialog on its owner, or on the screen, and keeps it on the screen.
  void CenterOnOwner();
  /// Replaces the Help button by a "?" in the caption, and moves OK and Cancel into its place.
  void MoveHelpToCaption();

 private:
  std::map<HWND, CRect> m_childRects;  ///< each in the client coordinates of its parent
};
