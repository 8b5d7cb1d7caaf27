#pragma once

#include <optional>

#include "mfc/ToolTipCtrl.h"

/// A tooltip for a window with many items. It asks the window's `OnToolHitTest` what lies under the mouse,
/// and keeps just that one tool registered.
class CSToolTipCtrl : public CToolTipCtrl {
 public:
  using CToolTipCtrl::RelayEvent;
  /// For the owner's `PreTranslateMessage`.
  void RelayEvent(CWnd* owner, MSG* message);

  /// Puts the current tool's tip at a screen position, instead of below the cursor.
  void PlaceAt(CPoint topLeft);

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static constexpr INT_PTR kNoHit = -1;

  BOOL OnNeedText(NMHDR* header, LRESULT* result);
  LRESULT OnWindowPosChanging(WPARAM, LPARAM position);
  void FollowMouse(CWnd& owner, MSG& message);
  void Register(TOOLINFOW& tool, bool tracking);
  void AwaitLeaving(CWnd& owner);
  /// Drops the current tool, so that the next hit registers its item again.
  void Forget();
  /// The window under a point of the screen, as if this tip were not there.
  HWND WindowBeneath(CPoint screenPoint);

  std::optional<TOOLINFOW> m_tool;
  INT_PTR m_lastHit = kNoHit;
  std::optional<CPoint> m_place;
  bool m_findingBeneath = false;
  /// Set from a press until the owner hears that the mouse has left it.
  bool m_awaitingLeave = false;
};
