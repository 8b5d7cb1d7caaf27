#pragma once

#include "resources/charttype/ChartTypeIds.h"
#include "support/ChartTest.h"

namespace test {

// For tests of the chart type dialog.
class ChartTypeTest : public ChartTest {
 protected:
  static constexpr int kFromGallery = 1;
  static constexpr int kFromTemplateFile = 2;
  static constexpr short kFirstSeriesColor = 1;
  static constexpr uint16_t kHostRed = 0x1234;
  static constexpr double kHostWidth = 20000;
  static constexpr double kHostHeight = 11000;

  // Plays the story, presses OK unless it has closed the dialog, and answers the end code.
  int Run(const Story& story) {
    return Drive(
        [&] {
          return PromptChartTypesDialogEx(m_window, nullptr, &m_chart.graph, m_newGraphMode, &m_applied, nullptr,
                                          &m_appliedKind);
        },
        test::ThenOkIfOpen(story));
  }

  // Gives the chart a title, a colour and a size that no template has.
  void Personalize() {
    SetGraphTitle(m_chart.graph, L"Ours");
    Scheme_SetEntry(m_chart.graph, kFirstSeriesColor, kHostRed, 0, 0);
    SetGraphDocSize(m_chart.graph, kHostWidth, kHostHeight);
  }

  // The sheet and the titles, which end the chart's file.
  std::string Data() const {
    const std::string bytes = m_chart.Bytes();
    return bytes.substr(bytes.find("\ndata"));
  }
  bool HasHostColor() const {
    uint16_t red = 0;
    uint16_t other = 0;
    Scheme_GetEntry(m_chart.graph, kFirstSeriesColor, &red, &other, &other);
    return red == kHostRed;
  }
  bool HasHostSize() const {
    double width = 0;
    double height = 0;
    GetGraphDocSize(m_chart.graph, &width, &height);
    return width == kHostWidth && height == kHostHeight;
  }

  BOOL m_newGraphMode = FALSE;
  int m_appliedKind = kUntouched;
};

}  // namespace test
