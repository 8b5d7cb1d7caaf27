#include "controls/SToolTipCtrl.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/Desktop.h"
#include "mfc/ScopedValue.h"

namespace {

constexpr int kWidestTip = 2000;
/// The two highest bits of a hit test's flags are not meant for the tooltip.
constexpr UINT kToolTipFlags = 0x3FFFFFFF;

constexpr UINT kHoverMessages[] = {WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr UINT kClientPressMessages[] = {
    WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK,
};
constexpr UINT kNonClientPressMessages[] = {
    WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK,
};

bool IsAnyButtonHeld() {
  return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
}

}  // namespace

const MessageMap& CSToolTipCtrl::GetMessageMap() const {
  static const MessageMap map{CToolTipCtrl::GetMessageMap(),
                              {
                                  on::ReflectedNotify(TTN_NEEDTEXTW, &CSToolTipCtrl::OnNeedText),
                                  on::Message(WM_WINDOWPOSCHANGING, &CSToolTipCtrl::OnWindowPosChanging),
                              }};
  return map;
}

void CSToolTipCtrl::RelayEvent(CWnd* owner, MSG* message) {
  const UINT id = message->message;
  if (std::ranges::count(kHoverMessages, id)) {
    if (!IsAnyButtonHeld()) FollowMouse(*owner, *message);
  } else if ((id >= WM_KEYFIRST && id <= WM_KEYLAST) || std::ranges::count(kClientPressMessages, id) ||
             std::ranges::count(kNonClientPressMessages, id)) {
    Activate(FALSE);
    AwaitLeaving(*owner);
  } else if (id == WM_MOUSELEAVE && std::exchange(m_awaitingLeave, false)) {
    Forget();
  }
}

// A press puts the tip away while the mouse stays on its item, and only moving onto another item would bring it back:
// the item's tool is forgotten once the mouse has left the owner, so that its tip shows again when the mouse returns.
void CSToolTipCtrl::AwaitLeaving(CWnd& owner) {
  TRACKMOUSEEVENT leaving{.cbSize = sizeof leaving, .dwFlags = TME_LEAVE, .hwndTrack = owner.m_hWnd, .dwHoverTime = 0};
  m_awaitingLeave = ::TrackMouseEvent(&leaving) != FALSE;
}

void CSToolTipCtrl::Forget() {
  if (m_tool) SendPointer(TTM_DELTOOLW, 0, &*m_tool);
  m_tool.reset();
  m_lastHit = kNoHit;
}

void CSToolTipCtrl::FollowMouse(CWnd& owner, MSG& message) {
  CPoint point = message.pt;
  owner.ScreenToClient(&point);
  TOOLINFOW tool = EmptyTool();
  const INT_PTR hit = owner.OnToolHitTest(point, &tool);
  if (std::exchange(m_lastHit, hit) == hit) {
    if (hit != kNoHit) RelayEvent(&message);
    return;
  }

  m_place.reset();
  if (hit == kNoHit) {
    Activate(FALSE);
  } else {
    Register(tool, owner.HasCapture());
  }
  RelayEvent(&message);
  if (m_tool) SendPointer(TTM_DELTOOLW, 0, &*m_tool);
  m_tool = hit == kNoHit ? std::nullopt : std::optional(tool);
}

/// While its owner holds the capture, a tooltip shows only the tool that it is told to track.
void CSToolTipCtrl::Register(TOOLINFOW& tool, bool tracking) {
  if (tracking && m_tool) SendPointer(TTM_TRACKACTIVATE, FALSE, &*m_tool);
  tool.uFlags &= kToolTipFlags;
  SendPointer(TTM_ADDTOOLW, 0, &tool);
  Activate(TRUE);
  if (tracking) SendPointer(TTM_TRACKACTIVATE, TRUE, &tool);
}

void CSToolTipCtrl::PlaceAt(CPoint topLeft) {
  m_place = topLeft;
  SetWindowPos(HWND_TOPMOST, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CSToolTipCtrl::OnNeedText(NMHDR*, LRESULT*) {
  SetMaxTipWidth(kWidestTip);
  return FALSE;
}

// The control chooses a position of its own after it has asked for the text, and its window is wider than the text.
LRESULT CSToolTipCtrl::OnWindowPosChanging(WPARAM, LPARAM position) {
  const LRESULT result = Default();
  if (m_place) {
    auto& wanted = *reinterpret_cast<WINDOWPOS*>(position);
    const CSize size = wanted.flags & SWP_NOSIZE ? GetWindowRect().Size() : CSize(wanted.cx, wanted.cy);
    const CRect onScreen = KeptBetweenSides({*m_place, size}, WorkAreaUnderCursor());
    wanted.x = onScreen.left;
    wanted.y = onScreen.top;
  }
  return result;
}

// A tip laid over its tool lets the mouse through to what lies beneath. The window manager is not asked to do it,
// since not every one passes input on from a tip that calls itself transparent.
LRESULT CSToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_tool || !(m_tool->uFlags & TTF_TRANSPARENT)) return CToolTipCtrl::WindowProc(message, wParam, lParam);
  if (message == WM_NCHITTEST) return m_findingBeneath ? HTTRANSPARENT : HTCLIENT;
  // How the tooltip tells whether the mouse is still over its tool.
  if (message == TTM_WINDOWFROMPOINT)
    return reinterpret_cast<LRESULT>(WindowBeneath(*reinterpret_cast<POINT*>(lParam)));
  // The messages of the mouse that carry a point of the client area.
  if (message < WM_MOUSEMOVE || message > WM_MBUTTONDBLCLK) return CToolTipCtrl::WindowProc(message, wParam, lParam);

  if (std::ranges::count(kClientPressMessages, message)) Activate(FALSE);
  CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  ClientToScreen(&point);
  if (const HWND beneath = WindowBeneath(point)) {
    ::ScreenToClient(beneath, &point);
    ::PostMessageW(beneath, message, wParam, MAKELPARAM(point.x, point.y));
  }
  return 0;
}

HWND CSToolTipCtrl::WindowBeneath(CPoint screenPoint) {
  const ScopedValue finding(m_findingBeneath, true);
  const HWND beneath = ::WindowFromPoint(screenPoint);
  return beneath == m_hWnd ? nullptr : beneath;
}
