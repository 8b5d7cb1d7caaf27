// The checks that tie the points of a 3D scatter to the floor, the walls and each other.

#include "framework/BasePageTab.h"

namespace {

constexpr std::pair<int, Attr<short>> kTies[] = {
    {IDC_TIE_TO_FLOOR, ATTR_3D_TIE_TO_FLOOR},
    {IDC_TIE_TO_LEFT_WALL, ATTR_3D_TIE_TO_LEFT_WALL},
    {IDC_TIE_TO_RIGHT_WALL, ATTR_3D_TIE_TO_RIGHT_WALL},
    {IDC_TIE_TO_NEIGHBOR, ATTR_3D_TIE_TO_NEIGHBOR},
};

}  // namespace

void CBasePageTab::Init3DScatterDropLines() {
  for (const auto& [id, attribute] : kTies) Tick(id, Graph().Read(attribute));
  m_armed.set(kDropLines);
}

void CBasePageTab::OnDropLinesClick(int) {
  if (HasControl(IDC_3D_SCATTER_LABELLED)) {
    Graph().SetAttrSI(ATTR_3D_SCATTER_LABELLED, IsTicked(IDC_3D_SCATTER_LABELLED));
  }
  for (const auto& [id, attribute] : kTies) {
    if (HasControl(id)) Graph().SetAttrSI(attribute, IsTicked(id));
  }
  UpdatePreview(FALSE);
}
