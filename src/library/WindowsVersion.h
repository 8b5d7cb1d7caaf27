#pragma once

#include <windows.h>

BOOL IsWindows95();
BOOL IsWindows98();
BOOL IsWindowsNT();
BOOL IsWindows2000();
BOOL IsWindows4OrLater();
