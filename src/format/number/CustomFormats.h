// The custom number formats: the built-in ones, and those that the user has added.
#pragma once

#include <span>
#include <vector>

#include "mfc/String.h"

/// Each as `CustomFormatForViewingLocale` gives it.
std::vector<CString> BuiltInCustomFormats();
/// Replaces every '/', ':' and '$' (with their quotes) by the viewing locale's own, where that is another.
CString CustomFormatForViewingLocale(CString format);

/// Whether the engine can show numbers by the text. What a chart file or the settings bring need not be a format.
bool IsCustomFormat(const CString& text);

/// The user's formats are kept in the settings profile; those that are no format are left out of the list, and kept.
std::vector<CString> LoadCustomFormats();
void SaveCustomFormats(std::span<const CString> formats);
