#pragma once

#include <functional>

#include "support/HostWindow.h"
#include "support/Sandbox.h"
#include "support/TestChart.h"
#include "support/random/DialogExports.h"
#include "support/random/RandomUser.h"

namespace test {

// A host that opens dialogs on its chart, and checks after each what a host relies on. While it lives, the library's
// settings and data folder are those of its sandbox.
class RandomHost {
 public:
  using Story = std::function<void(User&, RandomUser&)>;

  explicit RandomHost(int seed);

  // Selects what a few clicks on the chart might: mostly data, sometimes nothing.
  void SelectAtRandom();
  // Plays the story in the dialog, and ends it with OK or Cancel.
  void Visit(const DialogExport& dialog, const Story& story);
  // The same with random actions for a story.
  void Wander(const DialogExport& dialog);
  // Draws the chart if a dialog has asked for that, as a window procedure would.
  void RepaintIfAsked();

  Dice dice;
  Sandbox sandbox;
  TestChart chart;

 private:
  void ExpectSoundChart();

  HostWindow m_window;
};

}  // namespace test
