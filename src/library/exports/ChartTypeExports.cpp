/*
 * Runs the chart type dialog for three exports that differ only in the optional values they take.
 * Each packs its own into a ChartTypeRequest, whose defaults stand for what that export does not
 * offer, and PromptChartType does the rest inside RunDialogExport.
 */
#include "charttype/ChartTypeDialog.h"
#include "library/exports/DialogExport.h"

namespace {

struct ChartTypeRequest {
  BOOL newGraphMode;
  const char* caption;
  BOOL showGallery = TRUE;
  void* extraData = nullptr;
  int* appliedKind = nullptr;
};

int PromptChartType(HWND parent, HWND view, TvGraph** graphVar, int* applied, const ChartTypeRequest& request) {
  return RunDialogExport(parent, view, graphVar, [&](CWnd* parentWindow, CWnd* viewWindow) -> int {
    // Without the host's variable, the chosen chart would have nowhere to go.
    if (!graphVar) return kDialogNotRun;
    // Cleared before anything is built, so that a throw on the way still leaves the host with
    // FALSE.
    if (applied) *applied = FALSE;

    // The dialog gets the address of this owner, not of the graph, so it can swap the wrapper
    // itself. Declared before the dialog, it is destroyed after it.
    auto slot = std::make_unique<CGraph>(graphVar);
    CChartTypeDialog dialog(parentWindow, viewWindow, &slot, request.newGraphMode, request.extraData, request.caption,
                            request.showGallery);
    const int endCode = RunModal(dialog, applied);
    // Written only after an apply; otherwise the host's variable keeps the value it had.
    if (request.appliedKind && dialog.IsApplied()) *request.appliedKind = static_cast<int>(dialog.GetAppliedSource());
    return endCode;
  });
}

}  // namespace

int PromptChartTypesDialog(HWND parent, HWND view, TvGraph** graphVar, BOOL newGraphMode, int* applied,
                           const char* caption, BOOL showGallery) {
  return PromptChartType(parent, view, graphVar, applied,
                         {.newGraphMode = newGraphMode, .caption = caption, .showGallery = showGallery});
}

int PromptChartTypesDialogEx(HWND parent, HWND view, TvGraph** graphVar, BOOL newGraphMode, int* applied,
                             const char* caption, int* appliedKind) {
  return PromptChartType(parent, view, graphVar, applied,
                         {.newGraphMode = newGraphMode, .caption = caption, .appliedKind = appliedKind});
}

int PromptChartTypesDialogWithDA(HWND parent, HWND view, TvGraph** graphVar, BOOL newGraphMode, void* extraData,
                                 int* applied, const char* caption) {
  return PromptChartType(parent, view, graphVar, applied,
                         {.newGraphMode = newGraphMode, .caption = caption, .extraData = extraData});
}
