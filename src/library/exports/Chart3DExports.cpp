// The browsers that work on a 3D chart as a whole.
#include "library/exports/DialogExport.h"
#include "presets/lighting/LightingPresetDialog.h"
#include "presets/view/3DViewAnglePresetDialog.h"

namespace {

template <class Browser>
int RunBrowser(HWND parent, HWND view, TvGraph** graphVar, int* applied, const char* caption) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    if (!HoldsGraph(graphVar)) return kDialogNotRun;
    CGraph graph(graphVar);
    Browser dialog(parentWindow, viewWindow, &graph, caption);
    return RunModal(dialog, applied);
  });
}

}  // namespace

int Prompt3DViewAnglePresetDialog(HWND parent, HWND view, TvGraph** graphVar, int* applied, const char* caption) {
  return RunBrowser<C3DViewAnglePresetDialog>(parent, view, graphVar, applied, caption);
}

int PromptLightingPresetDialog(HWND parent, HWND view, TvGraph** graphVar, int* applied, const char* caption) {
  return RunBrowser<CLightingPresetDialog>(parent, view, graphVar, applied, caption);
}
