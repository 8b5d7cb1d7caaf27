#pragma once

#include <torvane/attributes.h>
#include <torvane/data.h>
#include <torvane/graph.h>
#include <torvane/objects.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "torvane/model/AttributeStore.h"
#include "torvane/model/DataSheet.h"
#include "torvane/model/Element.h"

namespace torvane {

struct Scene;

/// What a chart is drawn as.
enum class ChartKind {
  Bar,
  Line,
  Area,
  Pie,
  Histogram,
  Scatter,
  Bubble,
  Stock,
  Radar,
  Gantt,
  Waterfall,
  Gauge,
  Funnel,
  Bar3D,
  Line3D,
  Area3D,
  Surface,
  Scatter3D,
};

enum class Title { Main, Subtitle, Footnote, Series, Groups, Y1, Y2 };
constexpr size_t kTitleCount = 7;

/// What one series of a bar, line or area chart is drawn as.
enum class SeriesLook { Riser, Line, Area };

/// What one of the cells of a data point holds.
enum class Field { Value, X, Z, Size, Open, High, Low, Close, Volume, Start, End, Label };

constexpr COLORREF ToColorRef(const EngineColor& color) {
  return RGB(color.red >> 8, color.green >> 8, color.blue >> 8);
}

/// Everything of a chart that is saved in a template.
struct Document {
  struct Size {
    double width = 0;  ///< hundredths of a millimetre
    double height = 0;

    bool IsValid() const { return width >= 1 && width <= INT_MAX && height >= 1 && height <= INT_MAX; }
  };

  AttributeStore attributes;
  /// The bytes of the files that fill effects name, by path: a chart outlives the files it was dressed with.
  std::map<std::wstring, std::shared_ptr<const Bytes>> pictures;
  std::array<EngineColor, TV_SCHEME_SIZE> scheme{};
  Size size;

  DataSheet sheet;
  std::array<std::wstring, kTitleCount> titles;
  std::wstring sourceRange;

  Bytes thumbnail;
  std::wstring description;
};

/// One chart.
///
/// Series and groups are counted as the chart shows them: after swapping, and from the other end when reversed. Their
/// colours and attributes stay with their data when the order is reversed.
class Graph {
 public:
  /// A column chart of sample data.
  Graph();

  // ---- Attributes ----

  /// The value that holds for an element, or for the whole graph without one. Never fails: what was not written falls
  /// back to the series, the group, the object, the graph and at last the default, which knows the colour scheme and
  /// the colour mode. The risers, areas, markers and slices of a series share their attributes with its legend marker.
  template <class T>
  T Get(Attr<T> attribute, Element element = {}) const {
    T value;
    Read(attribute, element, &value);
    return value;
  }
  /// An attribute that each series has.
  short OfSeries(Attr<short> attribute, int series) const { return Get(attribute, {OBJ_SERIES_RISER, series}); }
  short OfSeries(Attr<SeriesValue> attribute, int series) const {
    return Get(attribute, {OBJ_SERIES_RISER, series}).value;
  }
  /// An error-bar record of a series.
  template <class T>
  T OfSeries(Attr<T> attribute, int series, ErrorBarDirection direction) const {
    return Get(attribute, {direction, series});
  }
  bool IsGridOn(Attr<Grid3D> wall, GridPlane plane) const { return Get(wall, {plane}).on != GRID_3D_OFF; }

  /// Writes for the element; an id that is negative stands for all.
  template <class T>
  void Set(Attr<T> attribute, const std::type_identity_t<T>& value, Element element = {}) {
    Write(attribute, element, &value);
  }

  /// The untyped forms, for an attribute that exists. The plane or direction of a record is the element's object.
  void Read(GraphAttrId attribute, Element element, void* value) const;
  void Write(GraphAttrId attribute, Element element, const void* value);

