#include "format/PatternList.h"

#include "controls/Frames.h"
#include "format/PatternDialog.h"
#include "format/PatternFill.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;
static_assert(kColumns * kRows == PATTERN_LAST_BITMAP + 1);

constexpr COLORREF kSelectionColor = RGB(0, 0, 0);

}  // namespace

const MessageMap& CPatternList::GetMessageMap() const {
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  on::Paint(&CPatternList::OnPaint),
                                  on::LButtonDown(&CPatternList::OnLButtonDown),
                                  // A static control takes the second of two quick clicks for a double click.
                                  on::LButtonDblClk(&CPatternList::OnLButtonDown),
                                  on::SetFocus(&CPatternList::OnFocusChanged),
                                  on::KillFocus(&CPatternList::OnFocusChanged),
                              }};
  return map;
}

void CPatternList::Initialise(CPatternDialog* dialog) {
  m_dialog = dialog;
  const CRect client = GetClientRect();
  m_grid = {client.TopLeft(), {client.Width() / kColumns, client.Height() / kRows}, kColumns, kRows};
  for (int pattern = PATTERN_FIRST_BITMAP; CBrush & brush : m_bitmapBrushes) brush = LoadPatternBrush(pattern++);
}

void CPatternList::SetSelection(int pattern) {
  InvalidateCell(kSelectedCell);
  m_selection = pattern;
  InvalidateCell(kSelectedCell);
  m_dialog->InvalidatePreview();
}

void CPatternList::InvalidateCell(int cell) {
  InvalidateRect(m_grid.CellRect(cell == kSelectedCell ? m_selection : cell), FALSE);
}

void CPatternList::DrawPattern(CDC& dc, const CRect& rect, int pattern) const {
  const bool isBitmap = pattern >= PATTERN_FIRST_BITMAP && pattern <= PATTERN_LAST_BITMAP;
  FillWithPattern(dc, rect, pattern, m_dialog->GetForeground(), m_dialog->GetBackground(),
                  isBitmap ? m_bitmapBrushes[pattern - PATTERN_FIRST_BITMAP].GetSafeHandle() : nullptr);
}

void CPatternList::OnPaint() {
  CPaintDC dc(this);
  for (int cell = 0; cell < m_grid.Count(); ++cell) DrawCell(dc, cell);
}

void CPatternList::DrawCell(CDC& dc, int cell) const {
  const CRect outer = m_grid.CellRect(cell);
  const CRect inner = outer.Deflated(1, 1);
  const bool selected = cell == m_selection;
  if (selected) {
    DrawFlatFrame(dc, outer, kSelectionColor);
    DrawFlatFrame(dc, inner, kSelectionColor);
  } else {
    DrawFlatFrame(dc, outer, GetSysColor(COLOR_3DFACE));
    DrawSunkenFrame(dc, inner);
  }

  const CRect sample = inner.Deflated(1, 1);
  DrawPattern(dc, sample, cell);
  if (selected && HasFocus()) dc.DrawFocusRect(sample);
}

void CPatternList::OnLButtonDown(UINT, CPoint point) {
  if (const std::optional<int> cell = m_grid.CellAt(point)) SetSelection(*cell);
  SetFocus();
}

BOOL CPatternList::PreTranslateMessage(MSG* message) {
  const int step = message->message == WM_KEYDOWN ? ArrowStep(message->wParam, kColumns) : 0;
  if (step == 0) return CWnd::PreTranslateMessage(message);

  // From a pattern without a cell, any arrow leads into the grid.
  const int next = m_grid.Has(m_selection) ? m_selection + step : PATTERN_SOLID;
  if (m_grid.Has(next)) SetSelection(next);
  return TRUE;
}

void CPatternList::OnFocusChanged(CWnd*) { InvalidateCell(kSelectedCell); }
