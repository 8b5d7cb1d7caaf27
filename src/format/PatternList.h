#pragma once

#include <torvane/records.h>

#include <array>

#include "controls/CellGrid.h"
#include "mfc/DC.h"
#include "mfc/Wnd.h"

class CPatternDialog;

/// The grid of the pattern dialog. A cell's number is its pattern's index.
class CPatternList final : public CWnd {
 public:
  void Initialise(CPatternDialog* dialog);

  /// May be a pattern that has no cell, such as a model.
  int GetSelection() const { return m_selection; }
  void SetSelection(int pattern);
  /// -1 is the selected cell.
  void InvalidateCell(int cell);
  /// In the colours of the dialog's wells.
  void DrawPattern(CDC& dc, const CRect& rect, int pattern) const;

  BOOL PreTranslateMessage(MSG* message) override;

 private:
  static constexpr int kSelectedCell = -1;

  const MessageMap& GetMessageMap() const override;
  void DrawCell(CDC& dc, int cell) const;

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnFocusChanged(CWnd* other);

  CPatternDialog* m_dialog = nullptr;
  CellGrid m_grid;
  std::array<CBrush, PATTERN_LAST_BITMAP - PATTERN_FIRST_BITMAP + 1> m_bitmapBrushes;
  int m_selection = PATTERN_SOLID;
};
