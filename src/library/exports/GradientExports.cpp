/*
 * Runs one gradient dialog for fills, texts and lines. The three exports pass on their arguments
 * and differ only in the preset target; PromptGradients checks them, wraps the host's objects and
 * shows the dialog.
 */
#include "library/exports/DialogExport.h"
#include "presets/GradientsPresetDialog.h"

namespace {

int PromptGradients(PresetTargetKind target, HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar,
                    SfxRecord* wash, int* applied) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    // The wash is required as well: a null one ends the call before anything is wrapped, and
    // leaves the host's applied value untouched.
    if (!HostChart::IsGiven(graphVar, listVar) || !wash) return kDialogNotRun;
    HostChart chart(graphVar, listVar);
    // Lives in this frame, so it outlasts the dialog that is given its address.
    const CSfx hostWash(wash);
    CGradientsPresetDialog dialog(parentWindow, viewWindow, &chart.graph, &chart.selection, &hostWash, target, TRUE);
    return RunModal(dialog, applied);
  });
}

}  // namespace

int PromptFillGradientsDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, SfxRecord* wash,
                              int* applied) {
  return PromptGradients(PRESET_GRADIENT_FILL, parent, view, graphVar, listVar, wash, applied);
}

int PromptTextGradientsDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, SfxRecord* wash,
                              int* applied) {
  return PromptGradients(PRESET_GRADIENT_TEXT, parent, view, graphVar, listVar, wash, applied);
}

int PromptLineGradientsDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, SfxRecord* wash,
                              int* applied) {
  return PromptGradients(PRESET_GRADIENT_LINE, parent, view, graphVar, listVar, wash, applied);
}
