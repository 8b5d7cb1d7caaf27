/*
 * Opens the gradient dialog with a translated resource DLL in place and provokes both wash file
 * messages, one with a spoilt file and one with an unusable folder. Each expected answer is the
 * translated text, a line break and the file's path.
 */
#include <filesystem>

#include "engine/Graph.h"
#include "engine/Sellist.h"
#include "engine/Sfx.h"
#include "presets/GradientsPresetDialog.h"
#include "support/Files.h"
#include "support/HostWindow.h"
#include "support/LibraryTest.h"
#include "support/TestChart.h"
#include "support/User.h"

namespace test {
namespace {

// A translation carries the wash file's two messages under the ids that they have always had.
class TranslatedWashFile : public LibraryTest {
 protected:
  // `m_translation` is a member, so the DLL is already loaded when this body runs.
  TranslatedWashFile() {
    AfxSetResourceHandle(m_translation);
    m_chart.Select(OBJ_SERIES_RISER);
  }

  // The handle is reset before the DLL goes, so that no resource is looked up in an unloaded
  // module.
  ~TranslatedWashFile() override {
    AfxSetResourceHandle(nullptr);
    FreeLibrary(m_translation);
  }

  void Browse(const Story& story) {
    CGraph graph(&m_chart.graph);
    CSelList selection(&m_chart.selection);
    selection.SetGraphPtr(m_chart.graph);
    const CSfx wash;
    CWnd parent(m_window);
    CGradientsPresetDialog dialog(&parent, nullptr, &graph, &selection, &wash, PRESET_GRADIENT_FILL, TRUE);
    Drive([&] { return static_cast<int>(dialog.DoModal()); }, story);
  }

  const std::filesystem::path m_folder = m_sandbox.Folder() + L"Gradients";
  HostWindow m_window;
  TestChart m_chart;
  const HMODULE m_translation = LoadLibraryW(L"test_translation.dll");
};

TEST_F(TranslatedWashFile, ItsTextsLeadTheMessagesAndTheFileFollows) {
  WriteBytes(m_folder / L"Bad.kvh", "wash");
  Browse([&](User& user) {
    EXPECT_EQ(L"Falsche Verlaufsdatei\n" + (m_folder / L"Bad.kvh").native(), user.Answer());
    user.Click(IDCANCEL);
  });

  // A plain file under the folder's name keeps the folder from being made, so Default.kvh cannot
  // be reached.
  std::filesystem::remove_all(m_folder);
  WriteBytes(m_folder, "a file where the folder should be");
  Browse([&](User& user) {
    EXPECT_EQ(L"Verlaufsdatei nicht erreichbar\n" + (m_folder / L"Default.kvh").native(), user.Answer());
    user.Click(IDCANCEL);
  });
}

}  // namespace
}  // namespace test
