#pragma once

#include "support/HostTest.h"
#include "support/HostWindow.h"
#include "support/Preview.h"
#include "support/Resources.h"
#include "support/TestChart.h"
#include "support/User.h"

namespace test {

// For tests of a dialog export: an initialised DLL, a window, and a column chart that has been drawn.
class ChartTest : public HostTest {
 protected:
  using Story = test::Story;

  static constexpr int kUntouched = -77;

  HostWindow m_window;
  TestChart m_chart;
  int m_applied = kUntouched;
};

}  // namespace test
