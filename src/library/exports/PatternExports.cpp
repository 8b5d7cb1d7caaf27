#include "format/PatternDialog.h"
#include "library/exports/DialogExport.h"

namespace {

int PromptPattern(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied,
                  PresetTargetKind target) {
  return RunDialogExport(parent, view, [&](CWnd* parentWindow, CWnd* viewWindow) {
    HostChart chart(graphVar, listVar);
    CPatternDialog dialog(parentWindow, viewWindow, &chart.graph, &chart.selection, target, /*showApply=*/TRUE);
    return RunModal(dialog, applied);
  });
}

}  // namespace

int PromptFillPatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptPattern(parent, view, graphVar, listVar, applied, PRESET_PATTERN_FILL);
}

int PromptTextPatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptPattern(parent, view, graphVar, listVar, applied, PRESET_PATTERN_TEXT);
}

int PromptLinePatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptPattern(parent, view, graphVar, listVar, applied, PRESET_PATTERN_LINE);
}
