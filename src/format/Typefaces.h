#pragma once

// The typefaces of the screen.

#include <windows.h>

#include <map>
#include <set>

#include "mfc/String.h"

/// Every TrueType face, by name.
std::map<CString, LOGFONTW> ListTrueTypeFaces();

/// The sizes in which a face is offered.
std::set<int> ListFaceSizes(LOGFONTW face);
