#include "torvane/draw/paint/Fonts.h"

namespace torvane {
namespace {

Owned<HFONT> MakeFont(const Font& font, double angle) {
  constexpr int kTenthsPerDegree = 10;
  LOGFONTW description{};
  description.lfHeight = -font.height;
  description.lfEscapement = description.lfOrientation = std::lround(angle * kTenthsPerDegree);
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfCharSet = font.charSet;
  description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  description.lfQuality = ANTIALIASED_QUALITY;
  font.face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return Owned<HFONT>(CreateFontIndirectW(&description));
}

}  // namespace

HDC Fonts::Select(const Font& font, double angle) {
  Owned<HFONT>& handle = m_fonts[{font, angle}];
  if (!handle) handle = MakeFont(font, angle);
  SelectObject(m_scratch->Dc(), handle.get());
  return m_scratch->Dc();
}

Size Fonts::Measure(const Font& font, std::wstring_view line) {
  SIZE extent{};
  GetTextExtentPoint32W(Select(font, 0), line.data(), static_cast<int>(line.size()), &extent);
  return {static_cast<double>(extent.cx), static_cast<double>(extent.cy)};
}

Mask Fonts::Render(const TextBlock& text, Point center, const Box& clip) {
  const double overhang = text.font.height / 4.0;  // of italics and accents
  Mask mask(Box::Around(center, RotatedExtent(text.size, text.angle)).Inflated(overhang).Intersection(clip));
  if (mask.Width() > m_scratch->Width() || mask.Height() > m_scratch->Height()) {
    m_scratch.emplace(std::max(mask.Width(), m_scratch->Width()), std::max(mask.Height(), m_scratch->Height()));
  }

  const HDC dc = m_scratch->Dc();
  const RECT& area = mask.Area();
  PatBlt(dc, 0, 0, mask.Width(), mask.Height(), WHITENESS);
  SetBkMode(dc, TRANSPARENT);
  double top = -text.size.height / 2;
  for (const std::wstring& line : text.lines) {
    const double spare = text.size.width - Measure(text.font, line).width;
    const double indent = spare * (1 + AlignmentSide(text.alignment)) / 2;
    const Point start = center + Rotated({indent - text.size.width / 2, top}, text.angle);
    TextOutW(Select(text.font, text.angle), std::lround(start.x) - area.left, std::lround(start.y) - area.top,
             line.data(), static_cast<int>(line.size()));
    top += text.size.height / static_cast<double>(text.lines.size());
  }
  GdiFlush();

  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      mask.At(area.left + x, area.top + y) = Pixel::kFull - m_scratch->At(x, y).green;
    }
  }
  return mask;
}

}  // namespace torvane
