#include "mfc/BitmapButton.h"

#include "mfc/ScaleForDpi.h"

namespace {

/// The pictures are drawn for a dialog in an 8-point font at 96 dpi.
constexpr int kPicturePoints = 8;
constexpr int kPointsPerInch = 72;

/// What Windows makes a dialog's units of: the average width of a letter and the height of a line.
CSize BaseUnits(const CFont& font) {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int kLetterCount = std::size(kLetters) - 1;
  CClientDC dc(nullptr);
  const ScopedSelection selection(dc, font);
  SIZE letters{};
  GetTextExtentPoint32W(dc, kLetters, kLetterCount, &letters);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return {(letters.cx / (kLetterCount / 2) + 1) / 2, metrics.tmHeight};
}

/// `size` grown as the dialog's units have grown with its font beyond the one the pictures are drawn for. Both are
/// measured alike, so that a dialog in that font keeps its pictures' size exactly.
CSize GrownWithFont(CSize size, const CWnd* dialog) {
  LOGFONTW description{};
  const HFONT font = dialog ? dialog->GetFont() : nullptr;
  if (!font || !GetObjectW(font, sizeof description, &description)) return size;
  const CSize units = BaseUnits(CFont(description));
  description.lfHeight = -MulDiv(kPicturePoints, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY), kPointsPerInch);
  const CSize drawnFor = BaseUnits(CFont(description));
  if (drawnFor.cx <= 0 || drawnFor.cy <= 0) return size;
  return {MulDiv(size.cx, units.cx, drawnFor.cx), MulDiv(size.cy, units.cy, drawnFor.cy)};
}

}  // namespace

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (!m_hWnd && !SubclassDlgItem(id, parent)) return FALSE;
  if (!m_bitmap.LoadBitmap(GetWindowText() + L'U')) return FALSE;
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  const CSize size = GrownWithFont(ScaleForDpi(m_bitmap.GetSize()), GetParent());
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const CBitmap& CBitmapButton::BitmapFor(UINT state) {
  const auto load = [this](CBitmap& bitmap, wchar_t suffix) {
    return bitmap || bitmap.LoadBitmap(GetWindowText() + suffix);
  };
  if (state & ODS_DISABLED && load(m_bitmapDisabled, L'X')) return m_bitmapDisabled;
  if (state & ODS_SELECTED && load(m_bitmapSel, L'D')) return m_bitmapSel;
  if (state & ODS_FOCUS && load(m_bitmapFocus, L'F')) return m_bitmapFocus;
  return m_bitmap;
}

void CBitmapButton::DrawItem(DRAWITEMSTRUCT* item) {
  const CBitmap& picture = BitmapFor(item->itemState);
  DrawFace(*item, CMemoryDC(nullptr, picture), {CPoint(), picture.GetSize()});
}

void CBitmapButton::DrawFace(const DRAWITEMSTRUCT& item, const CDC& source, const CRect& face) {
  CDC dc(item.hDC);
  const CRect button(item.rcItem);
  dc.SetStretchBltMode(COLORONCOLOR);
  dc.StretchBlt(button.left, button.top, button.Width(), button.Height(), &source, face.left, face.top, face.Width(),
                face.Height(), SRCCOPY);
}
