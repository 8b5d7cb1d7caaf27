#pragma once

#include "framework/PresetTargetKind.h"
#include "library/exports/DialogExport.h"

/// The export of a dialog that chooses a fill for the areas, the texts or the lines of the selection.
template <class Dialog>
int PromptForTarget(PresetTargetKind target, HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar,
                    int* applied) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HostChart::IsGiven(graphVar, listVar)) return kDialogNotRun;
    HostChart chart(graphVar, listVar);
    Dialog dialog(parentWindow, viewWindow, &chart.graph, &chart.selection, target, /*showApply=*/TRUE);
    return RunModal(dialog, applied);
  });
}
