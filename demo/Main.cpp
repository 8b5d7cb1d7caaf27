// A small host of TolvaDialogs, and the example for integrators.
#include <tolva/dialogs.h>
#include <torvane/torvane.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "demo/MainWindow.h"
#include "demo/Screenshots.h"

namespace demo {
namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\TolvaDialogs Demo\\";
// The face of the templates, which a host that sets only a size keeps.
constexpr wchar_t kDialogFontFace[] = L"MS Shell Dlg";

// What the command line asks for. A null pointer, an empty optional or an empty path means that
// the option was not given.
struct Options {
  std::filesystem::path dataFolder = L"data";
  const SampleChart* chart = nullptr;
  const Dialog* dialog = nullptr;
  // Kept apart from OBJ_NONE, so that Start can tell a missing option from a choice and use the
  // dialog's own object.
  std::optional<short> object;
  std::filesystem::path screenshotFolder;
  /// The point size of every dialog's font; 0 keeps the templates' own.
  WORD fontPoints = 0;
};

// Each branch stores the value and then tests what it stored. An unknown chart name gives null and
// fails; so does "--select abc", because _wtoi turns it into 0.
bool TakeOption(Options& options, std::wstring_view name, const wchar_t* value) {
  if (name == L"--chart") return (options.chart = FindSampleChart(value)) != nullptr;
  if (name == L"--dialog") return (options.dialog = FindDialog(value)) != nullptr;
  if (name == L"--select") return (options.object = static_cast<short>(_wtoi(value))) > 0;
  if (name == L"--data") return !(options.dataFolder = value).empty();
  if (name == L"--screenshots") return !(options.screenshotFolder = value).empty();
  if (name == L"--font-points") return (options.fontPoints = static_cast<WORD>(_wtoi(value))) > 0;
  return false;
}

// Reads names and values in pairs. With "--chart pie --dialog" the second round finds one argument
// left and answers nothing. A repeated option overwrites the earlier one, and no arguments at all
// leave the defaults.
std::optional<Options> ParseOptions(std::span<wchar_t*> arguments) {
  Options options;
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    if (arguments.size() < 2 || !TakeOption(options, arguments[0], arguments[1])) return std::nullopt;
  }
  return options;
}

void PrintUsage() {
  std::fputws(
      L"TolvaDemo [--data FOLDER] [--chart NAME] [--select OBJECT_ID] [--dialog NAME] [--font-points SIZE]"
      L" [--screenshots FOLDER]",
      stderr);
  std::fputws(L"\nCharts:", stderr);
  for (const SampleChart& chart : SampleCharts()) std::fwprintf(stderr, L" %ls", chart.name);
  std::fputws(L"\nDialogs:", stderr);
  for (const Dialog& dialog : Dialogs()) std::fwprintf(stderr, L" %ls", dialog.name);
  std::fputws(L"\n", stderr);
}

// The chart asked for wins, then the dialog's sample, then the first of the table. "--dialog
// line-pattern" alone shows the line chart with a series line selected. The chart comes first
// because the dialog works on its selection.
void Start(MainWindow& window, const Options& options) {
  const Dialog* dialog = options.dialog;
  const SampleChart* chart = options.chart;
  if (!chart && dialog) chart = FindSampleChart(dialog->sampleChart);
  const short usualObject = dialog ? dialog->sampleObject : short{OBJ_NONE};

  window.Show(chart ? *chart : SampleCharts().front(), options.object.value_or(usualObject));
  if (dialog) window.Run(*dialog);
}

int Run(const Options& options) {
  // The library appends to both paths, so they end with a backslash.
  const std::filesystem::path dataFolder = std::filesystem::absolute(options.dataFolder) / L"";
  if (!InitTolvaDialog(nullptr, HKEY_CURRENT_USER, kSettingsKey, dataFolder.c_str())) {
    std::fwprintf(stderr, L"No data folder at %ls: there will be no templates or presets.\n", dataFolder.c_str());
  }

  if (options.fontPoints) SetDialogFont(kDialogFontFace, options.fontPoints);

  MainWindow window;
  if (!options.screenshotFolder.empty()) {
    return SaveScreenshots(window, options.screenshotFolder, options.dialog) ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  Start(window, options);
  // GetMessageW answers 0 for WM_QUIT and -1 for an error; both end the loop.
  for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace demo

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
  // The first argument is the program's own name; without it, the rest falls into pairs.
  const auto options = demo::ParseOptions(std::span(__wargv, __argc).subspan(1));
  if (!options) {
    demo::PrintUsage();
    return EXIT_FAILURE;
  }

  // Has to come before the first window is created.
  SetProcessDPIAware();
  InitVEKLIB();
  // The window and its chart live inside Run, so they are released before the library is shut
  // down.
  const int exitCode = demo::Run(*options);
  FiniVEKLIB();
  return exitCode;
}
