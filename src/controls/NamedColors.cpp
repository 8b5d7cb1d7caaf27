#include "controls/NamedColors.h"

#include "controls/Frames.h"
#include "resources/controls/ColorIds.h"

namespace {

constexpr int kItemHeight = 8;
constexpr int kSwatchMargin = 2;
constexpr int kSwatchWidth = 18;

constexpr struct {
  COLORREF color;
  UINT nameId;
} kNamedColors[] = {
    {RGB(0x00, 0x00, 0x00), IDS_COLOR_BLACK},  {RGB(0x80, 0x00, 0x00), IDS_COLOR_MAROON},
    {RGB(0x00, 0x80, 0x00), IDS_COLOR_GREEN},  {RGB(0x80, 0x80, 0x00), IDS_COLOR_OLIVE},
    {RGB(0x00, 0x00, 0x80), IDS_COLOR_NAVY},   {RGB(0x80, 0x00, 0x80), IDS_COLOR_PURPLE},
    {RGB(0x00, 0x80, 0x80), IDS_COLOR_TEAL},   {RGB(0x80, 0x80, 0x80), IDS_COLOR_GRAY},
    {RGB(0xC0, 0xC0, 0xC0), IDS_COLOR_SILVER}, {RGB(0xFF, 0x00, 0x00), IDS_COLOR_RED},
    {RGB(0x00, 0xFF, 0x00), IDS_COLOR_LIME},   {RGB(0xFF, 0xFF, 0x00), IDS_COLOR_YELLOW},
    {RGB(0x00, 0x00, 0xFF), IDS_COLOR_BLUE},   {RGB(0xFF, 0x00, 0xFF), IDS_COLOR_FUCHSIA},
    {RGB(0x00, 0xFF, 0xFF), IDS_COLOR_AQUA},   {RGB(0xFF, 0xFF, 0xFF), IDS_COLOR_WHITE},
    {RGB(0xFF, 0xFF, 0xFF), IDS_COLOR_CUSTOM},
};

/// Null for an empty selection field, and for an entry that is still being added.
const ColorItem* ItemFrom(ULONG_PTR data) {
  return data == static_cast<ULONG_PTR>(CB_ERR) ? nullptr : reinterpret_cast<const ColorItem*>(data);
}

int Brightness(COLORREF color) { return GetRValue(color) + GetGValue(color) + GetBValue(color); }

bool SortsFirst(COLORREF first, COLORREF second) {
  if (Brightness(first) != Brightness(second)) return Brightness(first) < Brightness(second);
  return GetBValue(second) < GetBValue(first) || GetGValue(second) < GetGValue(first) ||
         GetRValue(second) < GetRValue(first);
}

}  // namespace

template <class List, DWORD kHasStringsStyle>
const MessageMap& VColorControl<List, kHasStringsStyle>::GetMessageMap() const {
  static const MessageMap map{List::GetMessageMap(), {on::Destroy(&VColorControl::OnDestroy)}};
  return map;
}

template <class List, DWORD kHasStringsStyle>
int VColorControl<List, kHasStringsStyle>::AddColor(const ColorItem& item) {
  const ColorItem& copy = m_items.emplace_back(item);
  // A control without strings takes the "text" for the item data, and has `CompareItem` sort by it.
  const bool hasStrings = this->GetStyle() & kHasStringsStyle;
  const wchar_t* text = hasStrings ? copy.name.GetString() : reinterpret_cast<const wchar_t*>(&copy);
  return this->AddString(text, reinterpret_cast<DWORD_PTR>(&copy));
}

template <class List, DWORD kHasStringsStyle>
void VColorControl<List, kHasStringsStyle>::AddStandardColors() {
  for (const auto& [color, nameId] : kNamedColors) AddColor(color, CString::FromResource(nameId));
}

template <class List, DWORD kHasStringsStyle>
int VColorControl<List, kHasStringsStyle>::FindColor(COLORREF color) const {
  for (int index = 0, count = this->GetCount(); index < count; ++index) {
    const ColorItem* item = ItemFrom(this->GetItemData(index));
    if (item && item->color == color) return index;
  }
  return -1;
}

template <class List, DWORD kHasStringsStyle>
int VColorControl<List, kHasStringsStyle>::SelectColor(COLORREF color) {
  const int index = FindColor(color);
  if (index >= 0) this->SetCurSel(index);
  return index;
}

template <class List, DWORD kHasStringsStyle>
void VColorControl<List, kHasStringsStyle>::MeasureItem(MEASUREITEMSTRUCT* item) {
  item->itemHeight = kItemHeight;
}

template <class List, DWORD kHasStringsStyle>
int VColorControl<List, kHasStringsStyle>::CompareItem(COMPAREITEMSTRUCT* items) {
  return SortsFirst(ItemFrom(items->itemData1)->color, ItemFrom(items->itemData2)->color) ? -1 : 1;
}

template <class List, DWORD kHasStringsStyle>
void VColorControl<List, kHasStringsStyle>::DrawItem(DRAWITEMSTRUCT* item) {
  if (item->itemState & ODS_DISABLED) return;
  CDC dc(item->hDC);
  dc.FillSolidRect(&item->rcItem, item->itemState & ODS_SELECTED ? GetSysColor(COLOR_HIGHLIGHT) : dc.GetBkColor());

  const ColorItem* entry = ItemFrom(item->itemData);
  if (!entry) return;
  CRect swatch = CRect(item->rcItem).Deflated(kSwatchMargin, kSwatchMargin);
  swatch.right = swatch.left + kSwatchWidth;
  dc.FillSolidRect(swatch, entry->color == CLR_INVALID ? GetSysColor(COLOR_WINDOW) : entry->color);
  DrawFlatFrame(dc, swatch, GetSysColor(COLOR_WINDOWFRAME));
}

template <class List, DWORD kHasStringsStyle>
void VColorControl<List, kHasStringsStyle>::OnDestroy() {
  this->Default();
  m_items.clear();
}

template class VColorControl<CComboBox, CBS_HASSTRINGS>;
template class VColorControl<CListBox, LBS_HASSTRINGS>;
