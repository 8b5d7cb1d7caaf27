/*
 * Holds the table of dialogs, in which each entry joins a command-line name and a menu text with
 * the sample chart, the object to select and a function that makes the call. The functions have
 * one signature and hide the differing argument lists of the exports. They share the state in
 * Host: except for the drop shadow, each passes the address of the graph, so that a dialog can
 * replace it in place. Dialogs and FindDialog hand out the table's own entries, not copies.
 */
#include "demo/Dialogs.h"

#include <tolva/dialogs.h>
#include <torvane/attributes.h>
#include <torvane/torvane.h>

#include <algorithm>
#include <initializer_list>

namespace demo {
namespace {

constexpr int kFirstPage = -1;

/// Runs one of the exports that work on the selection and need nothing else.
template <auto kPrompt>
int OnSelection(Host& host) {
  // The export is a template argument, so each instance is a plain function that fits Dialog::run.
  // An export with other parameters does not compile here and needs a function of its own.
  return kPrompt(host.window, nullptr, &host.graph, &host.selection, &host.applied);
}

// The dialog edits a copy, which replaces the host's record only if the dialog reports a change as
// applied. The end code goes back to the caller either way.
int EditShadow(Host& host) {
  DropShadowRecord edited = host.shadow;
  const int endCode = PromptDropShadowDialog(host.window, nullptr, &edited, &host.applied);
  if (host.applied) host.shadow = edited;
  return endCode;
}

// Serves the three gradient exports, which share a signature; `effect` names the attribute that
// belongs to the one being run. The record is zeroed, then filled from the selection, and lives
// only for this call.
int RunGradients(Host& host, decltype(PromptFillGradientsDialog)* prompt, Attr<SfxRecord> effect) {
  SfxRecord wash{};
  GetGraphAttrSL(host.graph, host.selection, effect, &wash);
  return prompt(host.window, nullptr, &host.graph, &host.selection, &wash, &host.applied);
}

// Takes the place of an axis index, of which 0 is a valid one. The entry that passes it also names
// an object to select, since the axis comes from the selection.
constexpr int kSelectedAxis = -1;
constexpr int kDataAxis = 0;
constexpr int kLayoutPage = 1;
constexpr int kScalesPage = 2;

// The two axis entries differ only in these arguments: the data axis on page 1 with FALSE, and the
// selected axis on page 2 with TRUE.
int PromptAxes(Host& h, int axis, int page, BOOL singleAxis) {
  return PromptGridScaleDialog(h.window, nullptr, &h.graph, h.env, &h.selection, axis, page, &h.applied, nullptr,
                               singleAxis);
}

// In the order of the menu.
const std::initializer_list<Dialog> kDialogs = {
    // Chart type and titles
    {L"chart-type", L"Chart T&ype...", L"column", OBJ_NONE,
     [](Host& h) { return PromptChartTypesDialog(h.window, nullptr, &h.graph, FALSE, &h.applied, nullptr, TRUE); }},
    {L"new-chart", L"&New Chart...", L"column", OBJ_NONE,
     [](Host& h) { return PromptChartTypesDialog(h.window, nullptr, &h.graph, TRUE, &h.applied, "New Chart", TRUE); }},
    {L"chart-type-kind", L"Chart Type, Te&lling Its Source...", L"column", OBJ_NONE,
     [](Host& h) {
       int source = 0;  // 1 the gallery, 2 a template file: this host has no use for it
       return PromptChartTypesDialogEx(h.window, nullptr, &h.graph, FALSE, &h.applied, nullptr, &source);
     }},
    {L"chart-type-area", L"Chart Type with D&ata Area...", L"column", OBJ_NONE,
     [](Host& h) {
       // The pointer to `applied` is the sixth argument here, after a null; the other chart type
       // exports take it as the fifth.
       return PromptChartTypesDialogWithDA(h.window, nullptr, &h.graph, FALSE, nullptr, &h.applied, nullptr);
     }},
    {L"titles", L"T&itles...", L"column", OBJ_NONE,
     [](Host& host) { return PromptTitleDialog(host.window, nullptr, &host.graph, host.env, &host.applied, nullptr); }},

    // Options
    {L"chart-options", L"Chart &Options...", L"column", OBJ_NONE,
     [](Host& h) {
       return PromptChartOptionsDialog(h.window, nullptr, &h.graph, h.env, &h.selection, kFirstPage, &h.applied,
                                       nullptr, TRUE);
     }},
    {L"series-options", L"&Series Options...", L"line", OBJ_SERIES_MARKER,
     [](Host& h) {
       return PromptSeriesOptionsDialog(h.window, nullptr, &h.graph, h.env, &h.selection, kFirstPage, &h.applied,
                                        nullptr);
     }},
    {L"visual-effects", L"&Visual Effects...", L"stacked", OBJ_SERIES_RISER,
     [](Host& h) {
       return PromptVisualizeDialog(h.window, nullptr, &h.graph, h.env, &h.selection, kFirstPage, &h.applied, nullptr);
     }},

    // Formatting
    {L"format", L"&Format Selection...", L"column", OBJ_TITLE,
     [](Host& h) {
       // The selection comes before the environment here, the reverse of the options dialogs. The
       // custom colours live in the host, so they last from one run to the next.
       return PromptFormattingDialog(h.window, nullptr, &h.graph, &h.selection, h.env, &h.applied, nullptr,
                                     h.customColors.data());
     }},
    {L"drop-shadow", L"&Drop Shadow...", L"column", OBJ_NONE, EditShadow},

    // Axes
    {L"axes", L"&Grids and Scales...", L"column", OBJ_NONE,
     [](Host& h) { return PromptAxes(h, kDataAxis, kLayoutPage, FALSE); }},
    {L"selected-axis", L"Scale of the Selected A&xis...", L"time", OBJ_GROUP_LABELS,
     [](Host& h) { return PromptAxes(h, kSelectedAxis, kScalesPage, TRUE); }},

    // Fill effects
    {L"fill-gradients", L"Area G&radient...", L"column", OBJ_SERIES_RISER,
     [](Host& host) { return RunGradients(host, PromptFillGradientsDialog, ATTR_FILL_EFFECT); }},
    {L"text-gradients", L"Text Gradient...", L"column", OBJ_TITLE,
     [](Host& host) { return RunGradients(host, PromptTextGradientsDialog, ATTR_TEXT_EFFECT); }},
    {L"line-gradients", L"Line Gradient...", L"line", OBJ_SERIES_LINE,
     [](Host& host) { return RunGradients(host, PromptLineGradientsDialog, ATTR_LINE_EFFECT); }},
    {L"fill-textures", L"Area &Texture...", L"column", OBJ_SERIES_RISER, OnSelection<PromptFillTexturesDialog>},
    {L"text-textures", L"Text Texture...", L"column", OBJ_TITLE, OnSelection<PromptTextTexturesDialog>},
    {L"line-textures", L"Line Texture...", L"line", OBJ_SERIES_LINE, OnSelection<PromptLineTexturesDialog>},
    {L"fill-pictures", L"Area Pict&ure...", L"column", OBJ_SERIES_RISER, OnSelection<PromptFillPicturesDialog>},
    {L"text-pictures", L"Text Picture...", L"column", OBJ_TITLE, OnSelection<PromptTextPicturesDialog>},
    {L"line-pictures", L"Line Picture...", L"area", OBJ_FRAME, OnSelection<PromptLinePicturesDialog>},
    {L"models", L"&Model...", L"column", OBJ_SERIES_RISER, OnSelection<PromptModelPresetDialog>},
    {L"fill-pattern", L"Fill &Pattern...", L"column", OBJ_SERIES_RISER, OnSelection<PromptFillPatternDialog>},
    {L"text-pattern", L"Text Pattern...", L"column", OBJ_TITLE, OnSelection<PromptTextPatternDialog>},
    {L"line-pattern", L"Line Pattern...", L"line", OBJ_SERIES_LINE, OnSelection<PromptLinePatternDialog>},

    // 3D presets
    {L"view-angle", L"3D Viewing Angle...", L"3d-bar", OBJ_NONE,
     [](Host& h) { return Prompt3DViewAnglePresetDialog(h.window, nullptr, &h.graph, &h.applied, nullptr); }},
    {L"lighting", L"3D Lighting...", L"3d-bar", OBJ_NONE,
     [](Host& h) { return PromptLightingPresetDialog(h.window, nullptr, &h.graph, &h.applied, nullptr); }},
};

}  // namespace

// The list's array lives as long as the program, so callers may keep pointers to its entries, as
// the command line options do.
std::span<const Dialog> Dialogs() { return kDialogs; }

const Dialog* FindDialog(std::wstring_view name) {
  // Compares the text of the names, not their addresses, and minds the case: "axes" is found,
  // "Axes" is not. The list's iterator is a plain pointer, so it can be returned as it is.
  const auto found = std::ranges::find(kDialogs, name, &Dialog::name);
  return found == kDialogs.end() ? nullptr : found;
}

}  // namespace demo
