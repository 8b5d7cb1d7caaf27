#pragma once

#include "controls/LBItem.h"
#include "library/Bitmaps.h"

/// A template file in the grid of the "Custom" tab, shown by the thumbnail that it holds. Without one the cell is
/// empty.
class CThumbnailItem final : public CLBItem {
 public:
  explicit CThumbnailItem(const CString& path);

  const CString& GetPath() const { return m_path; }

  /// By name, ignoring case.
  int Compare(const CLBItem& other) const override;
  void Draw(CDC* dc, const CRect& cell) override;
  void Hook(INT_PTR, INT_PTR, INT_PTR) override {}

 private:
  CString m_path;
  std::unique_ptr<void, GlobalFreer> m_thumbnail;
};
