#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/Colors.h"

namespace test {

// The parts of a bitmap file, for a test to vary or spoil.
struct BitmapFile {
  // In 32 bits a pixel; `colors` has the top row first.
  BitmapFile(int width, int height, const std::vector<COLORREF>& colors) {
    header = {sizeof header, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    for (const COLORREF color : colors) pixels += BytesOf(QuadOf(color));
  }

  std::string Bytes() const {
    std::string info = BytesOf(header);
    for (const COLORREF color : palette) info += BytesOf(QuadOf(color));
    const auto offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + info.size());
    const BITMAPFILEHEADER file{'B' | 'M' << 8, static_cast<DWORD>(offset + pixels.size()), 0, 0, offset};
    return BytesOf(file) + info + pixels;
  }

  static std::string Solid(COLORREF color) { return BitmapFile(1, 1, {color}).Bytes(); }

  BITMAPINFOHEADER header;
  std::vector<COLORREF> palette;
  std::string pixels;

 private:
  static RGBQUAD QuadOf(COLORREF color) { return {GetBValue(color), GetGValue(color), GetRValue(color), 0}; }

  template <class Record>
  static std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
  }
};

// Red and green above blue and yellow.
inline BitmapFile FourColors() { return {2, 2, {kPureRed, kPureGreen, kPureBlue, kPureYellow}}; }

}  // namespace test
