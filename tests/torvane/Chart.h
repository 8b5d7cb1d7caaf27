/*
 * Wraps an engine graph in an owning object, so that tests can set attributes, fill the data sheet
 * and save or load templates without handling raw pointers. Failed engine calls are mostly
 * reported as test failures on the spot; Load returns its outcome instead. Below the class, the
 * engine's attribute table is expanded into an array that tests can walk.
 */
#pragma once

#include <gtest/gtest.h>
#include <torvane/attributes.h>
#include <torvane/objects.h>
#include <torvane/torvane.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace test {

constexpr EngineColor kRed{0xFFFF, 0, 0};
constexpr EngineColor kGreen{0, 0xFF00, 0};

struct Ids {
  short object = TV_ALL;
  short series = TV_ALL;
  short group = TV_ALL;
};

// An engine graph, reached through the C interface alone.
class Chart {
 public:
  explicit Chart(TvGraph* graph = AllocGraphPtr()) : m_graph(graph, FreeGraphPtr) {}
  operator TvGraph*() const { return m_graph.get(); }

  // `preset` carries the key of a keyed record.
  template <class T>
  T Get(Attr<T> attribute, Ids ids = {}, std::type_identity_t<T> preset = {}) const {
    EXPECT_TRUE(GetGraphAttr(*this, TV_CHART_LAYER, ids.object, ids.series, ids.group, attribute, &preset));
    return preset;
  }

  template <class T>
  void Set(Attr<T> attribute, const std::type_identity_t<T>& value, Ids ids = {}) {
    EXPECT_TRUE(SetGraphAttr(*this, TV_CHART_LAYER, ids.object, ids.series, ids.group, attribute, &value));
  }

  void SetData(const std::vector<std::vector<double>>& rows) {
    const short firstRow = TV_FIRST_DATA_ROW;
    const short firstColumn = TV_FIRST_DATA_COLUMN;
    // Both ends are inclusive, so an empty sheet gives a last row and column one below the first.
    // The first row sets the width for all.
    const auto lastRow = static_cast<short>(firstRow + rows.size() - 1);
    const auto lastColumn = static_cast<short>(firstColumn + (rows.empty() ? 0 : rows[0].size()) - 1);
    ASSERT_TRUE(SetDataRange(*this, &firstRow, &firstColumn, &lastRow, &lastColumn));
    for (short row = 0; row < std::ssize(rows); ++row) {
      for (short column = 0; column < std::ssize(rows[row]); ++column) {
        // These indices count from zero within the data, unlike the sheet positions above.
        _SetGraphRowColData(*this, row, column, &rows[row][column]);
      }
    }
  }

  std::wstring Title() const {
    wchar_t text[TV_TEXT_CAPACITY] = L"";
    GetGraphTitle(*this, text);
    return text;
  }

  // The chart as its template file.
  std::string Saved(uint32_t parts = TV_PARTS_CHART) const {
    const RamFile file(AllocRamFile(0), FreeRamFile);
    EXPECT_EQ(Save_TIFFGraph(*this, parts, 1, 0, GetRamFileName(file.get())), TV_OK);
    // Built with its length, since the content may hold zero bytes.
    return {static_cast<const char*>(GetRamFileBuffer(file.get())), static_cast<size_t>(file->length)};
  }

  bool Load(const std::string& content, uint32_t parts = TV_PARTS_CHART) {
    const RamFile file(AllocRamFile(static_cast<int32_t>(content.size())), FreeRamFile);
    file->length = static_cast<int32_t>(content.copy(static_cast<char*>(GetRamFileBuffer(file.get())), content.size()));
    return Load_TIFFGraph(*this, parts, GetRamFileName(file.get())) == TV_OK;
  }

 private:
  using RamFile = std::unique_ptr<TvRamFile, decltype(&FreeRamFile)>;

  std::unique_ptr<TvGraph, decltype(&FreeGraphPtr)> m_graph;
};

struct AttributeRow {
  const char* name;
  GraphAttrId id;
  size_t size;
};

// Each entry of the included table passes through the macro and becomes one row, so new attributes
// appear here by themselves.
constexpr AttributeRow kAllAttributes[] = {
#define TORVANE_ATTRIBUTE(name, number, type, ...) {#name, number, sizeof(type)},
#include <torvane/attribute_table.h>
#undef TORVANE_ATTRIBUTE
};

}  // namespace test
