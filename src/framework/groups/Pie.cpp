// Pie or ring, proportional or not, and the check that lays a pie or a funnel flat.

#include <torvane/format.h>

#include "framework/BasePageTab.h"
#include "framework/PieType.h"

namespace {

constexpr int kKindRadios[] = {IDC_PIE, IDC_RING_PIE};

constexpr short kSolidPieTilt = 30;
constexpr short kSolidPieDepth = 30;
constexpr short kSolidFunnelTilt = 64;

}  // namespace

void CBasePageTab::InitPieKindRadios() {
  const short minor = Graph().GetChartType().minor;
  const PieKind kind = PieKindOf(minor);
  ShowPieKind(IsKnownPieMinor(minor) ? (kind.ring ? IDC_RING_PIE : IDC_PIE) : kNoControl, kind.proportional);
}

void CBasePageTab::ClearPieKindRadios() { ShowPieKind(kNoControl, false); }

void CBasePageTab::ShowPieKind(int radioId, bool proportional) {
  if (Graph().GetSGCount().groups == 1) {
    Hide(IDC_PROPORTIONAL_PIES);
  } else {
    Tick(IDC_PROPORTIONAL_PIES, proportional);
  }
  EnableProportionalPies();
  TickOnly(radioId, kKindRadios);
  m_armed.set(kPieKind);
}

/// A pie with a bar beside it has no size of its own to follow the total.
void CBasePageTab::EnableProportionalPies() {
  Enable(IDC_PROPORTIONAL_PIES, Graph().GetChartType().minor <= MINOR_PROPORTIONAL_RINGS);
}

void CBasePageTab::OnPieKindClick(int id) {
  PieKind kind = PieKindOf(Graph().GetChartType().minor);
  if (id == IDC_PIE || id == IDC_RING_PIE) {
    TickOnly(id, kKindRadios);
    kind.ring = id == IDC_RING_PIE;
  } else if (id == IDC_PROPORTIONAL_PIES) {
    kind.proportional = IsTicked(id);
  } else {
    return;
  }

  if (kind.ring) {
    // The total in the middle of a ring is formatted like the slices, which draw a format that is not set as general
    // numbers, whatever ready-made format a host names for an axis.
    NumberFormat format = Graph().Read(m_selection, ATTR_SLICE_FORMAT);
    if (format.kind == NUMFMT_UNSET) GetAdvFormat(NUMFMT_ID_GENERAL, &format);
    Graph().SetAttrSL(m_selection, ATTR_PIE_TOTAL_FORMAT, format);
  }
  Graph().SetChartType(MAJOR_PIE, PieMinor(kind, Graph().GetSGCount().groups));
  EnableProportionalPies();
  UpdatePreview(FALSE);
}

void CBasePageTab::InitCircularPie2DCheck() {
  const bool tilted = Graph().Read(ATTR_PIE_TILTED) && Graph().Read(ATTR_PIE_TILT);
  Tick(IDC_FLAT_PIE, !tilted && Graph().Read(ATTR_PIE_DEPTH) == 0);
  m_armed.set(kFlatPie);
}

void CBasePageTab::InitFunnel2DCheck() {
  Tick(IDC_FLAT_FUNNEL, Graph().Read(ATTR_PIE_TILT) == 0);
  m_armed.set(kFlatPie);
}

void CBasePageTab::OnFlatPieClick(int id) {
  if (id != IDC_FLAT_PIE) return;
  const bool flat = IsTicked(id);
  if (Graph().IsPieChart()) {
    Graph().SetAttrSI(ATTR_PIE_TILTED, true);
    Graph().SetAttrSI(ATTR_PIE_TILT, flat ? 0 : kSolidPieTilt);
    Graph().SetAttrSI(ATTR_PIE_DEPTH, flat ? 0 : kSolidPieDepth);
  } else if (Graph().IsFunnelChart()) {
    Graph().SetAttrSI(ATTR_PIE_TILT, flat ? 0 : kSolidFunnelTilt);
  }
  UpdatePreview(FALSE);
}
