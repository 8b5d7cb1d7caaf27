#include "controls/SToolTipCtrl.h"

#include <algorithm>

namespace {

constexpr int kWidestTip = 2000;
/// The two highest bits of a hit test's flags are not meant for the tooltip.
constexpr UINT kToolTipFlags = 0x3FFFFFFF;

constexpr UINT kHoverMessages[] = {WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr UINT kPressMessages[] = {
    WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK,   WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,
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
  } else if ((id >= WM_KEYFIRST && id <= WM_KEYLAST) || std::ranges::count(kPressMessages, id)) {
    Activate(FALSE);
  }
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

// The control chooses a position of its own after it has asked for the text.
LRESULT CSToolTipCtrl::OnWindowPosChanging(WPARAM, LPARAM position) {
  if (m_place) {
    auto* wanted = reinterpret_cast<WINDOWPOS*>(position);
    wanted->x = m_place->x;
    wanted->y = m_place->y;
  }
  return Default();
}
