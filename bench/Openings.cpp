// The measures that only open a dialog and cancel it.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "bench/BareDialog.h"
#include "bench/Measures.h"
#include "bench/Stage.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kOpenings = 31;

constexpr int kBrowserOpenings = 9;
constexpr int kFewPresets = 200;
constexpr int kManyPresets = 2000;

constexpr int kSettlingOpenings = 10;
constexpr int kMemoryOpenings = 500;

/// Where the browsers' first presets are. The picture browser has no folder.
const std::map<std::wstring_view, const wchar_t*> kPresetFolders = {
    {L"fill-gradients", L"Gradients"},  {L"fill-textures", L"Textures\\Assorted"}, {L"models", L"Models"},
    {L"view-angle", L"3D View Angles"}, {L"lighting", L"Lighting Presets"},
};

BareDialog BareCopyOf(Stage& stage) {
  std::optional<BareDialog> bare;
  stage.Open([&](HWND) { bare.emplace(TakeTrace().creations); });
  return *bare;
}

/// A picture that a later one covers was wasted, and is no part of the floor.
Milliseconds DrawingOfWhatIsShown(const Trace& trace) {
  Milliseconds total{};
  for (auto picture = trace.pictures.begin(); picture != trace.pictures.end(); ++picture) {
    const auto covers = [&](const Trace::Picture& later) { return later.Replaces(*picture); };
    if (std::none_of(picture + 1, trace.pictures.end(), covers)) total += picture->drawing;
  }
  return total;
}

/// No lighting presets are shipped, as the engine keeps nothing in them: an empty file is one.
std::vector<fs::path> SamplePresets(const fs::path& presetFolder) {
  const fs::path folder = DataFolder() / presetFolder;
  fs::create_directories(folder);
  if (fs::is_empty(folder)) std::ofstream(folder / L"Empty.lit").close();
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

/// A temporary data folder with `count` copies of the samples.
class PresetCollection {
 public:
  PresetCollection(const std::vector<fs::path>& samples, const fs::path& presetFolder, int count)
      : m_folder(fs::temp_directory_path() / (L"TolvaBench-" + std::to_wstring(count))) {
    fs::create_directories(m_folder / presetFolder);
    for (int index = 0; index < count; ++index) {
      const fs::path& sample = samples[index % samples.size()];
      // A model is named by its number.
      const fs::path name = std::to_wstring(index) + sample.extension().wstring();
      CopyFileW(sample.c_str(), (m_folder / presetFolder / name).c_str(), FALSE);
    }
  }
  ~PresetCollection() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
  }

  Milliseconds OpenOn(Stage& stage) const {
    const fs::path usual = DataFolder();
    UseDataFolder(m_folder);
    const Milliseconds time = stage.Open();
    UseDataFolder(usual);
    return time;
  }

 private:
  fs::path m_folder;
};

long long PrivateKilobytes() {
  constexpr int kBytesPerKilobyte = 1024;
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage / kBytesPerKilobyte;
}

/// `open` is given the numbers below `kinds` in turn. Each has had its turn before the count begins.
long long GrowthOver(int kinds, const std::function<void(int)>& open) {
  for (int count = 0; count < std::max(kSettlingOpenings, kinds); ++count) open(count % kinds);
  const long long before = PrivateKilobytes();
  for (int count = 0; count < kMemoryOpenings; ++count) open(count % kinds);
  return PrivateKilobytes() - before;
}

}  // namespace

void MeasureOpening(const demo::Dialog& dialog) {
  Stage stage(dialog);
  const BareDialog bare = BareCopyOf(stage);
  Comparison comparison;
  Trace trace;
  for (int count = 0; count < kOpenings; ++count) {
    const Milliseconds time = stage.Open([&](HWND) { trace = TakeTrace(); });
    comparison.Add(time, bare.Open(stage.Window()) + DrawingOfWhatIsShown(trace));
  }
  std::printf("%-16ls %8.1f %8.1f %6.2f %6d\n", dialog.name, comparison.Time(), comparison.Floor(), comparison.Ratio(),
              trace.draws);
}

void MeasureBrowser(const demo::Dialog& dialog) {
  const auto folder = kPresetFolders.find(dialog.name);
  if (folder == kPresetFolders.end()) return;

  Stage stage(dialog);
  const std::vector<fs::path> samples = SamplePresets(folder->second);
  const PresetCollection few(samples, folder->second, kFewPresets);
  const PresetCollection many(samples, folder->second, kManyPresets);
  Comparison comparison;
  for (int count = 0; count < kBrowserOpenings; ++count) comparison.Add(many.OpenOn(stage), few.OpenOn(stage));
  std::printf("%-16ls %8.1f %8.1f %6.2f\n", dialog.name, comparison.Time(), comparison.Floor(), comparison.Ratio());
}

void MeasureMemory(std::span<const demo::Dialog> dialogs) {
  std::deque<Stage> stages;
  std::vector<BareDialog> bare;
  for (const demo::Dialog& dialog : dialogs) bare.push_back(BareCopyOf(stages.emplace_back(dialog)));

  const auto kinds = static_cast<int>(dialogs.size());
  const long long growth = GrowthOver(kinds, [&](int kind) { stages[kind].Open(); });
  const long long floor = GrowthOver(kinds, [&](int kind) { bare[kind].Open(stages[kind].Window()); });
  std::printf("%-16ls %8lld %8lld\n", kinds == 1 ? dialogs.front().name : L"in turn", growth, floor);
}

}  // namespace bench
