#pragma once

#include <commctrl.h>

#include "framework/OptionsPageKind.h"
#include "resources/common/CommonIds.h"
#include "resources/common/OptionGroupIds.h"
#include "support/ChartTest.h"
#include "support/Windows.h"

namespace test {

// For tests of the options dialog and its pages. Each opener shows the dialog at a page, plays the story, presses OK
// unless the story has closed the dialog, and answers the end code.
class OptionsTest : public ChartTest {
 protected:
  int ChartOptions(OptionsPageKind page, const Story& story) {
    return Run(story, [&] {
      return PromptChartOptionsDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection,
                                      static_cast<int>(page), &m_applied, m_caption, m_showNumbers);
    });
  }
  int SeriesOptions(OptionsPageKind page, const Story& story) {
    return RunOnSelection(PromptSeriesOptionsDialog, page, story);
  }
  int VisualEffects(OptionsPageKind page, const Story& story) {
    return RunOnSelection(PromptVisualizeDialog, page, story);
  }

  // Adds one element to the host's selection.
  void AddToSelection(short object, short series, short group) {
    DetNodeRef node{};
    ASSERT_TRUE(GetDetNode(m_chart.graph, object, series, group, 0, &node)) << "no such element: " << object;
    Select_AddItem(m_chart.graph, m_chart.selection, &node);
  }

  // Whether the preview looks different after the action.
  static bool ChangesPreview(User& user, const std::function<void()>& action) {
    const Picture before = user.Look(IDC_PREVIEW);
    action();
    return !(user.Look(IDC_PREVIEW) == before);
  }

  // Operates the controls in turn: clicks a button, picks the next entry of a list, moves a slider to its far end.
  static void ExpectEachChangesPreview(User& user, const std::vector<int>& ids) {
    for (const int id : ids) EXPECT_TRUE(ChangesPreview(user, [&] { Operate(user, id); })) << "control " << id;
  }

  const char* m_caption = nullptr;
  BOOL m_showNumbers = TRUE;

 private:
  static void Operate(User& user, int id) {
    const HWND control = user.Control(id);
    if (WindowClass(control) == WC_COMBOBOXW) {
      user.Pick(id, (user.Selection(id) + 1) % static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0)));
    } else if (WindowClass(control) == TRACKBAR_CLASSW) {
      const auto low = static_cast<int>(SendMessageW(control, TBM_GETRANGEMIN, 0, 0));
      const auto high = static_cast<int>(SendMessageW(control, TBM_GETRANGEMAX, 0, 0));
      user.Slide(id, user.Position(id) > (low + high) / 2 ? low : high);
    } else {
      user.Click(id);
    }
  }

  int RunOnSelection(decltype(&PromptVisualizeDialog) prompt, OptionsPageKind page, const Story& story) {
    return Run(story, [&] {
      return prompt(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection, static_cast<int>(page),
                    &m_applied, m_caption);
    });
  }

  static int Run(const Story& story, const std::function<int()>& open) {
    return Drive(open, [&](User& user) {
      story(user);
      if (user.Front()) user.Click(IDOK);
    });
  }
};

}  // namespace test
