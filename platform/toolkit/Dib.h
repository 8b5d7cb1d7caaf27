#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "mfc/DC.h"

/// The pixels of a bitmap file, held in true colour whatever the file's depth.
class SECDib {
 public:
  /// FALSE, with no pixels left, for a file that is missing, cut short, oversized or no Windows bitmap.
  BOOL Load(LPCWSTR path);
  /// An existing file stays as it is when this fails, as it does without pixels.
  BOOL Save(LPCWSTR path) const;

  /// Both are 0 without pixels.
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }

  void FlipVertical();
  void FlipHorizontal();

  /// A copy in the format of `dc`; null without pixels.
  CBitmap MakeBitmap(const CDC& dc) const;

 private:
  std::span<RGBQUAD> Row(int index);

  int m_width = 0;
  int m_height = 0;
  std::vector<RGBQUAD> m_pixels;  ///< bottom row first
};
