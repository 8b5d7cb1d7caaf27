// Each browser opened on a generated chart and generated preset files, and closed with OK and nothing touched. OK
// applies the current preset and stores it again: where a preset holds what the chart has, the chart stays as it was;
// the chart gets what the dialog showed; and every file comes back byte for byte, the one that OK rewrites too.
#include <torvane/view3d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "host/presets/PresetTest.h"
#include "resources/presets/GradientIds.h"
#include "resources/presets/PagedPresetIds.h"
#include "support/BitmapFile.h"
#include "support/random/Dice.h"
#include "support/random/Rounds.h"

namespace test {
namespace {

constexpr int kDefaultRounds = 6;
constexpr int kMostFiles = 4;
constexpr WashType kWashTypes[] = {WASH_LINEAR, WASH_CIRCULAR, WASH_RECTANGULAR};

// A wash as its file holds it, which may be more than the dialog shows.
struct Wash {
  BYTE start[3];
  BYTE end[3];
  int offsetX, offsetY, angle, step, scale, type;

  // Now and then with values out of the ranges of the controls.
  static Wash Random(Dice& dice) {
    const bool odd = dice.OneIn(3);
    const auto value = [&](int low, int high) {
      return odd && dice.OneIn(2) ? dice.Between(-99999, 99999) : dice.Between(low, high);
    };
    Wash wash{};
    for (BYTE& channel : wash.start) channel = static_cast<BYTE>(dice.Below(256));
    for (BYTE& channel : wash.end) channel = static_cast<BYTE>(dice.Below(256));
    wash.offsetX = value(0, 100);
    wash.offsetY = value(0, 100);
    wash.angle = value(0, 359);
    wash.step = value(SHRT_MIN, SHRT_MAX);
    wash.scale = value(SHRT_MIN, SHRT_MAX);
    wash.type = odd && dice.OneIn(2) ? dice.Between(0, 20) : dice.Among(kWashTypes);
    return wash;
  }

  // As the dialog shows it: each value within its control's range, and a type that no radio shows as linear.
  Wash Held() const {
    Wash held = *this;
    held.offsetX = std::clamp(offsetX, 0, 100);
    held.offsetY = std::clamp(offsetY, 0, 100);
    held.angle = std::clamp(angle, 0, 359);
    held.step = std::clamp<int>(step, SHRT_MIN, SHRT_MAX);
    held.scale = std::clamp<int>(scale, SHRT_MIN, SHRT_MAX);
    held.type = std::ranges::count(kWashTypes, type) ? type : WASH_LINEAR;
    return held;
  }

  std::string File() const {
    const auto color = [](const BYTE(&rgb)[3]) { return std::to_string(RGB(rgb[0], rgb[1], rgb[2])); };
    return "WASH\r\nStart Color :" + color(start) + "\r\nEnd Color :" + color(end) +
           "\r\nOffset X :" + std::to_string(offsetX) + "\r\nOffset Y :" + std::to_string(offsetY) +
           "\r\nAngle :" + std::to_string(angle) + "\r\nStep :" + std::to_string(step) +
           "\r\nScale :" + std::to_string(scale) + "\r\nType :" + std::to_string(type) + "\r\n";
  }

  // As the engine keeps a held wash: each channel in the high byte of 16 bits.
  SfxRecord Record() const {
    const auto color = [](const BYTE(&rgb)[3]) {
      return EngineColor{static_cast<uint16_t>(rgb[0] << 8), static_cast<uint16_t>(rgb[1] << 8),
                         static_cast<uint16_t>(rgb[2] << 8)};
    };
    SfxRecord record{};
    record.type = SFX_WASH;
    record.wash.startColor = color(start);
    record.wash.endColor = color(end);
    record.wash.offsetX = static_cast<short>(offsetX);
    record.wash.offsetY = static_cast<short>(offsetY);
    record.wash.angle = static_cast<short>(angle);
    record.wash.step = static_cast<short>(step);
    record.wash.scale = static_cast<short>(scale);
    record.wash.washType = static_cast<short>(type);
    return record;
  }

