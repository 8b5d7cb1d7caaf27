/*
 * Runs the pattern dialog for fills, texts or lines. Each export only picks the preset target;
 * PromptForTarget checks the host's variables and sets the applied value, whose pointer may be
 * null.
 */
#include "format/PatternDialog.h"
#include "library/exports/TargetExport.h"

int PromptFillPatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CPatternDialog>(PRESET_PATTERN_FILL, parent, view, graphVar, listVar, applied);
}

int PromptTextPatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CPatternDialog>(PRESET_PATTERN_TEXT, parent, view, graphVar, listVar, applied);
}

int PromptLinePatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied) {
  return PromptForTarget<CPatternDialog>(PRESET_PATTERN_LINE, parent, view, graphVar, listVar, applied);
}
