// Slider triples.

#include <algorithm>

#include "framework/TripleControls.h"
#include "mfc/ScopedValue.h"

BOOL CBaseDialog::AddSliderTriple(int sliderId, int editId, int spinId, int minimum, int maximum) {
  return AddSliderTriple({sliderId, editId, spinId, minimum, maximum});
}

BOOL CBaseDialog::AddSliderTriple(const SliderTriple& ids) {
  // Refused before any control is subclassed, so a failed call leaves the dialog unchanged.
  if (m_triples.size() == kMaxSliderTriples) return FALSE;

  // Each triple is allocated on its own, so the subclassed control objects keep their addresses
  // when the vector grows.
  TripleControls& triple = *m_triples.emplace_back(std::make_unique<TripleControls>());
  triple.ids = ids;
  triple.slider.SubclassDlgItem(ids.slider, this);
  triple.edit.SubclassDlgItem(ids.edit, this);
  triple.spin.SubclassDlgItem(ids.spin, this);

  // Setting ranges and values can make the edit send `EN_CHANGE`. While this flag is set
  // `WindowProc` does not take that for typing, which would otherwise write a half-prepared value
  // back through `OnSliderChanged`.
  const ScopedValue showing(m_showingValue, true);
  triple.slider.SetRange(ids.minimum, ids.maximum, TRUE);
  triple.edit.SetRealMode(FALSE);
  triple.edit.SetRange(ids.minimum, ids.maximum, FALSE);
  triple.edit.SetOwnerDialog(this);
  triple.spin.SetRange(ids.minimum, ids.maximum);
  // The starting value comes from a virtual call made right here, so a derived class must be able
  // to answer for this slider before it adds the triple.
  ShowValue(triple, GetSliderValue(ids.slider));
  return TRUE;
}

int CBaseDialog::GetSliderValue(int) { return 0; }

void CBaseDialog::OnSliderChanged(int, int) {}

// `control` chooses which of the three ids is compared, so one search serves both scrolling, by
// slider id, and typing, by edit id. Null when no triple has the id.
CBaseDialog::TripleControls* CBaseDialog::FindTriple(int SliderTriple::*control, int id) const {
  const auto found = std::ranges::find(m_triples, id, [control](const auto& triple) { return triple->ids.*control; });
  return found == m_triples.end() ? nullptr : found->get();
}

void CBaseDialog::ShowSliderValue(int sliderId, int value) {
  if (TripleControls* triple = FindTriple(&SliderTriple::slider, sliderId)) ShowValue(*triple, value);
}

void CBaseDialog::ShowValue(TripleControls& triple, int value) {
  const ScopedValue showing(m_showingValue, true);
  // Only the edit can show a value outside the range. The spin button then goes on from the nearer end.
  const int position = std::max(triple.ids.minimum, std::min(value, triple.ids.maximum));
  // With a range of 10 to 100 and a value of 150, the spin button and the slider go to 100 while
  // the edit shows 150. The edit is written after the spin button, so its unclamped value is the
  // one that stays.
  if (position != value) triple.spin.SetPos(position);
  triple.edit.SetValue(value);
  triple.slider.SetPos(position);
}

void CBaseDialog::OnHScroll(UINT code, UINT, CWnd* sender) {
  TripleControls* triple = sender ? FindTriple(&SliderTriple::slider, sender->GetDlgCtrlID()) : nullptr;
  if (!triple) {
    Default();
    return;
  }

  const int position = triple->slider.GetPos();
  // False also when the edit holds something invalid or out of range. Letting go of the thumb then
  // still counts as a change, and puts the slider's position into the edit.
  const bool shown = triple->edit.IsValid() && triple->edit.GetValue() == position;
  // Letting go of the thumb or of a key repeats the last position, which is not worth another preview.
  if (shown && (code == TB_ENDTRACK || code == TB_THUMBPOSITION)) return;

  OnSliderChanged(triple->ids.slider, position);
  if (!shown) ShowValue(*triple, position);
  UpdatePreview(FALSE);
}

LRESULT CBaseDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A control made after the template's may have an id that was missing so far.
  if (message == WM_PARENTNOTIFY && LOWORD(wParam) == WM_CREATE) {
    std::erase_if(m_knownControls, [](const KnownControl& control) { return !control.window; });
  }
  // Only a dialog that is not a child checks its entries here. Returning 0 uses up the click, so
  // OK does not reach the message map and the dialog stays open.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED && !(GetStyle() & WS_CHILD) &&
      !MayEndWithOk()) {
    return 0;
  }
  // Runs before the message map, so `OnSliderChanged` has already had the new value when a
  // dialog's own `EN_CHANGE` handler is called.
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && !m_showingValue) {
    if (TripleControls* triple = FindTriple(&SliderTriple::edit, LOWORD(wParam))) OnTripleEditChange(*triple);
  }
  return CResizeableDialog::WindowProc(message, wParam, lParam);
}

void CBaseDialog::OnTripleEditChange(TripleControls& triple) {
  if (!triple.slider.m_hWnd) return;
  // An empty edit reads as 0, which not every range allows.
  const int value =
      std::max(triple.ids.minimum, std::min(static_cast<int>(triple.edit.GetValue()), triple.ids.maximum));
  // The edit itself is not rewritten, or typing would be disturbed. In a range of 10 to 100, the
  // first digit of "50" reports 10 and leaves the 5 standing; the second reports 50.
  OnSliderChanged(triple.ids.slider, value);
  triple.slider.SetPos(value);
  UpdatePreview(FALSE);
}

BOOL CBaseDialog::IsPointOnSlider(CPoint screenPoint) const {
  return std::ranges::any_of(m_triples, [screenPoint](const auto& triple) {
    // The slider's client area is compared in screen coordinates; its right and bottom edges count
    // as outside.
    CRect rect = triple->slider.GetClientRect();
    triple->slider.ClientToScreen(&rect);
    return rect.PtInRect(screenPoint);
  });
}
