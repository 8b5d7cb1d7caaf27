/*
 * Paints charts into memory, where tests can read single pixels and ask where an element landed.
 * The first constructor ties a bitmap, a device context and a draw environment together; the one
 * that takes a chart then draws through them. Find and Riser look up elements of that chart, so
 * they need a Drawing made from a chart, and the chart must outlive it, because only a pointer is
 * kept.
 */
#pragma once

#include <torvane/selection.h>

#include <algorithm>
#include <optional>
#include <span>

#include "Chart.h"

namespace test {

constexpr SIZE kPreviewSize{250, 190};
constexpr COLORREF kBackdrop = RGB(1, 2, 3);

// A bitmap, at first all kBackdrop, with a draw environment that covers it.
class Drawing {
 public:
  explicit Drawing(SIZE size = kPreviewSize) : m_size(size) {
    // The negative height puts the top row first, so pixel (x, y) sits at y * cx + x; at 32 bits a
    // pixel the rows need no padding.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* bits = nullptr;
    m_bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    SelectObject(m_dc.get(), m_bitmap.get());
    m_pixels = {static_cast<uint32_t*>(bits), static_cast<size_t>(size.cx * size.cy)};
    std::ranges::fill(m_pixels, SwapRedAndBlue(kBackdrop));

    const RECT whole{0, 0, size.cx, size.cy};
    DESetDestRect(Env(), &whole);
    DESetPortInfo(Env(), HandleToLong(m_dc.get()), TV_PORT_BITMAP);
  }

  explicit Drawing(const Chart& chart, SIZE size = kPreviewSize) : Drawing(size) {
    m_graph = chart;
    EXPECT_EQ(DrawTheGraph(Env(), chart, TRUE, TRUE, TRUE), TV_OK);
  }

  TvDrawEnv* Env() const { return m_env.get(); }
  COLORREF At(int x, int y) const { return SwapRedAndBlue(m_pixels[y * m_size.cx + x]); }
  COLORREF AtCenter(const RECT& rect) const { return At((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }
  bool LooksLike(const Drawing& other) const { return std::ranges::equal(m_pixels, other.m_pixels); }

  // The pixels that an element of the chart last drawn lies in.
  std::optional<RECT> Find(short object, short series = ID_NONE, short group = ID_NONE) const {
    DetNodeRef node{};
    if (!GetDetNode(m_graph, object, series, group, 0, &node)) return std::nullopt;
    const std::unique_ptr<TvSelList, decltype(&Select_FreeList)> list(Select_AllocList(), Select_FreeList);
    RECT bounds = Select_AddItem(m_graph, list.get(), &node)->rect;
    vdRect(Env(), &bounds);
    return bounds;
  }

  RECT Riser(short series, short group) const { return Find(OBJ_SERIES_RISER, series, group).value(); }

 private:
  // A COLORREF holds red in its lowest byte, a 32-bit bitmap holds blue there, and the same swap
  // converts either way.
  static uint32_t SwapRedAndBlue(uint32_t color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); }

  SIZE m_size;
  TvGraph* m_graph = nullptr;
  std::span<uint32_t> m_pixels;
  // Declared before the device context so that it is destroyed after it: GDI does not delete a
  // bitmap that is still selected.
  std::unique_ptr<void, decltype(&DeleteObject)> m_bitmap{nullptr, DeleteObject};
  std::unique_ptr<HDC__, decltype(&DeleteDC)> m_dc{CreateCompatibleDC(nullptr), DeleteDC};
  std::unique_ptr<TvDrawEnv, decltype(&FreeDrawEnvPtr)> m_env{AllocDrawEnvPtr(0, 0), FreeDrawEnvPtr};
};

inline Chart ChartOfType(ChartType type) {
  Chart chart;
  chart.Set(ATTR_CHART_TYPE, type);
  return chart;
}

}  // namespace test
