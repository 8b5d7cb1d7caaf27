/*
 * Measures text and renders it into masks of pixel cover through GDI. Text is drawn black on a
 * white scratch surface at a multiple of its size, and each block of scratch pixels is then
 * averaged into one mask pixel. All calls share the scratch surface and the font last selected
 * into it, so each use selects its font anew.
 */
#include "torvane/draw/paint/Fonts.h"

namespace torvane {
namespace {

/// GDI bends small letters onto the pixel grid, which spoils their spacing and breaks them up when they are turned.
/// So they are set this many times as large, and scaled down.
int Magnification(const Font& font) {
  constexpr int kLargeEnough = 40;
  constexpr int kMost = 4;
  // The division drops the remainder: a height of 12 gives 3, a height of 8 gives 5 and is held to
  // 4, and anything above 40 gives 0 and is raised to 1.
  return std::clamp(kLargeEnough / std::max(font.height, 1), 1, kMost);
}

Owned<HFONT> MakeFont(const Font& font, double angle) {
  constexpr int kTenthsPerDegree = 10;
  LOGFONTW description{};
  // A negative height asks GDI for the size of the characters without their internal leading.
  description.lfHeight = -font.height * Magnification(font);
  description.lfEscapement = description.lfOrientation = std::lround(angle * kTenthsPerDegree);
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfPitchAndFamily = font.pitchAndFamily;
  description.lfCharSet = font.charSet;
  description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  description.lfQuality = ANTIALIASED_QUALITY;
  // The copy adds no terminator; a longer name is cut so that the last zero of the cleared
  // structure remains.
  font.face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return Owned<HFONT>(CreateFontIndirectW(&description));
}

/// How much of one pixel the black text on `surface` covers.
std::uint8_t CoverAt(const Surface& surface, int x, int y, int magnification) {
  // Strokes thinner than a pixel would look pale.
  constexpr double kGainPerStep = 0.1;
  int ink = 0;
  for (int row = y * magnification; row < (y + 1) * magnification; ++row) {
    for (int column = x * magnification; column < (x + 1) * magnification; ++column) {
      ink += Pixel::kFull - surface.At(column, row).green;
    }
  }
  // At a magnification of 3 the gain is 1.2, so ink of 1000 over the 9 pixels gives a cover of
  // 133.
  const double gain = 1 + kGainPerStep * (magnification - 1);
  return static_cast<std::uint8_t>(std::min<double>(ink * gain / (magnification * magnification), Pixel::kFull));
}

}  // namespace

HDC Fonts::Select(const Font& font, double angle) {
  Owned<HFONT>& handle = m_fonts[{font, angle}];
  // The magnification follows from the font, so it needs no place in the key. A font that could
  // not be made stays null and is tried again next time.
  if (!handle) handle = MakeFont(font, angle);
  SelectObject(m_scratch->Dc(), handle.get());
  return m_scratch->Dc();
}

Size Fonts::Measure(const Font& font, std::wstring_view line) {
  SIZE extent{};
  GetTextExtentPoint32W(Select(font, 0), line.data(), static_cast<int>(line.size()), &extent);
  const double magnification = Magnification(font);
  return {extent.cx / magnification, std::round(extent.cy / magnification)};
}

Mask Fonts::Render(const TextBlock& text, Point center, const Box& clip) {
  const double overhang = text.font.height / 4.0;  // of italics and accents
  Mask mask(Box::Around(center, RotatedExtent(text.size, text.angle)).Inflated(overhang).Intersection(clip));
  const RECT& area = mask.Area();
  const int magnification = Magnification(text.font);
  // This must come before any font is selected, as it may replace the surface and its device
  // context.
  ClearScratch(mask.Width() * magnification, mask.Height() * magnification);

  TEXTMETRICW metrics{};
  GetTextMetricsW(Select(text.font, 0), &metrics);
  double baseline = -text.size.height / 2 + static_cast<double>(metrics.tmAscent) / magnification;
  for (const std::wstring& line : text.lines) {
    const double spare = text.size.width - Measure(text.font, line).width;
    // With 20 pixels to spare, a side of -1, 0 or 1 indents the line by 0, 10 or 20.
    const double indent = spare * (1 + AlignmentSide(text.alignment)) / 2;
    const Point start = center + Rotated({indent - text.size.width / 2, baseline}, text.angle);
    // Rounding comes before magnifying, so each line starts on the corner of a block that becomes
    // one mask pixel. Measure has just selected the unturned font, hence the new selection.
    TextOutW(Select(text.font, text.angle), (std::lround(start.x) - area.left) * magnification,
             (std::lround(start.y) - area.top) * magnification, line.data(), static_cast<int>(line.size()));
    baseline += text.size.height / static_cast<double>(text.lines.size());
  }
  // GDI may hold drawing calls back in a batch; they must be done before the pixels are read
  // directly.
  GdiFlush();

  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x)
      mask.At(area.left + x, area.top + y) = CoverAt(*m_scratch, x, y, magnification);
  }
  return mask;
}

void Fonts::ClearScratch(int width, int height) {
  if (width > m_scratch->Width() || height > m_scratch->Height()) {
    // The surface only grows, and keeps the larger of both sides, so that alternating wide and
    // tall texts do not replace it each time.
    m_scratch.emplace(std::max(width, m_scratch->Width()), std::max(height, m_scratch->Height()));
  }
  PatBlt(m_scratch->Dc(), 0, 0, width, height, WHITENESS);
  SetBkMode(m_scratch->Dc(), TRANSPARENT);
  SetTextAlign(m_scratch->Dc(), TA_LEFT | TA_BASELINE);
}

}  // namespace torvane
