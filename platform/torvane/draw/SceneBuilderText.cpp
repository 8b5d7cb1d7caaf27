// The texts of a scene.

#include <cwchar>

#include "torvane/draw/SceneBuilder.h"
#include "torvane/draw/TextWrap.h"

namespace torvane {
namespace {

// Points() scales this to the scene's units when AddLabel builds the glow.
constexpr double kHaloPoints = 1.5;

// Only the six fixed orientations override `automatic`. Any other code takes the angle the caller
// chose, which is how an axis can slant its labels while a fixed orientation in the graph still
// wins.
double AngleOf(short orientation, double automatic) {
  switch (orientation) {
    case TEXT_ROTATION_0: return 0;
    case TEXT_ROTATION_45: return 45;
    case TEXT_ROTATION_90: return 90;
    case TEXT_ROTATION_180: return 180;
    case TEXT_ROTATION_270: return 270;
    case TEXT_ROTATION_315: return 315;
    default: return automatic;
  }
}

// Any code that is neither left nor right counts as centred.
TextAlignment AlignmentOf(short code) {
  if (code == TEXT_ALIGN_LEFT) return TextAlignment::Left;
  return code == TEXT_ALIGN_RIGHT ? TextAlignment::Right : TextAlignment::Center;
}

/// From 0 for black to 1 for white, as the eye sees it: brightest in green, darkest in blue.
double Brightness(COLORREF color) {
  // The weights add up to 1, so a grey keeps its own level and only the division below scales the
  // result.
  constexpr double kRedWeight = 0.299;
  constexpr double kGreenWeight = 0.587;
  constexpr double kBlueWeight = 0.114;
  return (kRedWeight * GetRValue(color) + kGreenWeight * GetGValue(color) + kBlueWeight * GetBValue(color)) /
         Pixel::kFull;
}

// The size before turning. Without a frame the padding is 0 and this is just the size of the text.
Size FramedSize(const Label& label) {
  return {label.block.size.width + 2 * label.padding, label.block.size.height + 2 * label.padding};
}

}  // namespace

// The upright box around the turned text and its frame. An empty label takes no room.
Size Label::Extent() const { return IsEmpty() ? Size{} : RotatedExtent(FramedSize(*this), block.angle); }

// Each unit of `side` moves the centre by half the extent. With an extent of 40 by 10 and an
// anchor at (100, 50), a side of (0, -1) puts the centre at (100, 45), so the box ends at the
// anchor; (0, 0) centres it there.
Box Label::BoxAt(Point anchor, Point side) const {
  const Size extent = Extent();
  return Box::Around(anchor + Point{side.x * extent.width / 2, side.y * extent.height / 2}, extent);
}

Font SceneBuilder::FontOf(Element element) const {
  constexpr double kTallest = 1000;
  const TextFont font = m_graph.Get(ATTR_FONT, element);
  const short style = m_graph.Get(ATTR_TEXT_STYLE, element);
  // The face name may fill its array without a closing null, so the length is bounded by the
  // array's size.
  return {.face = {font.face, wcsnlen(font.face, FONT_FACE_SIZE)},
          .height = static_cast<int>(std::lround(std::clamp(Points(m_graph.FontPoints(element)), 1.0, kTallest))),
          .bold = (style & TEXT_STYLE_BOLD) != 0,
          .italic = (style & TEXT_STYLE_ITALIC) != 0,
          .pitchAndFamily = font.pitchAndFamily,
          .charSet = font.charSet};
}

// Reads the element's text attributes, wraps the text by measuring each candidate line, then adds
// up the size of the block. Empty text returns early with only the element set.
Label SceneBuilder::MakeLabel(Element element, std::wstring_view text, double maxWidth, int maxLines,
                              double angle) const {
  constexpr double kFramePaddingPoints = 1.5;
  Label label;
  label.element = element;
  if (text.empty()) return label;

  label.paint = PaintOf(element, kTextPaint);
  label.frame = m_graph.Get(ATTR_TEXT_FRAME, element).style;
  // This has to come before the wrap, whose width test counts the padding on both sides: a
  // `maxWidth` of 100 with a padding of 3 leaves 94 for the text.
  if (label.frame != FRAME_NONE) label.padding = FrameWidth(element, label.frame) + Points(kFramePaddingPoints);

  TextBlock& block = label.block;
  block.font = FontOf(element);
  block.angle = AngleOf(m_graph.Get(ATTR_TEXT_ORIENTATION, element), angle);
  block.alignment = AlignmentOf(m_graph.Get(ATTR_TEXT_ALIGNMENT, element));
  WrappedText wrapped = WrapText(text, maxLines, [&](std::wstring_view line) {
    // Without a limit each line fits, and nothing needs measuring here.
    return std::isinf(maxWidth) || m_fonts.Measure(block.font, line).width + 2 * label.padding <= maxWidth;
  });
  block.lines = std::move(wrapped.lines);
  label.shortened = wrapped.shortened;
  // The widest line sets the width and the heights add up: lines of 60 by 12 and 80 by 12 make a
  // block of 80 by 24.
  for (const std::wstring& line : block.lines) {
    const Size size = m_fonts.Measure(block.font, line);
    block.size = {std::max(block.size.width, size.width), block.size.height + size.height};
  }
  return label;
}

Label SceneBuilder::MakeNumberLabel(Element element, double value, short formatAttribute) const {
  const NumberText number = torvane::FormatNumber(value, m_graph.Get(Attr<NumberFormat>{formatAttribute}));
  Label label = MakeLabel(element, number.text);
  // A colour that comes from the number format wins over the element's text colour.
  label.paint.color = number.color.value_or(label.paint.color);
  return label;
}

std::wstring SceneBuilder::FormatNumber(double value, short formatAttribute) const {
  // The namespace is spelled out because this method hides the free function of the same name.
  return torvane::FormatNumber(value, m_graph.Get(Attr<NumberFormat>{formatAttribute})).text;
}

// Turns text white on a dark, plain background, but only if it has no frame and still has the
// graph's default text colour. `standsOut` is set in each case, before the early return.
void SceneBuilder::KeepLegible(Label& label, const Paint& background) const {
  constexpr double kDark = 0.63;
  const bool isDefault = label.frame == FRAME_NONE && label.paint.color == ToColorRef(m_graph.Get(ATTR_TEXT_COLOR));
  label.standsOut = background.IsPlain();
  if (!isDefault || !background.IsPlain()) return;
  // A `light` below 1 pulls the brightness towards black and one above 1 towards white: 0.5
  // becomes 0.4 at a light of 0.8, and 0.6 at 1.2.
  const double lit =
      std::lerp(Brightness(background.color), background.light < 1 ? 0 : 1, std::abs(background.light - 1));
  // A translucent fill is taken to lie on white. A brightness of 0.4 stays 0.4 at full opacity and
  // turns the text white; at an opacity of 0.5 it becomes 0.7, and the text keeps its colour.
  if (std::lerp(1.0, lit, background.opacity) < kDark) label.paint.color = RGB(255, 255, 255);
}

Box SceneBuilder::BoxOnPage(const Label& label, Point anchor, Point side) const {
  const Box box = label.BoxAt(anchor, side);
  // Pulls the box back from the far edge first, then lets the near edge win. A span from 10 to 110
  // with a limit of 100 moves by -10; one from 0 to 120 does not fit and stays at 0.
  const auto shift = [](double low, double high, double limit) { return std::max(std::min(limit - high, 0.0), -low); };
  return box.Moved({shift(box.left, box.right, Page().right), shift(box.top, box.bottom, Page().bottom)});
}

// Draws the label even where it covers another one. Its box is recorded so that later calls of
// AddLabelIfFree keep clear of it.
void SceneBuilder::AddLabel(const Label& label, Point anchor, Point side) {
  if (label.IsEmpty()) return;
  const Box box = BoxOnPage(label, anchor, side);
  m_labelBoxes.push_back(box);

  const double angle = label.block.angle;
  if (label.frame != FRAME_NONE) {
    AddFramedBox(label.element, Box::Around(box.Center(), FramedSize(label)), label.frame, angle);
  }
  // Added after the frame, to lie on top of it. The corners are those of the unturned text, turned
  // here, and the shape gets its own copy of the block, so it does not depend on the label's
  // lifetime.
  Add({.element = label.element,
       .kind = ShapeKind::Text,
       .points = TurnedCorners(Box::Around(box.Center(), label.block.size), angle),
       .fill = label.paint,
       .glow = label.halo ? Glow{*label.halo, Points(kHaloPoints)} : Glow{},
       .text = std::make_shared<const TextBlock>(label.block)});
}

bool SceneBuilder::AddLabelIfFree(const Label& label, Point anchor, Point side) {
  // Lines of text have blank room above and below, which neighbours may share.
  constexpr double kBlankShare = 0.125;
  // At a font height of 16 this is 2. Only the new label's test box shrinks; AddLabel records the
  // full one. A frame fills the blank room, so framed labels give up nothing.
  const double blank = label.frame == FRAME_NONE ? label.block.font.height * kBlankShare : 0;
  const Box box = BoxOnPage(label, anchor, side).Inflated(0, -blank);
  if (std::ranges::any_of(m_labelBoxes, [&box](const Box& other) { return box.Overlaps(other); })) return false;
  AddLabel(label, anchor, side);
  return true;
}

void SceneBuilder::AddLegibleLabel(Label label, Point anchor, Point side) {
  if (label.IsEmpty()) return;
  const Point center = BoxOnPage(label, anchor, side).Center();
  // Searched from the back because later shapes cover earlier ones: the first match is the topmost
  // visible polygon under the label's centre. Without a match the colour stays as it is.
  const auto behind = std::find_if(m_scene.shapes.rbegin(), m_scene.shapes.rend(), [center](const Shape& shape) {
    return shape.kind == ShapeKind::Polygon && shape.fill.visible && Encloses(shape.points, center);
  });
  if (behind != m_scene.shapes.rend()) KeepLegible(label, behind->fill);
  AddLabelIfFree(label, anchor, side);
}

bool SceneBuilder::ShowsDataLabels(int series) const { return m_graph.OfSeries(ATTR_DATA_LABELS_SHOWN, series); }

Label SceneBuilder::MakeDataLabel(Element element, double value) const {
  if (!ShowsDataLabels(element.series)) return {};
  return MakeDataLabel(element, torvane::FormatNumber(value, m_graph.Get(ATTR_DATA_FORMAT)));
}

Label SceneBuilder::MakeDataLabel(Element element, const NumberText& value) const {
  if (!ShowsDataLabels(element.series)) return {};
  const short content = m_graph.Get(ATTR_DATA_LABEL_CONTENT);
  std::wstring text;
  if (content & LABEL_TEXT) {
    text = m_graph.PointLabel(element.series, element.group);
    if (text.empty()) text = m_graph.SeriesLabel(element.series);
  }
  // The value also stands in when neither bit is set. With both, the text and the value go on
  // separate lines, since MakeLabel breaks at the line end.
  const bool showsValue = (content & LABEL_VALUE) || !(content & LABEL_TEXT);
  if (showsValue) text += (text.empty() ? L"" : L"\n") + value.text;

  Label label = MakeLabel(element, text);
  if (showsValue) label.paint.color = value.color.value_or(label.paint.color);
  return label;
}

}  // namespace torvane
