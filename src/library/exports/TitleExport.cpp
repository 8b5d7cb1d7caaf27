/*
 * Runs the title dialog, which works on the graph alone: there is no selection to check, only a
 * graph that must exist.
 */
#include "library/exports/DialogExport.h"
#include "options/TitleDialog.h"

int PromptTitleDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, int* applied, const char* caption) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HoldsGraph(graphVar)) return kDialogNotRun;
    CGraph graph(graphVar);
    CDrawEnv drawEnv(env);
    CTitleDialog dialog(parentWindow, viewWindow, &graph, &drawEnv, caption);
    return RunModal(dialog, applied);
  });
}