  bool operator==(const Wash&) const = default;
};

class Untouched : public PresetTest, public testing::WithParamInterface<int> {
 protected:
  Untouched() : PresetTest(L""), m_dice(GetParam()) {
    TraceRound(GetParam());
    m_chart.Select(OBJ_SERIES_RISER);
  }

  static std::wstring PresetName(int index) { return L"P" + std::to_wstring(index); }

  int FileCount() { return m_dice.Between(1, kMostFiles); }

  // Compares what was there before OK with what is there after. Only the preset that the chart's values made may be
  // added, with the folder that it is kept in.
  void ExpectFilesKept(const Tree& before, const std::wstring& made) const {
    Tree after = TreeOf(m_folder);
    const std::filesystem::path path = m_folder / made;
    after.erase(path);
    if (!before.contains(path.parent_path())) after.erase(path.parent_path());
    EXPECT_EQ(before, after);
  }

  // Visits the advanced layout and its tabs, if any, now and then.
  void LookAround(User& user) {
    if (m_dice.OneIn(2)) return;
    user.Click(IDC_ADVANCED_OPTIONS);
    if (!user.Find(IDC_EDITING_TABS)) return;
    for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
  }

  // Closes with OK, which must close the dialog.
  void LookAroundAndClose(const std::function<int()>& open) {
    Drive(open, [&](User& user) {
      LookAround(user);
      user.Click(IDOK);
      EXPECT_EQ(nullptr, user.Front());
    });
  }

  Dice m_dice;
};

// OK stores the current preset again, with the values that the dialog showed; the other files stay as they were.
TEST_P(Untouched, GradientsApplyAndStoreWhatTheyShow) {
  std::vector<Wash> washes;
  for (int i = FileCount(); i > 0; --i) {
    washes.push_back(Wash::Random(m_dice));
    PutFile(L"Gradients\\" + PresetName(static_cast<int>(washes.size()) - 1) + L".kvh", washes.back().File());
  }
  // The chart's fill is that of a preset, or a wash of no preset, or no wash.
  const int kind = m_dice.Below(3);
  const Wash chartWash = (kind == 0 ? m_dice.Among(washes) : Wash::Random(m_dice)).Held();
  if (kind < 2) m_chart.WriteSelected(ATTR_FILL_EFFECT, chartWash.Record());
  const std::string chart = m_chart.Bytes();
  Tree files = TreeOf(m_folder);
  const auto matching = std::ranges::find(washes, chartWash, &Wash::Held);
  const std::ptrdiff_t current = kind == 2 ? 0 : matching - washes.begin();
  if (current < std::ssize(washes)) {
    files[m_folder / (L"Gradients\\" + PresetName(static_cast<int>(current)) + L".kvh")] =
        washes[current].Held().File();
  }

  SfxRecord offered = m_chart.ReadSelected(ATTR_FILL_EFFECT);
  std::wstring shownAngle, shownX, shownY;
  bool shownCircular = false;
  Drive(
      [&] {
        return PromptFillGradientsDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, &offered, &m_applied);
      },
      [&](User& user) {
        LookAround(user);
        shownAngle = user.Text(IDC_WASH_ANGLE);
        shownX = user.Text(IDC_WASH_X);
        shownY = user.Text(IDC_WASH_Y);
        shownCircular = user.IsTicked(IDC_WASH_CIRCULAR);
        user.Click(IDOK);
        EXPECT_EQ(nullptr, user.Front());
      });

