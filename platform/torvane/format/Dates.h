#pragma once

#include <optional>
#include <string>

namespace torvane {

/// Shows a day serial in the viewing locale, by a Windows date pattern followed by a time pattern; either may be empty.
/// Nothing for a serial outside the calendar.
std::optional<std::wstring> DateTimeText(double serial, const std::wstring& datePattern,
                                         const std::wstring& timePattern);

}  // namespace torvane
