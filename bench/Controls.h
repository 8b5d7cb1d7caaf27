// Working the controls of a dialog without knowing what they are for.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace bench {

/// All windows inside a dialog, those of its pages included.
std::vector<HWND> ControlsOf(HWND dialog);

bool IsUsable(HWND control);
bool IsDialog(HWND window);

/// What gives the control another value, as one click or key of the user's would; null for a control that has no value,
/// or no other. Numbers go up in even rounds and down in odd ones.
std::function<void()> ChangeOf(HWND control, int round);

}  // namespace bench
