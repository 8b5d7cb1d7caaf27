#pragma once

#include "controls/ColorPopup.h"
#include "engine/FormatKind.h"

class CGraph;
class CSelList;

/// A palette that lives in its owner as a child window. A click colours the text, fill or line of the selected
/// elements at once, and the owner gets "WM_COLORCHANGE".
class CFormatColorPopup final : public CColorPopup {
 public:
  CFormatColorPopup(CWnd* owner, CGraph* graph, CSelList* selection);

  BOOL Create(CWnd* parent) override;
  /// Says which colour of the selection the palette edits, and marks it.
  void SetTarget(FormatKind target);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  void OnDocumentColorEdited(int index, COLORREF color) override;
  void ClosePopup() override { ReleaseCapture(); }

  void OnLButtonDown(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);

  CGraph* m_graph;
  CSelList* m_selection;
  FormatKind m_target = FormatKind::Font;
};
