#include "demo/Dialogs.h"

#include <tolva/dialogs.h>

#include <algorithm>
#include <initializer_list>

namespace demo {
namespace {

// In the order of the menu.
const std::initializer_list<Dialog> kDialogs = {
    // Chart type and titles
    {L"titles", L"T&itles...", L"column", OBJ_NONE,
     [](Host& host) { return PromptTitleDialog(host.window, nullptr, &host.graph, host.env, &host.applied, nullptr); }},

    // Options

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
