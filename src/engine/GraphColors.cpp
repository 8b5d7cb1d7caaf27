// CGraph: colours, the chart frame and visual effects.
#include "engine/EngineColors.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"
#include "engine/Sellist.h"

namespace {

// Reads and writes the colours, the frame and the visual effects of a graph as attributes of a
// selection, of one object or of the whole graph. Formatting by kind goes through AttributesOf,
// which picks the mode and colour attributes that belong together, so GetFormatColor and
// SetFormatColor share one mapping. Glow modes and series positions are checked against the known
// values in both directions. Formatting and scheme entries use different colour forms from the
// whole-graph setters, so each getter must keep the conversion of its setter.
struct ColorAttributes {
  Attr<short> mode;
  Attr<EngineColor> color;
};

// Font and Text lead to the same pair of attributes. A kind without a colour gives nothing, which
// the getter turns into zeros and the setter into no change.
std::optional<ColorAttributes> AttributesOf(FormatKind kind) {
  switch (kind) {
    case FormatKind::Font:
    case FormatKind::Text: return ColorAttributes{ATTR_TEXT_MODE, ATTR_TEXT_COLOR};
    case FormatKind::Fill: return ColorAttributes{ATTR_FILL_MODE, ATTR_FILL_COLOR};
    case FormatKind::Line: return ColorAttributes{ATTR_LINE_MODE, ATTR_LINE_COLOR};
    default: return std::nullopt;
  }
}

bool IsGlowMode(int mode) { return IsOneOf(mode, GLOW_OUTER, GLOW_INNER, GLOW_BOTH); }

bool IsSeriesPosition(int position) {
  return IsOneOf(position, SERIES_AT_INITIAL_POSITION, SERIES_ON_TOP, SERIES_ON_BOTTOM);
}

}  // namespace

// Both outputs are written in either case: a kind without attributes gives mode 0 and colour 0,
// which as a COLORREF is black.
void CGraph::GetFormatColor(FormatKind kind, const CSelList* selection, int* mode, COLORREF* color) const {
  const auto attributes = AttributesOf(kind);
  *mode = attributes ? Read(selection, attributes->mode) : 0;
  *color = attributes ? FromShiftedColor(Read(selection, attributes->color)) : 0;
}

void CGraph::SetFormatColor(FormatKind kind, const CSelList* selection, int mode, COLORREF color) {
  const auto attributes = AttributesOf(kind);
  if (!attributes) return;
  SetAttrSL(selection, attributes->mode, mode);
  // The colour counts only for a plain coloured paint. With another mode the stored colour stays,
  // so it is still there if the mode is later set back.
  if (mode != PAINT_COLOR) return;
  SetAttrSL(selection, attributes->color, ToShiftedColor(color));
  // Text and Font skip this step, so recolouring text does not give it a frame.
  if (IsOneOf(kind, FormatKind::Fill, FormatKind::Line)) MarkOwnColor(selection);
}

// Turns a missing frame into a single one and leaves a frame that already has a style alone. The
// frame is read whole and written back whole, so its other fields keep their values.
void CGraph::MarkOwnColor(const CSelList* selection) {
  FrameInfo frame = Read(selection, ATTR_TEXT_FRAME);
  if (frame.style != FRAME_NONE) return;
  frame.style = FRAME_SINGLE;
  SetAttrSL(selection, ATTR_TEXT_FRAME, frame);
}

// The colour may be used only when this returns TRUE; CopyScheme depends on that.
BOOL CGraph::GetSchemeEntry(short index, EngineColor* color) const {
  return Scheme_GetEntry(m_graph, index, &color->red, &color->green, &color->blue) == TV_OK;
}

BOOL CGraph::SetSchemeEntry(short index, const EngineColor& color) {
  return Changed(Scheme_SetEntry(m_graph, index, color.red, color.green, color.blue)) == TV_OK;
}

void CGraph::CopyScheme(const CGraph& source) {
  for (short index = 0; index < TV_SCHEME_SIZE; ++index) {
    EngineColor color{};
    // An entry that the source cannot supply is skipped, so this graph keeps its own colour at
    // that index instead of getting the zeroed one.
    if (source.GetSchemeEntry(index, &color)) SetSchemeEntry(index, color);
  }
}

// The leading colons select the library function; without them the method would resolve to itself.
void CGraph::BindColors() {
  ::BindColors(m_graph);
  DirtyOffscreenFlag();
}

// Writes the colour alone, as the two setters below do, whereas SetFormatColor also sets the paint
// mode.
void CGraph::SetWholeAreaColor(COLORREF color) { SetAttrSL(nullptr, ATTR_FILL_COLOR, ToScaledColor(color)); }

void CGraph::SetWholeTextColor(COLORREF color) { SetAttrSL(nullptr, ATTR_TEXT_COLOR, ToScaledColor(color)); }

