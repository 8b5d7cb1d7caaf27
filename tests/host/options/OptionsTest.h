#pragma once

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
    return Drive(
        [&] {
          return PromptChartOptionsDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection,
                                          static_cast<int>(page), &m_applied, m_caption, m_showNumbers);
        },
        ThenOkIfOpen(story));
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

  const char* m_caption = nullptr;
  BOOL m_showNumbers = TRUE;

 private:
  int RunOnSelection(decltype(&PromptVisualizeDialog) prompt, OptionsPageKind page, const Story& story) {
    return Drive(
        [&] {
          return prompt(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection, static_cast<int>(page),
                        &m_applied, m_caption);
        },
        ThenOkIfOpen(story));
  }
};

}  // namespace test
