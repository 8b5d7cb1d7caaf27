/*
 * Checks the drawing environment's ownership, unit conversion and painting, and the drawing of a
 * bitmap with a transparent colour. Painting goes to an off-screen surface whose pixels are read
 * back; ownership is judged by the engine's count of live memory blocks.
 */
#include "engine/Drawenv.h"

#include <gtest/gtest.h>
#include <torvane/heap.h>
#include <torvane/torvane.h>

#include "engine/Sfx.h"
#include "engine/TransparentBitmap.h"
#include "tests/engine/Surface.h"

namespace {

using test::Surface;

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kGreen = RGB(0, 160, 0);

TEST(DrawEnv, FreesOnlyAnEnvironmentOfItsOwn) {
  const long before = EngineLiveBlocks();
  {
    const CDrawEnv owner;
    const long withOwned = EngineLiveBlocks();
    { const CDrawEnv borrower(owner.GetDrawEnvPtr()); }
    EXPECT_EQ(EngineLiveBlocks(), withOwned);
  }
  EXPECT_EQ(EngineLiveBlocks(), before);
}

TEST(DrawEnv, ConvertsBetweenPointsAndVirtualUnits) {
  const CDrawEnv env;
  RECT chart{};
  env.GetVirtRect(&chart);
  // On a document this high, a point is 72 virtual units.
  const double docHeight = (chart.top - chart.bottom) * 2540.0 / (72 * 72);
  // Takes the size by value and converts that copy in place, so one helper serves short and float.
  const auto converted = [&](auto convert, auto size, double height) {
    (env.*convert)(&size, height);
    return size;
  };

  // 755 / 72 is 10.49 and 757 / 72 is 10.51, so this direction rounds to the nearest point.
  EXPECT_EQ(converted(&CDrawEnv::VirtualToPoints, short{755}, docHeight), 10);
  EXPECT_EQ(converted(&CDrawEnv::VirtualToPoints, short{757}, docHeight), 11);
  EXPECT_NEAR(converted(&CDrawEnv::VirtualToPointsF, 756.0f, docHeight), 10.5, 1e-4);
  EXPECT_NEAR(converted(&CDrawEnv::PointsToVirtualF, -0.25f, docHeight), 18, 1e-4);
  // The exact result is about 719.93: this direction cuts off the fraction instead of rounding.
  EXPECT_EQ(converted(&CDrawEnv::PointsToVirtual, short{10}, docHeight * 1.0001), 719);

  // A document without height gives 0 instead of a division by zero.
  EXPECT_EQ(converted(&CDrawEnv::PointsToVirtual, short{10}, 0), 0);
  EXPECT_EQ(converted(&CDrawEnv::PointsToVirtualF, 10.0f, 0), 0);
}

TEST(DrawEnv, FillsRectanglesUntilItLetsGoOfTheDevice) {
  Surface surface(100, 100, kGrey);
  CDrawEnv env;
  env.SetDestRect(surface.Area());
  const RECT upperHalf{0, 0, 100, 50};
  RECT lowerLeft{0, 50, 50, 100};
  env.DeviceToVirtualRect(&lowerLeft);
  {
    const DrawScope scope(env, &surface.dc, DeviceKind::Bitmap);
    const CSfx redToBlue;
    EXPECT_EQ(env.DrawRectWithFill(&redToBlue, &upperHalf), TV_OK);
    EXPECT_EQ(env.DrawSolidRect(PATTERN_SOLID, kGreen, &lowerLeft), TV_OK);
  }
  // The scope has ended, so this call has no device to paint on, and the lower left must stay
  // green.
  env.DrawSolidRect(PATTERN_SOLID, kGrey, &lowerLeft);

  EXPECT_GT(GetRValue(surface.dc.GetPixel(2, 25)), 230);
  EXPECT_GT(GetBValue(surface.dc.GetPixel(97, 25)), 230);
  EXPECT_EQ(surface.dc.GetPixel(25, 75), kGreen);
  EXPECT_EQ(surface.dc.GetPixel(75, 75), kGrey);
}

TEST(TransparentBitmap, StretchesAllButTheKeyColourAndKeepsTheDevicesColours) {
  constexpr COLORREF kKey = 0x00FF99;
  CBitmap bitmap = Surface::NewBitmap(2, 1);
  {
    // GDI lets a bitmap be selected into only one DC at a time, so this one must end before the
    // bitmap is drawn from.
    CMemoryDC dc(nullptr, bitmap);
    dc.SetPixel(0, 0, kKey);
    dc.SetPixel(1, 0, kGreen);
  }
  Surface surface(40, 10, kGrey);
  surface.dc.SetBkColor(RGB(1, 2, 3));
  surface.dc.SetTextColor(RGB(4, 5, 6));

  // Two pixels stretch over 20: x from 10 to 19 is the key colour and keeps the grey, 20 to 29
  // turns green.
  const RECT target{10, 0, 30, 10};
  DrawTransparentBitmap(&surface.dc, &bitmap, &target, kKey);

  EXPECT_EQ(surface.dc.GetPixel(15, 5), kGrey);
  EXPECT_EQ(surface.dc.GetPixel(25, 5), kGreen);
  EXPECT_EQ(surface.dc.GetPixel(35, 5), kGrey);
  EXPECT_EQ(surface.dc.GetBkColor(), RGB(1, 2, 3));
  EXPECT_EQ(surface.dc.GetTextColor(), RGB(4, 5, 6));
}

}  // namespace
