/*
 * Obtains message numbers at run time; every caller in the session that registers the same name
 * gets the same number.
 */
#include "framework/Messages.h"

const UINT WM_ENABLE_TAB = RegisterWindowMessageW(L"WM_ENABLE_TAB");
const UINT WM_GET_CURRENT_AXIS = RegisterWindowMessageW(L"WM_GET_CURRENT_AXIS");
const UINT WM_UPDATE_PREVIEW = RegisterWindowMessageW(L"WM_UPDATE_PREVIEW");
const UINT WM_COLORCHANGE = RegisterWindowMessageW(L"WM_COLORCHANGE");