  const SfxRecord fill = m_chart.ReadSelected(ATTR_FILL_EFFECT);
  EXPECT_EQ(shownAngle, std::to_wstring(fill.wash.angle));
  EXPECT_EQ(shownX, std::to_wstring(fill.wash.offsetX));
  EXPECT_EQ(shownY, std::to_wstring(fill.wash.offsetY));
  EXPECT_EQ(shownCircular, fill.wash.washType == WASH_CIRCULAR);
  if (kind < 2) {
    EXPECT_EQ(chart, m_chart.Bytes());
  } else {
    const SfxRecord first = washes.front().Held().Record();
    EXPECT_EQ(0, std::memcmp(&fill, &first, sizeof fill));
  }
  ExpectFilesKept(files, L"Gradients\\Current.kvh");
  if (current == std::ssize(washes)) {
    EXPECT_EQ(chartWash.File(), FileBytes(L"Gradients\\Current.kvh"));
  }
}

TEST_P(Untouched, ViewAnglesKeepTheChartsViewAndTheirFiles) {
  m_chart.Load(L"3d-bar");
  constexpr short kSteps[] = {TV_VIEW_ROTATE_DOWN, TV_VIEW_ROTATE_RIGHT,    TV_VIEW_ROLL_CLOCKWISE, TV_VIEW_MOVE_LEFT,
                              TV_VIEW_MOVE_NEARER, TV_VIEW_LENGTHEN_X,      TV_VIEW_THICKEN_Z,      TV_VIEW_PAN_UP,
                              TV_VIEW_ZOOM_OUT,    TV_VIEW_MORE_PERSPECTIVE};
  const auto randomView = [&] {
    TestChart sample(L"3d-bar");
    for (int i = m_dice.Between(1, 4); i > 0; --i) {
      Customize3DView(sample.graph, m_dice.Among(kSteps), static_cast<short>(m_dice.Between(1, 40)));
    }
    return sample.Read(ATTR_3D_VIEW);
  };
  std::vector<View3DRecord> views;
  for (int i = FileCount(); i > 0; --i) {
    views.push_back(randomView());
    TestChart sample(L"3d-bar");
    sample.Write(ATTR_3D_VIEW, views.back());
    const std::filesystem::path path = m_folder / L"3D View Angles" / (PresetName(static_cast<int>(i)) + L".kvn");
    WriteBytes(path, "");
    ASSERT_EQ(TV_OK, SaveMatrixFile(path.c_str(), sample.graph));
  }
  const bool fromPreset = m_dice.OneIn(2);
  const View3DRecord chartView = fromPreset ? m_dice.Among(views) : randomView();
  m_chart.Write(ATTR_3D_VIEW, chartView);
  const std::string chart = m_chart.Bytes();
  const Tree files = TreeOf(m_folder);

  LookAroundAndClose(
      [&] { return Prompt3DViewAnglePresetDialog(m_window, nullptr, &m_chart.graph, &m_applied, nullptr); });
  EXPECT_EQ(chart, m_chart.Bytes());
  ExpectFilesKept(files, L"3D View Angles\\Current.kvn");
  if (fromPreset) {
    EXPECT_FALSE(std::filesystem::exists(m_folder / L"3D View Angles\\Current.kvn"));
  }
}

// A light's colour shows in a colour well, so OK gives each channel to the chart as a whole byte.
TEST_P(Untouched, LightingKeepsTheChartsLightAsItShowedIt) {
  constexpr Attr<LightRecord> kLights[] = {ATTR_LIGHT_1, ATTR_LIGHT_2, ATTR_LIGHT_3};
  m_chart.Load(L"3d-bar");
  const auto share = [&] { return m_dice.Below(1001) / 1000.0; };
  m_chart.Write(ATTR_AMBIENT_LIGHT, share());
  m_chart.Write(ATTR_RADIOSITY, share());
  m_chart.Write(ATTR_LIGHT_GLOW, share());
  MaterialRecord material = m_chart.Read(ATTR_MATERIAL);
  material.shininess = share() * 40;
  m_chart.Write(ATTR_MATERIAL, material);
  std::vector<LightRecord> lights, shown;
  for (const Attr<LightRecord> light : kLights) {
    LightRecord& record = lights.emplace_back(m_chart.Read(light));
    record.on = m_dice.OneIn(2);
    for (double* place : {&record.x, &record.y, &record.z}) *place = share() * 40 - 20;
    for (double* channel : {&record.red, &record.green, &record.blue}) *channel = share();
    m_chart.Write(light, record);
    LightRecord& seen = shown.emplace_back(record);
    for (double* channel : {&seen.red, &seen.green, &seen.blue}) *channel = std::floor(*channel * 255) / 255;
  }
  for (int i = m_dice.Below(kMostFiles); i > 0; --i) PutFile(L"Lighting Presets\\" + PresetName(i) + L".lit", "");
  const std::string chart = m_chart.Bytes();
  const Tree files = TreeOf(m_folder);

  LookAroundAndClose(
      [&] { return PromptLightingPresetDialog(m_window, nullptr, &m_chart.graph, &m_applied, nullptr); });
  for (std::size_t i = 0; i < std::size(kLights); ++i) {
    const LightRecord applied = m_chart.Read(kLights[i]);
    EXPECT_EQ(0, std::memcmp(&shown[i], &applied, sizeof applied)) << "light " << i + 1;
    m_chart.Write(kLights[i], lights[i]);
  }
  EXPECT_EQ(chart, m_chart.Bytes());
  ExpectFilesKept(files, L"Lighting Presets\\Current.lit");
}

TEST_P(Untouched, ModelsKeepTheChartsModel) {
  std::vector<int> numbers;
  for (int i = FileCount(); i > 0; --i) {
    numbers.push_back(m_dice.Between(0, 9999));
    wchar_t title[8];
    swprintf(title, std::size(title), L"%04d", numbers.back());
    // Now and then one that is no bitmap, whose number the chart may take all the same.
    PutFile(L"Models\\" + std::wstring(title) + L".bmp",
            m_dice.OneIn(3) ? "no bitmap" : BitmapFile::Solid(RGB(numbers.back() % 256, 0, 0)));
  }
  std::ranges::sort(numbers);
  const bool fromPreset = m_dice.OneIn(2);
  if (fromPreset) {
    m_chart.WriteSelected(ATTR_FILL_PATTERN, static_cast<short>(PATTERN_FIRST_MODEL + m_dice.Among(numbers)));
  }
  const std::string chart = m_chart.Bytes();
  const Tree files = TreeOf(m_folder);

  Drive([&] { return PromptModelPresetDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, &m_applied); },
        [&](User& user) {
          while (IsMessageBox(user.Front())) user.Answer();
          user.Click(IDOK);
          EXPECT_EQ(nullptr, user.Front());
        });
  if (fromPreset) {
    EXPECT_EQ(chart, m_chart.Bytes());
  } else {
    EXPECT_EQ(PATTERN_FIRST_MODEL + numbers.front(), m_chart.ReadSelected(ATTR_FILL_PATTERN));
  }
  EXPECT_EQ(files, TreeOf(m_folder));
}

