#pragma once

// The basic controls. Bind one with `DDX_Control`, or reach it in passing with `CWnd::Item`.

#include "mfc/Wnd.h"

/// The base of the control classes.
class CControl : public CWnd {
 public:
  using CWnd::CWnd;

 protected:
  /// For the many messages that answer with an index or a count.
  int SendInt(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return static_cast<int>(SendMessage(message, wParam, lParam));
  }
  BOOL CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id) {
    return CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
  }
};

class CStatic : public CControl {
 public:
  using CControl::CControl;

  BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild(WC_STATICW, text, style, rect, parent, id);
  }
};

class CButton : public CControl {
 public:
  using CControl::CControl;

  /// A set of BST_ flags.
  UINT GetState() const { return SendInt(BM_GETSTATE); }
  void SetState(BOOL pushed) { SendMessage(BM_SETSTATE, pushed); }
};

class CEdit : public CControl {
 public:
  using CControl::CControl;

  void GetSel(int& start, int& end) const { SendPointer(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end); }
  /// An end of -1 is the end of the text. The caret is scrolled into view.
  void SetSel(int start, int end) {
    SendMessage(EM_SETSEL, start, end);
    SendMessage(EM_SCROLLCARET);
  }
  void Clear() { SendMessage(WM_CLEAR); }
  void LimitText(int length) { SendMessage(EM_LIMITTEXT, length); }
  /// Whether the user has changed the text since it was last set.
  BOOL GetModify() const { return SendInt(EM_GETMODIFY); }
};

class CScrollBar : public CControl {
 public:
  using CControl::CControl;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild(WC_SCROLLBARW, nullptr, style, rect, parent, id);
  }
  int GetScrollPos() const { return SendInt(SBM_GETPOS); }
  void SetScrollPos(int position, BOOL redraw = TRUE) { ::SetScrollPos(m_hWnd, SB_CTL, position, redraw); }
  void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE) {
    ::SetScrollRange(m_hWnd, SB_CTL, minimum, maximum, redraw);
  }
};

class CSliderCtrl : public CControl {
 public:
  using CControl::CControl;

  int GetPos() const { return SendInt(TBM_GETPOS); }
  void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
  /// The thumb moves to where the position lies in the new range.
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE) {
    SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
    SendMessage(TBM_SETRANGEMAX, redraw, maximum);
    // A trackbar places its thumb anew only when the position changes, which the range alone need not do.
    const int position = GetPos();
    SendMessage(TBM_SETPOS, FALSE, position == minimum ? maximum : minimum);
    SendMessage(TBM_SETPOS, TRUE, position);
  }
};

class CSpinButtonCtrl : public CControl {
 public:
  using CControl::CControl;

  int GetPos() const { return SendInt(UDM_GETPOS32); }
  void SetPos(int position) { SendMessage(UDM_SETPOS32, 0, position); }
  void SetRange(int lower, int upper) { SendMessage(UDM_SETRANGE32, lower, upper); }
};
