/*
 * Shows a palette of colour cells and text buttons and turns mouse input into calls of the hooks
 * that derived classes override. A cell number links the parts: HitTest finds it from a point,
 * GetCellRect turns it back into a rectangle, and for colour cells it indexes m_colors. Opening
 * gathers the colours, lays out the cells, adds the tooltips and draws the swatches into bitmaps,
 * in that order. The palette holds the mouse capture while it is open, so a click outside reaches
 * it and closes it.
 */
#include "controls/ColorPopup.h"

#include <algorithm>
#include <utility>

#include "controls/Frames.h"
#include "framework/Desktop.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/CommonDialogs.h"
#include "mfc/ScopedValue.h"
#include "resources/controls/ColorIds.h"

namespace {

// These values index m_areas, so they must keep the order in which the constructor fills it;
// kTransparentButton depends on the order of m_buttons in the same way.
enum AreaIndex { kStandardArea, kDocumentArea, kCustomArea };
constexpr int kTransparentButton = 0;

// The well's palette leaves 14 pixels between its standard and custom colours to cells 13 pixels high.
constexpr int kCustomRowsGap = 14;
constexpr int kGapCellHeight = 13;

/// To the nearest whole, halves going up.
int RoundedQuotient(int dividend, int divisor) { return (dividend + divisor / 2) / divisor; }

constexpr wchar_t kCustomColorsSection[] = L"CustomColors";
constexpr int kUnsetColor = -1;
/// A COLORREF that names an RGB value leaves its highest byte 0.
constexpr COLORREF kNotRgbBits = 0xFF000000;

constexpr ToolTip kToolTips[] = {
    {IDC_PALETTE_TRANSPARENT, IDS_TIP_PALETTE_TRANSPARENT}, {IDC_PALETTE_GRADIENT, IDS_TIP_PALETTE_GRADIENT},
    {IDC_PALETTE_TEXTURE, IDS_TIP_PALETTE_TEXTURE},         {IDC_PALETTE_PICTURE, IDS_TIP_PALETTE_PICTURE},
    {IDC_PALETTE_PATTERN, IDS_TIP_PALETTE_PATTERN},
};

CString CustomColorEntry(int index) { return CString::Formatted(L"%d", index); }

// A value that is no RGB value, be it the mark of one never set, would be drawn as one colour and applied as another:
// its cell is left empty instead.
COLORREF ReadCustomColor(int index) {
  // A missing entry reads as -1, which is 0xFFFFFFFF as a COLORREF. Its highest byte is set, so it
  // takes the same path as a damaged value, while 0x00FF0000 passes unchanged.
  const COLORREF stored = theApp.GetProfileInt(kCustomColorsSection, CustomColorEntry(index), kUnsetColor);
  return stored & kNotRgbBits ? GetSysColor(COLOR_3DFACE) : stored;
}

void WriteCustomColor(int index, COLORREF color) {
  theApp.WriteProfileInt(kCustomColorsSection, CustomColorEntry(index), static_cast<int>(color));
}

// Button ids and kNoCell must lie outside this range, since a cell that passes is used as an index
// into m_colors.
bool IsColorCell(int cell) { return cell >= 0 && cell < CColorPopup::kColorCellCount; }

bool IsCustomCell(int cell) { return IsColorCell(cell) && cell >= CColorPopup::kFirstCustomCell; }

}  // namespace

CColorPopup::CColorPopup(CWnd* owner, PaletteKind kind)
    : CBaseDialog(IDD_WELL_PALETTE, owner),
      m_owner(owner),
      m_kind(kind),
      m_areas{{
          {IDC_PALETTE_STANDARD, 0, IDS_TIP_FIRST_STANDARD_COLOR},
          {IDC_PALETTE_DOCUMENT, kFirstDocumentCell, IDS_TIP_FIRST_DOCUMENT_COLOR},
          {IDC_PALETTE_CUSTOM, kFirstCustomCell, IDS_TIP_FIRST_CUSTOM_COLOR},
      }},
      m_buttons{{
          {IDC_PALETTE_TRANSPARENT, IDS_PALETTE_TRANSPARENT, nullptr},
          {IDC_PALETTE_GRADIENT, IDS_PALETTE_GRADIENT, &CColorPopup::OnGradientButton},
          {IDC_PALETTE_TEXTURE, IDS_PALETTE_TEXTURE, &CColorPopup::OnTextureButton},
          {IDC_PALETTE_PICTURE, IDS_PALETTE_PICTURE, &CColorPopup::OnPictureButton},
          {IDC_PALETTE_PATTERN, IDS_PALETTE_PATTERN, &CColorPopup::OnPatternButton},
      }},
      m_font(GetNonClientMetrics().lfMenuFont) {
  // Document cells keep this colour unless the owner supplies theirs. The standard colours follow
  // in OnInitDialog.
  m_colors.fill(GetSysColor(COLOR_3DFACE));
  for (int index = 0; index < kCustomColorCount; ++index) m_colors[kFirstCustomCell + index] = ReadCustomColor(index);
}

