#include "demo/Dialogs.h"

#include <tolva/dialogs.h>

#include <algorithm>
#include <initializer_list>

namespace demo {
namespace {

constexpr int kFirstPage = -1;

// In the order of the menu.
const std::initializer_list<Dialog> kDialogs = {
    // Chart type and titles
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

    // Axes

    // Fill effects

    // 3D presets
};

}  // namespace

std::span<const Dialog> Dialogs() { return kDialogs; }

const Dialog* FindDialog(std::wstring_view name) {
  const auto found = std::ranges::find(kDialogs, name, &Dialog::name);
  return found == kDialogs.end() ? nullptr : found;
}

}  // namespace demo
