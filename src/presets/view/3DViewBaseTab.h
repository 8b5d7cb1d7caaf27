#pragma once

#include <list>
#include <optional>
#include <set>

#include "framework/BasePageTab.h"
#include "presets/DragDelta.h"
#include "presets/view/ArrowPicture.h"
#include "presets/view/KeyboardSpin.h"

class C3DViewAnglePresetDialog;

/// What a region asks of `CGraph::Customize3DView`.
struct ViewStep {
  short code;  ///< a TV_VIEW_ value
  int amount;  ///< before the multiplier
};

/// The regions that the two halves of a spin button stand for.
struct ViewSpin {
  int control;
  int rightRegion;
  int leftRegion;
};

/// The regions that one component of a `DragDelta` stands for.
struct ViewDrag {
  int positiveRegion;
  int negativeRegion;
};

/// All that tells one view page from another.
struct ViewPageTraits {
  UINT picture;
  UINT litPicture;
  std::span<const ArrowOutline> arrows;  ///< by region
  std::span<const ViewStep> steps;       ///< by region
  std::optional<short> firstCode;        ///< goes before every step, with the same amount
  std::span<const ViewSpin> spins;
  ViewDrag dragX;
  ViewDrag dragY;
  ViewDrag dragZ;
  std::span<const ToolTip> toolTips;
};

/// A page that changes the view of the browser's sample chart in steps: by the arrows of its picture, which repeat
/// while held, by its spin buttons, and by drags in the preview. The arrows of the steps light up.
class C3DViewBaseTab : public CBasePageTab {
 public:
  virtual void OnDrag(DragDelta delta);
  /// Back to how the page was made: nothing held, lit or linked.
  virtual void Reset();

 protected:
  C3DViewBaseTab(const ViewPageTraits& traits, C3DViewAnglePresetDialog* browser, CGraph* sample);

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override { return m_traits.toolTips; }

  /// Follows every step; may change more of the view, and make more regions active.
  virtual void ApplyLinks() {}
  /// `ApplyLinks`, then tells the browser.
  void FinishEdit();

  /// Those of the latest click or drag, the one that was stepped first.
  std::vector<int> m_activeRegions;

 private:
  void Step(int region);
  void SetHighlight(BOOL on);
  void StartTimer(UINT_PTR id, UINT milliseconds);
  void StopTimer(UINT_PTR id);

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnCaptureChanged(CWnd*);
  void OnTimer(UINT_PTR id);
  void OnSpin(UINT code, UINT position, CWnd* sender);

  const ViewPageTraits& m_traits;
  C3DViewAnglePresetDialog* m_browser;
  CArrowPicture m_picture;
  std::list<CKeyboardSpin> m_spins;
  int m_multiplier = 1;
  bool m_highlighted = false;
  /// Every preset that is selected resets the page, and asking Windows about a timer or the mouse costs as much as the
  /// rest of a selection.
  std::set<UINT_PTR> m_timers;
  bool m_capturing = false;
};
