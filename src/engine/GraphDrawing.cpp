// CGraph: drawing into device contexts and bitmaps.
#include "engine/Drawenv.h"
#include "engine/EngineColors.h"
#include "engine/Graph.h"
#include "engine/Hooks.h"
#include "engine/Sellist.h"
#include "engine/TransparentBitmap.h"
#include "mfc/DC.h"

namespace {

constexpr short kSchemeBackground = 0;

/// Switches advanced drawing off for one draw unless it is allowed, and back on after it: a preview changes no chart.
class AdvancedDrawingScope {
 public:
  AdvancedDrawingScope(CGraph& graph, BOOL allowed)
      : m_graph(graph), m_switchedOff(!allowed && graph.IsAdvancedDrawing()) {
    // The engine lays the chart out anew after any write, and the selection has often just had it laid out.
    if (m_switchedOff) m_graph.EnableAdvancedDrawing(FALSE);
  }
  ~AdvancedDrawingScope() {
    if (m_switchedOff) m_graph.EnableAdvancedDrawing(TRUE);
  }
  AdvancedDrawingScope(const AdvancedDrawingScope&) = delete;
  AdvancedDrawingScope& operator=(const AdvancedDrawingScope&) = delete;

 private:
  CGraph& m_graph;
  bool m_switchedOff;
};

/// Draws the background, with the chart and its annotations if asked, through an environment of its own.
void DrawLayers(CGraph& graph, CDC* dc, const RECT* rect, bool withChart) {
  CDrawEnv env;
  env.SetDestRect(rect);
  const DrawScope drawing(env, dc, DeviceKind::Bitmap);
  graph.DrawTheGraph(&env, withChart, TRUE, withChart);
}

}  // namespace

short CGraph::Draw(CDC* dc, int /*pass*/, CDrawEnv* env, const RECT* /*rect*/, CSelList* selection, BOOL allowAdvanced,
                   BOOL drawSelection) {
  const AdvancedDrawingScope advanced(*this, allowAdvanced);
  const DrawScope drawing(*env, dc, DeviceKind::Window);
  const short result = DrawTheGraph(env, TRUE, TRUE, TRUE);
  if (ListOf(selection) && !dc->IsPrinting()) {
    selection->RebuildList();
    selection->CalcHandlesList(env);
    if (drawSelection) selection->DrawXorList(env);
  }
  return result;
}

short CGraph::DrawTheGraph(CDrawEnv* env, short chart, short background, short annotations) {
  RenderPassSetup();
  return ::DrawTheGraph(env->GetDrawEnvPtr(), m_graph, chart, background, annotations);
}

short CGraph::DryRunTheGraph(CDrawEnv* env, short chart, short background, short annotations) {
  RenderPassSetup();
  return ::DryRunTheGraph(env->GetDrawEnvPtr(), m_graph, chart, background, annotations);
}

COLORREF CGraph::SchemeBackdrop() const {
  EngineColor backdrop{};
  GetSchemeEntry(kSchemeBackground, &backdrop);
  return FromScaledColor(backdrop);
}

short CGraph::DrawToBitmap(CDC* dc, int pass, int width, int height, CSelList* selection, BOOL allowAdvanced,
                           CBitmap* bitmap, BOOL drawSelection) {
  return DrawOnBackdrop(dc, pass, {width, height}, selection, allowAdvanced, bitmap, drawSelection || allowAdvanced,
                        SchemeBackdrop());
}

short CGraph::DrawOnto(CDC* memory, int pass, SIZE size, CSelList* selection, BOOL allowAdvanced, BOOL drawSelection) {
  return DrawOnBackdrop(memory, pass, size, selection, allowAdvanced, drawSelection || allowAdvanced, SchemeBackdrop());
}