  /// Sizes in points, from whichever of the two units the graph keeps them in.
  double FontPoints(Element element) const;
  double LinePoints(Element element) const;
  /// The colour that a series has as a whole.
  COLORREF SeriesColor(int series) const { return ToColorRef(Get(ATTR_FILL_COLOR, {OBJ_SERIES_RISER, series})); }
  /// The point has been suppressed, or its slice deleted; without a group, the whole series has.
  bool IsSuppressed(int series, int group = Element::kNone) const;
  /// The bytes that the file had when a fill effect was given its path, or null.
  std::shared_ptr<const Bytes> Picture(const std::wstring& path) const;

  // ---- Type ----

  ChartType Type() const { return Get(ATTR_CHART_TYPE); }
  ChartKind Kind() const;
  bool Is3D() const { return Type().major == MAJOR_3D; }
  /// Bars, lines and areas, and the stacked radar; a percent chart is stacked too.
  bool IsStacked() const;
  bool IsPercent() const;
  bool HasDualAxes() const;
  /// Each of the two data axes has its own part of the plot.
  bool HasSplitAxes() const;
  bool IsOnY2(int series) const { return HasDualAxes() && OfSeries(ATTR_SERIES_ON_Y2, series); }
  /// The colour mode says so, and the chart type can be coloured that way.
  bool IsColoredByGroup() const;
  /// The group axis is one of dates, or one of numbers. At most one holds.
  bool HasDateGroups() const;
  bool HasNumericGroups() const;
  SeriesLook LookOf(int series) const;

  // ---- Data ----

  int SeriesCount() const;
  int GroupCount() const;
  /// The cells of one point, in the order of the sheet. A scatter has X and Value, a bubble X, Value and Size, a 3D
  /// scatter X, Value and Z, a Gantt chart Start and End, a stock chart some of Open, High, Low and Close.
  std::span<const Field> Fields() const;
  /// Nothing for a missing value, or a field that the chart type lacks.
  std::optional<double> Value(int series, int group, Field field = Field::Value) const;
  std::wstring SeriesLabel(int series) const;
  std::wstring GroupLabel(int group) const;
  /// Empty unless the points have a label cell.
  std::wstring PointLabel(int series, int group) const;
  /// The cell that holds the label of a group.
  CellAddress GroupLabelCell(int group) const;
  /// The label of the points in one column of points, in data order: it stands above the first of their cells.
  CellAddress PointColumnLabelCell(int point, int level = 0) const;
  const std::wstring& TitleText(Title title) const { return m_document.titles[static_cast<size_t>(title)]; }
  /// Turns an index as shown into one in data order, and back.
  int DataSeries(int series) const;
  int DataGroup(int group) const;

  // ---- Changes ----

  const Document& Content() const { return m_document; }
  /// For a change other than to an attribute.
  Document& Edit() {
    MarkChanged();
    return m_document;
  }
  /// Grows with every change.
  unsigned Revision() const { return m_revision; }
  void MarkChanged() { ++m_revision; }

  // ---- What is not saved ----

  /// The drawing code's last layout, and the revision that it shows.
  std::shared_ptr<const Scene> scene;
  unsigned sceneRevision = 0;
  /// The revision at which ATTR_TIME_AXIS was last written.
  unsigned timeAxisRevision = 0;
  /// The first series of the selection that was last used with this graph.
  int selectedSeries = 0;
  bool offscreenDirty = true;
  bool wireframeShown = false;
  bool dataResizable = true;
  short resolutionUnit = 0;
  TvDataInfo dataInfo{};

 private:
  std::optional<CellAddress> CellOf(int series, int group, Field field) const;
  void Store(GraphAttrId attribute, Element element, ByteView value);
  void FollowWrite(GraphAttrId attribute, Element element, ByteView value);
  void KeepPicture(const SfxRecord& effect);

  Document m_document;
  unsigned m_revision = 1;
};

}  // namespace torvane

/// What a graph handle points to.
struct TvGraph : torvane::Graph {};
