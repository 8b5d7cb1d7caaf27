#pragma once

#include <tolva/dialogs.h>

#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "engine/Sellist.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/Wnd.h"

/// What a dialog export answers instead of its dialog's end code.
enum : int { kNotInitialized = 0, kDialogNotRun = -1 };

/// The road of every dialog export. `run(parent, view)` wraps the host's engine objects, runs the dialog, writes the
/// out values and answers the end code.
template <class Run>
int RunDialogExport(HWND parent, HWND view, Run run) noexcept try {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!theApp.IsInitialized()) {
    AfxMessageBox(L"ERROR: Dll not initialized, call InitTolvaDialog first !");
    return kNotInitialized;
  }
  return run(CWnd::FromHandle(parent), CWnd::FromHandle(view));
} catch (...) {
  return kDialogNotRun;
}

/// Runs a dialog, and tells the host whether it changed the chart.
template <class Dialog>
int RunModal(Dialog& dialog, int* applied) {
  const int endCode = static_cast<int>(dialog.DoModal());
  if (applied) *applied = dialog.IsApplied();
  return endCode;
}

/// Whether the host's variable holds a graph.
inline bool HoldsGraph(TvGraph** graphVar) { return graphVar && *graphVar; }

/// The host's graph and selection, borrowed for one call.
struct HostChart {
  /// Without a graph, or a variable for the selection, a dialog is not shown.
  static bool IsGiven(TvGraph** graphVar, TvSelList** listVar) { return HoldsGraph(graphVar) && listVar; }

  HostChart(TvGraph** graphVar, TvSelList** listVar);

  /// False, after telling the user, when nothing is selected.
  bool RequireSelection() const;

  CGraph graph;
  CSelList selection;
};
