/*
 * Offers the 3D view of a graph to callers: storing and reading it, stepping it, comparing it with
 * the standard views and drawing it as a wireframe. The view itself lives in the graph as one
 * attribute, which the functions read or replace as a whole. Missing pointers are reported through
 * the return value. A flag in the graph records that a wireframe was drawn, until ClearWireframe
 * resets it.
 */
#include <torvane/view3d.h>

#include "torvane/draw/DrawEnv.h"
#include "torvane/draw/solid/Projection.h"
#include "torvane/draw/solid/View.h"
#include "torvane/model/Graph.h"

using namespace torvane;

namespace {

/// The standard views after the first, which is the default one: tilt and turn in degrees.
constexpr std::pair<int, int> kStandardAngles[] = {{10, 80},  {30, 45}, {55, 58}, {22, 25},
                                                   {22, 122}, {0, 90},  {90, 90}};
constexpr int kStandardViewCount = std::size(kStandardAngles) + 1;

View3DRecord StandardView(int index) {
  // Read once from a fresh graph. The other standard views replace only tilt and turn, so roll,
  // lengths and zoom stay as they are here.
  static const View3DRecord kDefault = Graph().Get(ATTR_3D_VIEW);
  View3DRecord view = kDefault;
  if (index > 0) {
    view.rotationX = kStandardAngles[index - 1].first * kViewUnitsPerDegree;
    view.rotationY = kStandardAngles[index - 1].second * kViewUnitsPerDegree;
  }
  return view;
}

void DrawLine(HDC dc, Point from, Point to) {
  MoveToEx(dc, std::lround(from.x), std::lround(from.y), nullptr);
  LineTo(dc, std::lround(to.x), std::lround(to.y));
}

/// Each of the twelve edges once: drawn twice, an inverted line would vanish.
void DrawEdges(HDC dc, const Projection& projection) {
  const Vector3 size = projection.Size();
  const Vector3 floor[] = {{}, {size.x, 0, 0}, size.AtHeight(0), {0, 0, size.z}};
  const auto edge = [&](Vector3 from, Vector3 to) { DrawLine(dc, projection.ToPage(from), projection.ToPage(to)); };
  // Each floor corner starts a floor edge, an upright and a top edge, and 4 times 3 makes the
  // twelve.
  for (size_t i = 0; i < std::size(floor); ++i) {
    const Vector3 next = floor[(i + 1) % std::size(floor)];
    edge(floor[i], next);
    edge(floor[i], floor[i].AtHeight(size.y));
    edge(floor[i].AtHeight(size.y), next.AtHeight(size.y));
  }
}

}  // namespace

short SaveMatrix(TvGraph* graph, const View3DRecord* view) {
  if (!graph || !view) return TV_FAILED;
  graph->Set(ATTR_3D_VIEW, *view);
  return TV_OK;
}

short RestoreMatrix(TvGraph* graph, View3DRecord* view) {
  if (!graph || !view) return TV_FAILED;
  *view = graph->Get(ATTR_3D_VIEW);
  return TV_OK;
}

short GetViewAngle3D(View3DRecord* view, short index) {
  if (!view || index < 0 || index >= kStandardViewCount) return TV_FAILED;
  *view = StandardView(index);
  return TV_OK;
}

short MatchViewAngles(const View3DRecord* view, View3DRecord* match) {
  // A null view fails the loop condition and ends in -1, like a view that matches nothing.
  for (short index = 0; view && index < kStandardViewCount; ++index) {
    const View3DRecord standard = StandardView(index);
    // Brought within one turn first, so that a rotationY of 40500 matches a standard 4500. Only
    // the three angles are compared, yet `match` receives the whole standard view.
    const View3DRecord own = Normalized(*view);
    if (own.rotationX == standard.rotationX && own.rotationY == standard.rotationY &&
        own.rotationZ == standard.rotationZ) {
      if (match) *match = standard;
      return index;
    }
  }
  return -1;
}

short Customize3DView(TvGraph* graph, short step, short amount) {
  if (!graph) return TV_FAILED;
  // An unknown step leaves the view as it was and still returns TV_OK.
  graph->Set(ATTR_3D_VIEW, Stepped(graph->Get(ATTR_3D_VIEW), step, amount));
  return TV_OK;
}

short DrawWireframe(TvDrawEnv* env, TvGraph* graph, short mode) {
  if (!env || !env->dc || !graph) return TV_FAILED;
  const RECT& rect = env->destination;
  const Box area{static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
                 static_cast<double>(rect.bottom)};
  Projection projection(graph->Get(ATTR_3D_VIEW));
  projection.FitInto(area);
  projection.Displace(area);

  const int state = SaveDC(env->dc);
  // Zoom, pan and moves can carry edges beyond the destination. The clipping, pen and drawing mode
  // set from here on are undone together by RestoreDC.
  IntersectClipRect(env->dc, rect.left, rect.top, rect.right, rect.bottom);
  SelectObject(env->dc, GetStockObject(BLACK_PEN));
  // R2_NOT inverts the pixels, so drawing the same frame a second time removes it. The flag below
  // is set by that call too.
  SetROP2(env->dc, mode == TV_WIREFRAME_XOR ? R2_NOT : R2_COPYPEN);
  DrawEdges(env->dc, projection);
  RestoreDC(env->dc, state);
  graph->wireframeShown = true;
  return TV_OK;
}

short CheckWireframe(TvGraph* graph) { return graph && graph->wireframeShown; }

// Resets the flag only; it draws nothing, so a frame on the screen stays there.
short ClearWireframe(TvGraph* graph) {
  if (!graph) return TV_FAILED;
  graph->wireframeShown = false;
  return TV_OK;
}
