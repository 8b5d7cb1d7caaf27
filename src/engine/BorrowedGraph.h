#pragma once

#include "engine/Graph.h"

/// A CGraph around someone else's engine graph, which it neither frees nor marks as changed.
class BorrowedGraph {
 public:
  explicit BorrowedGraph(TvGraph* graph) { m_graph.SetGraphPtr(graph); }
  ~BorrowedGraph() { m_graph.SetGraphPtr(nullptr); }
  BorrowedGraph(const BorrowedGraph&) = delete;
  BorrowedGraph& operator=(const BorrowedGraph&) = delete;

  CGraph* operator->() { return &m_graph; }

 private:
  CGraph m_graph;
};
