// The custom number formats: the built-in ones, and those that the user has added.
#pragma once

#include <span>
#include <vector>

#include "mfc/String.h"

/// Each as `CustomFormatForViewingLocale` gives it.
std::vector<CString> BuiltInCustomFormats();
/// Replaces every '/', ':' and '$' (with their quotes) by the viewing locale's own, where that is another.
CString CustomFormatForViewingLocale(CString format);

/// The user's formats are kept in the settings profile.
std::vector<CString> LoadCustomFormats();
void SaveCustomFormats(std::span<const CString> formats);
