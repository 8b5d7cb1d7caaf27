#include "library/exports/DialogExport.h"

#include "resources/common/CommonIds.h"

HostChart::HostChart(TvGraph** graphVar, TvSelList** listVar) : graph(graphVar), selection(listVar) {
  selection.SetGraphPtr(graph.GetGraphPtr());
}

bool HostChart::RequireSelection() const {
  if (selection.GetCount() > 0) return true;
  AfxMessageBox(IDS_EMPTY_SELECTION, MB_OK, IDS_EMPTY_SELECTION);
  return false;
}
