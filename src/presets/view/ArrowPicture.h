#pragma once

#include <optional>
#include <span>
#include <vector>

#include "mfc/DC.h"
#include "presets/view/ViewRegions.h"

/// A picture whose arrows can be hit and lit. Picture and outlines are stretched alike, so they match at any font size.
class CArrowPicture {
 public:
  /// `lit` is `normal` with every arrow lit.
  void Load(UINT normal, UINT lit, std::span<const ArrowOutline> outlines, const CRect& place);

  const CRect& Place() const { return m_place; }
  /// The index of the first outline around the point.
  std::optional<int> ArrowAt(CPoint point) const;
  /// An index without an outline lights nothing.
  void Draw(CDC& dc, std::span<const int> litArrows) const;

 private:
  CRect m_place;
  CBitmap m_normal;
  CBitmap m_lit;
  std::vector<CRgn> m_arrows;
};
