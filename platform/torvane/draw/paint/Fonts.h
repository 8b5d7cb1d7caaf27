#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "torvane/draw/Scene.h"
#include "torvane/draw/paint/Mask.h"
#include "torvane/draw/paint/Surface.h"

namespace torvane {

/// Measures and renders text, making each GDI font once.
class Fonts {
 public:
  Size Measure(const Font& font, std::wstring_view line);
  Mask Render(const TextBlock& text, Point center, const Box& clip);

 private:
  HDC Select(const Font& font, double angle);
  void ClearScratch(int width, int height);

  std::map<std::pair<Font, double>, Owned<HFONT>> m_fonts;
  std::optional<Surface> m_scratch{std::in_place, 1, 1};  // after the fonts, so that it lets go of them first
};

}  // namespace torvane
