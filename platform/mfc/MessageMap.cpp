/*
 * Routes a window message to the handler registered for it. The functions in `on` build the
 * entries of a map: a filter, the handler stored under the Target member that fits its signature,
 * and a lambda that unpacks the message for that same member. Dispatch looks through a map and
 * then its base maps and calls the first entry whose filter matches. The returned bool says
 * whether the message was taken, while the reply to Windows travels in `message.result`.
 */
#include "mfc/MessageMap.h"

#include "mfc/DC.h"
#include "mfc/Wnd.h"

namespace {

using Filter = MessageEntry::Filter;
using Target = MessageEntry::Target;

static_assert(CBN_SELCHANGE == LBN_SELCHANGE, "on::SelChange serves both");

/// Stands for all of WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC in a filter.
constexpr UINT kAnyCtlColor = WM_CTLCOLORMSGBOX;
/// Above the codes of WM_COMMAND and below those of WM_NOTIFY.
constexpr UINT kAnyCode = 0x10000;

// Valid for WM_NOTIFY only, where lParam points to the header.
NMHDR* Header(const WindowMessage& message) { return reinterpret_cast<NMHDR*>(message.lParam); }

CWnd* WindowFrom(UINT_PTR handle) { return CWnd::FromHandle(reinterpret_cast<HWND>(handle)); }

// Other messages count as id 0, so a filter for them matches only if its range includes 0.
UINT SenderId(const WindowMessage& message) {
  if (message.id == WM_COMMAND) return LOWORD(message.wParam);
  if (message.id == WM_NOTIFY) return static_cast<UINT>(Header(message)->idFrom);
  return 0;
}

// Other messages count as code 0, which a filter meets with code 0 or with kAnyCode.
UINT NotificationCode(const WindowMessage& message) {
  if (message.id == WM_COMMAND) return HIWORD(message.wParam);
  if (message.id == WM_NOTIFY) return Header(message)->code;
  return 0;
}

bool Matches(const Filter& filter, const WindowMessage& message) {
  // A control asks for its colours with one of several consecutive messages. When reflected they
  // are treated as one, so a single entry serves them all; unreflected ones keep their own number.
  const bool reflectedColor = message.reflected && message.id >= WM_CTLCOLORMSGBOX && message.id <= WM_CTLCOLORSTATIC;
  if (filter.message != (reflectedColor ? kAnyCtlColor : message.id)) return false;
  const UINT id = SenderId(message);
  const bool codeMatches = filter.code == kAnyCode || filter.code == NotificationCode(message);
  // The reflected flags must agree, so a control's entry for its own notifications does not catch
  // those its children send, nor the reverse. Both ends of the id range are included.
  return filter.reflected == message.reflected && codeMatches && id >= filter.firstId && id <= filter.lastId;
}

/// An entry that always takes its message. `Unpack` is a lambda that runs the handler.
template <class Unpack>
MessageEntry Entry(Filter filter, Target target, Unpack) {
  // The lambda is made anew from its type inside the call, which works only as long as it captures
  // nothing. `Unpack` has to read the Target member that the caller filled in.
  return {filter, target, [](CWnd& window, const Target& handler, WindowMessage& message) {
            Unpack()(window, handler, message);
            return true;
          }};
}

MessageEntry PlainEntry(Filter filter, Handler<void()> handler) {
  return Entry(filter, {.plain = handler}, [](CWnd& window, auto& target, auto&) { target.plain(window); });
}

MessageEntry WindowEntry(UINT id, Handler<void(CWnd*)> handler) {
  return Entry({id}, {.withWindow = handler}, [](CWnd& window, auto& target, auto& message) {
    // WM_CAPTURECHANGED names the other window in lParam, the remaining messages in wParam. The
    // handle may be null, as when no window had the focus before.
    target.withWindow(window, WindowFrom(message.id == WM_CAPTURECHANGED ? message.lParam : message.wParam));
  });
}

MessageEntry MouseEntry(UINT id, on::MouseHandler handler) {
  return Entry({id}, {.mouse = handler}, [](CWnd& window, auto& target, auto& message) {
    // CPoint sign-extends both halves, so a drag to the left of the window gives a negative x: a
    // low word of 0xFFFB becomes -5.
    target.mouse(window, static_cast<UINT>(message.wParam), CPoint(message.lParam));
  });
}

MessageEntry KeyEntry(UINT id, on::KeyHandler handler) {
  return Entry({id}, {.key = handler}, [](CWnd& window, auto& target, auto& message) {
    // The low word is the repeat count; the high word holds the scan code and the key state flags.
    target.key(window, static_cast<UINT>(message.wParam), LOWORD(message.lParam), HIWORD(message.lParam));
  });
}

MessageEntry ScrollEntry(UINT id, on::ScrollHandler handler) {
  return Entry({id}, {.scroll = handler}, [](CWnd& window, auto& target, auto& message) {
    // Sign-extended, so that a slider's negative position survives a cast to int.
    const auto position = static_cast<short>(HIWORD(message.wParam));
    // The low word says what kind of scrolling is asked for; the position has a meaning only for
    // the thumb codes. lParam is null when the window's own scroll bar sent the message.
    target.scroll(window, LOWORD(message.wParam), position, WindowFrom(message.lParam));
  });
}

}  // namespace

