/*
 * Runs the formatting dialog on the host's selection, with the host's custom colours lent to the
 * colour dialog for the length of the call.
 */
#include <algorithm>

#include "format/FormattingDialog.h"
#include "library/exports/DialogExport.h"
#include "mfc/CommonDialogs.h"

int PromptFormattingDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, TvDrawEnv* env,
                           int* applied, const char* caption, COLORREF* customColors) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HostChart::IsGiven(graphVar, listVar)) return kDialogNotRun;
    HostChart chart(graphVar, listVar);
    CDrawEnv drawEnv(env);
    const auto savedColors = CColorDialog::GetSavedCustomColors();
    // The host's array must hold as many entries as the saved colours; the copy writes through to
    // the colour dialog's own store.
    if (customColors) std::copy_n(customColors, savedColors.size(), savedColors.begin());

    int endCode = kDialogNotRun;
    if (chart.RequireSelection()) {
      CFormattingDialog dialog(parentWindow, viewWindow, &chart.graph, &chart.selection, &drawEnv, caption);
      endCode = RunModal(dialog, applied);
    }
    // Reached with an empty selection too, where the colours go back as they came.
    if (customColors) std::ranges::copy(savedColors, customColors);
    return endCode;
  });
}