const MessageMap& CColorPopup::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::Paint(&CColorPopup::OnPaint),
                                  on::MouseMove(&CColorPopup::OnMouseMove),
                                  on::LButtonDown(&CColorPopup::OnLButtonDown),
                                  on::LButtonUp(&CColorPopup::OnLButtonUp),
                                  on::RButtonDown(&CColorPopup::OnRButtonDown),
                              }};
  return map;
}

BOOL CColorPopup::Create(CWnd* parent) { return Create(IDD_WELL_PALETTE, parent); }

BOOL CColorPopup::OnInitDialog() {
  std::ranges::copy(LoadStandardColors(), m_colors.begin());
  // Has to precede LayOut, which gives the document area its cells only if the owner has answered.
  if (!m_hasDocumentColors) AskForDocumentColors();
  // The base class adds the tooltips, which need the cells in their final places.
  LayOut();
  CBaseDialog::OnInitDialog();
  for (Area& area : m_areas) DrawSwatches(area);

  // With the capture, mouse messages from outside the window arrive here too, in client
  // coordinates.
  SetCapture();
  m_waitingForEntry = true;
  // FALSE keeps Windows from moving the keyboard focus to a control of the palette.
  return FALSE;
}

// Frees the bitmaps with the window, as the next OnInitDialog draws new ones.
void CColorPopup::PostNcDestroy() {
  for (Area& area : m_areas) area.swatches.DeleteObject();
  CBaseDialog::PostNcDestroy();
}

void CColorPopup::AskForDocumentColors() {
  std::array<COLORREF, kDocumentColorCount> colors{};
  // SendMessage returns only after the owner has handled the message, so a local array will do.
  // The colours are copied only on a non-zero answer, so a half-filled array is dropped.
  m_hasDocumentColors = m_owner->SendMessage(WM_GET_DOCUMENT_COLORS, reinterpret_cast<WPARAM>(colors.data())) != 0;
  if (m_hasDocumentColors) std::ranges::copy(colors, m_colors.begin() + kFirstDocumentCell);
}

// Neither kind of palette offers the fill effects, so their rectangles stay empty.
void CColorPopup::LayOut() {
  // The cells take their height from the template's rows of standard colours and their width from its Transparent cell,
  // both laid out in dialog units, so that they keep their shape in any font and at any resolution.
  CRect transparent = GetDlgItemRect(IDC_PALETTE_TRANSPARENT);
  const CSize cell(RoundedQuotient(transparent.Width(), kColorColumns),
                   RoundedQuotient(GetDlgItemRect(IDC_PALETTE_STANDARD).Height(), kStandardColorRows));
  // Rounding the cell width can change the total: 100 pixels over 8 columns, say, would give cells
  // of 13 and a row of 104. The button takes that width so that its edge meets the last column.
  transparent.right = transparent.left + kColorColumns * cell.cx;

  // Rows come from a whole division, so a colour count that is no multiple of kColorColumns would
  // lose its last cells. An area that is never placed keeps a grid of no cells, which is neither
  // hit nor drawn.
  const auto place = [&](AreaIndex index, int colorCount) -> CellGrid& {
    Area& area = m_areas[index];
    return area.grid = {GetDlgItemRect(area.placeholderId).TopLeft(), cell, kColorColumns, colorCount / kColorColumns};
  };
  CellGrid& standard = place(kStandardArea, kStandardColorCount);
  CellGrid& custom = place(kCustomArea, kCustomColorCount);

  if (m_kind == PaletteKind::Well) {
    standard.origin.y -= transparent.Height();
    // Scales the gap to the actual cells: with cells 26 pixels high it is 26 * 14 / 13 = 28.
    custom.origin.y = standard.Bounds().bottom + MulDiv(cell.cy, kCustomRowsGap, kGapCellHeight);
  } else {
    // Only the Format palette gives Transparent a rectangle. In the Well palette it stays empty,
    // and so can't be hit.
    m_buttons[kTransparentButton].rect = transparent;
    if (m_hasDocumentColors) place(kDocumentArea, kDocumentColorCount);
  }
}

int CColorPopup::GetSwatchesBottom() const { return m_areas[kCustomArea].grid.Bounds().bottom; }

