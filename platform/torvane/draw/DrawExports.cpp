/*
 * Draws a whole chart or a single filled rectangle for callers that hold a draw environment. A
 * chart is first laid out as a scene, which stays in the environment for later queries, and its
 * shapes are then painted on a canvas of the page's size and copied to the destination. A dry run
 * stops after the layout and therefore needs no device context.
 */
#include <torvane/drawing.h>
#include <torvane/handles.h>

#include <cstring>

#include "torvane/draw/DrawEnv.h"
#include "torvane/draw/paint/Canvas.h"
#include "torvane/exports/Boundary.h"
#include "torvane/model/Graph.h"

using namespace torvane;

namespace {

// Shapes are in page coordinates; the destination's origin matters only to the final copy. An
// empty destination counts as success with nothing painted.
bool PaintShapes(HDC dc, const RECT& destination, Size page, std::span<const Shape> shapes) {
  if (IsRectEmpty(&destination)) return true;
  Canvas canvas(page);
  canvas.Draw(shapes);
  return canvas.CopyTo(dc, destination);
}

// The returned reference lives as long as `lastScene` holds that scene, so use it before the next
// layout or swap. With an empty destination the scene is laid out without a requested size, so a
// dry run still yields shapes.
const Scene& LayOut(DrawEnv& env, Graph& graph) {
  env.lastScene = IsRectEmpty(&env.destination) ? SceneOf(graph) : SceneOf(graph, env.DestinationSize());
  return *env.lastScene;
}

Paint PaintOf(const TvFillRecord& fill) {
  Paint paint = Paint::Solid(ToColorRef({fill.red, fill.green, fill.blue}));
  if (fill.kind != TV_FILL_EFFECT) {
    const auto channel = [&fill](int index) { return static_cast<unsigned short>(fill.background[index]); };
    paint.pattern = fill.pattern;
    paint.patternBackground = ToColorRef({channel(0), channel(1), channel(2)});
    return paint;
  }
  // Also remains when the handle is null or cannot be locked.
  paint.color = RGB(255, 255, 255);  // in place of a picture that cannot be read
  if (const auto* block = static_cast<const TvSfxBlock*>(LockHandle(fill.effect))) {
    SfxRecord effect{};
    effect.type = block->type;
    // Copied before the unlock, so the paint does not depend on the block afterwards. The block
    // has to hold a full payload.
    std::memcpy(effect.payload, block->effect, sizeof effect.payload);
    UnlockHandle(fill.effect);
    paint.SetEffect(effect, nullptr);
  }
  return paint;
}

// An unknown mode gives no value, and PlaceDefaultElements then fails without touching the graph,
// even if the legend was not asked for.
std::optional<LegendPlacement> LegendPlacementOf(short mode) {
  switch (mode) {
    case PLACEMENT_LEGEND_RIGHT: return LEGEND_RIGHT;
    case PLACEMENT_LEGEND_LEFT: return LEGEND_LEFT;
    case PLACEMENT_LEGEND_BELOW: return LEGEND_BELOW;
    case PLACEMENT_LEGEND_ABOVE: return LEGEND_ABOVE;
    default: return std::nullopt;
  }
}

}  // namespace

short DrawTheGraph(TvDrawEnv* env, TvGraph* graph, short chart, short background, short) {
  if (!env || !env->dc || !graph) return TV_FAILED;
  return Status([&] {
    const Scene& scene = LayOut(*env, *graph);
    // Relies on the background shapes standing first in the scene, so that one position divides
    // background from chart.
    const auto chartBegin =
        std::ranges::find_if(scene.shapes, [](const Shape& shape) { return shape.element.object != OBJ_BACKGROUND; });
    // The flags pick one continuous range: both give all shapes, only `background` ends at the
    // chart, only `chart` starts there, and neither gives an empty range.
    return PaintShapes(env->dc, env->destination, scene.size,
                       {background ? scene.shapes.begin() : chartBegin, chart ? scene.shapes.end() : chartBegin});
  });
}

short DryRunTheGraph(TvDrawEnv* env, TvGraph* graph, short, short, short) {
  if (!env || !graph) return TV_FAILED;
  // A layout without a single shape counts as a failure, though its scene is stored all the same.
  return Status([&] { return !LayOut(*env, *graph).shapes.empty(); });
}

short DrawRect(TvDrawEnv* env, const TvFillRecord* fill, const TvLineRecord* line, int32_t left, int32_t top,
               int32_t right, int32_t bottom, short, short, short, int32_t, int32_t) {
  if (!env || !env->dc || !fill) return TV_FAILED;
  return Status([&] {
    RECT area = env->ToDevice(RECT{left, top, right, bottom});
    // The corners may come in either order. Unsorted, the area would count as empty and nothing
    // would be painted.
    if (area.left > area.right) std::swap(area.left, area.right);
    if (area.top > area.bottom) std::swap(area.top, area.bottom);
    const Size page =
        PageSizeFor({static_cast<double>(area.right) - area.left, static_cast<double>(area.bottom) - area.top});

    // The area gets a page of its own, so the shape starts at 0,0 and covers all of it.
    Shape shape{.points = Box{0, 0, page.width, page.height}.Corners(), .fill = PaintOf(*fill)};
    if (line && line->style != TV_NO_LINE) {
      // Half of the width falls outside.
      shape.stroke = {.paint = Paint::Solid(RGB(0, 0, 0)), .width = 2, .dash = line->style};
    }
    return PaintShapes(env->dc, area, page, {&shape, 1});
  });
}

// Every draw places all elements anew, so the one thing that a placement has to keep is the side of the legend.
short PlaceDefaultElements(TvDrawEnv*, TvGraph* graph, uint32_t flags, short mode) {
  const std::optional<LegendPlacement> placement = LegendPlacementOf(mode);
  if (!graph || !placement) return TV_FAILED;
  return Status([&] {
    if (flags & TV_PLACE_LEGEND) graph->Set(ATTR_LEGEND_PLACEMENT, *placement);
    return true;
  });
}

short RecalcLegend(TvDrawEnv*, TvGraph* graph) { return graph ? TV_OK : TV_FAILED; }

short FixupAxisTitleLocation(TvDrawEnv*, TvGraph* graph, short, const wchar_t*) { return graph ? TV_OK : TV_FAILED; }

// Data cannot be changed by dragging.
short StartResizeDataObject(TvDrawEnv*, TvGraph*, POINT, short, short, short, short) { return FALSE; }
short ResizingDataObject(TvDrawEnv*, TvGraph*, POINT, wchar_t*, short) { return FALSE; }
short EndResizeDataObject(TvGraph*, TvDrawEnv*, short, double*) { return FALSE; }
