/* TolvaDialogs: modal dialogs that edit a chart of the charting engine. */
#ifndef TOLVA_DIALOGS_H
#define TOLVA_DIALOGS_H

#include <torvane/types.h>
#include <windows.h>

#ifdef TOLVA_BUILD
#define TOLVA_API __declspec(dllexport)
#else
#define TOLVA_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A shadow is on when either offset is not 0. */
typedef struct DropShadowRecord {
  short offsetX;                   /* -700 to 700, to the right */
  short offsetY;                   /* -700 to 700, downwards */
  unsigned short red, green, blue; /* each a byte times 257 */
} DropShadowRecord;

/* ---- Settings. Each holds for the whole process. Call every export on the user-interface thread. ---- */

/* Must be called before the first dialog; a later call replaces the values. `reserved` is ignored.
 * The user's settings are kept under the key `keyPath` of `root`, which is created when it is missing. Templates and
 * presets are looked for in `dataFolder`. End both texts with a backslash, since names are appended to them directly.
 * Either may be the MAKEINTRESOURCE id of one of the library's strings, or NULL for an empty text. Without a data
 * folder there are no templates or presets, and none are stored.
 * Returns FALSE when the data folder does not exist; the library is initialised all the same. */
TOLVA_API BOOL InitTolvaDialog(void* reserved, HKEY root, LPCWSTR keyPath, LPCWSTR dataFolder);

/* With 0, dialogs opened from now on have no Help button and ignore F1. Help is on to begin with. */
TOLVA_API void EnableDialogsHelp(int enable);

/* Sends help requests to the WinHelp method of the host's application object, a CWinApp of the class library that this
 * DLL is built on, with HELP_CONTEXT and 0x20000 plus the dialog's template id. NULL ends that. */
TOLVA_API void SetHelpApp(void* hostApp);

/* Sets the HTML Help file. A path that contains "Varnoth Reports" sends help requests to the online help instead.
 * Returns the library's copy of the path, which is valid until the next call. */
TOLVA_API LPWSTR SetHelpFilePath(LPCWSTR path);

/* Whether Apply erases the background of the host's window when it has it repainted. 0 to begin with. */
TOLVA_API void SetRedrawMode(int mode);

/* Builds every dialog from now on with this font in place of its template's. `face` may be a MAKEINTRESOURCE id of one
 * of the library's strings, or NULL for an empty name. */
TOLVA_API void SetDialogFont(LPCWSTR face, WORD points);

/* ---- The selection. Both queries look at its first element, and work before InitTolvaDialog too. ----
 * `graphVar` and `listVar` are the addresses of the host's variables for its graph and its selection list. The answer
 * is stored through the last argument and returned as well. When one of the three is NULL or the list is empty, the
 * answer is -1 (and with no place for it, nothing is stored). */

/* The axis that the element belongs to: 0 data axis, 1 second data axis, 2 numeric X axis, 3 group axis, 4 series axis;
 * -1 for none. */
TOLVA_API int GetTolvaSelectedAxis(TvGraph** graphVar, TvSelList** listVar, int* axis);

/* The class of the element: 0 background, 1 title, 2 subtitle, 3 footnote, 4 legend, 5 legend entry, 6 axis line,
 * 7 axis title, 8 axis labels, 10 series riser, 11 series marker, 12 gridlines, 14 chart frame, 15 feeler lines,
 * 17 zero line, 18 trend line, 19 user line, 20 total label, 21 pie label, 22 data labels, 23 connector line,
 * 24 pie slice; 50 for any other. */
TOLVA_API int GetTolvaSelectedFormattingItem(TvGraph** graphVar, TvSelList** listVar, int* item);

/* ---- Dialogs. Each is modal, and returns IDOK or IDCANCEL; -1 when it could not run; and 0, after a message and with
 * nothing touched, before InitTolvaDialog. A call that lacks what its dialog works on returns -1 at once, showing
 * nothing and writing no out value: when `graphVar`, `listVar`, `wash` or `shadow` is NULL, or `*graphVar` is NULL
 * (which only the chart type dialogs accept). So does a call, from a timer say, while one of the library's dialogs is
 * open on the same graph: through the same variable, or another that holds the same handle. The arguments that recur:
 *
 *   parent    owns the dialog.
 *   view      shows the chart and is invalidated after each Apply; NULL stands for `parent`.
 *   graphVar  the host's variable that holds its graph. A dialog may free that graph and store another in its place.
 *   listVar   the host's variable that holds its selection list.
 *   env       the host's draw environment.
 *   applied   receives 1 when the chart was changed, which can be so after IDCANCEL too, else 0.
 *   caption   in the thread's ANSI code page; NULL or empty keeps the dialog's own.
 * ---- */

/* Gives the chart another type, from the built-in gallery or from the templates in "Templates\<category>\*.KVT" of the
 * data folder. The chart keeps its data, colour scheme and size. With `newGraphMode`, or when `*graphVar` is NULL, OK
 * stores a whole new graph there instead, with the template's sample data, and frees the old one.
 * Without `showGallery`, only the template files are offered. */
TOLVA_API int PromptChartTypesDialog(HWND parent, HWND view, TvGraph** graphVar, BOOL newGraphMode, int* applied,
                                     const char* caption, BOOL showGallery);

/* The same with the gallery. `appliedKind` receives 1 when the chart came from the gallery and 2 when it came from a
 * template file; it is left alone when nothing was applied. */
