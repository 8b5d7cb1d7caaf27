#pragma once

#include <torvane/records.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "torvane/model/AttributeStore.h"

// The engine's files are lines of ASCII tokens: words, numbers, colours (#RRGGBB, or #RRRRGGGGBBBB when that would
// lose something), texts in double quotes (with \", \\ and \uXXXX) and bytes in Base64. Indentation, empty lines and
// the kind of line end mean nothing.

namespace torvane {

struct DamagedFile : std::runtime_error {
  DamagedFile() : std::runtime_error("damaged file") {}
};

class TokenWriter {
 public:
  /// Starts a line.
  TokenWriter& Heading(std::string_view word);
  /// Starts an indented line.
  TokenWriter& Entry(std::string_view word);

  TokenWriter& Word(std::string_view word);
  TokenWriter& Integer(long long value);
  /// In the fewest digits that read back as the same number.
  TokenWriter& Real(double value);
  TokenWriter& Color(const EngineColor& color);
  TokenWriter& Text(std::wstring_view text);
  TokenWriter& Base64(ByteView bytes);

  Bytes Finish() const;

 private:
  std::string m_text;
};

/// Every member throws DamagedFile when it does not find what it is asked for.
class TokenReader {
 public:
  /// `file` must outlive the reader.
  explicit TokenReader(ByteView file);

  /// Moves on from a line that has been read to its end.
  void NextLine();
  bool AtLineEnd() const { return m_line.empty(); }
  void ExpectFileEnd() const;

  /// Takes the next token when it is this word.
  bool Accept(std::string_view word);
  void Expect(std::string_view word);
  bool NextIsText() const { return m_line.starts_with('"'); }

  std::string_view Word();
  long long Integer(long long lowest, long long highest);
  double Real();
  EngineColor Color();
  /// A text that fits into `capacity` characters with its terminator.
  std::wstring Text(size_t capacity);
  void AppendBase64(Bytes& bytes);

 private:
  std::string_view Take(size_t count);

  std::string_view m_line;  ///< what is left of the current line, without blanks around it
  std::string_view m_rest;
};

}  // namespace torvane
