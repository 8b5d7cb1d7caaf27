#pragma once

#include <torvane/selection.h>

#include <vector>

#include "Chart.h"

namespace test {

// What clicks all over a drawn chart find of one or several elements.
struct Patch {
  int clicks = 0;
  double x = 0;  // the middle of those clicks: from 0 to 1, rightwards and upwards
  double y = 0;
};

class ClickMap {
 public:
  explicit ClickMap(const Chart& chart);

  // TV_ALL takes in every series or group.
  Patch Of(short object, short series = TV_ALL, short group = TV_ALL) const;

 private:
  struct Click {
    DetNode node;
    double x;
    double y;
  };

  std::vector<Click> m_clicks;
};

}  // namespace test
