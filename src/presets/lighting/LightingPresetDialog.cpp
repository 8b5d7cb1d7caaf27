/*
 * Runs the lighting browser on a clone of the chart's graph, so that editing leaves the chart
 * alone until ApplyPreset. The pages, the presets and the preview all work through the one
 * m_settings, which writes to that clone. A page changes it and calls LightingEdited, which copies
 * the block into the current preset and then tells the base. The order of the tabs decides which
 * light a page edits and which one the preview marks.
 */
#include "presets/lighting/LightingPresetDialog.h"

#include "mfc/DC.h"
#include "presets/lighting/LightPresetTabs.h"
#include "presets/lighting/LightingPresetInfo.h"
#include "resources/presets/LightingIds.h"

namespace {

/// One for each light, then one for the rest. These are not translated.
constexpr const wchar_t* kTabs[] = {L"1", L"2", L"3", L"General"};
constexpr int kBulbImage = 0;

constexpr ToolTip kToolTips[] = {
    {IDC_PREVIEW, IDS_TIP_LIGHTING_PREVIEW},
    {IDC_PRESET_GRID, IDS_TIP_LIGHTING_GRID},
};

// Tabs count from 0 and lights from 1: tab 0 is light 1, tab 2 is light 3, and tab 3, "General",
// has none. A selection of -1 gives 0, which is kNoLight as well.
int LightOfTab(int tab) { return tab < LIGHT_COUNT ? tab + 1 : LightingSettings::kNoLight; }

}  // namespace

// m_settings keeps a bare pointer into m_working, so m_working has to be declared before it, to be
// built first and destroyed last.
CLightingPresetDialog::CLightingPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, const char* caption)
    : CPagedPresetDialog(
          {.templateId = IDD_LIGHTING,
           .storage = {PresetFolder::Lighting, L".lit", IDS_LIGHTING_NAME_CAPTION, IDS_LIGHTING_NAME_LABEL},
           .tabImages = {.bitmap = IDB_LIGHTING_TABS, .width = 14, .grow = 1},
           .depthDrag = DepthDrag::Vertical},
          parent, view, graph, caption),
      m_working(graph->CloneOwned()),
      m_settings(m_working.get()) {}

BOOL CLightingPresetDialog::OnInitDialog() {
  // Before the base sets up the dialog, so that the mark has its size for this screen from the
  // first drawing on.
  m_settings.AttachPreview(CClientDC(this));
  return CPagedPresetDialog::OnInitDialog();
}

void CLightingPresetDialog::PostNcDestroy() {
  m_settings.ReleasePreview();
  CPagedPresetDialog::PostNcDestroy();
}

std::span<const ToolTip> CLightingPresetDialog::ToolTips() const { return kToolTips; }

// Presets

std::unique_ptr<CStoredPreset> CLightingPresetDialog::NewPreset(const CString& path) {
  return std::make_unique<CLightingPresetInfo>(this, path, &m_settings);
}

bool CLightingPresetDialog::MatchesChart(const CStoredPreset& preset) const {
  return static_cast<const CLightingPresetInfo&>(preset).GetBlock() == m_settings.GetBlock();
}

void CLightingPresetDialog::TakeChartValues(CStoredPreset& preset) const {
  static_cast<CLightingPresetInfo&>(preset).TakeSettings();
}

// Carries over only the values in LightingBlock, through a passing LightingSettings on the other
// graph. Render quality, shadows and camera there stay as they are.
void CLightingPresetDialog::ApplyPreset() { LightingSettings(&Graph()).SetBlock(m_settings.GetBlock()); }

// Editing

void CLightingPresetDialog::SyncCurrentPreset() {
  if (auto* preset = CurrentPreset<CLightingPresetInfo>()) preset->TakeSettings();
}

void CLightingPresetDialog::LightingEdited() {
  // The preset has to hold the new values before the base hears of the edit.
  SyncCurrentPreset();
  PresetEdited();
}

// The general tab needs no test of its own: kNoLight reads as an empty record, which is off.
int CLightingPresetDialog::GetMovableLight() const {
  const int light = LightOfTab(Tabs().GetCurSel());
  return m_settings.IsLightOn(light) ? light : LightingSettings::kNoLight;
}

void CLightingPresetDialog::InsertTabs(CTabCtrl& tabs) {
  for (const wchar_t* caption : kTabs) tabs.InsertItem(tabs.GetItemCount(), caption, kBulbImage);
}

std::unique_ptr<CBasePageTab> CLightingPresetDialog::CreatePage(int tab) {
  const int light = LightOfTab(tab);
  if (light == LightingSettings::kNoLight) return std::make_unique<CLightPresetGeneralTab>(this, &m_settings);
  return std::make_unique<CLightPresetLightTab>(this, &m_settings, light);
}

// The frame is as large as the pages.
CRect CLightingPresetDialog::GetPagePlace() const { return GetDlgItemRect(IDC_PAGE_FRAME); }

// The preview marks the light of the page. A scan turns pages too, and goes on.
void CLightingPresetDialog::OnPageChanged() {
  SyncCurrentPreset();
  OnUpdatePreview(FALSE, FALSE);
}

void CLightingPresetDialog::OnPreviewDrag(DragDelta delta) {
  // The cast holds only on the page of a light. CanDrag is true just there, since it needs a light
  // that is on.
  static_cast<CLightPresetLightTab*>(CurrentPage())->OnDrag(delta);
}
