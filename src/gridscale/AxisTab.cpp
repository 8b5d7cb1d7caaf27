#include "gridscale/AxisTab.h"

#include "framework/NumberEdit.h"

bool CAxisTab::HasDisplayFlag(AxisDisplayFlag flag) const {
  return Graph().GetAxisDisplayFlags(GetCurrentAxis()) & flag;
}

void CAxisTab::SetDisplayFlags(int flags, bool on) {
  const AxisKind axis = GetCurrentAxis();
  const short present = Graph().GetAxisDisplayFlags(axis);
  Graph().SetAxisDisplayFlags(axis, static_cast<short>(on ? present | flags : present & ~flags));
}

void CAxisTab::InitOutOfScaleCheck() {
  Tick(IDC_OUT_OF_SCALE_HIDE, Graph().GetOutOfScaleMode(GetCurrentAxis()) == OUT_OF_SCALE_HIDDEN);
}

void CAxisTab::OnOutOfScale() {
  Graph().SetOutOfScaleMode(GetCurrentAxis(),
                            IsTicked(IDC_OUT_OF_SCALE_HIDE) ? OUT_OF_SCALE_HIDDEN : OUT_OF_SCALE_CLIPPED);
  UpdatePreview(FALSE);
}

bool CAxisTab::AcceptEntry(CNumberEdit& edit) {
  if (!edit.IsWindowEnabled() || !edit.IsWindowVisible() || edit.IsValid()) return true;
  // An edit reports its range as it loses the focus. It may not have had it: another entry can move that range.
  edit.SetFocus();
  SetFocus();
  return false;
}