std::span<const ToolTip> CColorPopup::ToolTips() const { return kToolTips; }

void CColorPopup::AddToolTip(const CWnd* child) {
  const auto area = std::ranges::find(m_areas, child->GetDlgCtrlID(), &Area::placeholderId);
  if (area == m_areas.end()) {
    CBaseDialog::AddToolTip(child);
    return;
  }
  // One placeholder control stands for a whole area and yields a tip for each cell, so the string
  // ids of an area's tips must run on in cell order.
  for (int index = 0; index < area->grid.Count(); ++index) {
    AddAreaToolTip(area->grid.CellRect(index), area->firstTipId + index);
  }
}

int CColorPopup::HitTest(CPoint point) const {
  for (const Area& area : m_areas) {
    if (const std::optional<int> index = area.grid.CellAt(point)) return area.firstCell + *index;
  }
  for (const Button& button : m_buttons) {
    if (button.rect.PtInRect(point)) return button.id;
  }
  return kNoCell;
}

CRect CColorPopup::GetCellRect(int cell) const {
  for (const Area& area : m_areas) {
    // Subtracting firstCell gives the index within the area; Has turns down numbers that belong to
    // another area, to a button or to no cell.
    if (area.grid.Has(cell - area.firstCell)) return area.grid.CellRect(cell - area.firstCell);
  }
  const Button* button = FindButton(cell);
  return button ? button->rect : CRect();
}

const CColorPopup::Button* CColorPopup::FindButton(int cell) const {
  const auto found = std::ranges::find(m_buttons, cell, &Button::id);
  return found == m_buttons.end() ? nullptr : &*found;
}

// Searches from firstCell up to but not including endCell; of equal colours the first is found.
int CColorPopup::FindColor(COLORREF color, int firstCell, int endCell) const {
  for (int cell = firstCell; cell < endCell; ++cell) {
    if (m_colors[cell] == color) return cell;
  }
  return kNoCell;
}

// Compares in screen coordinates because the window's rectangle includes its frame, which client
// coordinates leave out.
bool CColorPopup::IsOverWindow(CPoint point) const {
  ClientToScreen(&point);
  return GetWindowRect().PtInRect(point);
}

void CColorPopup::SetCurrentColor(COLORREF color, BOOL transparent, int documentNumber) {
  if (transparent) {
    m_currentCell = IDC_PALETTE_TRANSPARENT;
  } else if (m_hasDocumentColors && documentNumber >= kFirstDocumentColorNumber) {
    // 1003 marks the fourth document cell, index 3; 1016 gives index 16, one past the last, and
    // marks nothing.
    const int index = documentNumber - kFirstDocumentColorNumber;
    m_currentCell = index < kDocumentColorCount ? kFirstDocumentCell + index : kNoCell;
  } else {
    // With document colours on show, a number from 1 to 999 skips the standard cells and is looked
    // up among the custom ones only. In this branch a document cell is never marked, even if its
    // colour is equal.
    const bool isDocumentColor = m_hasDocumentColors && documentNumber != 0;
    m_currentCell = isDocumentColor ? kNoCell : FindColor(color, 0, kStandardColorCount);
    if (m_currentCell == kNoCell) m_currentCell = FindColor(color, kFirstCustomCell, kColorCellCount);
  }
  Invalidate();
}

BOOL CColorPopup::GetCurrentColor(COLORREF& color, BOOL& transparent) const {
  transparent = m_currentCell == IDC_PALETTE_TRANSPARENT;
  // For Transparent the answer is TRUE and `color` keeps its old value, so callers must look at
  // `transparent` first.
  if (!IsColorCell(m_currentCell)) return transparent;
  color = m_colors[m_currentCell];
  return TRUE;
}

void CColorPopup::SetCurrentCell(int cell) {
  // Mouse moves within one cell end here, without a repaint.
  if (cell == m_currentCell) return;
  InvalidateCell(std::exchange(m_currentCell, cell));
  InvalidateCell(cell);
}

// A swatch covers its whole cell; a button leaves its background to the dialog.
void CColorPopup::InvalidateCell(int cell) { InvalidateRect(GetCellRect(cell), !IsColorCell(cell)); }

void CColorPopup::DrawSwatches(Area& area) {
  const CRect bounds = area.grid.Bounds();
  if (bounds.IsRectEmpty()) return;

  const CClientDC window(this);
  area.swatches.CreateCompatibleBitmap(window, bounds.Width(), bounds.Height());
  CMemoryDC dc(&window, area.swatches);
  for (int index = 0; index < area.grid.Count(); ++index) {
    // The grid is in client coordinates, while the bitmap starts at 0, 0.
    const CRect cell = area.grid.CellRect(index).Moved(-bounds.left, -bounds.top);
    dc.FillSolidRect(cell, m_colors[area.firstCell + index]);
    DrawSunkenFrame(dc, cell);
  }
}

