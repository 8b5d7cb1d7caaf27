/*
 * Keeps the view as an attribute of a private clone of the sample chart, so loading, saving and
 * thumbnails all work on a whole graph, and a change here leaves the sample and other presets
 * alone.
 */
#include "presets/view/3DViewAnglePresetInfo.h"

#include "engine/Drawenv.h"
#include "framework/BaseDialog.h"
#include "mfc/DC.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

}  // namespace

C3DViewAnglePresetInfo::C3DViewAnglePresetInfo(CPresetBaseDialog* owner, const CString& path, const CGraph& sample,
                                               CDrawEnv& env)
    : CStoredPreset(owner, path), m_graph(sample.CloneOwned()), m_env(env) {}

bool C3DViewAnglePresetInfo::HasView() const {
  View3DRecord view{};
  return m_graph->GetAttrSI(ATTR_3D_VIEW, &view) != 0;
}

void C3DViewAnglePresetInfo::SetView(const View3DRecord& view) {
  m_graph->SetAttrSI(ATTR_3D_VIEW, view);
  m_blank = false;
}

void C3DViewAnglePresetInfo::CopyValues(const CStoredPreset& source) {
  // Goes through SetView so that a copy also ends the blank state.
  SetView(static_cast<const C3DViewAnglePresetInfo&>(source).GetView());
}

bool C3DViewAnglePresetInfo::Read(const CString& path) {
  // Set on both outcomes, so a later good load clears an earlier failure.
  m_blank = m_graph->LoadMatrixFile(path) != TV_OK;
  return !m_blank;
}

bool C3DViewAnglePresetInfo::Write(const CString& path) const { return m_graph->SaveMatrixFile(path) == TV_OK; }

void C3DViewAnglePresetInfo::Draw(CDC* dc, const CRect& rect) {
  dc->FillSolidRect(rect, kPaper);
  // A blank preset shows as plain paper.
  if (m_blank) return;
  m_env.SetDestRect(rect);
  const DrawScope drawing(m_env, dc, DeviceKind::Thumbnail);
  m_graph->Draw(dc, CBaseDialog::kPlainRenderPass, &m_env, rect, nullptr, TRUE, TRUE);
}
