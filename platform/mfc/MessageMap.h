#pragma once

#include <windows.h>

#include <initializer_list>

#include "mfc/Geometry.h"

class CDC;
class CWnd;

/// A member function of any window class that has the given signature.
template <class Signature>
struct Handler;

template <class Result, class... Args>
struct Handler<Result(Args...)> {
  template <class Window>
  Handler(Result (Window::*function)(Args...)) : member(static_cast<Result (CWnd::*)(Args...)>(function)) {}

  Result operator()(CWnd& window, Args... args) const { return (window.*member)(args...); }

  Result (CWnd::*member)(Args...);
};

/// A message on its way through a message map.
struct WindowMessage {
  UINT id = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  /// Set while a control is offered a message that it sent to its parent.
  bool reflected = false;
};

/// One line of a message map. The functions in namespace `on` make them.
struct MessageEntry {
  /// The messages an entry is for. Code and ids matter to WM_COMMAND and WM_NOTIFY only.
  struct Filter {
    UINT message = 0;
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = UINT_MAX;
    bool reflected = false;
  };

  /// The entry's handler; its `call` knows which of these it is.
  union Target {
    Handler<void()> plain;
    Handler<void(UINT)> withId;
    Handler<LRESULT(WPARAM, LPARAM)> raw;
    Handler<void(NMHDR*, LRESULT*)> notify;
    Handler<BOOL(NMHDR*, LRESULT*)> reflectedNotify;
    Handler<BOOL(UINT, NMHDR*, LRESULT*)> notifyRange;
    Handler<int(CREATESTRUCTW*)> create;
    Handler<void(UINT, CPoint)> mouse;
    Handler<void(UINT, UINT, UINT)> key;
    Handler<void(UINT, UINT, CWnd*)> scroll;
    Handler<void(CWnd*)> withWindow;
    Handler<void(UINT_PTR)> timer;
    Handler<void(UINT, LPARAM)> sysCommand;
    Handler<UINT()> dialogCode;
    Handler<BOOL()> query;
    Handler<BOOL(CDC*)> erase;
    Handler<BOOL(CWnd*, UINT, UINT)> cursor;
    Handler<HBRUSH(CDC*, UINT)> color;
    Handler<void(int, DRAWITEMSTRUCT*)> drawItem;
    Handler<void(int, MEASUREITEMSTRUCT*)> measureItem;
  };

  Filter filter;
  Target target;
  /// Unpacks the message and runs the handler; false when the handler lets the message go on.
  bool (*call)(CWnd& window, const Target& target, WindowMessage& message);
};

/// The messages that a window class handles. The first entry that matches wins, a class's before its base's.
///
///     const MessageMap& CLegendTab::GetMessageMap() const {
///       static const MessageMap map{CBasePageTab::GetMessageMap(),
///                                   {
///                                       on::Clicked(IDC_SHOW_LEGEND, &CLegendTab::OnShowLegend),
///                                       on::Paint(&CLegendTab::OnPaint),
///                                   }};
///       return map;
///     }
///
/// It must stay an aggregate: that is what gives the list of entries the life of the map, off the heap.
struct MessageMap {
  /// The map of the base class; the root has none.
  struct Base {
    Base() = default;
    Base(const MessageMap& baseMap) : map(&baseMap) {}

    const MessageMap* map = nullptr;
  };

  /// False when no entry took the message. The handler may have deleted `window`.
  bool Dispatch(CWnd& window, WindowMessage& message) const;

  Base base;
  std::initializer_list<MessageEntry> entries;
};

