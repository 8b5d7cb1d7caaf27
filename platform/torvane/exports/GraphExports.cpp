// Lifetime, scales, colours and effects of a graph.
#include <torvane/graph.h>

#include <algorithm>
#include <memory>

#include "torvane/exports/Boundary.h"
#include "torvane/model/AttributeInfo.h"
#include "torvane/model/Objects.h"
#include "torvane/model/Scale.h"

using namespace torvane;

namespace {

// The attributes that count as visual effects. AreVisualizeEffectUsed and RestoreVisualizeGraph
// share this list, so an entry added here is both detected and removed. Each entry must be known
// to FindAttribute, whose result is used without a test.
constexpr Attr<short> kVisualEffects[] = {ATTR_FILL_OPACITY, ATTR_LINE_OPACITY, ATTR_GLOW, ATTR_SUPPRESSED,
                                          ATTR_SERIES_POSITION};

bool IsSchemeIndex(short index) { return index >= 0 && index < TV_SCHEME_SIZE; }

}  // namespace

// The engine has no state of its own to set up or to release.
short InitVEKLIB() { return TV_OK; }
short FiniVEKLIB() { return TV_OK; }

// The caller owns the graph and ends it with FreeGraphPtr. Null is the answer when construction
// throws.
TvGraph* AllocGraphPtr() {
  return Guarded<TvGraph*>(nullptr, [] { return std::make_unique<TvGraph>().release(); });
}

// Copies the whole object, so the clone needs its own FreeGraphPtr.
TvGraph* Clone_TIFFGraph(TvGraph* graph) {
  if (!graph) return nullptr;
  return Guarded<TvGraph*>(nullptr, [&] { return std::make_unique<TvGraph>(*graph).release(); });
}

void FreeGraphPtr(TvGraph* graph) { const std::unique_ptr<TvGraph> owner(graph); }

// The layout needs no such hint: it goes by the graph's revision.
void DirtyOffscreenFlag(TvGraph* graph) {
  if (graph) graph->offscreenDirty = true;
}

void ClearOffscreenFlag(TvGraph* graph) {
  if (graph) graph->offscreenDirty = false;
}

short NeedOffscreenUpdate(TvGraph* graph) { return graph && graph->offscreenDirty; }

// A chart is always painted whole, so no areas are ever waiting.
void Update_ClearList(TvGraph*) {}

short GetAxisScaleMinMax(TvGraph* graph, short axis, double* minimum, double* maximum, short* steps) {
  // The check must precede the cast to NumericAxis below, which accepts any number.
  if (!graph || axis < TV_AXIS_Y1 || axis > TV_AXIS_Z) return false;
  return Truth([&] {
    const Scale scale = ScaleOf(*graph, static_cast<NumericAxis>(axis));
    const std::vector<double> ticks = scale.MajorTicks();
    // Ticks on either end of the axis do not count as steps, and the margin absorbs rounding in
    // their position. A linear scale from 0 to 10 with ticks at every 2 has ticks at 0, 2, 4, 6, 8
    // and 10, of which 4 lie inside.
    constexpr double kEdge = 1e-6;
    const auto isInside = [&](double tick) { return scale.Fraction(tick) > kEdge && scale.Fraction(tick) < 1 - kEdge; };
    Answer(minimum, scale.minimum);
    Answer(maximum, scale.maximum);
    Answer(steps, std::ranges::count_if(ticks, isInside));
    return true;
  });
}

short GetAxisScaleSteps(TvGraph* graph, short axis, double* step, short* minorSteps) {
  if (!graph || axis < TV_AXIS_Y1 || axis > TV_AXIS_Z) return false;
  return Truth([&] {
    const Scale scale = ScaleOf(*graph, static_cast<NumericAxis>(axis));
    Answer(step, scale.step);
    Answer(minorSteps, static_cast<short>(scale.minorSteps));
    return true;
  });
}

