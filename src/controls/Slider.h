#pragma once

#include <optional>

#include "framework/BackBuffer.h"
#include "mfc/DC.h"
#include "mfc/Wnd.h"

/// A horizontal slider that draws itself. Two optional red marks keep the thumb within a part of its range.
/// Whenever the user moves it, its parent gets WM_HSCROLL with SB_THUMBTRACK.
class CSlider : public CWnd {
 public:
  void SetRange(int minimum, int maximum);
  int GetPos() const { return m_position; }
  void SetPos(int position);
  void SetLowerMark(int value);
  void SetUpperMark(int value);
  void Enable(BOOL enable);

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  /// The one mapping between values and pixels, for drawing and for the mouse alike.
  int XOf(int value) const;
  long long ValueAt(int x) const;
  CRect CentredOn(int value, CSize size) const;
  void MoveThumbTo(long long position);

  void DrawTrack(CDC& dc) const;
  void DrawThumb(CDC& dc) const;
  void DrawMark(CDC& dc, int value) const;

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
  void OnFocusChanged(CWnd* /*other*/) { Invalidate(FALSE); }

  int m_minimum = 0;
  int m_maximum = 100;
  int m_position = 50;
  std::optional<int> m_lowerMark;
  std::optional<int> m_upperMark;
  /// How far right of the thumb's centre the user took hold of it.
  int m_dragOffset = 0;
  /// A drag repaints the whole slider at every step.
  CBackBuffer m_buffer;
};
