/*
 * Runs the number-format page inside a modal dialog and lets a story act on it as a user. Open
 * builds a Frame, which creates the page on the fixture's chart and notes its help topic; messages
 * from the page come back to Frame, which answers them from the fixture or counts them there.
 * Chart, axis and counters belong to the fixture, so they last from one Open to the next.
 */
#pragma once

#include <torvane/format.h>

#include "engine/Drawenv.h"
#include "format/number/NumberFormatDlgTab.h"
#include "framework/Messages.h"
#include "resources/number/NumberFormatIds.h"
#include "support/LibraryTest.h"
#include "support/User.h"

// Shows the number-format page for the Y1 format of a default chart, in a dialog that stands for its three hosts.
class NumberPageTest : public test::LibraryTest {
 protected:
  using Texts = std::vector<std::wstring>;
  static constexpr UINT kHostsHelpId = 14110;

  NumberPageTest() { m_graph.ReallocGraph(); }

  void Open(const test::Story& story) {
    // Must come before the dialog is built: MFC looks up dialog templates through the current
    // module state.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Frame frame(*this);
    test::Drive([&] { return frame.DoModal(); }, story);
  }

  // Reads the chart, not the page, so a story can check what has been applied while the page is
  // still open.
  NumberFormat Stored() const { return m_graph.Read(ATTR_Y1_FORMAT); }

  CGraph m_graph;
  CDrawEnv m_env;
  AxisKind m_axis = AxisKind::Y1;
  int m_previews = 0;
  int m_helpId = 0;

 private:
  class Frame final : public CBaseDialog {
   public:
    explicit Frame(NumberPageTest& test) : CBaseDialog(kTemplate), m_test(test) {}

   private:
    static constexpr UINT kTemplate = 1;

    BOOL OnInitDialog() override {
      CBaseDialog::OnInitDialog();
      m_page.Replace(CPoint{7, 4}, [this] {
        return std::make_unique<CNumberFormatDlgTab>(this, &m_test.m_env, ATTR_Y1_FORMAT, &m_test.m_graph, nullptr,
                                                     kHostsHelpId);
      });
      // The page exists only once Replace has run.
      m_test.m_helpId = m_page->GetHelpID();
      return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      // Both messages are answered here and not passed on to the base class.
      if (message == WM_GET_CURRENT_AXIS) return static_cast<LRESULT>(m_test.m_axis);
      if (message == WM_UPDATE_PREVIEW) return ++m_test.m_previews;
      return CBaseDialog::WindowProc(message, wParam, lParam);
    }

    NumberPageTest& m_test;
    CPageHost<CBasePageTab> m_page{*this, IDHELP};
  };
};
