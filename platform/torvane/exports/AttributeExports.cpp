// The three forms of attribute access. Each turns its address into elements; the graph does the rest.
#include <torvane/graph.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "torvane/exports/Boundary.h"
#include "torvane/exports/SettledValues.h"
#include "torvane/format/NumberText.h"
#include "torvane/model/AttributeInfo.h"
#include "torvane/model/Objects.h"
#include "torvane/selection/SelList.h"

using namespace torvane;

namespace {

using Elements = std::vector<Element>;

/// The shorts at the start of a keyed record.
struct RecordKey {
  // For a per-series attribute this is a series index in data order, SERIES_SELECTED, or another
  // negative number for all series. For an attribute of plane scope it is the object itself.
  short first = 0;
  // Used for directed attributes only: non-zero picks the error bar along x, zero the one along y.
  short second = 0;
};

// Copies only as many bytes as the attribute has for a key, so what the record lacks stays zero.
// An attribute with a two-byte key gets `second` = 0, and one without a key gets zeros for both.
// KeySize() must never exceed the size of RecordKey.
RecordKey KeyIn(const AttributeInfo& info, const void* value) {
  RecordKey key;
  std::memcpy(static_cast<void*>(&key), value, info.KeySize());
  return key;
}

bool IsPerSeries(const AttributeInfo& info) {
  return info.scope == Scope::Series || info.scope == Scope::Keyed || info.scope == Scope::Directed;
}

/// What a call addresses.
struct Address {
  // Graph is what a missing or empty selection list turns into; Object comes from numbers in the
  // call, Selection from a list with items.
  enum class Form { Graph, Object, Selection };

