#pragma once

#include <torvane/records.h>

#include <optional>
#include <string>

namespace torvane {

struct NumberText {
  std::wstring text;
  /// Set when the format asks for a colour of its own.
  std::optional<COLORREF> color = std::nullopt;
};

/// A value as StdFormat writes it, for a label. What the format cannot show comes in the general format.
NumberText FormatNumber(double value, const NumberFormat& format);

/// False for a custom format whose text is no format, which the engine refuses to store.
bool IsReadable(const NumberFormat& format);

}  // namespace torvane