void CColorPopup::OnPaint() {
  CPaintDC dc(this);
  const ScopedSelection font(dc, m_font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  for (const Button& button : m_buttons) {
    if (button.rect.IsRectEmpty()) continue;
    dc.DrawText(CString::FromResource(button.textId), CRect(button.rect), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }

  const bool isTransparent = m_currentCell == IDC_PALETTE_TRANSPARENT;
  if (m_kind == PaletteKind::Format) {
    (isTransparent ? DrawSunkenFrame : DrawRaisedFrame)(dc, m_buttons[kTransparentButton].rect);
  }

  for (const Area& area : m_areas) {
    if (area.swatches) dc.DrawBitmap(area.swatches, area.grid.origin);
  }
  // Drawn last, because the bitmaps would cover the frame. Transparent is left out, as its sunken
  // frame already marks it.
  if (m_currentCell != kNoCell && !isTransparent) DrawRaisedFrame(dc, GetCellRect(m_currentCell));
}

void CColorPopup::OnMouseMove(UINT, CPoint point) {
  // In this kind the mark stays on the current colour and doesn't follow the mouse.
  if (m_kind == PaletteKind::Format) return;
  if (IsOverWindow(point)) m_waitingForEntry = false;
  // After the first entry, leaving the cells clears the mark, since HitTest then answers kNoCell.
  if (!m_waitingForEntry) SetCurrentCell(HitTest(point));
}

void CColorPopup::OnLButtonDown(UINT, CPoint point) {
  const int cell = HitTest(point);
  // Document cells are colour cells too, so they must be tested first to reach their own hook.
  if (IsDocumentCell(cell)) {
    OnDocumentColorChosen(cell - kFirstDocumentCell, m_colors[cell]);
  } else if (IsColorCell(cell)) {
    OnColorChosen(m_colors[cell], FALSE);
  } else if (cell == IDC_PALETTE_TRANSPARENT) {
    OnColorChosen(0, TRUE);
  } else if (const Button* effect = FindButton(cell)) {
    // Clearing the flag stops the release of this same click from closing the palette in
    // OnLButtonUp. The capture is given up so that a window opened by the hook can get the mouse.
    m_closeOnChoice = false;
    ReleaseCapture();
    (this->*effect->press)();
    return;
  } else if (IsOverWindow(point)) {
    // A click on the palette's own background does nothing; one outside falls through and closes
    // it without a choice.
    return;
  }
  ClosePopup();
}

void CColorPopup::OnLButtonUp(UINT, CPoint point) {
  const int cell = HitTest(point);
  if (IsColorCell(cell)) OnColorReleased(m_colors[cell]);
  if (cell != kNoCell && m_closeOnChoice) ClosePopup();
}

void CColorPopup::OnRButtonDown(UINT, CPoint point) {
  const int cell = HitTest(point);
  // Standard colours can't be edited.
  if (!IsCustomCell(cell) && !IsDocumentCell(cell)) return;

  // The colour dialog needs the mouse for itself. The capture is taken back below when the palette
  // stays open.
  ReleaseCapture();
  const bool edited = EditColor(cell);
  if (edited && IsCustomCell(cell)) {
    WriteCustomColor(cell - kFirstCustomCell, m_colors[cell]);
    // The new colour is chosen as by a click.
    PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    // The capture isn't taken back here: the posted click runs OnLButtonDown, which reports the
    // colour and closes the palette.
    return;
  }
  // An edited document colour goes to the derived class and not to the profile, and the palette
  // stays open.
  if (edited) OnDocumentColorEdited(cell - kFirstDocumentCell, m_colors[cell]);
  SetCapture();
}

bool CColorPopup::EditColor(int cell) {
  // Makes IsEditingColor true for messages that arrive while the dialog runs, and restores the
  // flag on either return.
  const ScopedValue editing(m_editingColor, true);
  CColorDialog dialog(m_colors[cell], 0, this);
  if (dialog.DoModal() != IDOK) return false;

  // The array comes first, as DrawSwatches reads it, and the repaint last, as OnPaint only copies
  // the bitmap.
  m_colors[cell] = dialog.GetColor();
  DrawSwatches(m_areas[IsCustomCell(cell) ? kCustomArea : kDocumentArea]);
  InvalidateCell(cell);
  return true;
}
