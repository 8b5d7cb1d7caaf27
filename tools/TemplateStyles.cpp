/*
 * Restyles a finished graph by setting a few attributes on it and leaving the others alone, so
 * that styles can be combined. The colour schemes share two helpers, one for the grid lines and
 * one for a background that runs from one colour to another. Where two styles set the same
 * attribute, the one applied last wins.
 */
#include "tools/TemplateStyles.h"

#include <torvane/objects.h>

#include "demo/Attributes.h"
#include "torvane/model/Colors.h"

namespace styles {
namespace {

using demo::Set;
using torvane::Rgb;

void SetGridColor(TvGraph* graph, EngineColor color) {
  for (const short grid : {OBJ_Y1_MAJOR_GRID, OBJ_GROUP_MAJOR_GRID, OBJ_X_MAJOR_GRID}) {
    Set(graph, grid, ATTR_LINE_COLOR, color);
  }
}

// The record starts out zeroed, so the fields not set here are 0. At 90 degrees the start colour
// lies at the top.
void SetBackgroundWash(TvGraph* graph, EngineColor top, EngineColor bottom) {
  constexpr short kDownwards = 90;
  SfxRecord effect{};
  effect.type = SFX_WASH;
  effect.wash.startColor = top;
  effect.wash.endColor = bottom;
  effect.wash.angle = kDownwards;
  effect.wash.washType = WASH_LINEAR;
  Set(graph, OBJ_BACKGROUND, ATTR_FILL_EFFECT, effect);
}

}  // namespace

// Leaves the right axis alone; only the three axes listed are hidden.
void Bare(TvGraph* graph) {
  SetGraphTitle(graph, L"");
  for (const auto axis : {ATTR_3D_GROUP_AXIS_SHOWN, ATTR_3D_SERIES_AXIS_SHOWN, ATTR_3D_LEFT_AXIS_SHOWN}) {
    Set(graph, axis, FALSE);
  }
}

void WithDepth(TvGraph* graph) { Set(graph, ATTR_USE_DEPTH, TRUE); }

void WithValues(TvGraph* graph) { Set(graph, ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE}); }

void LegendBelow(TvGraph* graph) { Set(graph, ATTR_LEGEND_PLACEMENT, LEGEND_BELOW); }

void RoundMarkers(TvGraph* graph) { Set(graph, ATTR_SERIES_MARKER_SHAPE, {SERIES_EVERY, MARKER_CIRCLE}); }

void Flat(TvGraph* graph) {
  Set(graph, ATTR_PIE_TILT, 0);
  Set(graph, ATTR_PIE_DEPTH, 0);
}

void Midnight(TvGraph* graph) {
  Set(graph, OBJ_BACKGROUND, ATTR_FILL_COLOR, Rgb(0x16202E));
  Set(graph, ATTR_TEXT_COLOR, Rgb(0xE4E9F0));
  SetGridColor(graph, Rgb(0x364356));
}

void Paper(TvGraph* graph) {
  Set(graph, OBJ_BACKGROUND, ATTR_FILL_COLOR, Rgb(0xFAF3E4));
  Set(graph, OBJ_TITLE, ATTR_FONT, {L"Times New Roman", 0, DEFAULT_CHARSET});
  Set(graph, ATTR_TEXT_COLOR, Rgb(0x4A3F32));
  SetGridColor(graph, Rgb(0xE2D6BE));
}

void Dawn(TvGraph* graph) {
  SetBackgroundWash(graph, Rgb(0xFFF9EE), Rgb(0xF9CDB0));
  SetGridColor(graph, Rgb(0xDDBFA9));
}

// The text turns light because both ends of this wash are dark; Dawn and Sky are pale and keep the
// chart's own text colour.
void Dusk(TvGraph* graph) {
  SetBackgroundWash(graph, Rgb(0x12182E), Rgb(0x452B52));
  Set(graph, ATTR_TEXT_COLOR, Rgb(0xF0EAF5));
  SetGridColor(graph, Rgb(0x574F73));
}

void Sky(TvGraph* graph) { SetBackgroundWash(graph, Rgb(0xB7D7F2), Rgb(0xFBFDFF)); }

}  // namespace styles
