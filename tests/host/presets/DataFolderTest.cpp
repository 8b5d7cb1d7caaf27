/*
 * Opens five preset browsers for a host that passed a null data folder, and checks that each
 * offers nothing and leaves disk and chart alone. The fixture makes a folder full of presets the
 * current one, so a relative path would find them. One test then runs the browsers in turn and
 * compares snapshots of folder and chart from before and after.
 */
#include <functional>

#include "host/presets/PresetTest.h"

namespace test {
namespace {

// A host that gave no data folder, whose current folder holds presets of every kind.
class WithoutADataFolder : public PresetTest {
 protected:
  WithoutADataFolder() : PresetTest(L"") {
    m_sandbox.CopySampleData();
    PutFile(L"Lighting Presets\\Noon.lit", "");
    // Has to come before the change of folder, as the destructor returns to this one.
    GetCurrentDirectoryW(MAX_PATH, m_hostFolder);
    SetCurrentDirectoryW(m_sandbox.Folder().c_str());
    InitTolvaDialog(nullptr, HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str(), nullptr);
    m_chart.Select(OBJ_SERIES_RISER);
  }

  // The current folder belongs to the whole process, and Windows does not remove a folder in use
  // as one. This runs before the base class destroys the sandbox.
  ~WithoutADataFolder() override { SetCurrentDirectoryW(m_hostFolder); }

 private:
  wchar_t m_hostFolder[MAX_PATH] = {};
};

TEST_F(WithoutADataFolder, TheBrowsersListNothingAndStoreNothing) {
  SfxRecord wash = m_chart.ReadSelected(ATTR_FILL_EFFECT);
  // Elsewhere the browser would store such a gradient as "Current".
  wash.type = SFX_WASH;
  wash.wash.washType = WASH_CIRCULAR;
  const std::pair<const char*, std::function<int()>> kBrowsers[] = {
      {"models",
       [&] { return PromptModelPresetDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, &m_applied); }},
      {"gradients",
       [&] {
         return PromptFillGradientsDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, &wash, &m_applied);
       }},
      {"textures",
       [&] { return PromptFillTexturesDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, &m_applied); }},
      {"view angles",
       [&] { return Prompt3DViewAnglePresetDialog(m_window, nullptr, &m_chart.graph, &m_applied, nullptr); }},
      {"lighting", [&] { return PromptLightingPresetDialog(m_window, nullptr, &m_chart.graph, &m_applied, nullptr); }},
  };
  const Tree tree = TreeOf(m_sandbox.Folder());
  const std::string chart = m_chart.Bytes();
  for (const auto& [name, open] : kBrowsers) {
    SCOPED_TRACE(name);
    EXPECT_EQ(IDCANCEL, Drive(open, [](User& user) {
                EXPECT_FALSE(user.IsEnabled(IDOK));
                EXPECT_EQ(Names{}, user.Items(IDC_PRESET_NAMES));
                user.Click(IDCANCEL);
              }));
  }
  EXPECT_EQ(tree, TreeOf(m_sandbox.Folder()));
  EXPECT_EQ(chart, m_chart.Bytes());
}

}  // namespace
}  // namespace test
