/*
 * Offers pictures for the areas, texts or lines of the selection. The three exports share
 * PromptForTarget and differ in the target alone; with a null graph or selection variable no
 * dialog is shown, and they return kDialogNotRun.
 */
#include "library/exports/TargetExport.h"
#include "presets/PicturesPresetDialog.h"

int PromptFillPicturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CPicturesPresetDialog>(PRESET_PICTURE_FILL, parent, view, graphVar, listVar, applied);
}

int PromptTextPicturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CPicturesPresetDialog>(PRESET_PICTURE_TEXT, parent, view, graphVar, listVar, applied);
}

int PromptLinePicturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CPicturesPresetDialog>(PRESET_PICTURE_LINE, parent, view, graphVar, listVar, applied);
}
