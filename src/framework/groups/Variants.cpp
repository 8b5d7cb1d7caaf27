// Radios that each stand for one value: the orientation, the cells of a scatter or bubble point, the kind of surface.

#include <algorithm>

#include "framework/BasePageTab.h"

namespace {

constexpr int kOrientationRadios[] = {IDC_HORIZONTAL, IDC_VERTICAL};
constexpr int kScatterRadios[] = {IDC_SCATTER_PAIRS, IDC_SCATTER_LABELLED};
constexpr int kBubbleRadios[] = {IDC_BUBBLE_TRIPLES, IDC_BUBBLE_LABELLED};
constexpr int kSurfaceRadios[] = {IDC_SURFACE_PLAIN, IDC_SURFACE_WITH_SIDES, IDC_SURFACE_HONEYCOMB,
                                  IDC_SURFACE_CONTOUR};

bool IsOneOf(int id, std::span<const int> ids) { return std::ranges::count(ids, id) > 0; }

/// There is no contour chart; that radio gives the plain surface.
ChartMinor SurfaceOf(int radio) {
  if (radio == IDC_SURFACE_WITH_SIDES) return MINOR_3D_SURFACE_WITH_SIDES;
  return radio == IDC_SURFACE_HONEYCOMB ? MINOR_3D_HONEYCOMB : MINOR_3D_SURFACE;
}

}  // namespace

void CBasePageTab::InitOrientationRadios() {
  TickOnly(Graph().GetGraphOrientation() == ORIENTATION_VERTICAL ? IDC_VERTICAL : IDC_HORIZONTAL, kOrientationRadios);
  m_armed.set(kOrientation);
}

void CBasePageTab::OnOrientationClick(int id) {
  if (!IsOneOf(id, kOrientationRadios)) return;
  TickOnly(id, kOrientationRadios);
  Graph().SetGraphOrientation(id == IDC_VERTICAL ? ORIENTATION_VERTICAL : ORIENTATION_HORIZONTAL);
  UpdatePreview(FALSE);
}

void CBasePageTab::InitScatterFormatRadios() {
  const bool pairs = Graph().Read(ATTR_DATA_VARIANT) == VARIANT_SCATTER_PAIRS;
  TickOnly(pairs ? IDC_SCATTER_PAIRS : IDC_SCATTER_LABELLED, kScatterRadios);
  m_armed.set(kScatterFormat);
}

void CBasePageTab::OnScatterFormatClick(int id) {
  if (!IsOneOf(id, kScatterRadios)) return;
  TickOnly(id, kScatterRadios);
  Graph().SetAttrSI(ATTR_DATA_VARIANT, id == IDC_SCATTER_PAIRS ? VARIANT_SCATTER_PAIRS : VARIANT_SCATTER_LABELLED);
  UpdatePreview(FALSE);
}

void CBasePageTab::InitBubbleFormatRadios() {
  const bool triples = Graph().Read(ATTR_DATA_VARIANT) == VARIANT_BUBBLE_TRIPLES;
  TickOnly(triples ? IDC_BUBBLE_TRIPLES : IDC_BUBBLE_LABELLED, kBubbleRadios);
  m_armed.set(kBubbleFormat);
}

void CBasePageTab::OnBubbleFormatClick(int id) {
  if (!IsOneOf(id, kBubbleRadios)) return;
  TickOnly(id, kBubbleRadios);
  // Not the value that gives a scatter its labels: with that, the labels' cells would be read as the next bubble.
  Graph().SetAttrSI(ATTR_DATA_VARIANT, id == IDC_BUBBLE_TRIPLES ? VARIANT_BUBBLE_TRIPLES : VARIANT_BUBBLE_LABELLED);
  UpdatePreview(FALSE);
}

void CBasePageTab::InitSurfaceKindRadios() {
  const short minor = Graph().GetChartType().minor;
  for (const int id : kSurfaceRadios) Tick(id, id != IDC_SURFACE_CONTOUR && SurfaceOf(id) == minor);
  m_armed.set(kSurfaceKind);
}

void CBasePageTab::OnSurfaceKindClick(int id) {
  if (!IsOneOf(id, kSurfaceRadios)) return;
  TickOnly(id, kSurfaceRadios);
  Graph().SetChartType(MAJOR_3D, SurfaceOf(id));
  UpdatePreview(FALSE);
}
