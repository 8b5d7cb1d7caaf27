/*
 * Suppresses the selected elements when its button is clicked, and redraws the preview.
 */
#include "options/effects/VisualizeSuppressionTab.h"

#include "resources/options/EffectIds.h"

CVisualizeSuppressionTab::CVisualizeSuppressionTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_SUPPRESSION, host);
}

const MessageMap& CVisualizeSuppressionTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {on::Clicked(IDC_SUPPRESS, &CVisualizeSuppressionTab::OnSuppress)}};
  return map;
}

void CVisualizeSuppressionTab::OnSuppress() {
  // An empty selection would stand for the whole graph.
  if (!Selection()->IsNotEmpty()) return;
  // The rescale check is read at the click, so ticking it has no effect by itself. TRUE asks for
  // suppression; this page does not undo it.
  Graph().SuppressSelection(Selection(), TRUE, IsTicked(IDC_RESCALE_AFTER_SUPPRESSION));
  UpdatePreview(FALSE);
}