// Stops at the first axis that fails, so after a failure the outputs of earlier axes may already
// be filled. The null stands for the step count, which is not wanted here.
short GetScaleBoundaries(TvGraph* graph, double* y1Low, double* y1High, double* y2Low, double* y2High, double* xLow,
                         double* xHigh) {
  return GetAxisScaleMinMax(graph, TV_AXIS_Y1, y1Low, y1High, nullptr) &&
         GetAxisScaleMinMax(graph, TV_AXIS_Y2, y2Low, y2High, nullptr) &&
         GetAxisScaleMinMax(graph, TV_AXIS_X, xLow, xHigh, nullptr);
}

// Each colour part is optional; a null output is skipped.
short Scheme_GetEntry(TvGraph* graph, short index, uint16_t* red, uint16_t* green, uint16_t* blue) {
  if (!graph || !IsSchemeIndex(index)) return TV_FAILED;
  const EngineColor& color = graph->Content().scheme[index];
  Answer(red, color.red);
  Answer(green, color.green);
  Answer(blue, color.blue);
  return TV_OK;
}

// The index is checked first, because it goes straight into the scheme.
short Scheme_SetEntry(TvGraph* graph, short index, uint16_t red, uint16_t green, uint16_t blue) {
  if (!graph || !IsSchemeIndex(index)) return TV_FAILED;
  graph->Edit().scheme[index] = {red, green, blue};
  return TV_OK;
}

// Scheme colours are looked up whenever they are needed, and for any number of risers.
void BindColors(TvGraph*) {}
void CreateRisers(TvGraph*, short, short) {}

// An effect counts as used when a stored value differs from the attribute's default, compared byte
// by byte. An entry that merely repeats the default does not count, so setting an effect and then
// setting it back reads as unused.
short AreVisualizeEffectUsed(TvGraph* graph) {
  return graph && std::ranges::any_of(kVisualEffects, [&](Attr<short> effect) {
           const ByteView off = FindAttribute(effect)->Default();
           return std::ranges::any_of(graph->Content().attributes.ValuesOf(effect),
                                      [&](const auto& entry) { return !std::ranges::equal(entry.second, off); });
         });
}

void RestoreVisualizeGraph(TvGraph* graph) {
  if (!graph) return;
  // Erasing the entries, rather than storing defaults, leaves nothing behind for any object,
  // series or group.
  for (Attr<short> effect : kVisualEffects) graph->Edit().attributes.Erase(effect);
}

// Removes the formatting of single points and keeps that of whole series or groups. The series and
// group count in the order shown, while the store keeps data order, so both are translated first.
void ClearHighLight(TvGraph* graph, short object, short series, short group) {
  if (!graph) return;
  const auto id = [](short shown, int inDataOrder) {
    // A negative number or TV_ANY becomes the wildcard. The translated index is then ignored.
    return shown < 0 || shown == TV_ANY ? StoreKey::kAny : static_cast<short>(inDataOrder);
  };
  const StoreKey points{StyleOwner(object), id(series, graph->DataSeries(series)), id(group, graph->DataGroup(group))};
  graph->Edit().attributes.EraseIf([&](GraphAttrId, const StoreKey& key) {
    // Only keys that name both a series and a group belong to one point. Clearing any series at
    // group 2 removes the entry for series 1, group 2, but not the one for all of series 1.
    return key.series != StoreKey::kAny && key.group != StoreKey::kAny && points.Covers(key);
  });
}

// Goes by the object number alone, with both ends of the quadrant range included, so entries for
// any series and group disappear.
void ClearQdrHighLight(TvGraph* graph) {
  if (!graph) return;
  graph->Edit().attributes.EraseIf([](GraphAttrId, const StoreKey& key) {
    return key.object >= OBJ_QUADRANT_FIRST && key.object <= OBJ_QUADRANT_LAST;
  });
}

// Every element is where the layout puts it: none can be dragged elsewhere.
void ClearMovableHighLightsByObjID(TvGraph*, short) {}
