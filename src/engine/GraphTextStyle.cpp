// CGraph: the size, orientation, fitting and background of texts.
#include "engine/Drawenv.h"
#include "engine/EngineColors.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"
#include "engine/Sellist.h"

namespace {

// Handles the look of texts: font size, orientation, automatic fitting and the colour behind them.
// ATTR_SIZES_IN_POINTS decides whether a size is kept in hundredths of a point or in virtual
// units, which CDrawEnv converts with the height of the document. GetFontSize and SetFontSize have
// to follow the same switch, or a size would not read back as it was set. The text background is
// found from the frame, the legend box or the chart background, and then kept apart from the text
// colour.
constexpr int kHundredthsPerPoint = 100;
constexpr EngineColor kBlack = ToScaledColor(RGB(0, 0, 0));
constexpr EngineColor kWhite = ToScaledColor(RGB(255, 255, 255));

/// The bit of ATTR_TEXT_AUTOFIT that governs an object; 0 for one that is never fitted.
uint32_t AutoFitBit(short object) {
  if (object == OBJ_TITLE) return TV_PLACE_TITLE;
  if (object == OBJ_SUBTITLE) return TV_PLACE_SUBTITLE;
  if (object == OBJ_FOOTNOTE) return TV_PLACE_FOOTNOTE;
  // Labels of the group and series axes share one bit, flat or 3D, so a change for one of these
  // objects applies to the others as well. The titles and the Y axes below are grouped the same
  // way.
  if (IsOneOf(object, OBJ_GROUP_LABELS, OBJ_SERIES_AXIS_LABELS, OBJ_X_LABELS, OBJ_3D_GROUP_LABELS,
              OBJ_3D_GROUP_LABELS_BACK, OBJ_3D_SERIES_LABELS, OBJ_3D_SERIES_LABELS_BACK)) {
    return TV_PLACE_X_LABELS;
  }
  if (IsOneOf(object, OBJ_GROUP_TITLE, OBJ_SERIES_AXIS_TITLE, OBJ_X_TITLE, OBJ_3D_GROUP_TITLE, OBJ_3D_GROUP_TITLE_BACK,
              OBJ_3D_SERIES_TITLE, OBJ_3D_SERIES_TITLE_BACK)) {
    return TV_PLACE_X_TITLE;
  }
  if (IsOneOf(object, OBJ_Y1_LABELS, OBJ_3D_LEFT_LABELS, OBJ_3D_LEFT_LABELS_BACK)) return TV_PLACE_Y1_LABELS;
  if (IsOneOf(object, OBJ_Y1_TITLE, OBJ_3D_LEFT_TITLE, OBJ_3D_LEFT_TITLE_BACK)) return TV_PLACE_Y1_TITLE;
  if (IsOneOf(object, OBJ_Y2_LABELS, OBJ_3D_RIGHT_LABELS, OBJ_3D_RIGHT_LABELS_BACK)) return TV_PLACE_Y2_LABELS;
  if (IsOneOf(object, OBJ_Y2_TITLE, OBJ_3D_RIGHT_TITLE, OBJ_3D_RIGHT_TITLE_BACK)) return TV_PLACE_Y2_TITLE;
  return 0;
}

/// Full intensity is stored as 0xFF00 or as 0xFFFF, depending on who wrote the colour.
EngineColor WithOneFullIntensity(EngineColor color) {
  constexpr WORD kShiftedFull = 0xFF00;
  for (unsigned short* channel : {&color.red, &color.green, &color.blue}) {
    // Only the exact value 0xFF00 is replaced. Red 0xFF00 with green 0x8000 becomes red kWhite.red
    // with green still 0x8000, so that equal colours also compare as equal.
    if (*channel == kShiftedFull) *channel = kWhite.red;
  }
  return color;
}

// The text's own frame comes first, then the legend box for legend text, then the chart
// background. An area without one plain colour counts as white.
EngineColor ColorBehindText(const CGraph& graph, short object) {
  const ChartObject text{object};
  if (graph.Read(text, ATTR_TEXT_FRAME).style != FRAME_NONE) return graph.Read(text, ATTR_FILL_COLOR);

  const auto hasEffect = [&](ChartObject area) { return graph.Read(area, ATTR_FILL_EFFECT).type != SFX_NONE; };
  const auto isPainted = [&](ChartObject area) { return graph.Read(area, ATTR_FILL_MODE) == PAINT_COLOR; };
  const ChartObject legendBox{OBJ_LEGEND_BOX};
  // A box with an effect still covers the background, so it is chosen here even though it has no
  // single colour; the last line then answers white instead of the background's colour.
  const bool onLegendBox = object == OBJ_LEGEND_TEXT && (isPainted(legendBox) || hasEffect(legendBox));
  const ChartObject area = onLegendBox ? legendBox : ChartObject{OBJ_BACKGROUND};
  return isPainted(area) && !hasEffect(area) ? graph.Read(area, ATTR_FILL_COLOR) : kWhite;
}

}  // namespace

