// The rules for the names of presets, which are also the names of their files.
#pragma once

#include <functional>

#include "mfc/String.h"

/// What Windows allows a path of a preset, so that other programs can open the file too.
constexpr int kLongestPresetPath = MAX_PATH - 1;

/// Whether a file of that name, with an extension added, would lie in the preset folder, whose paths leave room for
/// names of `maxLength` characters.
bool IsAcceptablePresetName(const CString& name, int maxLength);

/// The first free name for a duplicate: "Wave" gives "Copy of Wave (1)", and that "Copy of Wave (2)".
/// The original's part is shortened where the whole would be longer than `maxLength`; where even its shortest is
/// longer, the name is too.
CString NameOfCopy(const CString& name, int maxLength, const std::function<bool(const CString&)>& isTaken);
