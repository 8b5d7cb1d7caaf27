// The radios for what becomes of a value beyond the ends of the scale.

#include <algorithm>

#include "framework/BasePageTab.h"

namespace {

/// Indexed by OutOfScaleMode.
constexpr int kRadios[] = {IDC_OUT_OF_SCALE_HIDE, IDC_OUT_OF_SCALE_CLIP, IDC_OUT_OF_SCALE_MARK};

}  // namespace

// Does nothing on a page without the group box, so m_armed stays unset for this group there.
void CBasePageTab::InitOutOfScaleRadios(BOOL enable) {
  if (!HasControl(IDC_OUT_OF_SCALE_GROUP)) return;
  Enable(IDC_OUT_OF_SCALE_GROUP, enable);
  Enable(kRadios, enable);

  OutOfScaleMode mode = Graph().GetOutOfScaleMode(GetCurrentAxis());
  if (Graph().IsAdvancedDrawing()) {
    Hide(IDC_OUT_OF_SCALE_MARK);
    // With the mark radio hidden, a marked axis is moved to clipped and written back, so that the
    // graph agrees with the radio that gets ticked.
    if (mode == OUT_OF_SCALE_MARKED) {
      mode = OUT_OF_SCALE_CLIPPED;
      Graph().SetOutOfScaleMode(GetCurrentAxis(), mode);
    }
  }
  // A mode beyond the last radio is shown as hidden.
  TickOnly(kRadios[mode <= OUT_OF_SCALE_MARKED ? mode : OUT_OF_SCALE_HIDDEN], kRadios);
  m_armed.set(kOutOfScale);
}

void CBasePageTab::OnOutOfScaleClick(int id) {
  const auto radio = std::ranges::find(kRadios, id);
  if (radio == std::end(kRadios)) return;
  TickOnly(id, kRadios);
  // The radio's position is the mode: the third radio gives 2.
  Graph().SetOutOfScaleMode(GetCurrentAxis(), static_cast<int>(radio - kRadios));
  UpdatePreview(FALSE);
}

// Reads Y1 on behalf of the three axes that SetOutOfScaleAll writes alike.
short CBasePageTab::GetOutOfScaleAll() const { return Graph().Read(ATTR_Y1_OUT_OF_SCALE); }

void CBasePageTab::SetOutOfScaleAll(short mode) {
  for (const auto attribute : {ATTR_Y1_OUT_OF_SCALE, ATTR_Y2_OUT_OF_SCALE, ATTR_X_OUT_OF_SCALE}) {
    Graph().SetAttrSI(attribute, mode);
  }
}
