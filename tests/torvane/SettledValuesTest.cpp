// What the engine answers from its layout.
#include <torvane/format.h>

#include <algorithm>

#include "Chart.h"

namespace test {
namespace {

// Lays the chart out by a dry run on a 0 by 0 environment, because the attributes read back
// afterwards are settled during layout. A failed run is only recorded, so the environment is still
// freed.
void LayOut(const Chart& chart) {
  TvDrawEnv* env = AllocDrawEnvPtr(0, 0);
  EXPECT_EQ(DryRunTheGraph(env, chart, 1, 1, 1), TV_OK);
  FreeDrawEnvPtr(env);
}

// The first pair spans the leap day, so the days have to be counted through 29 February. The
// second gives its years backwards and still expects 2001 as the minimum, with labels two years
// apart over the nine-year span. The third holds 30 February, which is no date, and the expected
// axis follows neither label: it starts in January 2000 and steps by months.
TEST(TimeAxis, IsChosenFromTheGroupLabelsWhenLaidOut) {
  const struct {
    std::vector<const wchar_t*> labels;
    double minimum;
    double maximum;
    short baseUnit;
    std::pair<short, short> major;
  } cases[] = {
      {{L"2024-02-27", L"2024-03-01"}, Make1900Date(27, 2, 2024), Make1900Date(1, 3, 2024), UNIT_DAY, {1, UNIT_DAY}},
      {{L"1/1/2010", L"1/1/2001"}, Make1900Date(1, 1, 2001), Make1900Date(1, 1, 2010), UNIT_YEAR, {2, UNIT_YEAR}},
      {{L"2023-02-30", L"2023-03-01"}, Make1900Date(1, 1, 2000), Make1900Date(1, 2, 2000), UNIT_MONTH, {1, UNIT_MONTH}},
  };
  for (const auto& expected : cases) {
    Chart chart;
    chart.SetData({{1, 2}});
    for (short group = 0; group < 2; ++group) SetGraphGroupsLabel(chart, group, expected.labels[group]);
    TimeAxisInfo written = chart.Get(ATTR_TIME_AXIS);
    written.on = true;
    chart.Set(ATTR_TIME_AXIS, written);
    // Before the layout the record reads back just as written, so the values checked below can
    // only come from LayOut.
    EXPECT_EQ(chart.Get(ATTR_TIME_AXIS), written);

    LayOut(chart);
    const TimeAxisInfo chosen = chart.Get(ATTR_TIME_AXIS);
    EXPECT_EQ(chosen.minimum, expected.minimum);
    EXPECT_EQ(chosen.maximum, expected.maximum);
    EXPECT_EQ(chosen.baseUnit, expected.baseUnit);
    EXPECT_EQ(std::pair(chosen.majorCount, chosen.majorUnit), expected.major);
  }
}

TEST(Boxes, FollowTheLayout) {
  Chart chart;
  // No LayOut call precedes these reads, so asking for a rectangle must itself bring the layout up
  // to date, and do so again once the legend has moved.
  EXPECT_GE(chart.Get(ATTR_LEGEND_RECT).left, chart.Get(ATTR_PLOT_RECT).right);
  chart.Set(ATTR_LEGEND_PLACEMENT, LEGEND_LEFT);
  EXPECT_LE(chart.Get(ATTR_LEGEND_RECT).right, chart.Get(ATTR_PLOT_RECT).left);
}

TEST(Thumbnails, ShowTheChartAndTravelOnTheirOwn) {
  constexpr int kWidth = 80;
  constexpr int kHeight = 60;
  // Mirrors a packed 8-bit bitmap: 40 bytes of header, 1024 of palette and 60 rows of 80 pixels,
  // 5864 bytes in all. Bitmap rows are padded to a multiple of four bytes, so kWidth must stay
  // such a multiple for the array to match.
  struct PackedBitmap {
    BITMAPINFOHEADER header;
    RGBQUAD palette[256];
    BYTE rows[kHeight][kWidth];
  };

  Chart chart;
  EXPECT_EQ(ThumbWIN_GetThumbnailFromGraph(chart), nullptr);
  chart.Set(ATTR_FILL_COLOR, kRed, {OBJ_SERIES_RISER});
  ASSERT_EQ(ThumbWIN_UpdateInGraph(chart, kWidth, kHeight), TV_OK);
  Chart loaded;
  ASSERT_TRUE(loaded.Load(chart.Saved(TV_PARTS_CHART | TV_PARTS_THUMBNAIL), TV_PARTS_THUMBNAIL));
  EXPECT_EQ(loaded.Saved(), Chart().Saved());

  const HGLOBAL thumbnail = ThumbWIN_GetThumbnailFromGraph(loaded);
  ASSERT_EQ(GlobalSize(thumbnail), sizeof(PackedBitmap));
  // The bitmap is copied out whole, so that the handle can be unlocked and freed before the pixels
  // are counted.
  const PackedBitmap bitmap = *static_cast<const PackedBitmap*>(GlobalLock(thumbnail));
  GlobalUnlock(thumbnail);
  GlobalFree(thumbnail);
  const auto redPixelsIn = [&](int row) {
    return std::ranges::count_if(bitmap.rows[row], [&](BYTE index) {
      return bitmap.palette[index].rgbRed == 0xFF && bitmap.palette[index].rgbGreen == 0;
    });
  };
  // Every column rises from the bottom, where the rows of a bitmap begin; only a few reach far.
  EXPECT_GT(redPixelsIn(kHeight / 4), redPixelsIn(kHeight * 3 / 4));
}

}  // namespace
}  // namespace test
