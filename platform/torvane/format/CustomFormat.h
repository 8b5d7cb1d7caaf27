#pragma once

#include <optional>
#include <string_view>

#include "torvane/format/NumberText.h"

namespace torvane {

/// Formats a finite value by a pattern such as "[>=1000][Blue]#,###;[<0][Red]#,###;#,###".
///
/// Semicolons part the sections. Without conditions they serve positive numbers, negative numbers and zero; with them,
/// the first section whose conditions all hold serves, and a value that none takes is shown in the general format.
/// Within a section 0 is a digit, # a digit unless it is a needless zero, the point and the comma stand for the viewing
/// locale's separators, % scales by a hundred and E starts the exponent. Anything else, or quoted, is shown as it is.
/// Nothing for a text that is no format: a bracket or quote that is not closed, a bracket that holds neither a colour
/// nor a comparison with a number, or an exponent without digits before it.
std::optional<NumberText> FormatCustom(double value, std::wstring_view pattern);
bool IsCustomFormat(std::wstring_view pattern);

}  // namespace torvane
