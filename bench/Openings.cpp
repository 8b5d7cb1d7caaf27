// The measures that only open a dialog and cancel it.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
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

/// A temporary data folder with `count` presets, which are copies of the shipped ones.
class PresetCollection {
 public:
  PresetCollection(const fs::path& dataFolder, const fs::path& presetFolder, int count)
      : m_folder(fs::temp_directory_path() / (L"TolvaBench-" + std::to_wstring(count))) {
    const std::vector<fs::path> samples(fs::directory_iterator(dataFolder / presetFolder), fs::directory_iterator());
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
    UseDataFolder(m_folder);
    return stage.Open();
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

long long GrowthOver(const std::function<void()>& open) {
  for (int count = 0; count < kSettlingOpenings; ++count) open();
  const long long before = PrivateKilobytes();
  for (int count = 0; count < kMemoryOpenings; ++count) open();
  return PrivateKilobytes() - before;
}

}  // namespace

void MeasureOpening(const Subject& subject) {
  Stage stage(subject.dialog);
  const BareDialog bare = BareCopyOf(stage);
  Comparison comparison;
  Trace trace;
  for (int count = 0; count < kOpenings; ++count) {
    const Milliseconds time = stage.Open([&](HWND) { trace = TakeTrace(); });
    comparison.Add(time, bare.Open(stage.Window()) + DrawingOfWhatIsShown(trace));
  }
  std::printf("%-16ls %8.1f %8.1f %6.2f %6d\n", subject.dialog.name, comparison.Time(), comparison.Floor(),
              comparison.Ratio(), trace.draws);
}

void MeasureBrowser(const Subject& subject) {
  const auto folder = kPresetFolders.find(subject.dialog.name);
  if (folder == kPresetFolders.end()) return;

  const PresetCollection few(subject.dataFolder, folder->second, kFewPresets);
  const PresetCollection many(subject.dataFolder, folder->second, kManyPresets);
  Stage stage(subject.dialog);
  Comparison comparison;
  for (int count = 0; count < kBrowserOpenings; ++count) comparison.Add(many.OpenOn(stage), few.OpenOn(stage));
  std::printf("%-16ls %8.1f %8.1f %6.2f\n", subject.dialog.name, comparison.Time(), comparison.Floor(),
              comparison.Ratio());
}

void MeasureMemory(const Subject& subject) {
  Stage stage(subject.dialog);
  const BareDialog bare = BareCopyOf(stage);
  const long long growth = GrowthOver([&] { stage.Open(); });
  const long long floor = GrowthOver([&] { bare.Open(stage.Window()); });
  std::printf("%-16ls %8lld %8lld\n", subject.dialog.name, growth, floor);
}

}  // namespace bench