WORD CGraph::GetTextOrientation(short object, short series, short group) const {
  constexpr short kUnknown = -1;
  // As the return type is WORD, kUnknown reaches the caller as 0xFFFF.
  return Read({object, series, group}, ATTR_TEXT_ORIENTATION, kUnknown);
}

// Answers for the first formattable object only, even if others in the selection have different
// sizes; 0 means that there is none.
int CGraph::GetFontSize(CSelList* selection, CDrawEnv* env) const {
  short object = 0, series = 0, group = 0;
  if (!selection || !selection->GetFirstFormattable(&object, &series, &group)) return 0;
  const ChartObject text{object, series, group};
  // Whole points only: a stored 1050 reads as 10.
  if (Read(ATTR_SIZES_IN_POINTS)) return Read(text, ATTR_FONT_SIZE_POINTS) / kHundredthsPerPoint;

  short size = Read(text, ATTR_FONT_SIZE_VIRTUAL);
  // Converts in place, so `size` holds virtual units before the call and points after it.
  env->VirtualToPoints(&size, GetGraphDocSize().cy);
  return size;
}

void CGraph::SetFontSize(const CSelList* selection, CDrawEnv* env, int points) {
  if (Read(ATTR_SIZES_IN_POINTS)) {
    SetAttrSL(selection, ATTR_FONT_SIZE_POINTS, points * kHundredthsPerPoint);
    return;
  }
  auto size = static_cast<short>(points);
  env->PointsToVirtual(&size, GetGraphDocSize().cy);
  SetAttrSL(selection, ATTR_FONT_SIZE_VIRTUAL, size);
}

// Clears or sets just the bit of this object's kind; objects that are never fitted are ignored.
void CGraph::DisableTextAutoFit(short object, BOOL disable) {
  const uint32_t bit = AutoFitBit(object);
  if (bit) Modify(ATTR_TEXT_AUTOFIT, [&](uint32_t& fitted) { fitted = disable ? fitted & ~bit : fitted | bit; });
}

// A limit of -1 leaves that side open, as 0 or as 32000. The engine calls take no graph, so the
// limits are not tied to this chart.
void CGraph::SetAutofitSizeLimits(short minimum, short maximum) {
  constexpr short kNoLimit = -1;
  constexpr short kLargestSize = 32000;
  GloSetMinAutofitSize(minimum == kNoLimit ? 0 : minimum);
  GloSetMaxAutofitSize(maximum == kNoLimit ? kLargestSize : maximum);
}

void CGraph::SetLabelClipping(short clip) { ::SetLabelClipping(clip); }

// The result always differs from the text colour, so the text stays visible. Both colours are
// normalised first, since white in its two spellings would otherwise pass as two colours.
EngineColor CGraph::GetTextBackgroundColor(short object) const {
  const EngineColor behind = WithOneFullIntensity(ColorBehindText(*this, object));
  const EngineColor text = WithOneFullIntensity(Read(ChartObject{object}, ATTR_TEXT_COLOR));
  if (behind != text) return behind;
  // Red text on red gets white, and white text on white gets black.
  return text == kWhite ? kBlack : kWhite;
}
