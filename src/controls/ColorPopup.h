#pragma once

#include <array>

#include "controls/CellGrid.h"
#include "controls/ColorMessages.h"
#include "controls/StandardColors.h"
#include "framework/BaseDialog.h"
#include "mfc/DC.h"

enum class PaletteKind { Well = 1, Format = 2 };

/// A modeless palette of standard, document and custom colours, which paints itself where the hidden controls of its
/// template lie. A right click edits a custom colour, and the settings profile keeps it.
///
/// A cell is one of the colour cells, numbered through the three areas, or the control id of one of the buttons.
class CColorPopup : public CBaseDialog {
 public:
  static constexpr int kNoCell = -1;
  static constexpr int kFirstDocumentCell = kStandardColorCount;
  static constexpr int kFirstCustomCell = kFirstDocumentCell + kDocumentColorCount;
  static constexpr int kCustomColorCount = 32;
  static constexpr int kColorCellCount = kFirstCustomCell + kCustomColorCount;
  /// The engine's number of the first document colour.
  static constexpr int kFirstDocumentColorNumber = 1000;

  using CBaseDialog::Create;
  virtual BOOL Create(CWnd* parent);

  /// Marks the cell that shows this colour, if any. `documentNumber` is the engine's; 0 says that it has none.
  void SetCurrentColor(COLORREF color, BOOL transparent, int documentNumber);
  /// FALSE when no colour is marked.
  BOOL GetCurrentColor(COLORREF& color, BOOL& transparent) const;
  int HitTest(CPoint point) const;
  /// Empty for a cell that isn't shown.
  CRect GetCellRect(int cell) const;

 protected:
  CColorPopup(CWnd* owner, PaletteKind kind);

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;
  std::span<const ToolTip> ToolTips() const override;
  void AddToolTip(const CWnd* child) override;

  virtual void OnColorChosen(COLORREF /*color*/, BOOL /*transparent*/) {}
  virtual void OnColorReleased(COLORREF /*color*/) {}
  virtual void OnDocumentColorChosen(int /*index*/, COLORREF /*color*/) {}
  virtual void OnDocumentColorEdited(int /*index*/, COLORREF /*color*/) {}
  virtual void OnGradientButton() {}
  virtual void OnTextureButton() {}
  virtual void OnPictureButton() {}
  virtual void OnPatternButton() {}
  virtual void ClosePopup() = 0;

  void OnRButtonDown(UINT flags, CPoint point);

  static bool IsDocumentCell(int cell) { return cell >= kFirstDocumentCell && cell < kFirstCustomCell; }
  int GetCurrentCell() const { return m_currentCell; }
  void SetCurrentCell(int cell);
  CWnd& Owner() const { return *m_owner; }
  /// The lowest edge of the colours, in client coordinates.
  int GetSwatchesBottom() const;
  /// True while the colour dialog is open on one of the cells.
  bool IsEditingColor() const { return m_editingColor; }

 private:
  /// The standard, the document and the custom colours.
  static constexpr std::size_t kAreaCount = 3;
  /// Transparent, Gradient, Texture, Picture and Pattern.
  static constexpr std::size_t kButtonCount = 5;

  /// A block of colour cells, drawn ahead into a bitmap.
  struct Area {
    int placeholderId;
    int firstCell;
    UINT firstTipId;
    CellGrid grid = {};
    CBitmap swatches = {};
  };

  /// Transparent, or one of the fill effects.
  struct Button {
    int id;
    UINT textId;
    /// Null for Transparent.
    void (CColorPopup::*press)();
    CRect rect = {};
  };

  void AskForDocumentColors();
  void LayOut();
  void DrawSwatches(Area& area);
  int FindColor(COLORREF color, int firstCell, int endCell) const;
  const Button* FindButton(int cell) const;
  bool IsOverWindow(CPoint point) const;
  bool EditColor(int cell);
  void InvalidateCell(int cell);

  void OnPaint();
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);

  CWnd* m_owner;
  PaletteKind m_kind;
  std::array<COLORREF, kColorCellCount> m_colors{};
  std::array<Area, kAreaCount> m_areas;
  std::array<Button, kButtonCount> m_buttons;
  CFont m_font;
  int m_currentCell = kNoCell;
  bool m_hasDocumentColors = false;
  bool m_closeOnChoice = true;
  /// Until the mouse has been over the palette, the cell of the initial colour stays marked.
  bool m_waitingForEntry = true;
  bool m_editingColor = false;
};
