/*
 * Checks that charts and 3D views come back from their saved text unchanged, and that a load or
 * save that fails leaves the old state alone. Charts are compared mostly through the text they
 * save, which works because equal charts must save equal bytes. StyledChart supplies a chart that
 * differs from a blank one in type, colour, data, title and scheme. The tests that touch the disk
 * do so in a Sandbox folder.
 */
#include <filesystem>
#include <random>

#include "Chart.h"
#include "support/Files.h"
#include "support/Sandbox.h"

namespace test {
namespace {

constexpr Ids kFirstRiser{OBJ_SERIES_RISER, 0, 0};

SfxRecord PictureOf(const std::wstring& path) {
  SfxRecord effect{};
  effect.type = SFX_PICTURE;
  // The record starts zeroed and at most SFX_PATH_SIZE - 1 characters are copied, so the path
  // stays terminated.
  path.copy(effect.picture.path, SFX_PATH_SIZE - 1);
  return effect;
}

Chart StyledChart() {
  Chart chart;
  chart.Set(ATTR_CHART_TYPE, {MAJOR_LINE, MINOR_STACKED});
  chart.Set(ATTR_FILL_COLOR, kGreen, kFirstRiser);
  chart.SetData({{0.1, -1e-300}});
  // A quote, a backslash, a line break and half a surrogate pair are the characters a quoted,
  // line-based text could most easily lose.
  SetGraphTitle(chart, L"\"Größe\"\\\r\n \xD83D");
  Scheme_SetEntry(chart, 3, 1, 2, 3);
  return chart;
}

TEST(Templates, EveryAttributeSurvivesByteForByte) {
  std::mt19937 random(1);
  for (const AttributeRow& attribute : kAllAttributes) {
    // Seven bits to a byte keep every double a number.
    std::vector<unsigned char> value(attribute.size);
    // The remainder is at most 126, or 0x7E, so the top byte of a double never reaches the 0x7F
    // that infinities and NaNs need.
    for (unsigned char& byte : value) byte = random() % 0x7F;
    Chart chart;
    Chart loaded;
    ASSERT_TRUE(SetGraphAttr(chart, TV_CHART_LAYER, OBJ_SERIES_RISER, 0, 0, attribute.id, value.data()));
    ASSERT_TRUE(loaded.Load(chart.Saved())) << attribute.name;

    // Both charts are read back, so the loaded value is compared with what the first chart holds,
    // not with the random bytes given to it.
    std::vector<unsigned char> read = value;
    GetGraphAttr(chart, TV_CHART_LAYER, OBJ_SERIES_RISER, 0, 0, attribute.id, value.data());
    GetGraphAttr(loaded, TV_CHART_LAYER, OBJ_SERIES_RISER, 0, 0, attribute.id, read.data());
    EXPECT_EQ(read, value) << attribute.name;
  }
}

TEST(Templates, TheMaskChoosesTheParts) {
  const Chart source = StyledChart();
  Chart whole;
  ASSERT_TRUE(whole.Load(source.Saved()));
  EXPECT_EQ(whole.Title(), source.Title());
  EXPECT_EQ(whole.Saved(), source.Saved());

  Chart dressed;
  // StyledChart does not set the depth, so the value set here has to give way to the source's
  // before the saved looks can match.
  dressed.Set(ATTR_USE_DEPTH, 1);
  ASSERT_TRUE(dressed.Load(source.Saved(), TV_PARTS_LOOK));
  EXPECT_EQ(dressed.Saved(TV_PARTS_LOOK), source.Saved(TV_PARTS_LOOK));
  EXPECT_EQ(dressed.Saved(TV_PARTS_DATA), Chart().Saved(TV_PARTS_DATA));

  // Loading only the look of a blank chart must leave the title, which is not part of the look.
  ASSERT_TRUE(whole.Load(Chart().Saved(TV_PARTS_LOOK)));
  EXPECT_EQ(whole.Title(), source.Title());
}

TEST(Templates, EqualChartsGiveEqualBytes) {
  Chart first;
  first.Set(ATTR_GLOW, 1, {OBJ_TITLE});
  first.Set(ATTR_GLOW, 1, kFirstRiser);
  Chart second;
  second.Set(ATTR_GLOW, 1, kFirstRiser);
  // The same settings as in the first chart, made in another order and with the title's address
  // spelled out; the saved text must depend on the state alone, not on how it was reached.
  second.Set(ATTR_GLOW, 1, {OBJ_TITLE, 0, 0});
  second.Set(ATTR_LEGEND_SHOWN, 0);
  EXPECT_NE(first.Saved(), second.Saved());
  second.Set(ATTR_LEGEND_SHOWN, 1);
  EXPECT_EQ(first.Saved(), second.Saved());
}

TEST(Templates, CanBeWrittenByHand) {
  Chart chart;
  // Windows line ends, a blank line, a tab and a missing last line break are all accepted. The
  // star makes the colour reach group 2, which the text does not name.
  ASSERT_TRUE(chart.Load("torvane-chart 1\r\nlook\r\n\r\n\tset FILL_COLOR 286 1 * = #FF0000\r\nend"));
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, {OBJ_SERIES_RISER, 1, 2}), kRed);
}