TOLVA_API int PromptChartTypesDialogEx(HWND parent, HWND view, TvGraph** graphVar, BOOL newGraphMode, int* applied,
                                       const char* caption, int* appliedKind);

/* The same with the gallery. `extraData` is never read. */
TOLVA_API int PromptChartTypesDialogWithDA(HWND parent, HWND view, TvGraph** graphVar, BOOL newGraphMode,
                                           void* extraData, int* applied, const char* caption);

/* Edits the title, subtitle, footnote and axis titles. */
TOLVA_API int PromptTitleDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, int* applied,
                                const char* caption);

/* The three modes of the options dialog. `initialPage` names the first page; -1, or a page that the chart does not
 * have, opens the first tab. OK replaces the host's graph. */

/* Edits the options of the whole chart. `showNumbers` adds the tab for the number format of the data labels. Pages:
 * 46 titles, 41 quality bands, 8 data labels (12 of a pie, 44 of a funnel), 21 numbers, 9 legend (38 of a 3D scatter),
 * 47 gridlines, 6 axes (39 of a 3D scatter), 7 multi-axes. */
TOLVA_API int PromptChartOptionsDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                                       int initialPage, int* applied, const char* caption, BOOL showNumbers);

/* Edits the series that the selected elements belong to; after OK the selection holds those series as a whole. Pages:
 * 26 data labels (27 of a pie, 50 of a funnel), 25 trendline. */
TOLVA_API int PromptSeriesOptionsDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                                        int initialPage, int* applied, const char* caption);

/* Edits the visual effects of the selected elements. The user can select others in the preview, and OK hands that
 * selection back. Pages: 300 transparency, 301 glow, 302 suppression, 303 the order of stacked series. */
TOLVA_API int PromptVisualizeDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                                    int initialPage, int* applied, const char* caption);

/* Edits `shadow` in place, and leaves it so on IDCANCEL too: pass a copy, and keep it when `ok` receives 1. */
TOLVA_API int PromptDropShadowDialog(HWND parent, HWND view, DropShadowRecord* shadow, int* ok);

/* Formats the selected elements: their font, fill, line and number format, and what else their kind has. The host keeps
 * its graph. `customColors`, unless NULL, is 16 colours for the custom boxes of the colour dialog, and receives them
 * back. With nothing selected it tells the user so and returns -1. */
TOLVA_API int PromptFormattingDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, TvDrawEnv* env,
                                     int* applied, const char* caption, COLORREF* customColors);

/* Give the areas, the texts or the lines of the selected elements a pattern in two colours. */
TOLVA_API int PromptFillPatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);
TOLVA_API int PromptTextPatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);
TOLVA_API int PromptLinePatternDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);

struct SfxRecord;

/* Choose a gradient for the selected areas, texts or lines from the wash files in the folder "Gradients". `wash` is the
 * effect that they have now (ATTR_FILL_EFFECT, ATTR_TEXT_EFFECT or ATTR_LINE_EFFECT) and is only read; a gradient that
 * matches no file is stored as "Current". */
TOLVA_API int PromptFillGradientsDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar,
                                        struct SfxRecord* wash, int* applied);
TOLVA_API int PromptTextGradientsDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar,
                                        struct SfxRecord* wash, int* applied);
TOLVA_API int PromptLineGradientsDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar,
                                        struct SfxRecord* wash, int* applied);

/* Choose a texture for the selected areas, texts or lines from the bitmaps in the sub-folders of "Textures". */
TOLVA_API int PromptFillTexturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);
TOLVA_API int PromptTextTexturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);
TOLVA_API int PromptLineTexturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);

/* Choose a metafile from the user's own pictures and the installed clip art; with neither, a built-in picture is
 * offered, whose file in the temporary folder stays once it has been applied. All three fill the selected areas. */
TOLVA_API int PromptFillPicturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);
TOLVA_API int PromptTextPicturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);
TOLVA_API int PromptLinePicturesDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);

/* Fills the selected areas with one of the numbered bitmaps in the folder "Models". With an empty selection it tells
 * the user so and returns -1. */
TOLVA_API int PromptModelPresetDialog(HWND parent, HWND view, TvGraph** graphVar, TvSelList** listVar, int* applied);

/* Edits the layout, scale, number format and gridlines of the axes.
 *   initialAxis  0 data axis, 1 second data axis, 2 numeric X axis, 3 group axis, 4 series axis, 5 Z axis of a 3D
 *                scatter. With `singleAxis`, -1 takes the axis of the selection.
 *   initialPage  1 layout, 2 scales, 4 gridlines, 5 numbers. A page that the axis lacks gives the layout.
 *   singleAxis   leaves out the strip for choosing another axis, and names the axis in place of `caption`. */
TOLVA_API int PromptGridScaleDialog(HWND parent, HWND view, TvGraph** graphVar, TvDrawEnv* env, TvSelList** listVar,
                                    int initialAxis, int initialPage, int* applied, const char* caption,
                                    BOOL singleAxis);

/* Chooses, edits and stores the view of a 3D chart, in "3D View Angles" under the data folder. A view that no preset
 * has is stored as "Current" when the dialog opens. */
TOLVA_API int Prompt3DViewAnglePresetDialog(HWND parent, HWND view, TvGraph** graphVar, int* applied,
                                            const char* caption);

/* Edits the lighting of a 3D chart. Its presets are only names: no lighting is read from a file or stored in one. */
TOLVA_API int PromptLightingPresetDialog(HWND parent, HWND view, TvGraph** graphVar, int* applied, const char* caption);

#ifdef __cplusplus
}
#endif

#endif
