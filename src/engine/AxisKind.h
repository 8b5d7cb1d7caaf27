#pragma once

/// An axis of a chart. The values are part of the library's interface.
enum class AxisKind {
  None = -1,
  Y1 = 0,      ///< the data axis
  Y2 = 1,      ///< the second data axis
  X = 2,       ///< the numeric X axis
  Group = 3,   ///< the category axis
  Series = 4,  ///< the depth axis of a 3D chart
  Z = 5,       ///< the third numeric axis of a 3D scatter
};

/// Where an axis is drawn. On a horizontal axis, left stands for the bottom and right for the top.
enum class AxisSide {
  Unknown = -1,  ///< the axis has no such setting
  Left = 0,
  Right = 1,
  Both = 2,
  Neither = 3,  ///< 3D charts only
};
