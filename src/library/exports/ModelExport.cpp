/*
 * Runs the model preset dialog, which needs a selection and reports OK as an apply.
 */
#include "library/exports/DialogExport.h"
#include "presets/ModelsPresetDialog.h"

int PromptModelPresetDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HostChart::IsGiven(graphVar, listVar)) return kDialogNotRun;
    HostChart chart(graphVar, listVar);
    if (!chart.RequireSelection()) return kDialogNotRun;
    CModelsPresetDialog dialog(parentWindow, viewWindow, &chart.graph, &chart.selection, /*showApply=*/TRUE);
    const int endCode = RunModal(dialog, applied);
    // OK counts as applied even when the dialog itself reports no change; other end codes keep
    // what RunModal stored.
    if (applied && endCode == IDOK) *applied = TRUE;
    return endCode;
  });
}
