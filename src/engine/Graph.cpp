// CGraph: lifetime, ownership and generic attribute access.
#include "engine/Graph.h"

#include <utility>

#include "engine/Sellist.h"

CGraph::CGraph(TvGraph** hostVariable) : m_graph(hostVariable ? *hostVariable : nullptr), m_hostVariable(hostVariable) {
  DirtyOffscreenFlag();
}

CGraph::CGraph() : CGraph(nullptr) {}

CGraph::~CGraph() {
  if (!m_hostVariable) FreeGraphPtr();
}

std::unique_ptr<CGraph> CGraph::Clone() const {
  std::unique_ptr<CGraph> clone = CloneOwned();
  clone->m_hostVariable = m_hostVariable;
  return clone;
}

std::unique_ptr<CGraph> CGraph::CloneOwned() const {
  auto clone = std::make_unique<CGraph>();
  clone->m_graph = Clone_TIFFGraph(m_graph);
  return clone;
}

BOOL CGraph::ReplaceWithCopyOf(const CGraph& source) {
  // Copying before freeing keeps the old graph when the clone fails, and lets a wrapper be given
  // itself as the source.
  TvGraph* copy = Clone_TIFFGraph(source.m_graph);
  if (!copy) return FALSE;
  FreeGraphPtr();
  m_graph = copy;
  // The host's variable may still point to the graph just freed, so it must receive the copy.
  if (m_hostVariable) *m_hostVariable = copy;
  return Changed(TRUE);
}

void CGraph::FreeGraphPtr() {
  // Clears the member as it frees, so a second call or the destructor finds null and does not free
  // twice.
  if (m_graph) ::FreeGraphPtr(std::exchange(m_graph, nullptr));
}

BOOL CGraph::ReallocGraph() {
  FreeGraphPtr();
  m_graph = AllocGraphPtr();
  return m_graph != nullptr;
}

void CGraph::DirtyOffscreenFlag() { ::DirtyOffscreenFlag(m_graph); }

void CGraph::ClearOffscreenFlag() { ::ClearOffscreenFlag(m_graph); }

BOOL CGraph::NeedOffscreenUpdate() const { return ::NeedOffscreenUpdate(m_graph) != 0; }

void CGraph::UpdateClearList() {
  DirtyOffscreenFlag();
  Update_ClearList(m_graph);
}

TvSelList* CGraph::ListOf(const CSelList* selection) {
  // An empty selection becomes a null list, which is how the engine is asked for the whole graph.
  return selection && selection->GetCount() > 0 ? selection->GetListPtr() : nullptr;
}

short CGraph::GetAttrSLShort(const CSelList* selection, Attr<short> attribute) const {
  return Read(selection, attribute);
}

short CGraph::SetAttrSIShort(Attr<short> attribute, short value) { return SetAttrSI(attribute, value); }

short CGraph::SetAttrSLShort(const CSelList* selection, Attr<short> attribute, short value) {
  return SetAttrSL(selection, attribute, value);
}

void CGraph::ToggleAttrSI(Attr<short> attribute) { ToggleAttrSIValue(attribute, TRUE); }

void CGraph::ToggleAttrSIValue(Attr<short> attribute, short value) {
  // Any non-zero value counts as on: with `value` 2, an attribute at 1 goes to 0, and the next
  // call sets 2. A failed read counts as 0.
  SetAttrSI(attribute, Read(attribute) ? 0 : value);
}

void CGraph::ToggleAttrSL(const CSelList* selection, Attr<short> attribute) {
  ToggleAttrSLValue(selection, attribute, TRUE);
}

void CGraph::ToggleAttrSLValue(const CSelList* selection, Attr<short> attribute, short value) {
  SetAttrSL(selection, attribute, Read(selection, attribute) ? 0 : value);
}

void CGraph::ToggleAttrSLBits(const CSelList* selection, Attr<short> attribute, short bits) {
  const short value = Read(selection, attribute);
  // One set bit is enough to clear them all: with bits 3, a value of 5 becomes 4, and the next
  // toggle makes it 7. Bits outside the mask stay.
  SetAttrSL(selection, attribute, (value & bits) ? value & ~bits : value | bits);
}

void CGraph::ToggleAttrTwo(Attr<short> attribute) { ToggleAttrSLValue(nullptr, attribute, 2); }
