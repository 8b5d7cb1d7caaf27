// Save, Save As, Rename, Delete and Duplicate. The list changes only after the files have.
#include "presets/PresetBaseDialog.h"
#include "presets/PresetNames.h"

CString CPresetBaseDialog::GetSaveFailureText(const CString& name) const {
  return CString::Formatted(IDS_PRESET_NOT_SAVED, name);
}

int CPresetBaseDialog::AskPresetName(const CString& initial, CString& name) {
  for (;;) {
    const int endCode = PromptPresetName(initial, name);
    if (endCode != IDOK || !IsNameTaken(name)) return endCode;
    const CString question = CString::Formatted(IDS_PRESET_OVERWRITE, name);
    if (MessageBox(question, CString::FromResource(IDS_PRESET_OVERWRITE_CAPTION), MB_YESNO) == IDYES) return IDOK;
  }
}

int CPresetBaseDialog::SavePresetAs(const CString& name) {
  std::unique_ptr<CPresetObject> preset = HasUsablePreset() ? CreatePresetFromCurrent(name) : nullptr;
  if (!preset) return kNoPreset;
  if (!preset->Save()) {
    Report(GetSaveFailureText(name));
    return kNoPreset;
  }
  UnlistPreset(IndexOfPreset(name));
  return AddPresetItem(std::make_unique<CPresetItem>(std::move(preset)));
}

void CPresetBaseDialog::RemovePreset(const CString& name) {
  const int index = IndexOfPreset(name);
  if (index == kNoPreset) return;
  if (!PresetAt(index).Delete()) return Report(CString::Formatted(IDS_PRESET_NOT_DELETED, name));

  UnlistPreset(index);
  if (!m_current) SelectPreset(0);
  EnablePresetCommands();
}

void CPresetBaseDialog::OnSave() {
  StopAnimation();
  if (m_current) SavePresetAs(m_current->GetName());
}

bool CPresetBaseDialog::OfferSaveAs() {
  StopAnimation();
  CString name;
  if (!HasUsablePreset() || AskPresetName(m_current->GetName(), name) != IDOK) return true;
  return SavePresetAs(name) != kNoPreset;
}

void CPresetBaseDialog::OnRename() {
  StopAnimation();
  if (!m_current) return;
  const CString oldName = m_current->GetName();
  CString newName;
  if (AskPresetName(oldName, newName) != IDOK) return;

  // A name that differs only in case is the same preset's, and its file takes the new spelling.
  const bool respelling = newName.CompareNoCase(oldName) == 0;
  if (newName == oldName) {
    m_modified = false;
    EnablePresetCommands();
  } else if (!m_current->Preset().CanBeRewritten()) {
    MovePreset(newName);
  } else if (SavePresetAs(newName) != kNoPreset && !respelling) {
    RemovePreset(oldName);
  }
}

void CPresetBaseDialog::MovePreset(const CString& newName) {
  const int found = IndexOfPreset(newName);
  const int replaced = ItemAt(found) == m_current ? kNoPreset : found;
  if (!m_current->Preset().Rename(newName)) {
    return Report(CString::Formatted(IDS_PRESET_NOT_RENAMED, m_current->GetName()));
  }
  // The edits of a damaged preset are still only in memory.
  if (!m_current->Preset().IsDamaged()) m_modified = false;
  UnlistPreset(replaced);
  SortPresets();
}

void CPresetBaseDialog::OnDelete() {
  StopAnimation();
  if (m_current) RemovePreset(m_current->GetName());
}

void CPresetBaseDialog::OnDuplicate() {
  StopAnimation();
  if (!m_current) return;
  if (m_modified) {
    OfferSaveAs();
    if (m_modified) return;
  }
  const auto isTaken = [this](const CString& name) { return IsNameTaken(name); };
  const CString copy = NameOfCopy(m_current->GetName(), GetMaxNameLength(), isTaken);
  // Where the folder leaves too little room, even the shortest name of a copy is one that the prompt would refuse.
  if (!IsAcceptablePresetName(copy, GetMaxNameLength())) return Report(GetSaveFailureText(copy));
  SavePresetAs(copy);
}
