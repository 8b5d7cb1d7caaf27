/*
 * Runs the axis scale dialog on the host's graph, opened at the axis and page that the host names
 * by number.
 */
#include "gridscale/GridScaleDialog.h"
#include "library/exports/DialogExport.h"

int PromptGridScaleDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                          int initialAxis, int initialPage, int* applied, const char* caption, BOOL singleAxis) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HostChart::IsGiven(graphVar, listVar)) return kDialogNotRun;
    HostChart chart(graphVar, listVar);
    CDrawEnv drawEnv(env);
    // The last argument is the reverse of the host's flag: singleAxis TRUE arrives as FALSE. The
    // two numbers must be values of AxisKind and GridScalePageKind.
    CGridScaleDialog dialog(parentWindow, viewWindow, &chart.graph, &drawEnv, &chart.selection,
                            static_cast<AxisKind>(initialAxis), static_cast<GridScalePageKind>(initialPage), caption,
                            !singleAxis);
    return RunModal(dialog, applied);
  });
}
