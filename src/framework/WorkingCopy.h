#pragma once

#include <memory>

class CDrawEnv;
class CGraph;
class CSelList;

/// A copy of the host's graph and selection for a dialog to edit. Nothing reaches the host until it is handed back.
class CWorkingCopy {
 public:
  /// Both must outlive this object; the selection may be null. Throws when the graph cannot be copied.
  CWorkingCopy(CGraph* hostGraph, CSelList* hostSelection);
  ~CWorkingCopy();

  CGraph* Graph() const { return m_graph.get(); }
  /// Null when the host gave none.
  CSelList* Selection() const { return m_selection.get(); }
  CGraph* HostGraph() const { return m_hostGraph; }

  /// Puts a copy of the working graph into the host's variable, frees the graph that was there, and gives the host the
  /// working selection. False, with the host's chart as it was, when no copy can be made.
  bool ReplaceHostGraph(CDrawEnv* env);

 private:
  CGraph* m_hostGraph;
  CSelList* m_hostSelection;
  std::unique_ptr<CGraph> m_graph;
  std::unique_ptr<CSelList> m_selection;
};