// Derived maps come before base maps, and entries are tried in the order in which they are listed,
// so a narrow filter must precede a wider one that covers it.
bool MessageMap::Dispatch(CWnd& window, WindowMessage& message) const {
  for (const MessageMap* map = this; map; map = map->base.map) {
    for (const MessageEntry& entry : map->entries) {
      // The first match ends the search even if its call answers false. An entry in a derived map
      // therefore hides a matching one in the base.
      if (Matches(entry.filter, message)) return entry.call(window, entry.target, message);
    }
  }
  return false;
}

namespace on {

MessageEntry Message(UINT id, Handler<LRESULT(WPARAM, LPARAM)> handler) {
  // kAnyCode lets the entry match WM_COMMAND and WM_NOTIFY whatever notification code they carry;
  // the id must still lie in the filter's range.
  return Entry({id, kAnyCode}, {.raw = handler}, [](CWnd& window, auto& target, auto& message) {
    message.result = target.raw(window, message.wParam, message.lParam);
  });
}

MessageEntry Control(UINT code, UINT id, Handler<void()> handler) {
  return PlainEntry({WM_COMMAND, code, id, id}, handler);
}

// The handler receives the id of the sender, so one function can serve a row of controls.
MessageEntry ControlRange(UINT code, UINT firstId, UINT lastId, Handler<void(UINT)> handler) {
  return Entry({WM_COMMAND, code, firstId, lastId}, {.withId = handler},
               [](CWnd& window, auto& target, auto& message) { target.withId(window, SenderId(message)); });
}

MessageEntry Clicked(UINT id, Handler<void()> handler) { return Control(BN_CLICKED, id, handler); }

// The signature of the handler picks the overload: with a UINT parameter it is told which button
// was clicked.
MessageEntry Clicked(UINT id, Handler<void(UINT)> handler) { return ClickedRange(id, id, handler); }

MessageEntry ClickedRange(UINT firstId, UINT lastId, Handler<void(UINT)> handler) {
  return ControlRange(BN_CLICKED, firstId, lastId, handler);
}

MessageEntry SelChange(UINT id, Handler<void()> handler) { return Control(CBN_SELCHANGE, id, handler); }

MessageEntry SelChange(UINT id, Handler<void(UINT)> handler) { return ControlRange(CBN_SELCHANGE, id, id, handler); }

MessageEntry EditChange(UINT id, Handler<void()> handler) { return Control(EN_CHANGE, id, handler); }

MessageEntry EditChange(UINT id, Handler<void(UINT)> handler) { return ControlRange(EN_CHANGE, id, id, handler); }

MessageEntry Notify(UINT code, UINT id, Handler<void(NMHDR*, LRESULT*)> handler) {
  // The handler writes its reply straight into the message. Whatever it writes, the notification
  // counts as taken.
  return Entry({WM_NOTIFY, code, id, id}, {.notify = handler}, [](CWnd& window, auto& target, auto& message) {
    target.notify(window, Header(message), &message.result);
  });
}

MessageEntry NotifyRange(UINT code, UINT firstId, UINT lastId, Handler<BOOL(UINT, NMHDR*, LRESULT*)> handler) {
  // Built without Entry, since here the handler decides: FALSE reports the notification as not
  // taken.
  return {{WM_NOTIFY, code, firstId, lastId}, {.notifyRange = handler}, [](CWnd& window, auto& target, auto& message) {
            return target.notifyRange(window, SenderId(message), Header(message), &message.result) != FALSE;
          }};
}

MessageEntry NotifyAny(UINT code, Handler<BOOL(UINT, NMHDR*, LRESULT*)> handler) {
  // SenderId cuts the id to a UINT, so this range covers whatever it can return.
  return NotifyRange(code, 0, UINT_MAX, handler);
}

MessageEntry ReflectedControl(UINT code, Handler<void()> handler) {
  return {{.message = WM_COMMAND, .code = code, .reflected = true},
          {.plain = handler},
          [](CWnd& window, auto& target, auto&) {
            target.plain(window);
            // The handler only listens: the answer is false although it ran, so the caller of
            // Dispatch can pass the notification on.
            return false;
          }};
}

MessageEntry ReflectedNotify(UINT code, Handler<BOOL(NMHDR*, LRESULT*)> handler) {
  return {{.message = WM_NOTIFY, .code = code, .reflected = true},
          {.reflectedNotify = handler},
          [](CWnd& window, auto& target, auto& message) {
            // TRUE from the handler takes the notification; FALSE leaves it to the caller of
            // Dispatch.
            return target.reflectedNotify(window, Header(message), &message.result) != FALSE;
          }};
}

MessageEntry ReflectedCtlColor(Handler<HBRUSH(CDC*, UINT)> handler) {
  return {
      {.message = kAnyCtlColor, .reflected = true}, {.color = handler}, [](CWnd& window, auto& target, auto& message) {
        CDC dc(reinterpret_cast<HDC>(message.wParam));
        // The difference is the kind of control, counted from 0 for a message box; a static
        // control gives 6, the value of CTLCOLOR_STATIC.
        message.result = reinterpret_cast<LRESULT>(target.color(window, &dc, message.id - WM_CTLCOLORMSGBOX));
        // A null brush means that the handler has no colour of its own, and the message is left
        // untaken.
        return message.result != 0;
      }};
}

MessageEntry Create(Handler<int(CREATESTRUCTW*)> handler) {
  return Entry({WM_CREATE}, {.create = handler}, [](CWnd& window, auto& target, auto& message) {
    // Windows goes on with the creation for 0 and destroys the window for -1.
    message.result = target.create(window, reinterpret_cast<CREATESTRUCTW*>(message.lParam));
  });
}

MessageEntry EraseBkgnd(Handler<BOOL(CDC*)> handler) {
  return Entry({WM_ERASEBKGND}, {.erase = handler}, [](CWnd& window, auto& target, auto& message) {
    CDC dc(reinterpret_cast<HDC>(message.wParam));
    // A nonzero reply tells Windows that the background is done; after 0 it remains marked for
    // erasing.
    message.result = target.erase(window, &dc);
  });
}

MessageEntry Timer(Handler<void(UINT_PTR)> handler) {
  return Entry({WM_TIMER}, {.timer = handler},
               [](CWnd& window, auto& target, auto& message) { target.timer(window, message.wParam); });
}

MessageEntry SysCommand(Handler<void(UINT, LPARAM)> handler) {
  return Entry({WM_SYSCOMMAND}, {.sysCommand = handler}, [](CWnd& window, auto& target, auto& message) {
    // Windows uses the low four bits of the command itself, so a handler has to mask it with
    // 0xFFF0 before comparing it with an SC_ value.
    target.sysCommand(window, static_cast<UINT>(message.wParam), message.lParam);
  });
}

MessageEntry QueryNewPalette(Handler<BOOL()> handler) {
  // The reply should say whether the handler realized a palette.
  return Entry({WM_QUERYNEWPALETTE}, {.query = handler},
               [](CWnd& window, auto& target, auto& message) { message.result = target.query(window); });
}

MessageEntry SetCursor(Handler<BOOL(CWnd*, UINT, UINT)> handler) {
  return Entry({WM_SETCURSOR}, {.cursor = handler}, [](CWnd& window, auto& target, auto& message) {
    // lParam holds the hit-test code in its low word and the mouse message that caused this in its
    // high word. A reply of TRUE stops further processing of the cursor.
    message.result = target.cursor(window, WindowFrom(message.wParam), LOWORD(message.lParam), HIWORD(message.lParam));
  });
}

MessageEntry GetDlgCode(Handler<UINT()> handler) {
  // The reply is a combination of DLGC_ flags that tells the dialog which keys the control wants
  // for itself.
  return Entry({WM_GETDLGCODE}, {.dialogCode = handler},
               [](CWnd& window, auto& target, auto& message) { message.result = target.dialogCode(window); });
}

MessageEntry DrawItem(Handler<void(int, DRAWITEMSTRUCT*)> handler) {
  return Entry({WM_DRAWITEM}, {.drawItem = handler}, [](CWnd& window, auto& target, auto& message) {
    // wParam is the id of the control, or 0 when a menu sent the message.
    target.drawItem(window, static_cast<int>(message.wParam), reinterpret_cast<DRAWITEMSTRUCT*>(message.lParam));
    // The handler returns nothing, so the reply that the item was drawn is given here.
    message.result = TRUE;
  });
}

MessageEntry MeasureItem(Handler<void(int, MEASUREITEMSTRUCT*)> handler) {
  return Entry({WM_MEASUREITEM}, {.measureItem = handler}, [](CWnd& window, auto& target, auto& message) {
    // The handler answers by filling in the structure that lParam points to, which Windows reads
    // afterwards.
    target.measureItem(window, static_cast<int>(message.wParam), reinterpret_cast<MEASUREITEMSTRUCT*>(message.lParam));
    message.result = TRUE;
  });
}

MessageEntry Destroy(Handler<void()> handler) { return PlainEntry({WM_DESTROY}, handler); }

MessageEntry Close(Handler<void()> handler) { return PlainEntry({WM_CLOSE}, handler); }

// Windows repeats WM_PAINT until the update region is validated, which BeginPaint does, so the
// handler has to paint through it even if there is nothing to draw.
MessageEntry Paint(Handler<void()> handler) { return PlainEntry({WM_PAINT}, handler); }

// The window passed is the one that changed the palette. It may be the receiver itself, which must
// then not realize its palette again, or the messages would go round in a loop.
MessageEntry PaletteChanged(Handler<void(CWnd*)> handler) { return WindowEntry(WM_PALETTECHANGED, handler); }

// Passes the window that loses the focus, whereas KillFocus passes the one that gains it.
MessageEntry SetFocus(Handler<void(CWnd*)> handler) { return WindowEntry(WM_SETFOCUS, handler); }

MessageEntry KillFocus(Handler<void(CWnd*)> handler) { return WindowEntry(WM_KILLFOCUS, handler); }

// Passes the window that gains the capture. The message also comes when the receiver releases the
// capture itself.
MessageEntry CaptureChanged(Handler<void(CWnd*)> handler) { return WindowEntry(WM_CAPTURECHANGED, handler); }

MessageEntry MouseMove(MouseHandler handler) { return MouseEntry(WM_MOUSEMOVE, handler); }

MessageEntry LButtonDown(MouseHandler handler) { return MouseEntry(WM_LBUTTONDOWN, handler); }

MessageEntry LButtonUp(MouseHandler handler) { return MouseEntry(WM_LBUTTONUP, handler); }

// Arrives only if the window class has CS_DBLCLKS, and then in place of the second WM_LBUTTONDOWN.
MessageEntry LButtonDblClk(MouseHandler handler) { return MouseEntry(WM_LBUTTONDBLCLK, handler); }

MessageEntry RButtonDown(MouseHandler handler) { return MouseEntry(WM_RBUTTONDOWN, handler); }

MessageEntry RButtonUp(MouseHandler handler) { return MouseEntry(WM_RBUTTONUP, handler); }

// The first argument is a virtual key code here and a character in Char, though both share one
// handler type.
MessageEntry KeyDown(KeyHandler handler) { return KeyEntry(WM_KEYDOWN, handler); }

MessageEntry Char(KeyHandler handler) { return KeyEntry(WM_CHAR, handler); }

// Sliders report through the scroll messages too, so the handler should look at the window passed
// to tell them from a scroll bar.
MessageEntry HScroll(ScrollHandler handler) { return ScrollEntry(WM_HSCROLL, handler); }

MessageEntry VScroll(ScrollHandler handler) { return ScrollEntry(WM_VSCROLL, handler); }

}  // namespace on
