/*
 * Clones the host's graph and selection for editing, and copies both back only when
 * ReplaceHostGraph is called.
 */
#include "framework/WorkingCopy.h"

#include <stdexcept>

#include "engine/Graph.h"
#include "engine/Sellist.h"

CWorkingCopy::CWorkingCopy(CGraph* hostGraph, CSelList* hostSelection)
    : m_hostGraph(hostGraph), m_hostSelection(hostSelection), m_graph(hostGraph->CloneOwned()) {
  if (!m_graph->GetGraphPtr()) throw std::runtime_error("the graph cannot be copied");
  // Cloned against the working graph, which must therefore exist first.
  if (hostSelection) m_selection = hostSelection->CloneForGraph(Graph());
}

// Defined here because unique_ptr needs the complete CGraph and CSelList to delete them.
CWorkingCopy::~CWorkingCopy() = default;

bool CWorkingCopy::ReplaceHostGraph(CDrawEnv* env) {
  // The graph goes first: a failure leaves the host's selection untouched, and the selection is
  // then copied against the new graph.
  if (!m_hostGraph->ReplaceWithCopyOf(*m_graph)) return false;
  if (m_hostSelection) {
    m_hostSelection->CopyFrom(Selection(), m_hostGraph);
    m_hostSelection->UpdateListVariable();
    m_hostSelection->CalcHandlesList(env);
  }
  return true;
}
