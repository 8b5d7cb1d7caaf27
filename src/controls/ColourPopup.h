#pragma once

#include "controls/CellGrid.h"
#include "controls/ColorMessages.h"
#include "controls/SToolTipCtrl.h"
#include "controls/StandardColors.h"
#include "mfc/DC.h"

/// The window that a colour picker drops down: the standard colours between a Transparent and a "More..." cell.
///
/// It tells the picker of every colour under the cursor with WM_PICKER_SELCHANGE. At the end it destroys its window
/// and sends WM_PICKER_SELENDOK or WM_PICKER_SELENDCANCEL, on which the picker deletes it.
class CColourPopup final : public CWnd {
 public:
  struct Options {
    /// Null keeps "More...".
    const wchar_t* moreText = nullptr;
    /// The first release belongs to the click that opened the popup.
    bool ignoreFirstButtonUp = false;
    bool selectInitialColour = true;
    bool allowTransparent = true;
  };

  /// A cell of the grid, or one of the special cells below.
  struct Cell {
    int row;
    int column;

    bool IsInGrid() const { return row >= 0; }
    bool operator==(const Cell&) const = default;
  };
  static constexpr Cell kNoCell{-1, -1};
  static constexpr Cell kMoreCell{-2, -2};
  static constexpr Cell kTransparentCell{-3, -3};

  CColourPopup();
  /// Also creates the window.
  CColourPopup(CPoint screenPoint, PickerColorStruct initial, CWnd* picker, const Options& options);

  BOOL Create(CPoint screenPoint, PickerColorStruct initial, CWnd* picker, const wchar_t* moreText);
  BOOL PreTranslateMessage(MSG* message) override;

  /// In client coordinates; empty for a cell that isn't shown.
  CRect GetCellRect(Cell cell) const;

 private:
  const MessageMap& GetMessageMap() const override;

  void SetWindowSize();
  CRect KeptOnScreen(CRect window) const;
  void CreateToolTips();
  Cell FindCell(PickerColorStruct colour) const;
  Cell CellAt(CPoint point) const;

  void ChangeSelection(Cell cell);
  /// `message` is WM_PICKER_SELENDOK or WM_PICKER_SELENDCANCEL. This object is gone afterwards.
  void EndSelection(UINT message);
  PickerColorStruct AskForColour() const;

  void DrawGridCell(CDC& dc, Cell cell) const;
  void DrawMoreCell(CDC& dc) const;
  void DrawTransparentCell(CDC& dc) const;

  void OnPaint();
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  LRESULT OnActivate(WPARAM state, LPARAM);
  void OnClose();
  BOOL OnQueryNewPalette();
  void OnPaletteChanged(CWnd* cause);

  StandardColors m_colours;
  int m_margin;
  CellGrid m_grid;
  CRect m_moreRect;
  CRect m_transparentRect;
  CString m_moreText;
  CString m_transparentText;
  CFont m_font;
  CPalette m_palette;
  CSToolTipCtrl m_toolTip;

  CWnd* m_picker = nullptr;
  Options m_options;
  PickerColorStruct m_initial;
  PickerColorStruct m_current;
  Cell m_currentCell = kNoCell;
  /// The cell of the colour from before the popup opened.
  Cell m_chosenCell = kNoCell;
};
