#pragma once

#include <tolva/dialogs.h>

#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "engine/Sellist.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/Wnd.h"

/// What a dialog export answers instead of its dialog's end code.
enum : int { kNotInitialized = 0, kDialogNotRun = -1 };

/// Marks the host's graph as edited for the length of one dialog export. A host may call another export meanwhile, from
/// a timer say: a second dialog on the same graph could free it under the first, so it is not run.
class GraphClaim {
 public:
  /// A null `graphVar` claims nothing, and is always held.
  explicit GraphClaim(TvGraph** graphVar);
  ~GraphClaim();
  GraphClaim(const GraphClaim&) = delete;
  GraphClaim& operator=(const GraphClaim&) = delete;

  /// False when a dialog that runs already edits this graph.
  bool IsHeld() const { return m_held; }

 private:
  /// Whether this claim takes in the graph that `graphVar` holds: through the same variable, or another with the same
  /// handle. The dialog may have replaced the graph that it was given, so the variable is read now.
  bool Covers(TvGraph** graphVar) const;

  TvGraph** m_graphVar;
  /// The claim of the dialog that this one runs inside; modal dialogs end in the reverse order.
  const GraphClaim* m_outer;
  bool m_held;
};

/// The road of every dialog export. `run(parent, view)` wraps the host's engine objects, runs the dialog, writes the
/// out values and answers the end code. `graphVar` is the host's variable of the graph that the dialog edits, if any.
template <class Run>
int RunDialogExport(HWND parent, HWND view, TvGraph** graphVar, Run run) noexcept try {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!theApp.IsInitialized()) {
    AfxMessageBox(L"ERROR: Dll not initialized, call InitTolvaDialog first !");
    return kNotInitialized;
  }
  const GraphClaim claim(graphVar);
  if (!claim.IsHeld()) return kDialogNotRun;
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