namespace on {

/// Any message, registered ones included, as it comes.
MessageEntry Message(UINT message, Handler<LRESULT(WPARAM, LPARAM)> handler);

// WM_COMMAND. A range is inclusive, and its handler is told the id.
MessageEntry Control(UINT code, UINT id, Handler<void()> handler);
MessageEntry ControlRange(UINT code, UINT firstId, UINT lastId, Handler<void(UINT id)> handler);
/// A button, check box, radio button or tool-bar button. Several ids can share a handler that takes the id.
MessageEntry Clicked(UINT id, Handler<void()> handler);
MessageEntry Clicked(UINT id, Handler<void(UINT id)> handler);
MessageEntry ClickedRange(UINT firstId, UINT lastId, Handler<void(UINT id)> handler);
/// CBN_SELCHANGE or LBN_SELCHANGE.
MessageEntry SelChange(UINT id, Handler<void()> handler);
MessageEntry SelChange(UINT id, Handler<void(UINT id)> handler);
/// EN_CHANGE.
MessageEntry EditChange(UINT id, Handler<void()> handler);
MessageEntry EditChange(UINT id, Handler<void(UINT id)> handler);

// WM_NOTIFY. A handler that answers FALSE lets the notification go on.
MessageEntry Notify(UINT code, UINT id, Handler<void(NMHDR*, LRESULT*)> handler);
MessageEntry NotifyRange(UINT code, UINT firstId, UINT lastId, Handler<BOOL(UINT id, NMHDR*, LRESULT*)> handler);
/// From any sender, also a tooltip that names its tool by window handle.
MessageEntry NotifyAny(UINT code, Handler<BOOL(UINT id, NMHDR*, LRESULT*)> handler);

// In a control's own map: what it sends to its parent, before the parent sees it.
MessageEntry ReflectedControl(UINT code, Handler<void()> handler);
/// The parent gets the notification too when the handler answers FALSE.
MessageEntry ReflectedNotify(UINT code, Handler<BOOL(NMHDR*, LRESULT*)> handler);
/// Any WM_CTLCOLOR...; `kind` is a CTLCOLOR_ value. A null brush leaves the choice to the parent.
MessageEntry ReflectedCtlColor(Handler<HBRUSH(CDC*, UINT kind)> handler);

// Window messages. A handler calls `CWnd::Default` for the window's own processing.
MessageEntry Create(Handler<int(CREATESTRUCTW*)> handler);
MessageEntry Destroy(Handler<void()> handler);
MessageEntry Close(Handler<void()> handler);
MessageEntry Paint(Handler<void()> handler);
MessageEntry EraseBkgnd(Handler<BOOL(CDC*)> handler);
MessageEntry Timer(Handler<void(UINT_PTR id)> handler);
MessageEntry SysCommand(Handler<void(UINT command, LPARAM)> handler);
MessageEntry QueryNewPalette(Handler<BOOL()> handler);
MessageEntry PaletteChanged(Handler<void(CWnd* cause)> handler);
MessageEntry SetFocus(Handler<void(CWnd* previous)> handler);
MessageEntry KillFocus(Handler<void(CWnd* next)> handler);
MessageEntry CaptureChanged(Handler<void(CWnd* next)> handler);
MessageEntry SetCursor(Handler<BOOL(CWnd* window, UINT hitTest, UINT message)> handler);
MessageEntry GetDlgCode(Handler<UINT()> handler);
MessageEntry DrawItem(Handler<void(int id, DRAWITEMSTRUCT*)> handler);
MessageEntry MeasureItem(Handler<void(int id, MEASUREITEMSTRUCT*)> handler);

using MouseHandler = Handler<void(UINT flags, CPoint point)>;
MessageEntry MouseMove(MouseHandler handler);
MessageEntry LButtonDown(MouseHandler handler);
MessageEntry LButtonUp(MouseHandler handler);
MessageEntry LButtonDblClk(MouseHandler handler);
MessageEntry RButtonDown(MouseHandler handler);
MessageEntry RButtonUp(MouseHandler handler);

using KeyHandler = Handler<void(UINT key, UINT repeatCount, UINT flags)>;
MessageEntry KeyDown(KeyHandler handler);
MessageEntry Char(KeyHandler handler);

/// `sender` is the slider, spin button or scroll bar, and null for the window's own bar.
using ScrollHandler = Handler<void(UINT code, UINT position, CWnd* sender)>;
MessageEntry HScroll(ScrollHandler handler);
MessageEntry VScroll(ScrollHandler handler);

}  // namespace on
