/*
 * Breaks a text into lines, with the caller's `fits` as the only measure of width. WrapText splits
 * at line ends, and WrapParagraph fills lines up to the last blank that fits, shortening what is
 * left on the last line allowed. The search for a fitting length is binary, so a longer start must
 * never fit where a shorter one does not.
 */
#include "torvane/draw/TextWrap.h"

#include <windows.h>

#include <algorithm>
#include <ranges>

namespace torvane {
namespace {

using Fits = std::function<bool(std::wstring_view)>;

/// The longest start of `text` that fits with `suffix` after it.
size_t FittingLength(std::wstring_view text, std::wstring_view suffix, const Fits& fits) {
  const auto lengths = std::views::iota(1, static_cast<int>(text.size()) + 1);
  const auto tooLong = std::ranges::partition_point(
      lengths, [&](int length) { return fits(std::wstring(text.substr(0, length)).append(suffix)); });
  return tooLong - lengths.begin();
}

std::wstring Shortened(std::wstring_view text, const Fits& fits) {
  constexpr std::wstring_view kEllipsis = L"\u2026";
  // At least one character is kept, even if nothing fits.
  size_t length = std::max<size_t>(FittingLength(text, kEllipsis, fits), 1);
  // A cut must not split a surrogate pair.
  if (IS_HIGH_SURROGATE(text[length - 1])) --length;
  return std::wstring(text.substr(0, length)).append(kEllipsis);
}

void WrapParagraph(std::wstring_view rest, int maxLines, const Fits& fits, WrappedText& wrapped) {
  for (int line = 1; rest.size() > 1 && !fits(rest); ++line) {
    // The search includes the character just after the fitting part: if 2 characters of "ab cd"
    // fit, the blank at 2 still counts.
    const size_t blank = line < maxLines ? rest.rfind(L' ', FittingLength(rest, L"", fits)) : rest.npos;
    if (blank == rest.npos) {
      wrapped.lines.push_back(Shortened(rest, fits));
      wrapped.shortened = true;
      return;
    }
    wrapped.lines.emplace_back(rest.substr(0, blank));
    rest.remove_prefix(blank + 1);
  }
  wrapped.lines.emplace_back(rest);
}

}  // namespace

WrappedText WrapText(std::wstring_view text, int maxLines, const Fits& fits) {
  constexpr std::wstring_view kLineEnds = L"\r\n";
  WrappedText wrapped;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(kLineEnds), text.size());
    WrapParagraph(text.substr(0, end), maxLines, fits, wrapped);
    // A run of line ends counts as one break.
    text.remove_prefix(std::min(text.find_first_not_of(kLineEnds, end), text.size()));
  }
  return wrapped;
}

}  // namespace torvane
