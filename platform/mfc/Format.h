#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of `FormatText`. It remembers its type, so a format that does not match it (a
/// mistranslated string, say) gives odd text and never reads stray memory.
struct FormatArgument {
  template <class Integer>
  requires std::integral<Integer> || std::is_enum_v<Integer>
  explicit FormatArgument(Integer value)
      : integer(static_cast<long long>(value)),
        real(static_cast<double>(integer)),
        is64Bit(sizeof value > sizeof(int32_t)) {}
  explicit FormatArgument(double value) : real(value) {}
  explicit FormatArgument(const wchar_t* value) : text(value ? value : L"") {}
  explicit FormatArgument(std::wstring_view value) : text(value) {}

  long long integer = 0;
  double real = 0;
  std::wstring_view text;
  bool is64Bit = false;
};

/// printf-style formatting with the conversions d i u x X c s e E f g G, the flags "-+ 0", width and
/// precision ("*" included). %s and %c are always wide, size prefixes are ignored, and numbers are
/// written as in the C locale whichever locale the host has set.
std::wstring FormatText(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

/// The number at the start of `text`, read as in the C locale: 0 when there is none, an infinity when
/// it overflows. `used` receives how many characters made it up.
double ParseDouble(std::wstring_view text, std::size_t* used = nullptr);
