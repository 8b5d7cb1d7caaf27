#include "torvane/files/Tokens.h"

#include <charconv>

#include "torvane/model/Colors.h"

namespace torvane {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kHex = 16;
constexpr int kBitsPerHexDigit = 4;
constexpr int kBitsPerBase64Digit = 6;
constexpr int kBitsPerByte = 8;
constexpr size_t kByteDigits = 2;
constexpr size_t kShortDigits = 4;
constexpr size_t kChannels = 3;

void Require(bool condition) {
  if (!condition) throw DamagedFile();
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The lowest `digits` digits.
std::string Hex(unsigned value, size_t digits) {
  std::string text(digits, '0');
  for (; digits > 0; value >>= kBitsPerHexDigit) text[--digits] = kHexDigits[value % kHex];
  return text;
}

template <class T, class... Base>
T Parse(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  Require(error == std::errc() && end == text.data() + text.size());
  return value;
}

}  // namespace

TokenWriter& TokenWriter::Heading(std::string_view word) {
  if (!m_text.empty()) m_text += '\n';
  m_text += word;
  return *this;
}

TokenWriter& TokenWriter::Entry(std::string_view word) { return Heading(" ").Word(word); }

TokenWriter& TokenWriter::Word(std::string_view word) {
  m_text += ' ';
  m_text += word;
  return *this;
}

TokenWriter& TokenWriter::Integer(long long value) { return Word(std::to_string(value)); }

TokenWriter& TokenWriter::Real(double value) {
  char digits[32];
  return Word({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

TokenWriter& TokenWriter::Color(const EngineColor& color) {
  const bool isSpread =
      color.red % kChannelFactor == 0 && color.green % kChannelFactor == 0 && color.blue % kChannelFactor == 0;
  const size_t digits = isSpread ? kByteDigits : kShortDigits;
  return Word('#' + Hex(color.red, digits) + Hex(color.green, digits) + Hex(color.blue, digits));
}

TokenWriter& TokenWriter::Text(std::wstring_view text) {
  std::string quoted = "\"";
  for (wchar_t character : text) {
    if (character < L' ' || character > L'~') {
      quoted += "\\u" + Hex(character, kShortDigits);
      continue;
    }
    if (character == L'"' || character == L'\\') quoted += '\\';
    quoted += static_cast<char>(character);
  }
  return Word(quoted + '"');
}

TokenWriter& TokenWriter::Base64(ByteView bytes) {
  std::string digits;
  unsigned pending = 0;
  int bits = 0;
  for (unsigned char byte : bytes) {
    pending = pending << kBitsPerByte | byte;
    bits += kBitsPerByte;
    while (bits >= kBitsPerBase64Digit) {
      bits -= kBitsPerBase64Digit;
      digits += kBase64Digits[(pending >> bits) % kBase64Digits.size()];
    }
  }
  if (bits > 0) digits += kBase64Digits[(pending << (kBitsPerBase64Digit - bits)) % kBase64Digits.size()];
  return Word(digits);
}

Bytes TokenWriter::Finish() const {
  Bytes file(m_text.begin(), m_text.end());
  file.push_back('\n');
  return file;
}

TokenReader::TokenReader(ByteView file) : m_rest(reinterpret_cast<const char*>(file.data()), file.size()) {}

void TokenReader::NextLine() {
  m_rest = Trimmed(m_rest);
  Require(AtLineEnd() && !m_rest.empty());
  const std::string_view line = m_rest.substr(0, m_rest.find('\n'));
  m_rest.remove_prefix(line.size());
  m_line = Trimmed(line);
}

void TokenReader::ExpectFileEnd() const { Require(AtLineEnd() && Trimmed(m_rest).empty()); }

bool TokenReader::Accept(std::string_view word) {
  if (m_line.substr(0, m_line.find_first_of(kBlanks)) != word) return false;
  Word();
  return true;
}

void TokenReader::Expect(std::string_view word) { Require(Accept(word)); }

std::string_view TokenReader::Word() {
  Require(!AtLineEnd());
  const std::string_view word = m_line.substr(0, m_line.find_first_of(kBlanks));
  m_line = Trimmed(m_line.substr(word.size()));
  return word;
}

long long TokenReader::Integer(long long lowest, long long highest) {
  const auto value = Parse<long long>(Word());
  Require(value >= lowest && value <= highest);
  return value;
}

double TokenReader::Real() { return Parse<double>(Word()); }

EngineColor TokenReader::Color() {
  Require(Take(1) == "#");
  const std::string_view word = Word();
  Require(word.size() == kChannels * kByteDigits || word.size() == kChannels * kShortDigits);
  const size_t digits = word.size() / kChannels;
  const auto channel = [&](size_t index) {
    const auto value = Parse<unsigned>(word.substr(index * digits, digits), kHex);
    return static_cast<unsigned short>(digits == kByteDigits ? value * kChannelFactor : value);
  };
  return {channel(0), channel(1), channel(2)};
}

std::wstring TokenReader::Text(size_t capacity) {
  Require(Take(1) == "\"");
  std::wstring text;
  for (char character = Take(1)[0]; character != '"'; character = Take(1)[0]) {
    Require(character >= ' ' && character <= '~');
    if (character != '\\') {
      text += character;
    } else if (const char escaped = Take(1)[0]; escaped == 'u') {
      text += static_cast<wchar_t>(Parse<unsigned>(Take(kShortDigits), kHex));
    } else {
      Require(escaped == '"' || escaped == '\\');
      text += escaped;
    }
  }
  Require(text.size() < capacity);
  m_line = Trimmed(m_line);
  return text;
}

void TokenReader::AppendBase64(Bytes& bytes) {
  unsigned pending = 0;
  int bits = 0;
  for (char digit : Word()) {
    const size_t value = kBase64Digits.find(digit);
    Require(value != kBase64Digits.npos);
    pending = pending << kBitsPerBase64Digit | static_cast<unsigned>(value);
    bits += kBitsPerBase64Digit;
    if (bits < kBitsPerByte) continue;
    bits -= kBitsPerByte;
    bytes.push_back(static_cast<unsigned char>(pending >> bits));
  }
}

std::string_view TokenReader::Take(size_t count) {
  Require(m_line.size() >= count);
  const std::string_view taken = m_line.substr(0, count);
  m_line.remove_prefix(count);
  return taken;
}

}  // namespace torvane