short CGraph::DrawToBitmapOnColor(CDC* dc, int pass, int width, int height, CSelList* selection, BOOL allowAdvanced,
                                  CBitmap* bitmap, COLORREF background) {
  const double radiosity = Read(ATTR_RADIOSITY);
  SetAttrSI(ATTR_RADIOSITY, 0.0);
  const short result = DrawOnBackdrop(dc, pass, {width, height}, selection, allowAdvanced, bitmap, TRUE, background);
  SetAttrSI(ATTR_RADIOSITY, radiosity);
  return result;
}

/// Draws into a new bitmap. `backdrop` shows wherever the chart's background lets it: all over when that is
/// transparent, but also through a translucent one and the gaps of a picture.
short CGraph::DrawOnBackdrop(CDC* dc, int pass, SIZE size, CSelList* selection, BOOL allowAdvanced, CBitmap* bitmap,
                             BOOL drawSelection, COLORREF backdrop) {
  if (!bitmap) return kNoBitmapGiven;
  if (!bitmap->CreateCompatibleBitmap(*dc, size.cx, size.cy)) return kBitmapNotMade;
  CMemoryDC memory(dc, *bitmap);
  if (!memory.GetSafeHdc()) return kBitmapNotMade;
  return DrawOnBackdrop(&memory, pass, size, selection, allowAdvanced, drawSelection, backdrop);
}

short CGraph::DrawOnBackdrop(CDC* memory, int pass, SIZE size, CSelList* selection, BOOL allowAdvanced,
                             BOOL drawSelection, COLORREF backdrop) {
  const RECT rect{0, 0, size.cx, size.cy};
  memory->FillSolidRect(&rect, backdrop);
  CDrawEnv env;
  env.SetDestRect(&rect);
  return Draw(memory, pass, &env, &rect, selection, allowAdvanced, drawSelection);
}

std::unique_ptr<CBitmap> CGraph::DrawToNewBitmap(CDC* dc, int width, int height) {
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  auto bitmap = std::make_unique<CBitmap>();
  if (!bitmap->CreateCompatibleBitmap(*dc, width, height)) return nullptr;

  CMemoryDC memory(dc, *bitmap);
  const RECT rect{0, 0, width, height};
  memory.FillSolidRect(&rect, kWhite);
  DrawLayers(*this, &memory, &rect, true);
  return bitmap;
}

BOOL CGraph::DrawTransparentOver(CDC* dc, int pass, const RECT* destination, CSelList* selection) {
  constexpr COLORREF kKeyColor = RGB(0x99, 0xFF, 0x00);

  DrawLayers(*this, dc, destination, false);

  const CRect target(*destination);
  const CRect rect(CPoint(), target.Size());
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(*dc, rect.Width(), rect.Height())) return TRUE;
  {
    // Smoothed edges blend with what is under them, and would take on the key colour. So that stays only where the
    // device cannot be read back, as on a printer.
    CMemoryDC memory(dc, bitmap);
    memory.FillSolidRect(rect, kKeyColor);
    memory.BitBlt(0, 0, rect.Width(), rect.Height(), dc, target.left, target.top, SRCCOPY);

    const std::unique_ptr<CGraph> foreground = CloneOwned();
    foreground->SetAttr({OBJ_BACKGROUND}, ATTR_FILL_MODE, PAINT_NONE);
    CDrawEnv env;
    env.SetDestRect(rect);
    foreground->Draw(&memory, pass, &env, rect, selection, TRUE, TRUE);
  }
  DrawTransparentBitmap(dc, &bitmap, destination, kKeyColor);
  return TRUE;
}

short CGraph::CheckWireframe() const { return Is3D() ? ::CheckWireframe(m_graph) : 0; }

short CGraph::ClearWireframe() { return Is3D() ? ::ClearWireframe(m_graph) : 0; }

short CGraph::DrawWireframe(CDrawEnv* env) {
  return Is3D() ? ::DrawWireframe(env->GetDrawEnvPtr(), m_graph, TV_WIREFRAME_XOR) : 0;
}

void CGraph::CreateRisers(short count, short groups) {
  ::CreateRisers(m_graph, count, groups);
  DirtyOffscreenFlag();
}
