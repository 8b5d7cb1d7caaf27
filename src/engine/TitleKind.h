#pragma once

/// One of a chart's seven titles.
enum class TitleKind {
  Title = 0,
  Subtitle = 1,
  Footnote = 2,
  Series = 3,
  Groups = 4,
  Y1 = 5,
  Y2 = 6,
};

/// The labels of the data sheet's rows (series) or of its columns (groups).
enum class LabelKind {
  Series = 0,
  Group = 1,
};
