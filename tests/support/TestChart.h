#pragma once

#include <torvane/attributes.h>
#include <torvane/objects.h>
#include <torvane/torvane.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "demo/Chart.h"

namespace test {

// A host's graph, selection and draw environment, seen through the engine alone. The charts are the demo's samples.
class TestChart : public demo::Chart {
 public:
  static constexpr SIZE kSize{400, 300};  // of its drawing

  explicit TestChart(std::wstring_view sample = L"column");

  void Load(std::wstring_view sample);
  // Draws the chart off the screen, as a host has before it opens a dialog.
  bool Draw();
  // The whole chart as its template file; equal charts give equal bytes.
  std::string Bytes() const;
  // False when the engine refuses them.
  bool LoadBytes(std::string_view bytes);

  // `key` presets a keyed record.
  template <class T>
  T Read(Attr<T> attribute, std::type_identity_t<T> key = {}) const {
    GetGraphAttrSI(graph, 0, attribute, &key);
    return key;
  }
  template <class T>
  T Read(short object, short series, short group, Attr<T> attribute) const {
    T value{};
    GetGraphAttr(graph, TV_CHART_LAYER, object, series, group, attribute, &value);
    return value;
  }
  template <class T>
  T ReadSelected(Attr<T> attribute, std::type_identity_t<T> key = {}) const {
    GetGraphAttrSL(graph, selection, attribute, &key);
    return key;
  }
  template <class T>
  void Write(Attr<T> attribute, std::type_identity_t<T> value) {
    SetGraphAttrSI(graph, 0, attribute, &value);
    DirtyOffscreenFlag(graph);
  }
  template <class T>
  void Write(short object, short series, short group, Attr<T> attribute, std::type_identity_t<T> value) {
    SetGraphAttr(graph, TV_CHART_LAYER, object, series, group, attribute, &value);
  }
  template <class T>
  void WriteSelected(Attr<T> attribute, std::type_identity_t<T> value) {
    SetGraphAttrSL(graph, selection, attribute, &value);
  }
};

}  // namespace test
