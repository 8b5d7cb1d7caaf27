#pragma once

#include <vector>

/// A drawn stretch of a dashed line, in pixels from the line's start.
struct Dash {
  int from;
  int to;

  bool operator==(const Dash&) const = default;
};

/// The dashes of a line in one of the LINE_STYLE_COUNT styles; any other style is solid. They grow with the line's
/// length and with its pen. A pen width of 0 stands for an entry of a list, whose gaps are wider.
std::vector<Dash> DashesOf(int style, int length, int penWidth);
