/*
 * Drives the lighting browser on a 3D bar chart and checks what its sliders, text boxes and drags
 * write to the chart's light attributes. The controls show the chart's own lighting, whichever
 * preset is current, and Apply or OK writes it back. Sliders hold whole numbers: hundredths for
 * ambient light, radiosity and glow, tenths for a light's position. Preset files are listed,
 * renamed and kept, but saving does not change their bytes.
 */
#include "host/presets/PresetTest.h"
#include "resources/presets/LightingIds.h"
#include "support/ColorChoice.h"

namespace test {
namespace {

class LightingTest : public PresetTest {
 protected:
  LightingTest() : PresetTest(L"Lighting Presets") { m_chart.Load(L"3d-bar"); }

  int Open(const Story& story) {
    return Drive([&] { return PromptLightingPresetDialog(m_window, nullptr, &m_chart.graph, &m_applied, nullptr); },
                 story);
  }

  int OpenAdvanced(const Story& story) {
    return Open([&](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      story(user);
    });
  }
};

TEST_F(LightingTest, OkWithoutEditsKeepsTheChartAndStoresNoFile) {
  const std::string chart = m_chart.Bytes();
  const int endCode = Open([](User& user) {
    EXPECT_EQ(user.Caption(), L"Choose a Light Preset");
    EXPECT_EQ(user.Items(IDC_PRESET_NAMES), Names{L"Default"});
    user.Inspect("lighting");
    user.Click(IDC_ADVANCED_OPTIONS);
    // Showing a tab fills its controls from the chart. Were a rounded control value written back,
    // the chart's bytes would differ below.
    for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
    user.Click(IDOK);
  });
  EXPECT_EQ(endCode, IDOK);
  EXPECT_EQ(m_applied, TRUE);
  EXPECT_EQ(m_chart.Bytes(), chart);
  EXPECT_EQ(Files(), Names{});
}

TEST_F(LightingTest, GeneralSlidersReadBackAsTheyWereSet) {
  // 0.29, 0.57 and 0.58 times 100 come out just below 29, 57 and 58 in a double. Cutting instead
  // of rounding would show each slider one too low when the dialog is opened again.
  constexpr std::pair<int, int> kValues[] = {
      {IDC_AMBIENT_SLIDER, 29}, {IDC_RADIOSITY_SLIDER, 57}, {IDC_SHININESS_SLIDER, 33}, {IDC_LIGHT_GLOW_SLIDER, 58}};
  OpenAdvanced([&](User& user) {
    user.ChooseTab(L"General");
    for (const auto& entry : kValues) EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(entry.first, entry.second); }));
    user.Inspect("lighting-general");
    user.Click(IDC_APPLY);
    // Comes after Apply, so Cancel drops it: the chart keeps 0.29, and m_applied stays set for
    // what was applied before.
    user.Slide(IDC_AMBIENT_SLIDER, 90);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(m_applied, TRUE);
  EXPECT_EQ(m_chart.Read(ATTR_AMBIENT_LIGHT), 0.29);
  EXPECT_EQ(m_chart.Read(ATTR_RADIOSITY), 0.57);
  EXPECT_EQ(m_chart.Read(ATTR_MATERIAL).shininess, 33);
  EXPECT_EQ(m_chart.Read(ATTR_LIGHT_GLOW), 0.58);

  OpenAdvanced([&](User& user) {
    user.ChooseTab(L"General");
    for (const auto& [slider, value] : kValues) EXPECT_EQ(user.Position(slider), value);
  });
}

TEST_F(LightingTest, ArrowKeysTurnTheTabsWhereverThePointerRests) {
  OpenAdvanced([](User& user) {
    user.ChooseTab(L"1");
    // On the dialog itself, which does nothing with a click.
    user.ClickAt(user.Front(), {2, 2});
    // The click on the dialog must not take the keyboard from the tabs, or the arrow keys would do
    // nothing here.
    user.Press(VK_RIGHT);
    EXPECT_EQ(user.CurrentTab(), L"2");
    user.Press(VK_RIGHT);
    EXPECT_EQ(user.CurrentTab(), L"3");
    EXPECT_TRUE(user.IsShown(IDC_LIGHT_ON));
  });
}

TEST_F(LightingTest, ALightIsEditedOnlyWhileItIsOn) {
  // Compared at the end, to show that edits on tab 2 do not reach the first light.
  const LightRecord first = m_chart.Read(ATTR_LIGHT_1);
  OpenAdvanced([](User& user) {
    user.ChooseTab(L"2");
    for (const int id : {IDC_LIGHT_COLOR, IDC_LIGHT_X_SLIDER, IDC_LIGHT_Y_EDIT, IDC_LIGHT_Z_LABEL}) {
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    }
    const int x = user.Position(IDC_LIGHT_X_SLIDER);
    // While the light is off, a drag in the preview must not move it either.
    user.Drag(user.Front(), InPreview(user, 50, 50), InPreview(user, 20, 20));
    EXPECT_EQ(user.Position(IDC_LIGHT_X_SLIDER), x);

    EXPECT_TRUE(ChangesPreview(user, [&] { user.Tick(IDC_LIGHT_ON); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { ChooseFromWell(user, IDC_LIGHT_COLOR, PaletteColor::Red); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_LIGHT_X_SLIDER, -123); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_LIGHT_Y_EDIT, L"-70"); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_LIGHT_Z_SLIDER, 29); }));
    user.Inspect("lighting-light");
    // After edits, OK asks for a name before it closes the dialog.
    user.Click(IDOK);
    EXPECT_EQ(user.Caption(), L"Enter the Lighting Preset Name");
    GiveName(user, L"Sunset");
  });
  const LightRecord second = m_chart.Read(ATTR_LIGHT_2);
  EXPECT_TRUE(second.on);
  EXPECT_EQ(std::tuple(second.red, second.green, second.blue), std::tuple(1.0, 0.0, 0.0));
  // Positions are shown in tenths: -123 on the slider is -12.3, the typed -70 is -7.0 and 29 is
  // 2.9.
  EXPECT_EQ(std::tuple(second.x, second.y, second.z), std::tuple(-12.3, -7.0, 2.9));
  EXPECT_EQ(m_chart.Read(ATTR_LIGHT_1).x, first.x);
}

