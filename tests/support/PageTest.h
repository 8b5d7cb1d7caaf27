#pragma once

#include <map>

#include "engine/Drawenv.h"
#include "framework/BasePageTab.h"
#include "framework/DialogFontSettings.h"
#include "framework/Messages.h"
#include "framework/TabbedDialog.h"
#include "resources/common/CommonIds.h"
#include "support/Display.h"
#include "support/HostWindow.h"
#include "support/LibraryTest.h"
#include "support/Preview.h"
#include "support/TestChart.h"
#include "support/User.h"
#include "support/page/PageFrameIds.h"

namespace test {

// For tests of one page by itself, such as a page that no dialog lists. The page stands beside a preview, where the
// tabbed dialogs put it, and edits a working copy that is handed back to `m_chart` when the story ends.
class PageTest : public LibraryTest {
 protected:
  using Story = test::Story;
  using Factory = std::function<std::unique_ptr<CBasePageTab>(CWnd* host, CDrawEnv*, CGraph*, CSelList*)>;

  PageTest() {
    if (HostFontPoints()) GetDialogFontSettings().SetFont(kHostFontFace, HostFontPoints());
  }

  void OpenPage(const Factory& make, const Story& story) {
    CGraph graph(&m_chart.graph);
    CSelList selection(&m_chart.selection);
    selection.SetGraphPtr(m_chart.graph);
    CDrawEnv env(m_chart.env);
    CWnd parent(m_window);
    Frame frame(*this, make, &parent, &graph, &selection, &env);
    Drive([&] { return static_cast<int>(frame.DoModal()); }, ThenOk(story));
  }

  // For a page that is made from (host, env, graph) or from (host, env, graph, selection).
  template <class Page>
  void OpenPage(const Story& story) {
    OpenPage(
        [](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection) {
          if constexpr (std::is_constructible_v<Page, CWnd*, CDrawEnv*, CGraph*>) {
            return std::make_unique<Page>(host, env, graph);
          } else {
            return std::make_unique<Page>(host, env, graph, selection);
          }
        },
        story);
  }

  HostWindow m_window;
  TestChart m_chart;
  AxisKind m_axis = AxisKind::Y1;              // what the page is told it edits
  std::map<OptionsPageKind, bool> m_tabState;  // what the page last asked for each tab

 private:
  class Frame final : public CTabbedDialog {
   public:
    Frame(PageTest& test, const Factory& make, CWnd* parent, CGraph* graph, CSelList* selection, CDrawEnv* env)
        : CTabbedDialog(IDD_PAGE_FRAME, {190, 20}, parent, nullptr, graph, selection, env),
          m_test(test),
          m_make(make) {}

   private:
    BOOL OnInitDialog() override {
      CTabbedDialog::OnInitDialog();
      AddTab(0, IDS_PAGE_FRAME_TAB);
      OpenTab(0);
      return TRUE;
    }

    std::unique_ptr<CBasePageTab> CreatePage(int) override { return m_make(this, Env(), &Graph(), Selection()); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_GET_CURRENT_AXIS) return static_cast<LRESULT>(m_test.m_axis);
      if (message == WM_ENABLE_TAB) m_test.m_tabState[static_cast<OptionsPageKind>(wParam)] = lParam != 0;
      return CTabbedDialog::WindowProc(message, wParam, lParam);
    }

    PageTest& m_test;
    const Factory& m_make;
  };
};

}  // namespace test
