#include "presets/StoredPresetDialog.h"

#include "presets/PresetNames.h"
#include "presets/PromptName.h"
#include "toolkit/FileSystem.h"

CStoredPresetDialog::CStoredPresetDialog(UINT templateId, const Storage& storage, CWnd* parent, CWnd* view,
                                         CGraph* graph, BOOL showApply)
    : CPresetBaseDialog(templateId, parent, view, graph, showApply), m_storage(storage) {}

CString CStoredPresetDialog::PathOf(const CString& name) const {
  return GetPresetFolder(m_storage.folder) + L'\\' + name + m_storage.extension;
}

bool CStoredPresetDialog::IsNameTaken(const CString& name) const {
  return CPresetBaseDialog::IsNameTaken(name) || SECFileSystem::FileExists(PathOf(name));
}

int CStoredPresetDialog::GetMaxNameLength() const { return kLongestPresetPath - PathOf({}).GetLength(); }

void CStoredPresetDialog::FillPresetList(int) {
  if (!HasPresetFolders()) return;
  for (const CString& path : SECFileSystem::GetFileList(PathOf(L"*"))) ListPreset(NewPreset(path));
}

int CStoredPresetDialog::PromptPresetName(const CString& initial, CString& name) {
  CPromptName prompt(this, m_storage.promptCaption, GetMaxNameLength());
  prompt.SetLabel(CString::FromResource(m_storage.promptLabel));
  prompt.SetName(initial);
  const int endCode = static_cast<int>(prompt.DoModal());
  name = endCode == IDOK ? ListedSpelling(prompt.GetName()) : prompt.GetName();
  return endCode;
}

/// A file also answers to its short name. Taken for another preset, a rename would write it and then delete it.
CString CStoredPresetDialog::ListedSpelling(const CString& name) const {
  if (FindPreset(name)) return name;
  const std::vector<CString> files = SECFileSystem::GetFileList(PathOf(name));
  return files.empty() ? name : SECFileSystem::GetBaseFileName(files.front());
}

void CStoredPresetDialog::SaveOrReport(CStoredPreset& preset) {
  if (!preset.Save()) ReportLater(GetSaveFailureText(preset.GetName()));
}

std::unique_ptr<CPresetObject> CStoredPresetDialog::CreateDefaultPreset(const CString& name) {
  if (!HasPresetFolders()) return nullptr;
  std::unique_ptr<CStoredPreset> preset = NewPreset(PathOf(name));
  if (!IsNameTaken(name)) SaveOrReport(*preset);
  return preset;
}

std::unique_ptr<CPresetObject> CStoredPresetDialog::CreatePresetFromCurrent(const CString& name) {
  std::unique_ptr<CStoredPreset> preset = NewPreset(PathOf(name));
  preset->CopyValues(*CurrentPreset<CStoredPreset>());
  return preset;
}

BOOL CStoredPresetDialog::SelectCurrentPreset() {
  if (!ChartHasValues() || !HasPresetFolders()) return FALSE;

  for (int index = 0; index < GetPresetCount(); ++index) {
    auto& preset = PresetAt<CStoredPreset>(index);
    if (preset.Load(TRUE) && MatchesChart(preset)) {
      SelectPreset(index);
      return TRUE;
    }
  }

  CString name = CString::FromResource(IDS_PRESET_CURRENT);
  // One that is listed keeps its spelling.
  if (const CPresetItem* listed = FindPreset(name)) name = listed->GetName();
  std::unique_ptr<CStoredPreset> preset = NewPreset(PathOf(name));
  TakeChartValues(*preset);
  SaveOrReport(*preset);
  UnlistPreset(IndexOfPreset(name));
  AddPresetItem(std::make_unique<CPresetItem>(std::move(preset)));
  return TRUE;
}