TEST(Templates, ADamagedOneIsRefusedAndChangesNothing) {
  const std::string good = StyledChart().Saved();
  std::vector<std::string> damaged = {"torvane-chart 2\nend\n", good + "more"};
  // Stops two bytes short of the full text: a file that lacks just its last byte is not counted as
  // damaged, as the test above loads one without a final line break.
  for (size_t length = 0; length + 1 < good.size(); ++length) damaged.push_back(good.substr(0, length));
  for (const char* section : {"look\nset NO_SUCH_THING = 1", "look\nset DEPTH = 1 2", "look\nset DEPTH = 40000",
                              "look\nset DEPTH =", "look\nset FONT = \"A face name that is far too long to fit\"",
                              "look\ncolor 32 #000000", "look\nsize 0 0", "look\nsize nan 5", "data\nrange 9 9 5 5",
                              "data\ncell 5 32767 1 2", "data\ntitle main \"open", "thumbnail\nbytes AAAA"}) {
    damaged.push_back(std::string("torvane-chart 1\n") + section + "\nend\n");
  }

  Chart chart;
  const std::string before = chart.Saved();
  // The same chart takes every damaged file, so a change left by any one of them would show in the
  // comparison below.
  for (const std::string& file : damaged) EXPECT_FALSE(chart.Load(file)) << file;
  EXPECT_EQ(chart.Saved(), before);
}

TEST(Templates, APictureOutlivesItsFile) {
  const Sandbox sandbox;
  const std::wstring path = sandbox.Folder() + L"picture.wmf";
  WriteBytes(path, "Ma");
  Chart chart;
  chart.Set(ATTR_FILL_EFFECT, PictureOf(path), kFirstRiser);
  std::filesystem::remove(path);
  // The file is gone by now, so setting the same path again must not cost the chart the contents
  // it already has.
  chart.Set(ATTR_FILL_EFFECT, PictureOf(path), kFirstRiser);

  Chart loaded;
  ASSERT_TRUE(loaded.Load(chart.Saved()));
  EXPECT_EQ(loaded.Get(ATTR_FILL_EFFECT, kFirstRiser).picture.path, path);
  EXPECT_NE(loaded.Saved().find("bytes TWE\n"), std::string::npos);

  // A plain colour replaces the picture, and the picture's contents must leave the saved text with
  // it.
  loaded.Set(ATTR_FILL_COLOR, kRed, kFirstRiser);
  EXPECT_EQ(loaded.Saved().find("picture"), std::string::npos);
}

TEST(Templates, AFailedSaveLeavesTheOldFile) {
  const Sandbox sandbox;
  const std::wstring path = sandbox.Folder() + L"chart.kvt";
  ASSERT_EQ(Save_TIFFGraph(Chart(), TV_PARTS_CHART, 1, 0, path.c_str()), TV_OK);

  // Sharing only for reading keeps others from writing, replacing or deleting the file while this
  // handle is open, so the save has to fail.
  const HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(Save_TIFFGraph(StyledChart(), TV_PARTS_CHART, 1, 0, path.c_str()), TV_OK);
  CloseHandle(lock);
  EXPECT_EQ(ReadBytes(path), Chart().Saved());
  // One entry means that the failed save left no temporary file beside the chart.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.Folder()), {}), 1);
}

TEST(Streams, AShorterChartReplacesALongerOne) {
  TvRamFile* file = AllocRamFile(0);
  const std::wstring name = GetRamFileName(file);
  const Chart chart;
  TvStream* stream = nullptr;
  // The second pass writes less than the first, so the length after closing shows whether the old
  // tail was cut off.
  for (uint32_t parts : {TV_PARTS_CHART, TV_PARTS_LOOK}) {
    ASSERT_EQ(IOopen(&stream, name.c_str(), 0, TV_OPEN_WRITE), TV_OK);
    EXPECT_EQ(Save_TIFFGraphPathTrim(stream, chart, parts, 1, 1, 0), TV_OK);
    EXPECT_EQ(IOseek(stream, 0, TV_SEEK_CURRENT), std::ssize(chart.Saved(parts)));
    EXPECT_EQ(IOclose(stream), TV_OK);
    EXPECT_EQ(file->length, std::ssize(chart.Saved(parts)));
  }

  // Claims far more bytes than were written, which the load must refuse.
  file->length = INT32_MAX;
  EXPECT_NE(Load_TIFFGraph(chart, TV_PARTS_CHART, name.c_str()), TV_OK);
  FreeRamFile(file);
  EXPECT_NE(IOopen(&stream, name.c_str(), 0, TV_OPEN_WRITE), TV_OK);
}

TEST(ViewFiles, GiveBackTheSameRecordOrNothing) {
  const Sandbox sandbox;
  const std::wstring path = sandbox.Folder() + L"view.kvn";
  Chart chart;
  View3DRecord view = chart.Get(ATTR_3D_VIEW);
  view.rotationY = -1234;
  view.reservedTail = 7;
  chart.Set(ATTR_3D_VIEW, view);
  ASSERT_EQ(SaveMatrixFile(path.c_str(), chart), TV_OK);

  Chart loaded;
  EXPECT_EQ(LoadMatrixFile(path.c_str(), loaded), TV_OK);
  EXPECT_EQ(loaded.Get(ATTR_3D_VIEW), view);

  WriteBytes(path, "torvane-view 1\nview 1 2 3");
  // The text breaks off after three numbers, and the view loaded before must survive.
  EXPECT_NE(LoadMatrixFile(path.c_str(), loaded), TV_OK);
  EXPECT_EQ(loaded.Get(ATTR_3D_VIEW), view);
}

}  // namespace
}  // namespace test
