/*
 * Keeps a chain of claims, innermost first, so that a graph under edit is not given to a second
 * dialog, and wraps the host's graph and selection for one call.
 */
#include "library/exports/DialogExport.h"

#include "resources/common/CommonIds.h"

namespace {

/// The claim of the dialog export that runs innermost; null while none runs.
const GraphClaim* g_innermostClaim = nullptr;

}  // namespace

GraphClaim::GraphClaim(TvGraph** graphVar) : m_graphVar(graphVar), m_outer(g_innermostClaim), m_held(true) {
  if (!m_graphVar) return;
  for (const GraphClaim* claim = m_outer; claim; claim = claim->m_outer) {
    if (claim->Covers(m_graphVar)) m_held = false;
  }
  // A refused claim is not linked in, so its destructor leaves the chain alone.
  if (m_held) g_innermostClaim = this;
}

GraphClaim::~GraphClaim() {
  if (g_innermostClaim == this) g_innermostClaim = m_outer;
}

bool GraphClaim::Covers(TvGraph** graphVar) const {
  // Two different variables that hold the same handle match; two that both hold null do not.
  return graphVar == m_graphVar || (*graphVar && *graphVar == *m_graphVar);
}

HostChart::HostChart(TvGraph** graphVar, TvSelList** listVar) : graph(graphVar), selection(listVar) {
  selection.SetGraphPtr(graph.GetGraphPtr());
}

bool HostChart::RequireSelection() const {
  if (selection.GetCount() > 0) return true;
  AfxMessageBox(IDS_EMPTY_SELECTION, MB_OK, IDS_EMPTY_SELECTION);
  return false;
}