TEST_F(LightingTest, DraggingMovesTheLightEvenPastTheEndOfItsSlider) {
  LightRecord light = m_chart.Read(ATTR_LIGHT_1);
  // Shown as -190, which is 10 from the end of the slider at -200.
  light.x = -19;
  light.y = light.z = 0;
  m_chart.Write(ATTR_LIGHT_1, light);
  OpenAdvanced([](User& user) {
    const POINT from = InPreview(user, 50, 50);
    // In two moves, of which the second starts at the end of the slider.
    user.Drag(user.Front(), from, {from.x - 40, from.y - 16});
    // One pixel is a tenth. The left drag takes x from -190 to -230 and y to 16, and the right
    // drag takes z to 25 and ignores its sideways part. The slider stops at -200, so x must not be
    // read back from it.
    RightDrag(user, from, {from.x + 40, from.y + 25});
    EXPECT_EQ(user.Position(IDC_LIGHT_X_SLIDER), -200);
    EXPECT_EQ(user.Text(IDC_LIGHT_X_EDIT), L"-230");
    EXPECT_EQ(user.Position(IDC_LIGHT_Y_SLIDER), 16);
    user.ChooseTab(L"General");
    // No light is chosen on this tab, so the drag moves none. Going back to tab 1 must not cut x
    // to the slider's range either.
    user.Drag(user.Front(), from, {from.x + 30, from.y + 30});
    user.ChooseTab(L"1");
    user.Click(IDC_APPLY);
  });
  light = m_chart.Read(ATTR_LIGHT_1);
  EXPECT_EQ(std::tuple(light.x, light.y, light.z), std::tuple(-23.0, 1.6, 2.5));
}

TEST_F(LightingTest, FilesSurviveSavingAndMoveWhenRenamed) {
  PutFile(L"Dawn.lit", "dawn");
  PutFile(L"Noon.lit", "noon");
  OpenAdvanced([](User& user) {
    EXPECT_EQ(CurrentName(user), L"Dawn");
    EXPECT_TRUE(user.IsEnabled(IDC_NEXT_PRESET));
    user.Slide(IDC_LIGHT_X_SLIDER, 0);
    // Saves without touching the file, which still reads "dawn" at the end. The copy made next is
    // listed but gets no file either.
    user.Click(IDC_SAVE_PRESET);
    user.Click(IDC_DUPLICATE_PRESET);
    user.Pick(IDC_PRESET_NAMES, L"Noon");
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, L"Midday");
    EXPECT_EQ(user.Items(IDC_PRESET_NAMES), (Names{L"Copy of Dawn (1)", L"Dawn", L"Midday"}));
    user.Click(IDOK);
  });
  EXPECT_EQ(Files(), (Names{L"Dawn.lit", L"Midday.lit"}));
  EXPECT_EQ(FileBytes(L"Dawn.lit"), "dawn");
  EXPECT_EQ(FileBytes(L"Midday.lit"), "noon");
  EXPECT_EQ(m_chart.Read(ATTR_LIGHT_1).x, 0);  // whichever preset is current
}

TEST_F(LightingTest, CopesWithAbsurdSettingsAndLeavesNothingBehind) {
  LightRecord light = m_chart.Read(ATTR_LIGHT_1);
  // Far beyond what an int can hold, and converting such a double is undefined in C++. It has to
  // be limited first, which puts the sliders at their ends, 200 and 100.
  light.x = 1e300;
  light.red = -5;
  m_chart.Write(ATTR_LIGHT_1, light);
  m_chart.Write(ATTR_AMBIENT_LIGHT, 1e300);
  ExpectNoLeak([&] {
    OpenAdvanced([](User& user) {
      EXPECT_EQ(user.Position(IDC_LIGHT_X_SLIDER), 200);
      user.ChooseTab(L"General");
      EXPECT_EQ(user.Position(IDC_AMBIENT_SLIDER), 100);
    });
  });
}

}  // namespace
}  // namespace test
