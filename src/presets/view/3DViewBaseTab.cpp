/*
 * Turns arrow clicks, spin buttons and preview drags into numbered regions, and each region into a
 * call of Customize3DView on the sample chart. All three set m_activeRegions and m_multiplier and
 * then call Step, which ends in FinishEdit, so links are applied before the browser copies the
 * view. A held arrow is repeated by one timer for as long as the page has the mouse capture; a
 * second timer puts out the light after a drag.
 */
#include "presets/view/3DViewBaseTab.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "presets/view/3DViewAnglePresetDialog.h"
#include "resources/presets/ViewAngleIds.h"

namespace {

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT_PTR kHighlightTimer = 2;
constexpr UINT kRepeatMilliseconds = 100;
constexpr UINT kHighlightMilliseconds = 100;

constexpr int kSpinMultiplier = 2;
// A held arrow speeds up by one per repeat: an amount of 4 goes 4, 8, 12, 16, 20 and then stays at
// 20.
constexpr int kMaxHeldMultiplier = 5;

}  // namespace

// `traits` is kept by reference and must outlive the page.
C3DViewBaseTab::C3DViewBaseTab(const ViewPageTraits& traits, C3DViewAnglePresetDialog* browser, CGraph* sample)
    : CBasePageTab(browser, nullptr, sample, nullptr), m_traits(traits), m_browser(browser) {}

const MessageMap& C3DViewBaseTab::GetMessageMap() const {
  // A quick second press comes as a double click and has to count as a press too.
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Paint(&C3DViewBaseTab::OnPaint),
                                  on::LButtonDown(&C3DViewBaseTab::OnLButtonDown),
                                  on::LButtonDblClk(&C3DViewBaseTab::OnLButtonDown),
                                  on::LButtonUp(&C3DViewBaseTab::OnLButtonUp),
                                  on::CaptureChanged(&C3DViewBaseTab::OnCaptureChanged),
                                  on::Timer(&C3DViewBaseTab::OnTimer),
                                  on::HScroll(&C3DViewBaseTab::OnSpin),
                              }};
  return map;
}

BOOL C3DViewBaseTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  m_picture.Load(m_traits.picture, m_traits.litPicture, m_traits.arrows, GetDlgItemRect(IDC_VIEW_ARROWS));
  for (const ViewSpin& spin : m_traits.spins) m_spins.emplace_back().SubclassDlgItem(spin.control, this);
  return TRUE;
}

void C3DViewBaseTab::Reset() {
  // ReleaseCapture sends WM_CAPTURECHANGED at once, so OnCaptureChanged has already run by the
  // next line.
  if (m_capturing) ReleaseCapture();
  StopTimer(kRepeatTimer);
  StopTimer(kHighlightTimer);
  m_activeRegions.clear();
  m_multiplier = 1;
  if (std::exchange(m_highlighted, false)) InvalidateRect(m_picture.Place(), FALSE);
}

void C3DViewBaseTab::Step(int region) {
  const ViewStep& step = m_traits.steps[region];
  const auto amount = static_cast<short>(step.amount * m_multiplier);
  if (m_traits.firstCode) Graph().Customize3DView(*m_traits.firstCode, amount);
  Graph().Customize3DView(step.code, amount);
  FinishEdit();
}

void C3DViewBaseTab::FinishEdit() {
  ApplyLinks();
  m_browser->ViewEdited();
}

// The picture

void C3DViewBaseTab::SetHighlight(BOOL on) {
  m_highlighted = on;
  InvalidateRect(m_picture.Place(), FALSE);
  UpdateWindow();
}

void C3DViewBaseTab::OnPaint() {
  CPaintDC dc(this);
  m_picture.Draw(dc, m_highlighted ? m_activeRegions : std::span<const int>());
}

void C3DViewBaseTab::OnLButtonDown(UINT, CPoint point) {
  m_activeRegions.clear();
  const std::optional<int> region = m_picture.ArrowAt(point);
  if (!region) return;

  m_activeRegions = {*region};
  m_multiplier = 1;
  // Steps before lighting, since ApplyLinks may add regions that must light up too.
  Step(*region);
  // Left over from a drag, this timer would put out the arrow while it is held.
  StopTimer(kHighlightTimer);
  SetHighlight(TRUE);
  SetCapture();
  m_capturing = true;
  StartTimer(kRepeatTimer, kRepeatMilliseconds);
}

void C3DViewBaseTab::OnLButtonUp(UINT, CPoint) {
  if (HasCapture()) ReleaseCapture();
}

// Another window may take the mouse, and the button's release with it.
void C3DViewBaseTab::OnCaptureChanged(CWnd*) {
  m_capturing = false;
  StopTimer(kRepeatTimer);
  SetHighlight(FALSE);
}

void C3DViewBaseTab::OnTimer(UINT_PTR id) {
  if (id == kRepeatTimer && HasCapture() && !m_activeRegions.empty()) {
    m_multiplier = std::min(m_multiplier + 1, kMaxHeldMultiplier);
    Step(m_activeRegions.front());
  } else if (id == kHighlightTimer) {
    StopTimer(kHighlightTimer);
    SetHighlight(FALSE);
  }
}

// Spin buttons and drags

void C3DViewBaseTab::OnSpin(UINT code, UINT position, CWnd* sender) {
  const auto spin = std::ranges::find(m_traits.spins, ::GetDlgCtrlID(HandleOf(sender)), &ViewSpin::control);
  if (spin != m_traits.spins.end() && code != SB_ENDSCROLL) {
    m_activeRegions = {position == CKeyboardSpin::kRight ? spin->rightRegion : spin->leftRegion};
    m_multiplier = kSpinMultiplier;
    Step(m_activeRegions.front());
    SetHighlight(TRUE);
  }
  // SetHighlight paints at once, so with SB_THUMBPOSITION the arrow has been painted lit before
  // this puts it out.
  if (code == SB_ENDSCROLL || code == SB_THUMBPOSITION) SetHighlight(FALSE);
  OnHScroll(code, position, sender);
}

void C3DViewBaseTab::OnDrag(DragDelta delta) {
  const std::pair<int, ViewDrag> components[] = {
      {delta.x, m_traits.dragX}, {delta.y, m_traits.dragY}, {delta.z, m_traits.dragZ}};
  m_activeRegions.clear();
  // Each component is a step of its own, multiplied by its pixels: on the Rotate page {7, 0, -3}
  // steps kRotateLeft by 28 and then kRotateAnticlockwise by 12.
  for (const auto& [pixels, drag] : components) {
    if (pixels == 0) continue;
    m_activeRegions.push_back(pixels > 0 ? drag.positiveRegion : drag.negativeRegion);
    m_multiplier = std::abs(pixels);
    Step(m_activeRegions.back());
  }
  SetHighlight(TRUE);
  // SetTimer with a running id starts it afresh, so during a drag the light stays on until 100 ms
  // after the last move.
  StartTimer(kHighlightTimer, kHighlightMilliseconds);
}

void C3DViewBaseTab::StartTimer(UINT_PTR id, UINT milliseconds) {
  m_timers.insert(id);
  SetTimer(id, milliseconds);
}

void C3DViewBaseTab::StopTimer(UINT_PTR id) {
  if (m_timers.erase(id) > 0) KillTimer(id);
}