  Form form = Form::Graph;
  // Never empty: without an address it holds one default element. SeriesMeant and ElementToRead
  // call front() on it unchecked and depend on this.
  Elements elements{Element{}};
};

Address AddressOf(short object, short series, short group) {
  return {Address::Form::Object, {{object, series, group}}};
}

Address AddressOf(const TvSelList* list) {
  if (!list || list->IsEmpty()) return {};
  Address address{Address::Form::Selection, {}};
  for (const SelItem& item : *list) address.elements.emplace_back(item.object, item.series, item.group);
  return address;
}

/// The series that a call means, in order; Element::kNone stands for all.
std::vector<int> SeriesMeant(const Graph& graph, const AttributeInfo& info, const Address& address, RecordKey key) {
  // A series named in the call itself outranks the index in the record, so the record's key counts
  // only when the call leaves the series open.
  const bool objectNamesSeries = address.form == Address::Form::Object && address.elements.front().series >= 0;
  if (info.KeySize() > 0 && !objectNamesSeries) {
    // An index in a record counts in data order.
    if (key.first >= 0) return {graph.DataSeries(key.first)};
    // Any other negative index means all series. SERIES_SELECTED goes on to the address below.
    if (key.first != SERIES_SELECTED) return {Element::kNone};
  }
  if (address.form != Address::Form::Selection) return {std::max(address.elements.front().series, Element::kNone)};

  // Keeps each series once, in the order of selection. The result is empty when nothing selected
  // belongs to a series, for example when only a title is selected, and both callers must cope
  // with that.
  std::vector<int> allSeries;
  for (const Element& element : address.elements) {
    if (element.series >= 0 && !std::ranges::count(allSeries, element.series)) allSeries.push_back(element.series);
  }
  return allSeries;
}

Element SeriesElement(const AttributeInfo& info, RecordKey key, int series) {
  if (info.scope != Scope::Directed) return {OBJ_SERIES_RISER, series};
  return {key.second ? ERROR_BAR_ALONG_X : ERROR_BAR_ALONG_Y, series};
}

/// Selected points that make up a whole series, a whole group or everything are written as such, so that the legend
/// and any data that are added later follow them.
Elements Generalized(const Graph& graph, const Elements& selected) {
  // Counts the distinct selected points in each series, each group and each object, then replaces
  // a point by its band when the band is complete. In a chart of 3 series and 4 groups that is not
  // coloured by group, selecting all 4 points of series 1 counts 4 for that series, so one element
  // for the series is written. With 3 of them selected, three single points are written.
  std::set<Element> points;
  std::map<Element, int> pointsIn;
  for (const Element& element : selected) {
    const Element point{StyleOwner(element.object), element.series, element.group};
    // The insertion comes first so that every address is kept, even one without a series or a
    // group. A point listed twice must count once, or the comparisons for equality below would
    // miss a full band.
    if (!points.insert(point).second || point.series < 0 || point.group < 0) continue;
    for (Element whole : {Element{point.object}, Element{point.object, point.series},
                          Element{point.object, Element::kNone, point.group}}) {
      ++pointsIn[whole];
    }
  }

  const int seriesCount = graph.SeriesCount();
  const int groupCount = graph.GroupCount();
  const bool byGroup = graph.IsColoredByGroup();
  std::set<Element> generalized;
  for (const Element& point : points) {
    const Element everything{point.object};
    // The band is the unit that shares a colour: a group when colouring goes by group, otherwise a
    // series.
    const Element band =
        byGroup ? Element{point.object, Element::kNone, point.group} : Element{point.object, point.series};
    if (point.series < 0 || point.group < 0) {
      generalized.insert(point);
    } else if (point.object == OBJ_DATA_LABEL && pointsIn[everything] == seriesCount * groupCount) {
      generalized.insert(everything);
    } else {
      // A group is complete with one point from each series, a series with one point from each
      // group. The set folds the repeated inserts of a band into one.
      generalized.insert(pointsIn[band] == (byGroup ? seriesCount : groupCount) ? band : point);
    }
  }
  return {generalized.begin(), generalized.end()};
}

// A read can answer for one element only, so of several addressed elements or series the first one
// decides.
Element ElementToRead(const Graph& graph, const AttributeInfo& info, const Address& address, RecordKey key) {
  if (info.scope == Scope::Plane) return {key.first};
  if (!IsPerSeries(info)) return address.elements.front();

  const std::vector<int> allSeries = SeriesMeant(graph, info, address, key);
  if (!allSeries.empty() && allSeries.front() >= 0) return SeriesElement(info, key, allSeries.front());
  // Reached when the call means all series or names none. A key of SERIES_SELECTED then falls back
  // on the series that was selected last, anything else on the first series shown.
  const bool meansSelection = info.KeySize() > 0 && key.first == SERIES_SELECTED;
  return SeriesElement(info, key, meansSelection ? graph.selectedSeries : graph.DataSeries(0));
}

// For a per-series attribute the result may be empty, when the selection holds no series.
// SetAttribute then writes nothing and still reports success.
Elements ElementsToWrite(const Graph& graph, const AttributeInfo& info, const Address& address, RecordKey key) {
  if (info.scope == Scope::Graph) return {Element{}};
  if (info.scope == Scope::Plane) return {Element{key.first}};
  if (info.scope == Scope::Element) {
    return address.form == Address::Form::Selection ? Generalized(graph, address.elements) : address.elements;
  }
  Elements elements;
  for (int series : SeriesMeant(graph, info, address, key)) elements.push_back(SeriesElement(info, key, series));
  return elements;
}

// Remembers the first selected element that has a series, on reads as well as writes, so that a
// later call without a list can still refer to the selected series. Addresses by number and empty
// lists leave the memory as it was.
void NoteSelection(Graph& graph, const Address& address) {
  if (address.form != Address::Form::Selection) return;
  const auto first = std::ranges::find_if(address.elements, [](const Element& element) { return element.series >= 0; });
  if (first != address.elements.end()) graph.selectedSeries = first->series;
}

// The buffer goes both ways: the caller fills in the key before the call, and the rest of the
// record comes back. The attribute must be known before the key is taken, because its description
// tells how long the key is.
bool GetAttribute(TvGraph* graph, const Address& address, GraphAttrId attribute, void* value) {
  const AttributeInfo* info = FindAttribute(attribute);
  if (!graph || !info || !value) return false;
  NoteSelection(*graph, address);

  const RecordKey key = KeyIn(*info, value);
  // Values that the layout settles come first; the stored value is read only for attributes that
  // ReadSettled declines.
  if (!ReadSettled(*graph, attribute, value)) graph->Read(attribute, ElementToRead(*graph, *info, address, key), value);
  // Both ways of reading may overwrite the start of the record, so the caller's own key is put
  // back last.
  std::memcpy(value, &key, info->KeySize());
  return true;
}

bool SetAttribute(TvGraph* graph, const Address& address, GraphAttrId attribute, const void* value) {
  const AttributeInfo* info = FindAttribute(attribute);
  if (!graph || !info || !value) return false;
  // The chart keeps the format it has rather than take one that it cannot show.
  if (info->isNumberFormat && !IsReadable(*static_cast<const NumberFormat*>(value))) return false;
  NoteSelection(*graph, address);

  // Each element receives the caller's whole record, key included.
  for (const Element& element : ElementsToWrite(*graph, *info, address, KeyIn(*info, value))) {
    graph->Write(attribute, element, value);
  }
  return true;
}

}  // namespace

// Any other layer than the chart's is refused before the graph is touched.
short GetGraphAttr(TvGraph* graph, short layer, short object, short series, short group, short attribute, void* value) {
  return Truth([&] {
    return layer == TV_CHART_LAYER && GetAttribute(graph, AddressOf(object, series, group), attribute, value);
  });
}

short SetGraphAttr(TvGraph* graph, short layer, short object, short series, short group, short attribute,
                   const void* value) {
  return Truth([&] {
    return layer == TV_CHART_LAYER && SetAttribute(graph, AddressOf(object, series, group), attribute, value);
  });
}

// Passes no list, which makes the address the graph as a whole. The unnamed number has no effect.
short GetGraphAttrSI(TvGraph* graph, short, short attribute, void* value) {
  return GetGraphAttrSL(graph, nullptr, attribute, value);
}

short SetGraphAttrSI(TvGraph* graph, short, short attribute, const void* value) {
  return SetGraphAttrSL(graph, nullptr, attribute, value);
}

short GetGraphAttrSL(TvGraph* graph, TvSelList* list, short attribute, void* value) {
  return Truth([&] { return GetAttribute(graph, AddressOf(list), attribute, value); });
}

short SetGraphAttrSL(TvGraph* graph, TvSelList* list, short attribute, const void* value) {
  return Truth([&] { return SetAttribute(graph, AddressOf(list), attribute, value); });
}
