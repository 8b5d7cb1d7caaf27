/*
 * Turns a printf-like format and typed arguments into wide text, and reads a number back out of
 * text. Formatter walks the format and parses a percent sequence into a Conversion; FormatField
 * then renders the text, character or number and adds the padding last. Digits come from
 * std::to_chars and std::from_chars, which ignore the locale. Arguments are consumed from left to
 * right, so a star width comes first, then a star precision, then the value itself.
 */
#include "mfc/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cwctype>
#include <limits>

namespace {

constexpr int kNoPrecision = -1;
constexpr int kDefaultPrecision = 6;
constexpr int kLargestField = 4096;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr wchar_t kLastAscii = 0x7F;
/// Room for the largest double written in full, with its sign and point.
constexpr int kNumberRoom = std::numeric_limits<double>::max_exponent10 + 8;

/// One "%..." of a format.
struct Conversion {
  bool HasFlag(wchar_t flag) const { return flags.find(flag) != std::wstring_view::npos; }

  std::wstring_view flags;
  int width = 0;
  int precision = kNoPrecision;
  wchar_t letter = 0;
};

// `room` must be enough for the whole result, because the error code of to_chars is dropped here.
template <class... Args>
std::wstring ToDigits(int room, Args... args) {
  std::string digits(room, '\0');
  char* const end = std::to_chars(digits.data(), digits.data() + room, args...).ptr;
  return {digits.data(), end};
}

std::wstring IntegerDigits(const Conversion& conversion, const FormatArgument& argument) {
  const wchar_t letter = conversion.letter;
  if (letter == L'd' || letter == L'i') return ToDigits(kNumberRoom, argument.integer);

  // A 32-bit argument is cut to unsigned before it is widened, so -1 under %x gives ffffffff and
  // not sixteen f's.
  const unsigned long long bits = argument.is64Bit ? argument.integer : static_cast<unsigned>(argument.integer);
  return ToDigits(kNumberRoom, bits, letter == L'u' ? kDecimal : kHexadecimal);
}

std::wstring RealDigits(const Conversion& conversion, double value) {
  const wchar_t letter = std::towlower(conversion.letter);
  const std::chars_format notation = letter == L'f'   ? std::chars_format::fixed
                                     : letter == L'e' ? std::chars_format::scientific
                                                      : std::chars_format::general;
  const int precision = conversion.precision < 0 ? kDefaultPrecision : conversion.precision;
  // Fixed notation writes `precision` digits after the point, so the room has to grow with it.
  return ToDigits(kNumberRoom + precision, value, notation, precision);
}

std::wstring FormatNumber(const Conversion& conversion, const FormatArgument& argument) {
  const bool isReal = std::wstring_view(L"eEfgG").find(conversion.letter) != std::wstring_view::npos;
  std::wstring digits = isReal ? RealDigits(conversion, argument.real) : IntegerDigits(conversion, argument);
  // to_chars writes lower case only; this serves X, E and G, exponent letter included.
  if (std::iswupper(conversion.letter)) {
    for (wchar_t& digit : digits) digit = std::towupper(digit);
  }

  std::wstring sign = conversion.HasFlag(L'+') ? L"+" : conversion.HasFlag(L' ') ? L" " : L"";
  // The sign is split off so that zeros can go between it and the digits.
  if (digits.starts_with(L'-')) {
    sign = L'-';
    digits.erase(0, 1);
  }

  int length = 0;
  // For an integer the precision is the least number of digits and overrides the 0 flag; for a
  // real it was used up in RealDigits. With %06d and -42, the length is 6 - 1 = 5, so three zeros
  // are added and the result is -00042.
  if (!isReal && conversion.precision >= 0) {
    length = conversion.precision;
  } else if (conversion.HasFlag(L'0') && !conversion.HasFlag(L'-')) {
    length = conversion.width - static_cast<int>(sign.size());
  }
  const int zeros = std::max(length - static_cast<int>(digits.size()), 0);
  return sign + std::wstring(zeros, L'0') + digits;
}

std::wstring FormatField(const Conversion& conversion, const FormatArgument& argument) {
  std::wstring field;
  if (conversion.letter == L's') {
    // The precision is negative when none was given or when a star argument was negative; both
    // leave the text whole.
    field = conversion.precision < 0 ? argument.text : argument.text.substr(0, conversion.precision);
  } else if (conversion.letter == L'c') {
    field = static_cast<wchar_t>(argument.integer);
  } else {
    field = FormatNumber(conversion, argument);
  }

  // A star can supply a negative width, which means left alignment: -6 with "abc" puts three
  // blanks after the text.
  const int blanks = std::max(std::abs(conversion.width) - static_cast<int>(field.size()), 0);
  const bool leftAligned = conversion.HasFlag(L'-') || conversion.width < 0;
  field.insert(leftAligned ? field.size() : 0, blanks, L' ');
  return field;
}

/// Walks a format and its arguments side by side.
class Formatter {
 public:
  Formatter(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
      : m_rest(format), m_next(arguments.begin()), m_end(arguments.end()) {}

  std::wstring Run() {
    std::wstring text;
    while (true) {
      // Without another percent sign `find` gives npos, Take then hands over the whole rest, and
      // the Accept below ends the loop.
      text += Take(m_rest.find(L'%'));
      if (!Accept(L'%')) return text;
      const Conversion conversion = TakeConversion();
      if (conversion.letter) {
        text += FormatField(conversion, TakeArgument());
      } else {
        // "%%" gives one percent sign. Before an unknown letter the sign stays as text, while
        // flags and width are already consumed: "%5q" becomes "%q".
        Accept(L'%');
        text += L'%';
      }
    }
  }

 private:
  std::wstring_view Take(std::size_t count) {
    const std::wstring_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  std::wstring_view TakeAny(std::wstring_view characters) { return Take(m_rest.find_first_not_of(characters)); }

  // Consumes the character only when it is next; otherwise the rest of the format stays as it was.
  bool Accept(wchar_t character) { return m_rest.starts_with(character) && !Take(1).empty(); }

  // Once the arguments run out, a zero stands in: %d then prints 0 and %s nothing.
  FormatArgument TakeArgument() { return m_next == m_end ? FormatArgument(0) : *m_next++; }

  int TakeCount() {
    if (Accept(L'*'))
      return static_cast<int>(std::clamp<long long>(TakeArgument().integer, -kLargestField, kLargestField));
    int count = 0;
    // Capping after every digit keeps the product within an int: the largest step is 4096 * 10 +
    // 9.
    for (wchar_t digit : TakeAny(L"0123456789")) count = std::min(count * kDecimal + (digit - L'0'), kLargestField);
    return count;
  }

  /// The letter stays 0 when what follows the percent sign is no conversion.
  Conversion TakeConversion() {
    Conversion conversion;
    conversion.flags = TakeAny(L"-+ 0");
    conversion.width = TakeCount();
    // A point without digits means precision 0, since TakeCount then returns 0.
    if (Accept(L'.')) conversion.precision = TakeCount();
    TakeAny(L"hlz");
    // Comparing with 0 tests the first character alone and also fails at the end of the format, so
    // `front` has a character to return.
    if (m_rest.find_first_of(L"diuxXcseEfgG") == 0) conversion.letter = Take(1).front();
    return conversion;
  }

  std::wstring_view m_rest;
  const FormatArgument* m_next;
  const FormatArgument* m_end;
};

}  // namespace

std::wstring FormatText(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
  return Formatter(format, arguments).Run();
}

double ParseDouble(std::wstring_view text, std::size_t* used) {
  // Text of nothing but blanks gives npos, which is brought down to the size because substr throws
  // beyond it.
  std::size_t start = std::min(text.find_first_not_of(L" \t\r\n"), text.size());
  // from_chars does not accept a leading plus. In "+-5" the plus is kept, so that the text counts
  // as no number instead of -5.
  if (text.substr(start).starts_with(L'+') && !text.substr(start).starts_with(L"+-")) ++start;

  std::string ascii;
  for (wchar_t character : text.substr(start)) {
    // Stopping here keeps one char for each wide character, so a length in `ascii` is also a
    // length in `text`.
    if (character > kLastAscii) break;
    ascii += static_cast<char>(character);
  }

  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  const std::string_view number(ascii.data(), end);
  if (used) *used = number.empty() ? 0 : start + number.size();

  const bool tiny = number.find("e-") != number.npos || number.find("E-") != number.npos;
  // Out of range, from_chars leaves `value` at 0. That is the answer for 1e-400, recognised by its
  // negative exponent, whereas -1e400 goes on to become negative infinity.
  if (error != std::errc::result_out_of_range || tiny) return value;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  return number.starts_with('-') ? -kInfinity : kInfinity;
}
