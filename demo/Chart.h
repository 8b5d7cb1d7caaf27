#pragma once

#include <torvane/selection.h>

#include "demo/SampleCharts.h"

namespace demo {

/// The three engine objects that a host keeps for one chart. The dialogs are given the addresses of `graph` and
/// `selection`, and may put a new graph in place of the old one.
class Chart {
 public:
  explicit Chart(const SampleChart& sample);
  ~Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  void Load(const SampleChart& sample);
  /// Draws the chart and the handles of its selection. False when the engine could not.
  bool Draw(HDC dc, const RECT& area);
  /// Selects the element at a point of the last drawing together with its like; a second click selects it alone.
  void Click(POINT point, bool extend);
  /// Selects an element of a kind, of the first series if it has one, together with its like.
  void Select(short object);

  TvGraph* graph;
  TvSelList* selection;
  TvDrawEnv* env;

 private:
  void AddWithItsLike(const DetNodeRef& node);
};

}  // namespace demo
