#include "controls/ColourPicker.h"

#include "controls/ColourPopup.h"
#include "controls/Frames.h"
#include "resources/controls/ColorIds.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kNameGap = 5;
/// Of a swatch beside the colour's name, which is this many heights wide.
constexpr double kNamedSwatchWidth = 1.5;

}  // namespace

CColourPicker::CColourPicker() : m_transparentText(CString::FromResource(IDS_PICKER_TRANSPARENT)) {}

CColourPicker::~CColourPicker() = default;

const MessageMap& CColourPicker::GetMessageMap() const {
  static const MessageMap map{CComboBox::GetMessageMap(),
                              {
                                  on::KeyDown(&CColourPicker::OnKeyDown),
                                  on::ReflectedControl(CBN_DROPDOWN, &CColourPicker::OnDropDown),
                                  on::ReflectedControl(CBN_CLOSEUP, &CColourPicker::OnCloseUp),
                                  on::Message(WM_PICKER_SELCHANGE, &CColourPicker::OnSelChange),
                                  on::Message(WM_PICKER_SELENDOK, &CColourPicker::OnSelEndOk),
                                  on::Message(WM_PICKER_SELENDCANCEL, &CColourPicker::OnSelEndCancel),
                              }};
  return map;
}

BOOL CColourPicker::PreCreateWindow(CREATESTRUCTW& creation) {
  creation.style |= CBS_OWNERDRAWVARIABLE;
  return CComboBox::PreCreateWindow(creation);
}

void CColourPicker::PreSubclassWindow() { ModifyStyle(0, CBS_OWNERDRAWVARIABLE); }

void CColourPicker::SetColour(PickerColorStruct colour) {
  m_hasNoColour = colour.colour == kNoColour;
  if (m_hasNoColour) return;
  m_background = colour;
  RedrawWindow();
}

void CColourPicker::SetTextColour(PickerColorStruct colour) {
  m_text = colour;
  RedrawWindow();
}

// The standard colours have no names: black goes without one, and every other colour counts as custom.
CString CColourPicker::GetColourName(COLORREF colour) {
  return colour == kBlack ? CString() : CString::FromResource(IDS_COLOR_CUSTOM);
}

void CColourPicker::Show(PickerColorStruct colour) {
  Shown() = colour;
  Invalidate();
}

void CColourPicker::TellParent(UINT message, const PickerColorStruct& colour) const {
  if (const CWnd* parent = GetParent()) parent->SendMessage(message, colour.AsParam(), GetDlgCtrlID());
}

BOOL CColourPicker::PreTranslateMessage(MSG* message) {
  const bool opens = message->message == WM_KEYDOWN && (message->wParam == VK_RIGHT || message->wParam == VK_DOWN);
  if (!opens) return CComboBox::PreTranslateMessage(message);
  OnDropDown();
  return TRUE;
}

void CColourPicker::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F4) {
    OnDropDown();
  } else {
    Default();
  }
}

void CColourPicker::OnDropDown() {
  // The combo box is about to show its own list.
  PostMessage(CB_SHOWDROPDOWN, FALSE);
  if (m_popup) return;

  const CRect box = GetWindowRect();
  const CColourPopup::Options options{
      .ignoreFirstButtonUp = true, .selectInitialColour = !m_hasNoColour, .allowTransparent = m_allowTransparent};
  auto popup = std::make_unique<CColourPopup>(CPoint(box.left, box.bottom), Shown(), this, options);
  if (!popup->GetSafeHwnd()) return;
  m_popup = std::move(popup);
  TellParent(WM_PICKER_DROPDOWN, Shown());
}

// The combo box's own list took the mouse from the popup.
void CColourPicker::OnCloseUp() {
  if (m_popup) m_popup->SetCapture();
}

LRESULT CColourPicker::OnSelChange(WPARAM colour, LPARAM) {
  const PickerColorStruct& underCursor = PickerColorStruct::From(colour);
  if (m_trackSelection) Show(underCursor);
  TellParent(WM_PICKER_SELCHANGE, underCursor);
  return TRUE;
}

LRESULT CColourPicker::OnSelEndOk(WPARAM colour, LPARAM) {
  const PickerColorStruct chosen = PickerColorStruct::From(colour);
  m_popup.reset();
  if (chosen.colour != Shown().colour || (m_allowTransparent && chosen.transparent != Shown().transparent)) {
    Show(chosen);
    m_hasNoColour = false;
    TellParent(WM_PICKER_SELCHANGE, chosen);
    TellParent(WM_PICKER_COLORCHANGED, Shown());
  }
  TellParent(WM_PICKER_CLOSEUP, chosen);
  TellParent(WM_PICKER_SELENDOK, chosen);
  Invalidate();
  return TRUE;
}

LRESULT CColourPicker::OnSelEndCancel(WPARAM colour, LPARAM) {
  const PickerColorStruct restored = PickerColorStruct::From(colour);
  m_popup.reset();
  Show(restored);
  TellParent(WM_PICKER_CLOSEUP, restored);
  TellParent(WM_PICKER_SELENDCANCEL, restored);
  return TRUE;
}

void CColourPicker::DrawItem(DRAWITEMSTRUCT* item) {
  CDC dc(item->hDC);
  const ScopedDCState state(dc);
  const bool enabled = !(item->itemState & ODS_DISABLED);
  const bool selected = enabled && item->itemState & ODS_SELECTED;
  if (enabled) {
    dc.FillSolidRect(&item->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  } else {
    dc.FillSolidRect(&item->rcItem, GetSysColor(COLOR_3DFACE));
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  }
  dc.SetBkMode(TRANSPARENT);

  if (m_allowTransparent && Shown().transparent) {
    dc.DrawText(m_transparentText, CRect(item->rcItem), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else {
    DrawSwatch(dc, item->rcItem, enabled);
  }
  // A swatch covers the highlight.
  if (item->itemState & ODS_FOCUS) dc.DrawFocusRect(&item->rcItem);
}

void CColourPicker::DrawSwatch(CDC& dc, const CRect& item, bool enabled) {
  const COLORREF colour = Shown().colour;
  CRect swatch = item;
  if (m_showColourName) {
    swatch.right = swatch.left + static_cast<int>(item.Height() * kNamedSwatchWidth);
    CRect name(swatch.right + kNameGap, item.top, item.right, item.bottom);
    dc.DrawText(GetColourName(colour), name, DT_VCENTER | DT_SINGLELINE);
  }

  if (!enabled) {
    DrawFlatFrame(dc, swatch, GetSysColor(COLOR_GRAYTEXT));
    return;
  }
  dc.FillSolidRect(swatch, colour);
  if (colour == GetSysColor(COLOR_WINDOW)) DrawFlatFrame(dc, swatch, GetSysColor(COLOR_WINDOWFRAME));
}

void DDX_ColourPicker(CDataExchange* exchange, int id, PickerColorStruct& colour) {
  auto* picker = dynamic_cast<CColourPicker*>(exchange->m_pDlgWnd->GetDlgItem(id));
  if (!picker) return;

  const bool isText = picker->GetMode() == CColourPicker::Mode::Text;
  if (exchange->m_bSaveAndValidate) {
    colour = isText ? picker->GetTextColour() : picker->GetColour();
  } else if (isText) {
    picker->SetTextColour(colour);
  } else {
    picker->SetColour(colour);
  }
}
