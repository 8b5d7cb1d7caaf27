// Times the dialogs through the DLL, and prints each figure beside its floor from the same run.
#include <torvane/torvane.h>

#include <cstdio>
#include <cstdlib>
#include <span>

#include "bench/Measures.h"
#include "bench/Stage.h"
#include "bench/Trace.h"

namespace bench {
namespace {

struct Measure {
  const wchar_t* name;
  void (*run)(std::span<const demo::Dialog> dialogs);
  const char* heading;
};

template <void (*kMeasure)(const demo::Dialog&)>
void ForEach(std::span<const demo::Dialog> dialogs) {
  for (const demo::Dialog& dialog : dialogs) {
    kMeasure(dialog);
    std::fflush(stdout);
  }
}

constexpr Measure kMeasures[] = {
    {L"open", ForEach<MeasureOpening>,
     "From the export's call to the first full paint. Target: 1.5 times the floor, which is the same\n"
     "templates with the bare Windows API, plus the engine's drawing of what is shown.\n"
     "                       ms    floor  ratio  draws"},
    {L"change", ForEach<MeasureChanges>,
     "From a change of a control to the repainted preview, on 400 points. Target: 1.25 times the floor,\n"
     "which is the engine's one draw and the copy to the screen.\n"
     "                       ms    floor  ratio  controls  worst"},
    {L"browse", ForEach<MeasureBrowser>,
     "Opening a browser on 2,000 presets. Target: 12 times what 200 take.\n"
     "                       ms   on 200  ratio"},
    {L"memory", MeasureMemory,
     "Growth of private memory over 500 openings, after the first ten or one of each dialog.\n"
     "Target: 1024 KB. The floor is the same templates with the bare Windows API.\n"
     "                       KB    floor"},
};

/// Those of `all` that the arguments name, or all when they name none.
template <class Named>
std::vector<Named> Chosen(std::span<const Named> all, const std::vector<std::wstring_view>& arguments) {
  std::vector<Named> chosen;
  for (const Named& item : all) {
    if (std::ranges::count(arguments, item.name) > 0) chosen.push_back(item);
  }
  return chosen.empty() ? std::vector(all.begin(), all.end()) : chosen;
}

bool IsKnown(std::wstring_view name) {
  return demo::FindDialog(name) || std::ranges::count(kMeasures, name, &Measure::name) > 0;
}

void PrintUsage() {
  std::printf("TolvaBench DATA_FOLDER [MEASURE...] [DIALOG...]\nMeasures:");
  for (const Measure& measure : kMeasures) std::printf(" %ls", measure.name);
  std::printf("\nDialogs:");
  for (const demo::Dialog& dialog : demo::Dialogs()) std::printf(" %ls", dialog.name);
  std::printf("\n");
}

void Run(const std::filesystem::path& dataFolder, const std::vector<std::wstring_view>& names) {
  StartTracing();
  UseDataFolder(dataFolder);
  for (const Measure& measure : Chosen<Measure>(kMeasures, names)) {
    std::printf("\n%s\n", measure.heading);
    measure.run(Chosen(demo::Dialogs(), names));
  }
}

}  // namespace
}  // namespace bench

int wmain(int count, wchar_t** arguments) try {
  const std::vector<std::wstring_view> names(arguments + std::min(count, 2), arguments + count);
  if (count < 2 || !std::ranges::all_of(names, bench::IsKnown)) {
    bench::PrintUsage();
    return EXIT_FAILURE;
  }

  InitVEKLIB();
  bench::Run(std::filesystem::absolute(arguments[1]), names);
  FiniVEKLIB();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
