/*
 * Edits a shadow record of the host's. It names no graph, so no graph claim can refuse it.
 */
#include "format/DropShadowDialog.h"
#include "library/exports/DialogExport.h"

int PromptDropShadowDialog(HWND parent, HWND view, DropShadowRecord* shadow, int* ok) {
  return RunDialogExport(parent, view, /*graphVar=*/nullptr, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!shadow) return kDialogNotRun;
    CDropShadowDialog dialog(parentWindow, viewWindow, shadow);
    const int endCode = static_cast<int>(dialog.DoModal());
    // Only IDOK counts as success here.
    if (ok) *ok = endCode == IDOK;
    return endCode;
  });
}
