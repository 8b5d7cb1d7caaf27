#include "controls/ColorWellButton.h"

#include "controls/ControlColorPopup.h"
#include "mfc/DC.h"

namespace {

constexpr int kNoDocumentColor = -1;

}  // namespace

CColorWellButton::CColorWellButton() = default;

CColorWellButton::~CColorWellButton() = default;

const MessageMap& CColorWellButton::GetMessageMap() const {
  static const MessageMap map{CBitmapButton::GetMessageMap(),
                              {
                                  on::KeyDown(&CColorWellButton::OnKeyDown),
                                  on::LButtonUp(&CColorWellButton::OnLButtonUp),
                              }};
  return map;
}

BOOL CColorWellButton::AutoLoad(UINT id, CWnd* parent) {
  m_id = id;
  return CBitmapButton::AutoLoad(id, parent) && m_mask.LoadBitmap(GetWindowText() + L'M');
}

void CColorWellButton::SetColour(COLORREF colour) {
  m_colour = colour;
  // A well that is not loaded yet shows the colour once it is.
  if (m_hWnd) Invalidate(FALSE);
}

void CColorWellButton::SetColourNotify(COLORREF colour) {
  SetColour(colour);
  TellParent(WM_PICKER_SELCHANGE, colour);
}

void CColorWellButton::TellParent(UINT message, LPARAM lParam) const {
  if (const CWnd* parent = GetParent()) parent->SendMessage(message, m_id, lParam);
}

bool CColorWellButton::IsOpen() const { return HandleOf(m_popup.get()) != nullptr; }

void CColorWellButton::OpenPopup() {
  if (IsOpen()) return;
  TellParent(WM_COLORWELL_OPENING);
  m_popup = std::make_unique<CControlColorPopup>(this, GetWindowRect());
  if (!m_popup->Create(this)) {
    ClosePopup();
    return;
  }
  m_popup->SetCurrentColor(m_colour, FALSE, kNoDocumentColor);
  m_popup->ShowWindow(SW_SHOW);
  // Last, since a button lets go when it loses the focus.
  SetState(TRUE);
}

void CColorWellButton::ClosePopup() {
  if (IsOpen()) m_popup->DestroyWindow();
  SetState(FALSE);
  TellParent(WM_COLORWELL_CLOSED);
}

void CColorWellButton::OnKeyDown(UINT key, UINT, UINT) {
  Default();
  if (key == VK_SPACE) OpenPopup();
}

void CColorWellButton::OnLButtonUp(UINT, CPoint point) {
  const bool clicked = GetState() & BST_PUSHED && HasCapture() && GetClientRect().PtInRect(point);
  Default();
  if (clicked) OpenPopup();
}

void CColorWellButton::DrawItem(DRAWITEMSTRUCT* item) {
  if (item->itemState & ODS_DISABLED) {
    CBitmapButton::DrawItem(item);
    return;
  }

  CDC dc(item->hDC);
  const auto [width, height] = m_bitmap.GetSize();
  const CMemoryDC face(&dc, BitmapFor(item->itemState));
  // The picture is put together in the lower half of the mask.
  CMemoryDC mask(&dc, m_mask);
  mask.FillSolidRect(0, height, width, height, m_colour);
  mask.BitBlt(0, height, width, height, &mask, 0, 0, SRCAND);
  mask.BitBlt(0, height, width, height, &face, 0, 0, SRCPAINT);
  DrawFace(*item, mask, {0, height, width, 2 * height});
}
