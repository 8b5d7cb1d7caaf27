// How a CWnd is tied to its window, and the way of a message through it.

#include "mfc/Wnd.h"

#include <utility>

#include "mfc/DataExchange.h"
#include "mfc/Failure.h"
#include "mfc/Resources.h"
#include "mfc/ScopedValue.h"
#include "mfc/WindowMap.h"

namespace {

/// The innermost message being handled.
const WindowMessage* g_currentMessage = nullptr;

// CreationScope sets both of these. The hook clears them once it meets the window, and the end of
// the scope does so when none came.
CWnd* g_objectAwaitingWindow = nullptr;
HHOOK g_creationHook = nullptr;

void StopAwaitingWindow() {
  g_objectAwaitingWindow = nullptr;
  if (g_creationHook) UnhookWindowsHookEx(std::exchange(g_creationHook, nullptr));
}

WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

/// The control that a message is about, for the messages that are reflected to it.
HWND NotifyingControl(const WindowMessage& message) {
  // The colour requests have consecutive ids and carry the control's handle in lParam, as
  // WM_COMMAND does. A command from a menu or an accelerator has 0 there and so gives null.
  const bool isColorRequest = message.id >= WM_CTLCOLORMSGBOX && message.id <= WM_CTLCOLORSTATIC;
  if (message.id == WM_COMMAND || isColorRequest) return reinterpret_cast<HWND>(message.lParam);
  if (message.id == WM_NOTIFY) return reinterpret_cast<const NMHDR*>(message.lParam)->hwndFrom;
  return nullptr;
}

}  // namespace

CWnd::CreationScope::CreationScope(CWnd& object) {
  InitCommonControls();
  g_objectAwaitingWindow = &object;
  g_creationHook = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
}

CWnd::CreationScope::~CreationScope() { StopAwaitingWindow(); }

LRESULT CALLBACK CWnd::CreationScope::Hook(int code, WPARAM wParam, LPARAM lParam) {
  const LRESULT refused = CallNextHookEx(nullptr, code, wParam, lParam);
  const auto window = reinterpret_cast<HWND>(wParam);
  // The system may slip in a window of the input method's before ours.
  if (refused || code != HCBT_CREATEWND || !g_objectAwaitingWindow || GetClassLongW(window, GCL_STYLE) & CS_IME) {
    return refused;
  }

  CWnd* object = g_objectAwaitingWindow;
  // The wait ends before the link is made, because PreSubclassWindow may create windows of its
  // own, which must not be tied to this object.
  StopAwaitingWindow();
  try {
    object->Link(window, Tie::Created);
    return FALSE;
  } catch (...) {
    // An exception must not unwind through the system's code. A non-zero answer makes the creation
    // fail instead.
    return TRUE;
  }
}

CWnd::~CWnd() {
  // The derived classes are gone by now, so the window must not reach this object while it dies.
  const Tie tie = m_tie;
  const HWND window = UnsubclassWindow();
  if (tie == Tie::Created) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window) {
  if (!window) return nullptr;
  CWnd* object = FromHandlePermanent(window);
  return object ? object : &WindowMap::Borrow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) { return WindowMap::Find(window).object; }

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
  if (m_hWnd) return FALSE;
  const CString plainClass = className ? CString() : AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW));
  CREATESTRUCTW creation{
      .lpCreateParams = nullptr,
      .hInstance = AfxGetInstanceHandle(),
      .hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
      .hwndParent = HandleOf(parent),
      .cy = rect.bottom - rect.top,
      .cx = rect.right - rect.left,
      .y = rect.top,
      .x = rect.left,
      .style = static_cast<LONG>(style),
      .lpszName = text,
      .lpszClass = className ? className : plainClass.GetString(),
      .dwExStyle = exStyle,
  };
  if (!PreCreateWindow(creation)) return FALSE;

  // The hook links the object during CreateWindowExW, so m_hWnd is set before WM_NCCREATE arrives.
  // The scope must outlast the call.
  const CreationScope scope(*this);
  return CreateWindowExW(creation.dwExStyle, creation.lpszClass, creation.lpszName, creation.style, creation.x,
                         creation.y, creation.cx, creation.cy, creation.hwndParent, creation.hMenu, creation.hInstance,
                         creation.lpCreateParams) != nullptr;
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (m_hWnd || !IsWindow(window) || FromHandlePermanent(window)) return FALSE;
  Link(window, Tie::Subclassed);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) { return SubclassWindow(::GetDlgItem(HandleOf(parent), id)); }

void CWnd::Link(HWND window, Tie tie) {
  // A link that an earlier object had to leave in place is taken over.
  WNDPROC next = WindowMap::Find(window).nextProcedure;
  // Makes the map entry before the procedure is swapped, since allocating it may throw. The second
  // Add only overwrites it, so the window never has our procedure without an entry.
  WindowMap::Add(window, {});
  // With a link taken over, our procedure is still in the window's chain. Installing it again
  // would make the chain run in a circle.
  if (!next) next = ExchangeProcedure(window, Procedure);
  WindowMap::Add(window, {this, next});
  m_hWnd = window;
  m_tie = tie;
  PreSubclassWindow();
}

