#pragma once

/// The class of a chart element, as the formatting dialog and the host tell elements apart.
enum class FormattingItemCode {
  None = -1,  ///< nothing is selected
  Background = 0,
  Title = 1,
  Subtitle = 2,
  Footnote = 3,
  Legend = 4,
  LegendEntry = 5,
  AxisLine = 6,
  AxisTitle = 7,
  AxisLabels = 8,
  SeriesLine = 9,  ///< no element has this class
  SeriesRiser = 10,
  SeriesMarker = 11,
  Gridlines = 12,
  ChartFrame = 14,
  FeelerLines = 15,
  PageBackground = 16,  ///< no element has this class
  ZeroLine = 17,
  TrendLine = 18,
  UserLine = 19,
  TotalLabel = 20,
  PieLabel = 21,
  DataLabels = 22,
  ConnectorLine = 23,
  PieSlice = 24,
  Other = 50,
};

/// The class of a text element.
enum class ObjectClassCode {
  None = 0,
  GroupLabels = 4,
  SeriesLabels = 5,
  XLabels = 6,
  Y1Labels = 7,
  Y2Labels = 8,
  PieText = 191,
  ExtraAxis1Labels = 230,
  ExtraAxis2Labels = 231,
  ExtraAxis3Labels = 232,
  ExtraAxis4Labels = 233,
  DataLabel3D = 257,
  SeriesText = 258,
  Other = 259,
  Title = 531,
};
