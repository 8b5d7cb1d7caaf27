// Settings of Windows locales. LANG_USER_DEFAULT, the default, and LANG_SYSTEM_DEFAULT stand for the viewing locale.
#pragma once

#include <windows.h>

#include "mfc/String.h"

/// Empty when Windows has no such locale or setting.
CString GetLocaleText(LCTYPE setting, LCID locale = LANG_USER_DEFAULT);
/// The number that a setting starts with, or 0.
int GetLocaleNumber(LCTYPE setting, LCID locale = LANG_USER_DEFAULT);
