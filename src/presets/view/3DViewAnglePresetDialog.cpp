/*
 * Keeps three views apart: the host chart's, read once in the constructor; the sample's, which the
 * pages step; and that of the current preset. Selecting a preset copies its view to the sample. A
 * step on a page changes the sample and then calls ViewEdited, which copies the sample's view back
 * into the preset. Only ApplyPreset writes to the host's graph. Pages are cast to C3DViewBaseTab
 * without a check, which holds because kTabs makes no other kind.
 */
#include "presets/view/3DViewAnglePresetDialog.h"

#include "presets/view/3DViewAnglePresetInfo.h"
#include "presets/view/3DViewTabs.h"
#include "resources/charttype/TemplateIds.h"
#include "resources/presets/ViewAngleIds.h"

namespace {

using Preset = C3DViewAnglePresetInfo;

// Gives every page class the one signature that a Tab can point to, since the address of a
// constructor cannot be taken.
template <class Page>
std::unique_ptr<CBasePageTab> MakePage(C3DViewAnglePresetDialog* browser, CGraph* sample) {
  return std::make_unique<Page>(browser, sample);
}

struct Tab {
  UINT caption;
  std::unique_ptr<CBasePageTab> (*makePage)(C3DViewAnglePresetDialog* browser, CGraph* sample);
};

/// In the order of their pictures.
constexpr Tab kTabs[] = {
    {IDS_VIEW_TAB_ROTATE, MakePage<C3DViewRotationTab>},
    {IDS_VIEW_TAB_PAN, MakePage<C3DViewPanTab>},
    {IDS_VIEW_TAB_WALLS, MakePage<C3DViewWallTab>},
    {IDS_VIEW_TAB_MOVE, MakePage<C3DViewMoveTab>},
};

constexpr ToolTip kToolTips[] = {
    {IDC_PREVIEW, IDS_TIP_VIEW_PREVIEW},
    {IDC_EDITING_TABS, IDS_TIP_VIEW_TABS},
};

}  // namespace

C3DViewAnglePresetDialog::C3DViewAnglePresetDialog(CWnd* parent, CWnd* view, CGraph* graph, const char* caption)
    : CPagedPresetDialog({.templateId = IDD_VIEW_ANGLES,
                          .storage = {PresetFolder::ViewAngles, L".kvn", IDS_VIEW_NAME_CAPTION, IDS_VIEW_NAME_LABEL},
                          .tabImages = {.bitmap = IDB_VIEW_TABS, .width = 17, .grow = 4},
                          .depthDrag = DepthDrag::Horizontal},
                         parent, view, graph, caption),
      m_hostView(graph->Read(ATTR_3D_VIEW)) {
  m_sample.LoadFromResource(IDR_CHART_VIEW_SAMPLE);
}

std::span<const ToolTip> C3DViewAnglePresetDialog::ToolTips() const { return kToolTips; }

int C3DViewAnglePresetDialog::GetHelpID() const {
  return IsAdvanced() ? CPagedPresetDialog::GetHelpID() : CBaseDialog::GetHelpID();
}

// Presets

std::unique_ptr<CStoredPreset> C3DViewAnglePresetDialog::NewPreset(const CString& path) {
  return std::make_unique<Preset>(this, path, m_sample, m_env);
}

// The host's view is the copy taken in the constructor, so a view applied since then does not
// count. A preset without a view matches nothing.
bool C3DViewAnglePresetDialog::MatchesChart(const CStoredPreset& preset) const {
  const auto& stored = static_cast<const Preset&>(preset);
  return stored.HasView() && stored.GetView() == m_hostView;
}

void C3DViewAnglePresetDialog::TakeChartValues(CStoredPreset& preset) const {
  static_cast<Preset&>(preset).SetView(m_hostView);
}

void C3DViewAnglePresetDialog::OnPresetSelected() {
  m_sample.SetAttrSI(ATTR_3D_VIEW, CurrentPreset<Preset>()->GetView());
}

void C3DViewAnglePresetDialog::ApplyPreset() {
  const Preset& preset = *CurrentPreset<Preset>();
  // A preset without a view leaves the chart as it is.
  if (preset.HasView()) Graph().SetAttrSI(ATTR_3D_VIEW, preset.GetView());
}

// Editing

void C3DViewAnglePresetDialog::ViewEdited() {
  Preset* preset = CurrentPreset<Preset>();
  // With no preset selected, the change stays on the sample alone.
  if (!preset) return;
  preset->SetView(m_sample.Read(ATTR_3D_VIEW));
  PresetEdited();
}

void C3DViewAnglePresetDialog::InsertTabs(CTabCtrl& tabs) {
  // One index serves as tab position, picture number and, in CreatePage, the place in kTabs.
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    tabs.InsertItem(index, CString::FromResource(kTabs[index].caption), index);
  }
}

std::unique_ptr<CBasePageTab> C3DViewAnglePresetDialog::CreatePage(int tab) {
  return kTabs[tab].makePage(this, &m_sample);
}

// A page holds nothing of the preset.
bool C3DViewAnglePresetDialog::ResetPage(CBasePageTab& page) {
  static_cast<C3DViewBaseTab&>(page).Reset();
  return true;
}

CRect C3DViewAnglePresetDialog::GetPagePlace() const {
  CRect place;
  Tabs().GetPageRect(place);
  ScreenToClient(place);
  return place;
}

void C3DViewAnglePresetDialog::OnPreviewDrag(DragDelta delta) {
  static_cast<C3DViewBaseTab*>(CurrentPage())->OnDrag(delta);
}
