#pragma once

/// How far the mouse was dragged in a preview, in pixels. Left and up count as positive.
struct DragDelta {
  int x = 0;
  int y = 0;
  int z = 0;  ///< with the right button

  bool operator==(const DragDelta&) const = default;
};
