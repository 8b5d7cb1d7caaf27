#pragma once

#include "mfc/Controls.h"
#include "mfc/DC.h"

/// An owner-drawn button with a picture for each of its states.
class CBitmapButton : public CButton {
 public:
  /// Subclasses the button and gives it the bitmaps named after its caption with U, D, F and X appended
  /// (up, down, focused, disabled). Only the first must exist; the button takes its size, scaled from 96 dpi and
  /// from an 8-point dialog font.
  BOOL AutoLoad(UINT id, CWnd* parent);
  void SizeToContent();

 protected:
  void DrawItem(DRAWITEMSTRUCT* item) override;
  /// The picture for a set of ODS_ flags. It is loaded when first asked for.
  const CBitmap& BitmapFor(UINT state);
  /// Stretches the part `face` of a picture over the button.
  static void DrawFace(const DRAWITEMSTRUCT& item, const CDC& source, const CRect& face);

  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;
};
