/*
 * Runs one options dialog for three exports: the whole chart, the selected series, or the visual
 * effects. The mode sets them apart, as it decides which tabs the dialog builds. PromptOptions
 * checks the host's variables, wraps them for one call and shows the dialog.
 */
#include "library/exports/DialogExport.h"
#include "options/OptionsDialog.h"

namespace {

int PromptOptions(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                  OptionsDialogMode mode, int initialPage, int* applied, const char* caption, BOOL showNumbers) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HostChart::IsGiven(graphVar, listVar)) return kDialogNotRun;
    HostChart host(graphVar, listVar);
    CDrawEnv drawEnv(env);
    // The dialog gets the addresses of locals, so these must stay declared before it. The initial
    // page is a value of OptionsPageKind; one whose tab is not enabled is not opened.
    COptionsDialog dialog(parentWindow, viewWindow, &host.graph, &drawEnv, &host.selection, mode,
                          static_cast<OptionsPageKind>(initialPage), caption, showNumbers);
    return RunModal(dialog, applied);
  });
}

}  // namespace

int PromptChartOptionsDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                             int initialPage, int* applied, const char* caption, BOOL showNumbers) {
  return PromptOptions(parent, view, graphVar, env, listVar, OPTIONS_MODE_CHART, initialPage, applied, caption,
                       showNumbers);
}

int PromptSeriesOptionsDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                              int initialPage, int* applied, const char* caption) {
  // FALSE for the numbers flag changes nothing here, since the dialog reads it only for the tabs
  // of chart mode.
  return PromptOptions(parent, view, graphVar, env, listVar, OPTIONS_MODE_SERIES, initialPage, applied, caption, FALSE);
}

int PromptVisualizeDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                          int initialPage, int* applied, const char* caption) {
  return PromptOptions(parent, view, graphVar, env, listVar, OPTIONS_MODE_VISUALIZE, initialPage, applied, caption,
                       FALSE);
}
