#pragma once

#include <filesystem>
#include <functional>

#include "bench/Timing.h"
#include "demo/Dialogs.h"

namespace bench {

/// A host for one dialog export: a window, and the chart and selection that suit the dialog.
class Stage {
 public:
  using Visit = std::function<void(HWND dialog)>;

  explicit Stage(const demo::Dialog& dialog);
  ~Stage();

  HWND Window() const { return m_host.window; }
  /// Puts 400 points in the chart, the most that a preview draws.
  void FillChart();
  /// Calls the export, visits the dialog once it has painted, and cancels it. Answers the time from the call to the
  /// first moment at which the dialog had nothing left to do.
  Milliseconds Open(const Visit& visit = nullptr);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void DrawAndSelect();

  const demo::Dialog& m_dialog;
  demo::Host m_host;
  Visit m_onIdle;
};

/// Initialises the library.
void UseDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();

/// Handles messages, the paints among them, until there are none.
void RunUntilIdle();

}  // namespace bench
