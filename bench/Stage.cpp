#include "bench/Stage.h"

#include <torvane/torvane.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "bench/Trace.h"
#include "demo/Canvas.h"

namespace bench {
namespace {

constexpr SIZE kWindowSize{640, 480};
constexpr short kSeries = 4;
constexpr short kGroups = 100;

std::filesystem::path g_dataFolder;

}  // namespace

Stage::Stage(const demo::Dialog& dialog) : m_dialog(dialog), m_host(*demo::FindSampleChart(dialog.sampleChart)) {
  WNDCLASSW type{};
  type.lpfnWndProc = Procedure;
  type.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  type.lpszClassName = L"TolvaBench";
  RegisterClassW(&type);
  m_host.window = CreateWindowExW(0, type.lpszClassName, dialog.name, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  kWindowSize.cx, kWindowSize.cy, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongPtrW(m_host.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // Where no dialog opens: a pointer that rests on a control brings up its tooltip.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  DrawAndSelect();
}

Stage::~Stage() { DestroyWindow(m_host.window); }

void Stage::DrawAndSelect() {
  const demo::Canvas canvas(kWindowSize.cx, kWindowSize.cy);
  m_host.Draw(canvas.Dc(), canvas.Area());
  m_host.Select(m_dialog.sampleObject);
}

void Stage::FillChart() {
  constexpr short kFirstRow = TV_FIRST_DATA_ROW;
  constexpr short kFirstColumn = TV_FIRST_DATA_COLUMN;
  constexpr short kLastRow = kFirstRow + kSeries - 1;
  constexpr short kLastColumn = kFirstColumn + kGroups - 1;
  SetDataRange(m_host.graph, &kFirstRow, &kFirstColumn, &kLastRow, &kLastColumn);

  constexpr double kGroupsPerRadian = 8;
  for (short series = 0; series < kSeries; ++series) {
    for (short group = 0; group < kGroups; ++group) {
      const double value = kSeries + series + std::sin(series + group / kGroupsPerRadian);
      _SetGraphRowColData(m_host.graph, series, group, &value);
    }
  }
  DrawAndSelect();
}

Milliseconds Stage::Open(const Visit& visit) {
  std::optional<Clock::time_point> painted;
  m_onIdle = [&](HWND dialog) {
    painted = Clock::now();
    if (visit) visit(dialog);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
  };
  RunUntilIdle();
  TakeTrace();

  const Clock::time_point start = Clock::now();
  m_dialog.run(m_host);
  if (!painted) throw std::runtime_error("the dialog did not open");
  return *painted - start;
}

LRESULT CALLBACK Stage::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* stage = reinterpret_cast<Stage*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_ENTERIDLE && stage->m_onIdle) {
    std::exchange(stage->m_onIdle, nullptr)(reinterpret_cast<HWND>(lParam));
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void UseDataFolder(const std::filesystem::path& folder) {
  g_dataFolder = folder;
  InitTolvaDialog(nullptr, HKEY_CURRENT_USER, L"Software\\TolvaDialogs Benchmark\\", (folder / L"").c_str());
}

const std::filesystem::path& DataFolder() { return g_dataFolder; }

void RunUntilIdle() {
  for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

}  // namespace bench
