#include "presets/TexturesPresetDialog.h"

#include <algorithm>

#include "library/FolderNames.h"
#include "presets/TexturePresetInfo.h"
#include "resources/presets/TextureIds.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr wchar_t kExtension[] = L".bmp";
constexpr int kNoGroup = -1;

constexpr ToolTip kToolTips[] = {
    {IDC_TEXTURE_CATEGORIES, IDS_TIP_TEXTURE_CATEGORIES}, {IDC_FLIP_NONE, IDS_TIP_TEXTURE_FLIP_NONE},
    {IDC_FLIP_VERTICAL, IDS_TIP_TEXTURE_FLIP_VERTICAL},   {IDC_FLIP_HORIZONTAL, IDS_TIP_TEXTURE_FLIP_HORIZONTAL},
    {IDC_FLIP_BOTH, IDS_TIP_TEXTURE_FLIP_BOTH},           {IDC_BRICKS_HORIZONTAL, IDS_TIP_BRICKS_HORIZONTAL},
    {IDC_BRICKS_VERTICAL, IDS_TIP_BRICKS_VERTICAL},
};

}  // namespace

CTexturesPresetDialog::CTexturesPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection,
                                             PresetTargetKind target, BOOL showApply)
    : CFlippablePresetDialog(IDD_TEXTURES, parent, view, graph, selection, target, showApply) {}

const MessageMap& CTexturesPresetDialog::GetMessageMap() const {
  static const MessageMap map{CFlippablePresetDialog::GetMessageMap(),
                              {on::Notify(TCN_SELCHANGE, IDC_TEXTURE_CATEGORIES, &CTexturesPresetDialog::OnTabChange)}};
  return map;
}

std::span<const ToolTip> CTexturesPresetDialog::ToolTips() const { return kToolTips; }

void CTexturesPresetDialog::DoDataExchange(CDataExchange* exchange) {
  CFlippablePresetDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_TEXTURE_CATEGORIES, m_tabs);
}

BOOL CTexturesPresetDialog::OnInitDialog() {
  UpdateData(FALSE);
  SetWindowText(Target().Caption());
  AddCategories();
  CFlippablePresetDialog::OnInitDialog();
  SelectInitialPreset();
  return TRUE;
}

void CTexturesPresetDialog::AddCategories() {
  if (!HasPresetFolders()) return;
  const CString root = GetPresetFolder(PresetFolder::Textures);
  for (const CString& name : SECFileSystem::GetSubdirList(root)) {
    CString caption = TextureDisplayNameFromFolder(name);
    caption.Replace(L"&", L"&&");  // or the tab would take it for a mnemonic
    m_tabs.InsertItem(GetGroupCount(), caption);
    m_folders.push_back(root + L'\\' + name + L'\\');
  }
}

void CTexturesPresetDialog::FillPresetList(int group) {
  if (group < 0 || group >= GetGroupCount()) return;
  for (const CString& path : SECFileSystem::GetFileList(m_folders[group] + L'*' + kExtension)) {
    ListPreset(std::make_unique<CTexturePresetInfo>(this, path));
  }
}

BOOL CTexturesPresetDialog::SelectCurrentPreset() {
  const CString path = Target().PicturePath();
  const int group = path.IsEmpty() ? kNoGroup : FindGroupOf(path);
  if (group == kNoGroup) return FALSE;
  if (group != GetGroup()) ShowGroup(group);
  const int index = IndexOfPreset(SECFileSystem::GetBaseFileName(path));
  if (index == kNoPreset) return FALSE;
  SelectPreset(index);
  TakeChartFlip();
  return TRUE;
}

int CTexturesPresetDialog::FindGroupOf(const CString& path) const {
  int namesake = kNoGroup;
  for (int group = 0; group < GetGroupCount(); ++group) {
    const CString candidate = m_folders[group] + SECFileSystem::GetBaseFileName(path) + kExtension;
    if (!SECFileSystem::FileExists(candidate)) continue;
    if (candidate.CompareNoCase(path) == 0) return group;
    if (namesake == kNoGroup) namesake = group;
  }
  return namesake;
}

int CTexturesPresetDialog::GetPreviousGroup() const {
  return GetGroup() > 0 ? GetGroup() - 1 : std::max(GetGroupCount() - 1, 0);
}

int CTexturesPresetDialog::GetNextGroup() const { return GetGroup() + 1 < GetGroupCount() ? GetGroup() + 1 : 0; }

void CTexturesPresetDialog::OnTabChange(NMHDR*, LRESULT* result) {
  ShowGroup(m_tabs.GetCurSel());
  *result = 0;
}
