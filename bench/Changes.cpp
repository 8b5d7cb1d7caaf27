// From a change of a control to the repainted preview, for every control on every tab.
#include <commctrl.h>

#include <cstdio>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>

#include "bench/Controls.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "bench/Trace.h"
#include "resources/common/CommonIds.h"
#include "resources/presets/PresetIds.h"

namespace bench {
namespace {

/// Enough for every family of the gallery, and even, so that every check ends as it began.
constexpr int kRounds = 14;

LONG AreaOf(const RECT& rect) { return (rect.right - rect.left) * (rect.bottom - rect.top); }

/// Of the pictures that the dialog and its pages painted, the largest. Thumbnails are painted by their list.
std::optional<Trace::Picture> PreviewIn(const Trace& trace) {
  std::optional<Trace::Picture> preview;
  for (const Trace::Picture& picture : trace.pictures) {
    if (IsDialog(picture.window) && (!preview || AreaOf(picture.place) >= AreaOf(preview->place))) preview = picture;
  }
  return preview;
}

/// All draws but those of thumbnails and samples.
int DrawsFor(const Trace::Picture& preview, const Trace& trace) {
  int draws = trace.draws;
  for (const Trace::Picture& picture : trace.pictures) draws -= picture.Replaces(preview) ? 0 : picture.draws;
  return draws;
}

class ChangeRun {
 public:
  void Visit(HWND dialog);
  void Print(const wchar_t* name) const;

 private:
  void WorkPage(HWND dialog);
  void Time(int id, const std::function<void()>& change);
  /// Makes the change and notes what is wrong with the repainting. Answers the time until the preview was repainted,
  /// if it was.
  std::optional<Milliseconds> Watch(int id, const std::function<void()>& change);
  void MarkPreview() const;

  std::optional<Trace::Picture> m_preview;
  Comparison m_all;
  std::map<int, Comparison> m_byControl;
  std::map<std::string, std::set<int>> m_controlsByFault;
};

void ChangeRun::Visit(HWND dialog) {
  // A browser has its preview among the advanced options.
  if (IsUsable(GetDlgItem(dialog, IDC_PRESET_GRID))) SendDlgItemMessageW(dialog, IDC_ADVANCED_OPTIONS, BM_CLICK, 0, 0);

  const HWND tabs = GetDlgItem(dialog, IDC_TABS);
  for (std::set<int> seen; seen.insert(TabCtrl_GetCurSel(tabs)).second;) {
    WorkPage(dialog);
    Watch(IDC_TABS, [tabs] { SendMessageW(tabs, WM_KEYDOWN, VK_RIGHT, 0); });
  }
}

void ChangeRun::WorkPage(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  RunUntilIdle();
  m_preview = PreviewIn(TakeTrace());
  if (!m_preview) return;

  for (int round = 0; round < kRounds; ++round) {
    // Backwards, so that a page is worked before the list in front of it puts another in its place.
    const std::vector<HWND> controls = ControlsOf(dialog);
    for (const HWND control : controls | std::views::reverse) {
      if (!IsUsable(control)) continue;
      if (const auto change = ChangeOf(control, round)) Time(GetDlgCtrlID(control), change);
    }
  }
}

/// A pixel that only the next picture may cover. If anything else does, the preview flickers.
void ChangeRun::MarkPreview() const {
  const POINT middle = MiddleOf(m_preview->place);
  const HDC dc = GetDC(m_preview->window);
  SetPixel(dc, middle.x, middle.y, Trace::kMark);
  ReleaseDC(m_preview->window, dc);
}

void ChangeRun::Time(int id, const std::function<void()>& change) {
  const std::optional<Milliseconds> time = Watch(id, change);
  if (!time) return;
  for (Comparison* comparison : {&m_all, &m_byControl[id]}) {
    comparison->Add(*time, m_preview->drawing + m_preview->copying);
  }
}

std::optional<Milliseconds> ChangeRun::Watch(int id, const std::function<void()>& change) {
  if (!m_preview) {
    change();
    return std::nullopt;
  }
  RunUntilIdle();
  MarkPreview();
  TakeTrace();

  const Clock::time_point start = Clock::now();
  change();
  RunUntilIdle();
  const Trace trace = TakeTrace();
  const std::optional<Trace::Picture> preview = PreviewIn(trace);
  if (!preview || trace.asked) return std::nullopt;

  if (DrawsFor(*preview, trace) > 1) m_controlsByFault["more than one draw"].insert(id);
  if (!preview->foundMark) m_controlsByFault["the preview is erased first"].insert(id);
  m_preview = preview;
  return preview->shown - start;
}

void ChangeRun::Print(const wchar_t* name) const {
  if (m_all.IsEmpty()) return;
  const auto worst = std::ranges::max_element(m_byControl, {}, [](const auto& entry) { return entry.second.Ratio(); });
  std::printf("%-16ls %8.1f %8.1f %6.2f %9zu %6.2f (id %d)\n", name, m_all.Time(), m_all.Floor(), m_all.Ratio(),
              m_byControl.size(), worst->second.Ratio(), worst->first);
  for (const auto& [fault, ids] : m_controlsByFault) {
    std::printf("  %s:", fault.c_str());
    for (const int id : ids) std::printf(" %d", id);
    std::printf("\n");
  }
}

}  // namespace

void MeasureChanges(const demo::Dialog& dialog) {
  Stage stage(dialog);
  stage.FillChart();
  ChangeRun run;
  stage.Open([&](HWND window) { run.Visit(window); });
  run.Print(dialog.name);
}

}  // namespace bench
