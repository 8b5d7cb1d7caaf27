/*
 * Draws sample charts straight into a memory canvas, and captures dialogs by running each one
 * modally while a timer takes the picture from inside its message loop. SaveScreenshots turns each
 * failure into a message and a false result, but carries on with the rest. SaveDialog and the
 * timer procedure share the single pendingShot, so only one dialog can be in progress at a time.
 */
#include "demo/Screenshots.h"

#include <cstdio>
#include <string>

#include "demo/Canvas.h"

namespace demo {
namespace {

constexpr SIZE kChartSize{640, 480};
constexpr UINT kSettleMilliseconds = 200;

/// A timer procedure has no argument of ours, so this is how it learns what to do.
struct PendingShot {
  HWND owner = nullptr;
  std::filesystem::path path;
  bool saved = false;
} pendingShot;

bool SaveWindow(HWND window, const std::filesystem::path& path) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT rect{};
  GetWindowRect(window, &rect);
  Canvas canvas(rect.right - rect.left, rect.bottom - rect.top);
  canvas.CopyFromWindow(window);
  return canvas.Save(path);
}

/// Runs inside the dialog's own message loop, once that is idle.
void CALLBACK ShootAndCancel(HWND, UINT, UINT_PTR, DWORD) {
  // With no popup open this returns the owner itself. The timer repeats, so a tick that comes too
  // early simply leaves the work to the next one.
  const HWND dialog = GetLastActivePopup(pendingShot.owner);
  if (dialog == pendingShot.owner || !IsWindowVisible(dialog)) return;
  // Ticks can go on until the dialog has closed; the flag keeps a later one from replacing a
  // picture already saved.
  if (!pendingShot.saved) pendingShot.saved = SaveWindow(dialog, pendingShot.path);
  PostMessageW(dialog, WM_CLOSE, 0, 0);
}

bool SaveDialog(MainWindow& window, const Dialog& dialog, const std::filesystem::path& path) {
  const SampleChart* sample = FindSampleChart(dialog.sampleChart);
  if (!sample) return false;
  window.Show(*sample, dialog.sampleObject);

  // Also resets `saved`, so that the success of an earlier dialog cannot count for this one.
  pendingShot = {window.Handle(), path};
  const UINT_PTR timer = SetTimer(nullptr, 0, kSettleMilliseconds, ShootAndCancel);
  const int endCode = window.Run(dialog);
  KillTimer(nullptr, timer);
  return pendingShot.saved && endCode == IDCANCEL;
}

bool SaveChart(const SampleChart& sample, const std::filesystem::path& path) {
  const Canvas canvas(kChartSize.cx, kChartSize.cy);
  Chart(sample).Draw(canvas.Dc(), canvas.Area());
  return canvas.Save(path);
}

}  // namespace

bool SaveScreenshots(MainWindow& window, const std::filesystem::path& folder, const Dialog* only) {
  bool allSaved = true;
  const auto shoot = [&](const std::wstring& name, const auto& save) {
    if (save(folder / (name + L".bmp"))) return;
    std::fwprintf(stderr, L"No picture of %ls\n", name.c_str());
    allSaved = false;
  };
  const auto shootDialog = [&](const Dialog& dialog) {
    shoot(std::wstring(L"dialog-") + dialog.name, [&](const auto& path) { return SaveDialog(window, dialog, path); });
  };
  if (only) {
    shootDialog(*only);
    return allSaved;
  }
  for (const SampleChart& sample : SampleCharts()) {
    shoot(std::wstring(L"chart-") + sample.name, [&](const auto& path) { return SaveChart(sample, path); });
  }
  for (const Dialog& dialog : Dialogs()) shootDialog(dialog);
  return allSaved;
}

}  // namespace demo
