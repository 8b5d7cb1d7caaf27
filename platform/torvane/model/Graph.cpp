// The attributes of a graph.
#include "torvane/model/Graph.h"

#include <algorithm>
#include <set>

#include "torvane/files/DiskFile.h"
#include "torvane/model/AttributeInfo.h"
#include "torvane/model/Defaults.h"
#include "torvane/model/Objects.h"

namespace torvane {
namespace {

constexpr short kAny = StoreKey::kAny;
constexpr double kHundredthsPerPoint = 100;

/// The attributes that together say how an area, a line or a text is painted.
struct PaintAttributes {
  Attr<short> mode;
  Attr<EngineColor> color;
  Attr<SfxRecord> effect;
  std::optional<GraphAttrId> pattern;  // that of a line is its dashes, which go with any effect
};

constexpr PaintAttributes kPaints[] = {
    {ATTR_FILL_MODE, ATTR_FILL_COLOR, ATTR_FILL_EFFECT, ATTR_FILL_PATTERN},
    {ATTR_TEXT_MODE, ATTR_TEXT_COLOR, ATTR_TEXT_EFFECT, ATTR_TEXT_PATTERN},
    {ATTR_LINE_MODE, ATTR_LINE_COLOR, ATTR_LINE_EFFECT, std::nullopt},
};

/// The plain attribute for which a keyed record is only another name.
std::optional<Attr<short>> PlainTwin(GraphAttrId attribute) {
  if (attribute == ATTR_SERIES_MARKER_SHAPE) return ATTR_MARKER_SHAPE;
  if (attribute == ATTR_SERIES_MARKER_SIZE) return ATTR_MARKER_SIZE;
  return std::nullopt;
}

/// The legend's box has one frame, whether it is addressed as the legend's or as an object's.
GraphAttrId Unaliased(GraphAttrId attribute, Element element) {
  return attribute == ATTR_TEXT_FRAME && element.object == OBJ_LEGEND_BOX ? ATTR_LEGEND_FRAME.id : attribute;
}

/// The element without the ids that an attribute of this scope does not tell apart.
Element Reduced(Scope scope, Element element) {
  const auto id = [](short value) { return value < 0 || value == TV_ANY ? kAny : value; };
  const short object = id(element.object);
  switch (scope) {
    case Scope::Graph: return {};
    case Scope::Series:
    case Scope::Keyed: return {kAny, id(element.series)};
    case Scope::Directed: return {object, id(element.series)};
    case Scope::Plane: return {object};
    case Scope::Element: break;
  }
  if (object != kAny && !IsStyledPerPoint(object)) return {object};
  return {StyleOwner(object), id(element.series), id(element.group)};
}

StoreKey KeyOf(const Graph& graph, Element reduced) {
  return {reduced.object, static_cast<short>(graph.DataSeries(reduced.series)),
          static_cast<short>(graph.DataGroup(reduced.group))};
}

/// A value as it is kept: without its key, and with every text terminated.
Bytes Normalized(const AttributeInfo& info, ByteView value) {
  Bytes bytes(value.begin(), value.end());
  std::fill_n(bytes.begin(), info.KeySize(), 0);
  auto end = bytes.begin();
  for (const FieldRun& run : info.LayoutFor(ValueOf<short>(value))) {
    end += run.Size();
    if (run.type == FieldType::Text) std::fill(end - sizeof(wchar_t), end, 0);
  }
  return bytes;
}

void DropUnusedPictures(Document& document) {
  std::set<std::wstring> used;
  for (const PaintAttributes& paint : kPaints) {
    for (const auto& [key, value] : document.attributes.ValuesOf(paint.effect)) {
      const auto effect = ValueOf<SfxRecord>(value);
      if (NamesFile(effect.type)) used.insert(effect.picture.path);
    }
  }
  std::erase_if(document.pictures, [&](const auto& picture) { return !used.contains(picture.first); });
}

/// Lets a new colour mode show: the fills of whole series and whole groups go, those of single points stay.
void DropSeriesAndGroupFills(AttributeStore& store) {
  store.EraseIf([](GraphAttrId attribute, const StoreKey& key) {
    const bool isFill = attribute == ATTR_FILL_COLOR || attribute == ATTR_FILL_PATTERN || attribute == ATTR_FILL_EFFECT;
    return isFill && key.object == OBJ_SERIES_RISER && (key.series == kAny) != (key.group == kAny);
  });
}

}  // namespace

Graph::Graph() : m_document(DefaultDocument()) {}

void Graph::Read(GraphAttrId attribute, Element element, void* value) const {
  if (const auto twin = PlainTwin(attribute)) {
    const SeriesValue record{0, Get(*twin, element)};
    std::memcpy(value, &record, sizeof record);
    return;
  }
  const AttributeInfo& info = *FindAttribute(Unaliased(attribute, element));
  const Element reduced = Reduced(info.scope, element);
  const Bytes* stored = m_document.attributes.Find(info.id, KeyOf(*this, reduced));
  std::memcpy(value, stored ? stored->data() : info.defaultValue, info.size);
  if (!stored) RefineDefault(*this, info.id, reduced, value);
}

void Graph::Write(GraphAttrId attribute, Element element, const void* value) {
  const AttributeInfo& info = *FindAttribute(Unaliased(attribute, element));
  const Bytes bytes = Normalized(info, info.View(value));
  MarkChanged();

  if (const auto twin = PlainTwin(attribute)) return Set(*twin, ValueOf<SeriesValue>(bytes).value, element);
  switch (attribute) {
    case ATTR_RESTORE_SLICES:
      if (!ValueOf<short>(bytes)) return;
      m_document.attributes.Erase(ATTR_SLICE_DELETED);
      m_document.attributes.Erase(ATTR_SLICE_DETACH);
      return;
    case ATTR_SUPPRESSED:
      // An empty selection addresses the whole graph, and nobody means to suppress that.
      if (ValueOf<short>(bytes) && Reduced(info.scope, element) == Element{}) return;
      break;
    case ATTR_COLOR_MODE:
      if ((ValueOf<short>(bytes) == COLOR_BY_GROUP) != (Get(ATTR_COLOR_MODE) == COLOR_BY_GROUP)) {
        DropSeriesAndGroupFills(m_document.attributes);
        DropUnusedPictures(m_document);
      }
      break;
    case ATTR_TIME_AXIS: timeAxisRevision = m_revision; break;
  }
  Store(info.id, element, bytes);
  FollowWrite(info.id, element, bytes);
}

// Keeps nothing that holds anyway, so that equal charts hold equal values however they came about.
void Graph::Store(GraphAttrId attribute, Element element, ByteView value) {
  const AttributeInfo& info = *FindAttribute(attribute);
  const StoreKey key = KeyOf(*this, Reduced(info.scope, element));
  AttributeStore& store = m_document.attributes;
  store.Erase(attribute, key);
  if (store.IsUniform(attribute, key) && (store.Find(attribute, key) || HasFixedDefault(attribute, key))) {
    Bytes inherited(info.size);
    Read(attribute, element, inherited.data());
    if (std::ranges::equal(inherited, value)) return;
  }
  store.Write(attribute, key, value);
}

// Of a colour, a pattern and an effect, the one chosen last is the one that shows.
void Graph::FollowWrite(GraphAttrId attribute, Element element, ByteView value) {
  constexpr short kPainted = PAINT_COLOR;
  for (const PaintAttributes& paint : kPaints) {
    if (attribute == paint.effect) {
      const auto effect = ValueOf<SfxRecord>(value);
      if (effect.type != SFX_NONE) Store(paint.mode, element, BytesOf(kPainted));
      KeepPicture(effect);
    } else if (attribute == paint.color || attribute == paint.pattern) {
      Store(paint.effect, element, BytesOf(SfxRecord{}));
      if (attribute == paint.pattern && ValueOf<short>(value) != PATTERN_SOLID) {
        Store(paint.mode, element, BytesOf(kPainted));
      }
    } else {
      continue;
    }
    DropUnusedPictures(m_document);
  }
}

void Graph::KeepPicture(const SfxRecord& effect) {
  if (!NamesFile(effect.type)) return;
  if (auto bytes = ReadDiskFile(effect.picture.path, kLargestPicture)) {
    m_document.pictures[effect.picture.path] = std::make_shared<const Bytes>(std::move(*bytes));
  }
}

std::shared_ptr<const Bytes> Graph::Picture(const std::wstring& path) const {
  const auto found = m_document.pictures.find(path);
  return found == m_document.pictures.end() ? nullptr : found->second;
}

double Graph::FontPoints(Element element) const {
  if (Get(ATTR_SIZES_IN_POINTS)) return Get(ATTR_FONT_SIZE_POINTS, element) / kHundredthsPerPoint;
  return Get(ATTR_FONT_SIZE_VIRTUAL, element) / VirtualUnitsPerPoint(*this);
}

double Graph::LinePoints(Element element) const {
  if (Get(ATTR_SIZES_IN_POINTS)) return Get(ATTR_LINE_WIDTH_POINTS, element) / kHundredthsPerPoint;
  return Get(ATTR_LINE_WIDTH_VIRTUAL, element) / VirtualUnitsPerPoint(*this);
}

bool Graph::IsSuppressed(int series, int group) const {
  const bool hasSlices = Kind() == ChartKind::Pie || Kind() == ChartKind::Funnel;
  if (hasSlices && OfSeries(ATTR_SLICE_DELETED, series)) return true;
  // A line without markers is all there is to select of its series.
  return Get(ATTR_SUPPRESSED, {OBJ_SERIES_RISER, series, group}) || Get(ATTR_SUPPRESSED, {OBJ_SERIES_LINE, series});
}

}  // namespace torvane
