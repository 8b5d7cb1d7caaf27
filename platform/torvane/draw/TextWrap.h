#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

struct WrappedText {
  std::vector<std::wstring> lines;
  bool shortened = false;  ///< some line ends in an ellipsis
};

/// Breaks a text at its line ends, and each of its paragraphs between words into at most `maxLines` lines that `fit`.
WrappedText WrapText(std::wstring_view text, int maxLines, const std::function<bool(std::wstring_view)>& fits);

}  // namespace torvane