void CGraph::SetWholeLineColor(COLORREF color) { SetAttrSL(nullptr, ATTR_LINE_COLOR, ToScaledColor(color)); }

// White stands in for a riser that has no single colour, so a white result does not prove that the
// riser is painted white.
COLORREF CGraph::GetSeriesColor(short series) const {
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  const ChartObject riser{OBJ_SERIES_RISER, series, 0};
  // Both tests are needed: a riser can have an effect, or a paint mode other than a colour, and in
  // either case the stored fill colour does not describe it.
  const bool plain = Read(riser, ATTR_FILL_EFFECT).type == SFX_NONE && Read(riser, ATTR_FILL_MODE) == PAINT_COLOR;
  return plain ? FromScaledColor(Read(riser, ATTR_FILL_COLOR)) : kWhite;
}

// Any mode other than PAINT_COLOR counts as hidden, not just the PAINT_NONE that SetFrameHidden
// writes.
BOOL CGraph::IsFrameHidden() const { return Read({OBJ_FRAME}, ATTR_LINE_MODE) != PAINT_COLOR; }

void CGraph::SetFrameHidden(BOOL hidden) { SetAttr({OBJ_FRAME}, ATTR_LINE_MODE, hidden ? PAINT_NONE : PAINT_COLOR); }

BOOL CGraph::GetGlow(const CSelList* selection) const { return Read(selection, ATTR_GLOW); }

void CGraph::SetGlow(const CSelList* selection, BOOL on) { SetAttrSL(selection, ATTR_GLOW, on); }

COLORREF CGraph::GetGlowColor(const CSelList* selection) const {
  return FromScaledColor(Read(selection, ATTR_GLOW_COLOR));
}

void CGraph::SetGlowColor(const CSelList* selection, COLORREF color) {
  SetAttrSL(selection, ATTR_GLOW_COLOR, ToScaledColor(color));
}

// Turns the stored mode into an index counted from GLOW_OUTER. An unknown mode also gives 0, the
// index of GLOW_OUTER itself.
int CGraph::GetGlowMode(const CSelList* selection) const {
  const short mode = Read(selection, ATTR_GLOW_MODE);
  return IsGlowMode(mode) ? mode - GLOW_OUTER : 0;
}

void CGraph::SetGlowMode(const CSelList* selection, int index) {
  const int mode = GLOW_OUTER + index;
  // An index that does not land on one of the three modes is ignored and the old mode stays.
  if (IsGlowMode(mode)) SetAttrSL(selection, ATTR_GLOW_MODE, mode);
}

int CGraph::GetGlowThickness(const CSelList* selection) const { return Read(selection, ATTR_GLOW_THICKNESS); }

void CGraph::SetGlowThickness(const CSelList* selection, int thickness) {
  SetAttrSL(selection, ATTR_GLOW_THICKNESS, thickness);
}

int CGraph::GetOpacity(const CSelList* selection) const { return Read(selection, ATTR_FILL_OPACITY); }

// One value goes to both fill and line, while GetOpacity reads the fill alone, so a line opacity
// that was set separately does not show there.
void CGraph::SetOpacity(const CSelList* selection, int opacity) {
  SetAttrSL(selection, ATTR_FILL_OPACITY, opacity);
  SetAttrSL(selection, ATTR_LINE_OPACITY, opacity);
}

// A stored value outside the three known positions is reported as the initial position.
void CGraph::GetMoveSeriesPosition(const CSelList* selection, int* position) const {
  const short stored = Read(selection, ATTR_SERIES_POSITION);
  *position = IsSeriesPosition(stored) ? stored : short{SERIES_AT_INITIAL_POSITION};
}

void CGraph::SetMoveSeriesPosition(const CSelList* selection, int position) {
  if (IsSeriesPosition(position)) SetAttrSL(selection, ATTR_SERIES_POSITION, position);
}

void CGraph::SuppressSelection(CSelList* selection, BOOL suppress, BOOL rescale) {
  SetAttrSL(selection, ATTR_RESCALE_AFTER_SUPPRESSION, rescale);
  SetAttrSL(selection, ATTR_SUPPRESSED, suppress);
  // Must come last: both writes above still need the objects in the list. A null selection is
  // allowed and has nothing to clear.
  if (selection) selection->ClearList(TRUE);
}

BOOL CGraph::IsAdvancedDrawing() const { return Read(ATTR_ADVANCED_DRAWING); }

void CGraph::EnableAdvancedDrawing(BOOL enable) { SetAttrSI(ATTR_ADVANCED_DRAWING, enable); }

BOOL CGraph::AreVisualizeEffectUsed() const { return ::AreVisualizeEffectUsed(m_graph) != 0; }

void CGraph::RestoreVisualizeGraph() {
  ::RestoreVisualizeGraph(m_graph);
  DirtyOffscreenFlag();
}
