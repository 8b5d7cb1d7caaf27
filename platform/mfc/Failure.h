#pragma once

#include <windows.h>

// An exception cannot pass through Windows, so it ends where a message entered the module.
// Both functions are for a catch block.

/// Tells the user that the last action failed.
void ReportCurrentException() noexcept;

/// Leaves `window` in order after its handler of `message` threw, and gives the answer to the message.
LRESULT RecoverFromFailedMessage(HWND window, UINT message) noexcept;
