#pragma once

#include "demo/Dialogs.h"

namespace demo {

/// Shows a chart, selects what is clicked, and has the sample charts and the dialogs in its menus.
class MainWindow {
 public:
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return m_host.window; }

  /// Shows a sample chart with the first element of a kind selected.
  void Show(const SampleChart& sample, short object = OBJ_NONE);
  /// Answers the dialog's end code.
  int Run(const Dialog& dialog);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnCommand(UINT command);
  void OnGetDocumentColors(COLORREF* colors) const;
  void Refresh();

  Host m_host;
};

}  // namespace demo