// With the placements and flips that a radio shows.
TEST_P(Untouched, TexturesKeepTheChartsTexture) {
  constexpr std::pair<PictureFlip, PicturePlacement> kShownFills[] = {
      {FLIP_NONE, PICTURE_TILED}, {FLIP_VERTICAL, PICTURE_TILED},         {FLIP_HORIZONTAL, PICTURE_TILED},
      {FLIP_BOTH, PICTURE_TILED}, {FLIP_NONE, PICTURE_BRICKS_HORIZONTAL}, {FLIP_NONE, PICTURE_BRICKS_VERTICAL},
  };
  Names textures;
  for (const wchar_t* category : {L"A", L"B"}) {
    for (int i = FileCount(); i > 0; --i) {
      textures.push_back(L"Textures\\" + std::wstring(category) + L"\\" + PresetName(i) + L".bmp");
      PutFile(textures.back(), BitmapFile::Solid(RGB(m_dice.Below(256), m_dice.Below(256), 0)));
    }
  }
  const bool fromPreset = !m_dice.OneIn(3);
  if (fromPreset) {
    const auto& [flip, placement] = m_dice.Among(kShownFills);
    SfxRecord effect{};
    effect.type = SFX_PICTURE;
    effect.picture.flip = flip;
    effect.picture.placement = placement;
    wcscpy(effect.picture.path, UpperCasePath(m_dice.Among(textures)).c_str());
    m_chart.WriteSelected(ATTR_FILL_EFFECT, effect);
  }
  const std::string chart = m_chart.Bytes();
  const Tree files = TreeOf(m_folder);

  LookAroundAndClose(
      [&] { return PromptFillTexturesDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, &m_applied); });
  if (fromPreset) {
    EXPECT_EQ(chart, m_chart.Bytes());
  } else {
    EXPECT_EQ(SFX_PICTURE, m_chart.ReadSelected(ATTR_FILL_EFFECT).type);
  }
  EXPECT_EQ(files, TreeOf(m_folder));
}

INSTANTIATE_TEST_SUITE_P(Seed, Untouched, Seeds(kDefaultRounds), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
