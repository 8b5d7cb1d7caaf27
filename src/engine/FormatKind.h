#pragma once

/// Which of an object's colours is meant.
enum class FormatKind {
  Font = 0,
  Fill = 1,
  Line = 2,
  Text = 3,  ///< the same colour as Font
};
