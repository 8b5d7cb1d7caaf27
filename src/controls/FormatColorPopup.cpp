/*
 * Puts a clicked palette colour straight onto the selected graph elements and marks the colour
 * that they have now. SetTarget chooses between text, fill and line, and a click writes through
 * the target chosen last. A document colour is stored as its number in an attribute, while any
 * other cell sets a plain colour or no paint. The owner gets its message once the graph has been
 * changed.
 */
#include "controls/FormatColorPopup.h"

#include "engine/EngineColors.h"
#include "engine/Graph.h"
#include "framework/Messages.h"
#include "resources/controls/ColorIds.h"

namespace {

Attr<short> DocumentColorAttr(FormatKind target) {
  switch (target) {
    case FormatKind::Fill: return ATTR_DOCUMENT_COLOR_INDEX;
    case FormatKind::Line: return ATTR_LINE_DOCUMENT_COLOR_INDEX;
    default: return ATTR_TEXT_DOCUMENT_COLOR_INDEX;
  }
}

}  // namespace

CFormatColorPopup::CFormatColorPopup(CWnd* owner, CGraph* graph, CSelList* selection)
    : CColorPopup(owner, PaletteKind::Format), m_graph(graph), m_selection(selection) {}

const MessageMap& CFormatColorPopup::GetMessageMap() const {
  static const MessageMap map{CColorPopup::GetMessageMap(),
                              {
                                  on::LButtonDown(&CFormatColorPopup::OnLButtonDown),
                                  on::RButtonDown(&CFormatColorPopup::OnRButtonDown),
                              }};
  return map;
}

BOOL CFormatColorPopup::Create(CWnd* parent) { return CColorPopup::Create(IDD_FORMAT_PALETTE, parent); }

BOOL CFormatColorPopup::OnInitDialog() {
  CColorPopup::OnInitDialog();
  // A child window that kept the mouse captured would take clicks meant for the rest of its owner.
  ReleaseCapture();
  // FALSE keeps the dialog manager from moving the focus into the palette.
  return FALSE;
}

void CFormatColorPopup::SetTarget(FormatKind target) {
  m_target = target;
  int mode = PAINT_COLOR;
  COLORREF color = 0;
  m_graph->GetFormatColor(target, m_selection, &mode, &color);
  SetCurrentColor(color, mode != PAINT_COLOR, m_graph->GetAttrSLShort(m_selection, DocumentColorAttr(target)));
}

void CFormatColorPopup::OnLButtonDown(UINT, CPoint point) {
  const int cell = HitTest(point);
  SetCurrentCell(cell);
  COLORREF color = 0;
  BOOL transparent = FALSE;
  // A click that yields no colour changes nothing, and the owner hears nothing.
  if (!GetCurrentColor(color, transparent)) return;

  if (IsDocumentCell(cell)) {
    // The second document cell, kFirstDocumentCell + 1, gives kFirstDocumentColorNumber + 1.
    const auto number = static_cast<short>(kFirstDocumentColorNumber + cell - kFirstDocumentCell);
    m_graph->SetAttrSLShort(m_selection, DocumentColorAttr(m_target), number);
  } else {
    m_graph->SetFormatColor(m_target, m_selection, transparent ? PAINT_NONE : PAINT_COLOR, color);
  }
  Owner().SendMessage(WM_COLORCHANGE, color);
}

void CFormatColorPopup::OnRButtonDown(UINT flags, CPoint point) {
  CColorPopup::OnRButtonDown(flags, point);
  if (HasCapture()) ReleaseCapture();
}

void CFormatColorPopup::OnDocumentColorEdited(int index, COLORREF color) {
  // Changes the scheme entry itself, not the attributes of the selection.
  m_graph->SetSchemeEntry(static_cast<short>(index), ToScaledColor(color));
}
