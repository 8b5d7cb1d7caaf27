/*
 * Draws charts and single rectangles into a Drawing and checks chosen pixels: mapping of
 * coordinates, layers, translucency, glow, washes, textures and pictures. Fill effects go through
 * SampleOf, which draws one rectangle without a chart; picture files are built in memory and
 * written to a Sandbox by PictureEffect. Later tests feed damaged pictures to the same path and
 * watch for GDI objects left behind.
 */
#include <cstring>

#include "Drawing.h"
#include "support/BitmapFile.h"
#include "support/Colors.h"
#include "support/Files.h"
#include "support/Sandbox.h"

namespace test {
namespace {

constexpr SIZE kSample{100, 100};
constexpr int kLast = kSample.cx - 1;

// As the dialogs draw their samples.
Drawing SampleOf(const SfxRecord& effect) {
  Drawing drawing(kSample);
  TvFillRecord fill{};
  fill.kind = TV_FILL_EFFECT;
  fill.effect = NewSFXHandle();
  // The block may be filled only between locking and unlocking, and the handle must live until
  // DrawRect has used the fill.
  auto* block = static_cast<TvSfxBlock*>(LockHandle(fill.effect));
  block->type = effect.type;
  std::memcpy(block->effect, effect.payload, sizeof effect.payload);
  UnlockHandle(fill.effect);
  TvLineRecord line{};
  // Without an outline the fill reaches the edges, where several tests look at pixels.
  line.style = TV_NO_LINE;
  RECT rect{0, 0, kSample.cx, kSample.cy};
  // DrawRect takes virtual coordinates, so the rectangle in pixels is converted first.
  dvRect(drawing.Env(), &rect);
  EXPECT_EQ(
      DrawRect(drawing.Env(), &fill, &line, rect.left, rect.top, rect.right, rect.bottom, TV_NO_OBJECT, -1, -1, 0, 0),
      TV_OK);
  _xFreeHandle(fill.effect, __FILE__, __LINE__);
  return drawing;
}

// Two by two pixels: the top left one red, the others blue.
std::string RedCornerBitmap() { return BitmapFile(2, 2, {kPureRed, kPureBlue, kPureBlue, kPureBlue}).Bytes(); }

// Its top left quarter is red, and the rest is not drawn.
std::string RedCornerMetafile() {
  const HDC recorder = CreateMetaFileW(nullptr);
  SetWindowOrgEx(recorder, 0, 0, nullptr);
  // The picture counts in thousandths of its own size, so the square up to 500 covers a quarter
  // however large it is drawn.
  SetWindowExtEx(recorder, 1000, 1000, nullptr);
  const HBRUSH brush = CreateSolidBrush(kPureRed);
  SelectObject(recorder, brush);
  const POINT corners[] = {{0, 0}, {500, 0}, {500, 500}, {0, 500}};
  Polygon(recorder, corners, std::size(corners));
  const HMETAFILE metafile = CloseMetaFile(recorder);
  // The first call only asks for the size, the second copies the bytes; after that the metafile is
  // no longer needed.
  std::string bytes(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
  GetMetaFileBitsEx(metafile, static_cast<UINT>(bytes.size()), bytes.data());
  DeleteMetaFile(metafile);
  DeleteObject(brush);
  return bytes;
}

SfxRecord PictureEffect(const Sandbox& sandbox, const std::string& bytes, short placement, short flip = FLIP_NONE) {
  // The name has no extension, so only the contents tell a bitmap from a metafile. Each call in
  // the same sandbox writes to the same path, so an effect should be used before the next one is
  // made.
  const std::wstring path = sandbox.Folder() + L"picture";
  WriteBytes(path, bytes);
  SfxRecord effect{};
  effect.type = SFX_PICTURE;
  effect.picture.placement = placement;
  effect.picture.flip = flip;
  path.copy(effect.picture.path, SFX_PATH_SIZE - 1);
  return effect;
}

TEST(DrawEnvironment, MapsTheDestinationOntoTheVirtualRectangle) {
  const Drawing drawing;
  const RECT destination{10, 20, 210, 120};
  DESetDestRect(drawing.Env(), &destination);
  RECT whole{};
  DEGetVirtRect(drawing.Env(), &whole);
  RECT converted = destination;
  dvRect(drawing.Env(), &converted);
  EXPECT_TRUE(EqualRect(&converted, &whole));
  // Virtual y grows upwards, unlike pixels.
  EXPECT_GT(whole.top, whole.bottom);

  POINT point{73, 41};
  dvPoint(drawing.Env(), &point);
  vdPoint(drawing.Env(), &point);
  EXPECT_EQ(std::pair(point.x, point.y), std::pair(73L, 41L));
  // The destination is 200 by 100 pixels, so TV_VIRTUAL_EXTENT is half of the virtual rectangle:
  // 100 pixels across and 50 down.
  EXPECT_EQ(dvScaleWidth(drawing.Env(), 100), TV_VIRTUAL_EXTENT);
  EXPECT_EQ(vdScaleHeight(drawing.Env(), TV_VIRTUAL_EXTENT), 50);
}

TEST(DrawEnvironment, DrawsOnlyInsideTheDestinationAndOnlyWithAPort) {
  const Chart chart;
  const Drawing drawing;
  const RECT destination{10, 20, 210, 120};
  DESetDestRect(drawing.Env(), &destination);
  EXPECT_EQ(DrawTheGraph(drawing.Env(), chart, TRUE, TRUE, TRUE), TV_OK);
  EXPECT_EQ(drawing.At(9, 19), kBackdrop);
  EXPECT_EQ(drawing.At(10, 20), kPureWhite);
  // The right and bottom edges lie outside a RECT, so (209, 119) is the last pixel drawn and (210,
  // 120) is untouched.
  EXPECT_EQ(drawing.At(209, 119), kPureWhite);
  EXPECT_EQ(drawing.At(210, 120), kBackdrop);

  DESetPortInfo(drawing.Env(), 0, TV_PORT_NONE);
  EXPECT_NE(DrawTheGraph(drawing.Env(), chart, TRUE, TRUE, TRUE), TV_OK);
  // A dry run paints nothing and so works without a port.
  EXPECT_EQ(DryRunTheGraph(drawing.Env(), chart, TRUE, TRUE, TRUE), TV_OK);
}

TEST(Paint, LeavesOutTheLayersThatAreTransparentOrNotAskedFor) {
  Chart chart;
  const RECT riser = Drawing(chart).Riser(0, 0);
  const Drawing background;
  // Only the second of the three layers is asked for, so the place of the riser must show plain
  // background.
  DrawTheGraph(background.Env(), chart, FALSE, TRUE, FALSE);
  EXPECT_EQ(background.AtCenter(riser), kPureWhite);

  chart.Set(ATTR_FILL_MODE, PAINT_NONE, {OBJ_BACKGROUND});
  chart.Set(ATTR_FILL_COLOR, kRed, {OBJ_SERIES_RISER, 0});
  const Drawing foreground(chart);
  // With no background painted, the bitmap's first colour shows through.
  EXPECT_EQ(foreground.At(0, 0), kBackdrop);
  EXPECT_EQ(foreground.AtCenter(riser), kPureRed);
}

TEST(Paint, BlendsATranslucentFillAndGlowsAroundAShape) {
  Chart chart;
  chart.SetData({{5}});
  chart.Set(ATTR_Y1_DISPLAY, 0);
  chart.Set(ATTR_FILL_COLOR, kRed, {OBJ_SERIES_RISER});
  chart.Set(ATTR_FILL_OPACITY, 128, {OBJ_SERIES_RISER});
  chart.Set(ATTR_GLOW, TRUE, {OBJ_SERIES_RISER});
  chart.Set(ATTR_GLOW_COLOR, kGreen, {OBJ_SERIES_RISER});
  const Drawing drawing(chart);
  const RECT riser = drawing.Riser(0, 0);
  const int middle = (riser.top + riser.bottom) / 2;
  // Red at 128 of 255 over white keeps 255 - 128 = 127 of the green and blue.
  EXPECT_EQ(drawing.AtCenter(riser), RGB(255, 127, 127));
  // Right beside the shape the glow has its full colour, and 15 pixels away nothing of it is left.
  EXPECT_EQ(drawing.At(riser.left - 1, middle), RGB(0, 255, 0));
  EXPECT_EQ(drawing.At(riser.left - 15, middle), kPureWhite);
}

TEST(Paint, WashesRunFromTheirCentre) {
  // The wash should be red at start and green at end. An offset of 50 moves the red to the middle,
  // so that a linear wash turns green towards the edge.
  const struct {
    short type, angle, offset;
    POINT start, end;
  } cases[] = {
      {WASH_LINEAR, 0, 0, {0, 50}, {kLast, 50}},        {WASH_LINEAR, 90, 0, {50, 0}, {50, kLast}},
      {WASH_LINEAR, 180, 0, {kLast, 50}, {0, 50}},      {WASH_LINEAR, 0, 50, {50, 0}, {0, 0}},
      {WASH_CIRCULAR, 0, 50, {50, 50}, {kLast, kLast}}, {WASH_RECTANGULAR, 0, 50, {50, 50}, {50, 0}},
  };
  for (const auto& [type, angle, offset, start, end] : cases) {
    SCOPED_TRACE(testing::Message() << "type " << type << ", angle " << angle << ", offset " << offset);
    SfxRecord effect{};
    effect.type = SFX_WASH;
    effect.wash = {kRed, kGreen, offset, offset, angle, 0, 0, type};
    const Drawing sample = SampleOf(effect);
    // The limit leaves room for a pixel that lies a step away from the very end of the wash.
    EXPECT_GT(GetRValue(sample.At(start.x, start.y)), 245);
    EXPECT_GT(GetGValue(sample.At(end.x, end.y)), 245);
  }
}

TEST(Paint, TexturesAreTiledMirroredOrLaidAsBricks) {
  const Sandbox sandbox;
  const struct {
    short placement, flip;
    const char* firstRows;
  } cases[] = {
      {PICTURE_TILED, FLIP_NONE, "r.r. .... r.r. .... "},
      {PICTURE_TILED, FLIP_HORIZONTAL, ".rr. .... .rr. .... "},
      {PICTURE_TILED, FLIP_VERTICAL, ".... r.r. r.r. .... "},
      {PICTURE_BRICKS_HORIZONTAL, FLIP_NONE, "r.r. .... .r.r .... "},
      {PICTURE_BRICKS_VERTICAL, FLIP_NONE, "r... ..r. r... ..r. "},
  };
  for (const auto& [placement, flip, firstRows] : cases) {
    const Drawing sample = SampleOf(PictureEffect(sandbox, RedCornerBitmap(), placement, flip));
    // Spells out the top left 4 by 4 pixels row by row, r for red and a point for blue. Flipping
    // mirrors every other tile, starting with the first, so "r." repeats as ".rr."; bricks shift
    // every other row or column of tiles by half a tile, here one pixel.
    std::string seen;
    for (int y = 0; y < 4; ++y, seen += ' ') {
      for (int x = 0; x < 4; ++x) seen += sample.At(x, y) == kPureRed ? 'r' : sample.At(x, y) == kPureBlue ? '.' : '?';
    }
    EXPECT_EQ(seen, firstRows);
  }
}

TEST(Paint, APictureIsStretchedAndFlippedAndOutlivesItsFile) {
  const Sandbox sandbox;
  const Drawing plain = SampleOf(PictureEffect(sandbox, RedCornerMetafile(), PICTURE_STRETCHED));
  EXPECT_EQ(plain.At(25, 25), kPureRed);
  EXPECT_EQ(plain.At(75, 75), kBackdrop);

  const SfxRecord flipped = PictureEffect(sandbox, RedCornerMetafile(), PICTURE_STRETCHED, FLIP_BOTH);
  Chart chart;
  // The chart must take in the picture's contents here, as the file is deleted before anything is
  // drawn.
  chart.Set(ATTR_FILL_EFFECT, flipped, {OBJ_BACKGROUND});
  ASSERT_TRUE(DeleteFileW(flipped.picture.path));
  const Drawing drawing(chart);
  // Flipped both ways, the red quarter lands at the bottom right; the part the picture leaves
  // undrawn is white in a chart.
  EXPECT_EQ(drawing.At(kPreviewSize.cx - 4, kPreviewSize.cy - 4), kPureRed);
  EXPECT_EQ(drawing.At(3, 3), kPureWhite);
}

TEST(Paint, DamagedPictureFilesHarmNothing) {
  const Sandbox sandbox;
  for (const auto& [whole, placement] :
       {std::pair(RedCornerBitmap(), PICTURE_TILED), {RedCornerMetafile(), PICTURE_STRETCHED}}) {
    for (size_t length = 0; length < whole.size(); ++length) {
      // A picture cut short at any length must give a white fill instead of an error.
      EXPECT_EQ(SampleOf(PictureEffect(sandbox, whole.substr(0, length), placement)).At(0, 0), kPureWhite) << length;
      std::string garbled = whole;
      garbled[length] = '\x7F';
      // One changed byte may still leave a valid picture, so no colour is expected, only that
      // drawing succeeds.
      SampleOf(PictureEffect(sandbox, garbled, placement));
    }
  }
}

TEST(Paint, LeavesNoGdiObjectsBehind) {
  const Chart chart;
  // Freed handles are handed out again, so a leak pushes the next one up.
  const auto nextHandle = [] {
    const HBRUSH brush = CreateSolidBrush(kPureWhite);
    DeleteObject(brush);
    // The low word of a GDI handle is its place in the handle table.
    return LOWORD(HandleToUlong(brush));
  };
  const int before = nextHandle();
  for (int i = 0; i < 50; ++i) Drawing(chart, {kPreviewSize.cx + i, kPreviewSize.cy});
  // One object leaked per drawing would move the next handle up by about 50; the margin of 25
  // allows for objects that are made once and kept.
  EXPECT_LT(nextHandle(), before + 25);
}

}  // namespace
}  // namespace test
