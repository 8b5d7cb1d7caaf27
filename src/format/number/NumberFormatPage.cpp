#include "format/number/NumberFormatPage.h"

#include "engine/Graph.h"

CNumberFormatPage::CNumberFormatPage(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                     CSelList* selection)
    : CBasePageTab(host, env, graph, selection), m_attribute{attribute} {}

NumberFormat CNumberFormatPage::ReadFormat() const { return Graph().Read(Selection(), m_attribute); }

void CNumberFormatPage::WriteFormat(const NumberFormat& format) { SetSelectionAttr(m_attribute, format); }
