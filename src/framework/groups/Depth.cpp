// The depth effect of a 2D chart, and advanced (rendered) drawing, which always has depth.

#include "framework/BasePageTab.h"

namespace {

constexpr short kDefaultDepth = 100;

}  // namespace

void CBasePageTab::InitUseDepthCheck(int checkId) {
  m_useDepthCheck = checkId;
  const bool is3D = Graph().Is3D();
  const bool advanced = Graph().IsAdvancedDrawing();
  if (is3D || advanced) {
    Show(checkId, !advanced);
    Hide({IDC_DIRECTION_LABEL, IDC_DIRECTION_SLIDER, IDC_DIRECTION_EDIT, IDC_DIRECTION_SPIN});
  }

  // The order of the branches decides: a scatter or bubble chart is shown without depth even in
  // advanced drawing, because its test comes before the one for advanced.
  bool used = Graph().HasDepth();
  if (is3D) {
    Hide({IDC_DEPTH_LABEL, IDC_DEPTH_SLIDER, IDC_DEPTH_EDIT, IDC_DEPTH_SPIN});
    Disable(checkId);
  } else if (IsScatterOrBubble(Family())) {
    Hide(checkId);
    used = false;
  } else if (advanced) {
    Disable(checkId);
    used = true;
  }
  // Shown as the chart will be drawn, but written only when the user changes it.
  Tick(checkId, used);
  EnableDepthControls(used);
}

void CBasePageTab::OnUseDepth() {
  // A page without the check counts as having depth switched on.
  const bool used = m_useDepthCheck == kNoControl || IsTicked(m_useDepthCheck);
  Graph().SetAttrSI(ATTR_USE_DEPTH, used);
  // A depth of zero would make the effect invisible, so it becomes 100 and the slider follows; any
  // other depth is kept.
  if (used && Graph().Read(ATTR_DEPTH) == 0) {
    Graph().SetAttrSI(ATTR_DEPTH, kDefaultDepth);
    ShowSliderValue(IDC_DEPTH_SLIDER, kDefaultDepth);
  }
  EnableDepthControls(used);
  UpdatePreview(FALSE);
}

void CBasePageTab::InitAdvancedDrawingCheck() {
  Hide(IDC_ADVANCED_DRAWING);
  Tick(IDC_ADVANCED_DRAWING, Graph().IsAdvancedDrawing());
  m_armed.set(kAdvancedDrawing);
}

void CBasePageTab::OnAdvancedDrawingClick(int id) {
  if (id != IDC_ADVANCED_DRAWING) return;
  const bool advanced = IsTicked(id);
  Graph().EnableAdvancedDrawing(advanced);
  if (HasControl(m_useDepthCheck) && !Graph().Is3D()) {
    Enable(m_useDepthCheck, !advanced);
    // Ticked before OnUseDepth, which reads the check to decide what to write. Switching advanced
    // drawing off leaves the tick, so the chart keeps its depth.
    if (advanced) Tick(m_useDepthCheck);
    OnUseDepth();
  }
  UpdatePreview(FALSE);
}
