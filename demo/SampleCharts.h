#pragma once

#include <torvane/types.h>

#include <span>
#include <string_view>

namespace demo {

/// A chart of one family, with data that suit it.
struct SampleChart {
  const wchar_t* name;  ///< for command lines and file names
  const wchar_t* menuText;
  void (*fill)(TvGraph* graph);

  /// A new graph, for the caller to free with FreeGraphPtr.
  TvGraph* Make() const;
};

std::span<const SampleChart> SampleCharts();

/// Null for an unknown name.
const SampleChart* FindSampleChart(std::wstring_view name);

}  // namespace demo
