// A combo box and a list box of named colours. Both must be created owner-drawn.
#pragma once

#include <deque>

#include "mfc/ListControls.h"

/// One entry of a named-colour control.
struct ColorItem {
  ColorItem() = default;
  ColorItem(COLORREF itemColor, CString itemName) : color(itemColor), name(std::move(itemName)) {}
  ColorItem(BYTE red, BYTE green, BYTE blue, CString itemName)
      : ColorItem(RGB(red, green, blue), std::move(itemName)) {}

  void SetColor(BYTE red, BYTE green, BYTE blue) { color = RGB(red, green, blue); }

  COLORREF color = RGB(255, 255, 255);
  CString name;
};

/// What the two controls share. An entry shows a swatch, and its item data points to its ColorItem.
template <class List, DWORD kHasStringsStyle>
class VColorControl : public List {
 public:
  /// Both answer the index of the new entry.
  int AddColor(const ColorItem& item);
  int AddColor(COLORREF color, const CString& name) { return AddColor({color, name}); }
  /// The sixteen colours of HTML, and "Custom".
  void AddStandardColors();

  /// Both answer the index of the first entry of that colour, or -1.
  int FindColor(COLORREF color) const;
  int SelectColor(COLORREF color);

 protected:
  const MessageMap& GetMessageMap() const override;
  void MeasureItem(MEASUREITEMSTRUCT* item) override;
  int CompareItem(COMPAREITEMSTRUCT* items) override;
  void DrawItem(DRAWITEMSTRUCT* item) override;

 private:
  void OnDestroy();

  /// A deque leaves its elements where they are as it grows.
  std::deque<ColorItem> m_items;
};

class VColorCombo : public VColorControl<CComboBox, CBS_HASSTRINGS> {};

class VColorList : public VColorControl<CListBox, LBS_HASSTRINGS> {};
