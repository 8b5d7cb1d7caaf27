#include "support/random/DialogExports.h"

#include <tolva/dialogs.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace test {
namespace {

// Each range reaches a little beyond what the dialog knows.
constexpr int kLastOptionsPage = 55;
constexpr int kFirstEffectsPage = 299;
constexpr int kLastEffectsPage = 304;
constexpr int kLastAxis = 6;
constexpr int kLastAxisPage = 6;
constexpr int kLargestShadow = 800;

const char* Caption(ExportCall& c) { return c.dice.Among(std::array<const char*, 3>{nullptr, "", "Caption %s"}); }

// A template file's data can also be asked for in the dialog.
BOOL NewGraphMode(ExportCall& c) {
  c.mayReplaceData = true;
  return c.dice.OneIn(4);
}

int ChartTypes(ExportCall& c) {
  const BOOL isNew = NewGraphMode(c);
  const BOOL showGallery = c.dice.OneIn(2);
  return PromptChartTypesDialog(c.window, nullptr, &c.chart.graph, isNew, &c.applied, nullptr, showGallery);
}

int ChartTypesEx(ExportCall& c) {
  int kind = 0;
  return PromptChartTypesDialogEx(c.window, c.window, &c.chart.graph, NewGraphMode(c), &c.applied, "Type", &kind);
}

int ChartTypesWithDA(ExportCall& c) {
  return PromptChartTypesDialogWithDA(c.window, nullptr, &c.chart.graph, NewGraphMode(c), &c, &c.applied, "");
}

int Titles(ExportCall& c) {
  return PromptTitleDialog(c.window, nullptr, &c.chart.graph, c.chart.env, &c.applied, Caption(c));
}

int ChartOptions(ExportCall& c) {
  const int page = c.dice.Between(-1, kLastOptionsPage);
  return PromptChartOptionsDialog(c.window, nullptr, &c.chart.graph, c.chart.env, &c.chart.selection, page, &c.applied,
                                  nullptr, !c.dice.OneIn(4));
}

template <auto kPrompt, int kFirstPage, int kLastPage>
int SelectionOptions(ExportCall& c) {
  const int page = c.dice.Between(kFirstPage, kLastPage);
  return kPrompt(c.window, nullptr, &c.chart.graph, c.chart.env, &c.chart.selection, page, &c.applied, Caption(c));
}

int Formatting(ExportCall& c) {
  constexpr size_t kCustomColorCount = 16;
  std::array<COLORREF, kCustomColorCount> colors{};
  return PromptFormattingDialog(c.window, nullptr, &c.chart.graph, &c.chart.selection, c.chart.env, &c.applied, nullptr,
                                c.dice.OneIn(2) ? colors.data() : nullptr);
}

int GridScale(ExportCall& c) {
  const int axis = c.dice.Between(-1, kLastAxis);
  const int page = c.dice.Between(0, kLastAxisPage);
  return PromptGridScaleDialog(c.window, nullptr, &c.chart.graph, c.chart.env, &c.chart.selection, axis, page,
                               &c.applied, nullptr, c.dice.OneIn(3));
}

int DropShadow(ExportCall& c) {
  const auto offset = [&c] { return static_cast<short>(c.dice.Between(-kLargestShadow, kLargestShadow)); };
  DropShadowRecord shadow{offset(), offset(), 0, 0, 0};
  return PromptDropShadowDialog(c.window, nullptr, &shadow, &c.applied);
}

template <auto kPrompt, Attr<SfxRecord> kEffect>
int Gradients(ExportCall& c) {
  SfxRecord wash = c.chart.ReadSelected(kEffect);
  return kPrompt(c.window, nullptr, &c.chart.graph, &c.chart.selection, &wash, &c.applied);
}

template <auto kPrompt>
int OnSelection(ExportCall& c) {
  return kPrompt(c.window, nullptr, &c.chart.graph, &c.chart.selection, &c.applied);
}

template <auto kPrompt>
int OnGraph(ExportCall& c) {
  return kPrompt(c.window, nullptr, &c.chart.graph, &c.applied, Caption(c));
}

constexpr DialogExport kDialogExports[] = {
    {"PromptChartTypesDialog", ChartTypes},
    {"PromptChartTypesDialogEx", ChartTypesEx},
    {"PromptChartTypesDialogWithDA", ChartTypesWithDA},
    {"PromptTitleDialog", Titles},
    {"PromptChartOptionsDialog", ChartOptions},
    {"PromptSeriesOptionsDialog", SelectionOptions<PromptSeriesOptionsDialog, -1, kLastOptionsPage>},
    {"PromptVisualizeDialog", SelectionOptions<PromptVisualizeDialog, kFirstEffectsPage, kLastEffectsPage>},
    {"PromptFormattingDialog", Formatting},
    {"PromptGridScaleDialog", GridScale},
    {"PromptDropShadowDialog", DropShadow},
    {"PromptFillGradientsDialog", Gradients<PromptFillGradientsDialog, ATTR_FILL_EFFECT>},
    {"PromptTextGradientsDialog", Gradients<PromptTextGradientsDialog, ATTR_TEXT_EFFECT>},
    {"PromptLineGradientsDialog", Gradients<PromptLineGradientsDialog, ATTR_LINE_EFFECT>},
    {"PromptFillPatternDialog", OnSelection<PromptFillPatternDialog>},
    {"PromptTextPatternDialog", OnSelection<PromptTextPatternDialog>},
    {"PromptLinePatternDialog", OnSelection<PromptLinePatternDialog>},
    {"PromptFillTexturesDialog", OnSelection<PromptFillTexturesDialog>},
    {"PromptTextTexturesDialog", OnSelection<PromptTextTexturesDialog>},
    {"PromptLineTexturesDialog", OnSelection<PromptLineTexturesDialog>},
    {"PromptFillPicturesDialog", OnSelection<PromptFillPicturesDialog>},
    {"PromptTextPicturesDialog", OnSelection<PromptTextPicturesDialog>},
    {"PromptLinePicturesDialog", OnSelection<PromptLinePicturesDialog>},
    {"PromptModelPresetDialog", OnSelection<PromptModelPresetDialog>},
    {"Prompt3DViewAnglePresetDialog", OnGraph<Prompt3DViewAnglePresetDialog>},
    {"PromptLightingPresetDialog", OnGraph<PromptLightingPresetDialog>},
};

}  // namespace

std::span<const DialogExport> DialogExports() { return kDialogExports; }

const DialogExport& FindDialogExport(std::string_view name) {
  const auto found = std::ranges::find(kDialogExports, name, &DialogExport::name);
  if (found == std::end(kDialogExports)) throw std::invalid_argument("no such dialog export");
  return *found;
}

}  // namespace test
