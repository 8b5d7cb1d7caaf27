/*
 * Offers textures for the areas, texts or lines of the selection. The target constant is all that
 * tells the exports apart; the end code is returned, while a change to the chart is reported
 * through the applied value.
 */
#include "library/exports/TargetExport.h"
#include "presets/TexturesPresetDialog.h"

int PromptFillTexturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CTexturesPresetDialog>(PRESET_TEXTURE_FILL, parent, view, graphVar, listVar, applied);
}

int PromptTextTexturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CTexturesPresetDialog>(PRESET_TEXTURE_TEXT, parent, view, graphVar, listVar, applied);
}

int PromptLineTexturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CTexturesPresetDialog>(PRESET_TEXTURE_LINE, parent, view, graphVar, listVar, applied);
}