HWND CWnd::UnsubclassWindow() {
  // A borrowed object returns here and keeps its handle; a second call finds the tie already
  // reset.
  if (std::exchange(m_tie, Tie::Borrowed) == Tie::Borrowed) return nullptr;

  const WNDPROC next = WindowMap::Find(m_hWnd).nextProcedure;
  // The old procedure can go back only while ours is the outermost; otherwise this would cut off
  // the later subclass.
  if (GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure)) {
    ExchangeProcedure(m_hWnd, next);
    WindowMap::Remove(m_hWnd);
  } else {
    // Someone subclassed the window after us and will go on calling our procedure.
    WindowMap::Add(m_hWnd, {nullptr, next});
  }
  return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd); }

LRESULT CALLBACK CWnd::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
  // The link is a copy, since a handler may delete the object or change the map during the call.
  const WindowMap::Link link = WindowMap::Find(window);
  WindowMessage message{id, wParam, lParam};
  const ScopedValue current(g_currentMessage, &message);
  try {
    message.result = link.object ? link.object->WindowProc(id, wParam, lParam)
                                 : CallWindowProcW(link.nextProcedure, window, id, wParam, lParam);
  } catch (...) {
    message.result = RecoverFromFailedMessage(window, id);
  }

  if (id == WM_NCDESTROY) {
    // Looked up again because a handler may have deleted the object. Untying comes before
    // PostNcDestroy, which may delete it, so nothing touches the object afterwards.
    CWnd* object = FromHandlePermanent(window);
    if (object) object->UnsubclassWindow();
    // Drops the entry that UnsubclassWindow keeps when another subclass lies over ours; the system
    // may reuse the handle for a new window.
    WindowMap::Remove(window);
    if (object) object->PostNcDestroy();
  }
  return message.result;
}

LRESULT CWnd::WindowProc(UINT id, WPARAM wParam, LPARAM lParam) {
  // Kept in a local because a handler may delete this object. Until the map shows that the window
  // still belongs to it, no member may be read.
  const HWND window = m_hWnd;
  WindowMessage message{id, wParam, lParam};
  if (Deliver(message) || FromHandlePermanent(window) != this) return message.result;
  const LRESULT result = DefWindowProc(id, wParam, lParam);
  // A control can forbid a change and still let its parent hear of it.
  return message.result ? message.result : result;
}

/// True when the message needs no more processing. Any handler may delete this object.
bool CWnd::Deliver(WindowMessage& message) {
  const HWND window = m_hWnd;
  const HWND sender = NotifyingControl(message);
  if (CWnd* control = FromHandlePermanent(sender); control && control != this) {
    message.reflected = true;
    // The control's map answers before the parent's own. The flag is set only for this first
    // round, so the parent's map sees an ordinary message.
    if (control->GetMessageMap().Dispatch(*control, message) || FromHandlePermanent(window) != this) return true;
    message.reflected = false;
  }

  // While UpdateData moves data, notifications such as EN_CHANGE stop here. Menu commands have no
  // sender and still pass.
  if (m_exchangingData && message.id == WM_COMMAND && sender) return true;
  if (GetMessageMap().Dispatch(*this, message) || FromHandlePermanent(window) != this) return true;
  return OfferOwnerDraw(message);
}

bool CWnd::OfferOwnerDraw(WindowMessage& message) {
  if (message.id != WM_DRAWITEM && message.id != WM_MEASUREITEM && message.id != WM_COMPAREITEM) return false;
  CWnd* control = FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(message.wParam)));
  if (!control) return false;

  message.result = TRUE;
  if (message.id == WM_DRAWITEM) {
    control->DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(message.lParam));
  } else if (message.id == WM_MEASUREITEM) {
    control->MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(message.lParam));
  } else {
    message.result = control->CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(message.lParam));
  }
  return true;
}

const MessageMap& CWnd::GetMessageMap() const {
  static const MessageMap map{};
  return map;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC next = WindowMap::Find(m_hWnd).nextProcedure;
  return next ? CallWindowProcW(next, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
  if (!g_currentMessage) return 0;
  return DefWindowProc(g_currentMessage->id, g_currentMessage->wParam, g_currentMessage->lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(MSG* message) {
  for (HWND window = message->hwnd; window; window = ::GetParent(window)) {
    CWnd* object = FromHandlePermanent(window);
    if (object && object->PreTranslateMessage(message)) return TRUE;
    // GetParent gives the owner of a popup window, so the walk ends at the first window that is
    // not a child. A message for a control reaches its dialog, but not the dialog's owner.
    if (!(CWnd(window).GetStyle() & WS_CHILD)) break;
  }
  return FALSE;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  if (!m_hWnd) return FALSE;
  const ScopedValue exchanging(m_exchangingData, true);
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return !exchange.HasFailed();
}
