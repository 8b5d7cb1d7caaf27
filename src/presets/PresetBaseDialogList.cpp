// The list of presets, and moving through it.
#include "presets/PresetBaseDialog.h"

namespace {

constexpr UINT kScanMilliseconds = 1000;

}  // namespace

int CPresetBaseDialog::IndexOfPreset(const CString& name) const {
  for (int index = 0; index < GetPresetCount(); ++index) {
    if (PresetAt(index).GetName().CompareNoCase(name) == 0) return index;
  }
  return kNoPreset;
}

void CPresetBaseDialog::ListPreset(std::unique_ptr<CPresetObject> preset) {
  m_grid.AppendItem(std::make_unique<CPresetItem>(std::move(preset)));
}

void CPresetBaseDialog::SortPresets() {
  m_grid.SortItems();
  m_names.ResetContent();
  for (int index = 0; ListsNames() && index < GetPresetCount(); ++index) {
    m_names.InsertString(index, PresetAt(index).GetName());
  }
  ShowSelection();
  EnableCommitButtons();
  EnablePresetCommands();
}

int CPresetBaseDialog::AddPresetItem(std::unique_ptr<CPresetItem> item) {
  const CPresetItem* added = item.get();
  m_grid.AddItem(std::move(item), TRUE);
  const int index = m_grid.FindItem(added);
  if (ListsNames()) m_names.InsertString(index, added->GetName());
  EnableCommitButtons();
  SelectPreset(index);
  return index;
}

void CPresetBaseDialog::UnlistPreset(int index) {
  if (!ItemAt(index)) return;
  if (ItemAt(index) == m_current) m_current = nullptr;
  m_names.DeleteString(index);
  m_grid.DeleteItem(index);
  ShowSelection();
}

// Groups

void CPresetBaseDialog::LoadGroup(int group) {
  m_current = nullptr;
  m_modified = false;
  m_grid.ResetContent();
  m_group = group;
  FillPresetList(group);
  SortPresets();
  OnGroupChanged();
  InvalidateRect(m_previewRect, FALSE);
}

void CPresetBaseDialog::EnterGroup(int group) {
  if (group != m_group) LoadGroup(group);
}

void CPresetBaseDialog::ShowGroup(int group) {
  LoadGroup(group);
  SelectPreset(0);
}

// Selecting

void CPresetBaseDialog::SelectPreset(int index) {
  CPresetItem* item = ItemAt(index);
  if (!item || item == m_current) return;

  if (m_current) m_current->UnloadPreset();
  m_current = item;
  m_modified = false;
  ShowSelection();
  item->LoadPreset(TRUE);
  UpdateControls();
  InvalidateRect(m_previewRect, FALSE);
  OnPresetSelected();
}

void CPresetBaseDialog::ShowSelection() {
  if (!m_current) return;
  const int index = m_grid.FindItem(m_current);
  m_grid.SetCurSel(index, FALSE);
  m_grid.EnsureVisible(index);
  // A combo repaints itself even for the selection that the user has just made in it.
  if (m_names.GetCurSel() != index) m_names.SetCurSel(index);
}

void CPresetBaseDialog::SelectInitialPreset() {
  if (!SelectCurrentPreset()) SelectPreset(0);
}

void CPresetBaseDialog::OnGridSelChange() { ChoosePreset(m_grid.GetCurSel()); }

void CPresetBaseDialog::OnNameSelChange() { ChoosePreset(m_names.GetCurSel()); }

/// The user leaves an edited preset only by declining to save it; saving it selects what was saved.
void CPresetBaseDialog::ChoosePreset(int index) {
  StopAnimation();
  if (m_modified && ItemAt(index) != m_current) {
    const bool failed = !OfferSaveAs();
    if (failed || !m_modified) return ShowSelection();
  }
  SelectPreset(index);
}

// Stepping and scanning

void CPresetBaseDialog::NextPreset() {
  const int next = m_grid.GetCurSel() + 1;
  if (next < GetPresetCount()) return SelectPreset(next);
  EnterGroup(GetNextGroup());
  SelectPreset(0);
}

void CPresetBaseDialog::PreviousPreset() {
  const int previous = m_grid.GetCurSel() - 1;
  if (previous >= 0) return SelectPreset(previous);
  EnterGroup(GetPreviousGroup());
  SelectPreset(GetPresetCount() - 1);
}

void CPresetBaseDialog::OnNext() {
  StopAnimation();
  NextPreset();
  if (Item(IDC_NEXT_PRESET).IsWindowEnabled()) Item(IDC_NEXT_PRESET).SetFocus();
}

void CPresetBaseDialog::OnPrevious() {
  StopAnimation();
  PreviousPreset();
  if (Item(IDC_PREVIOUS_PRESET).IsWindowEnabled()) Item(IDC_PREVIOUS_PRESET).SetFocus();
}

void CPresetBaseDialog::StartScan(Scan scan) {
  Item<CButton>(IDC_FAST_FORWARD).SetState(scan == Scan::Forward);
  Item<CButton>(IDC_FAST_REWIND).SetState(scan == Scan::Backward);
  if (std::exchange(m_scan, scan) != Scan::Stopped) return;
  SetTimer(kScanTimer, kScanMilliseconds);
  StepScan();
}

void CPresetBaseDialog::StepScan() {
  if (m_scan == Scan::Forward) NextPreset();
  if (m_scan == Scan::Backward) PreviousPreset();
}

void CPresetBaseDialog::OnTimer(UINT_PTR id) {
  if (id == kScanTimer) StepScan();
  Default();
}

void CPresetBaseDialog::StopAnimation() {
  if (std::exchange(m_scan, Scan::Stopped) == Scan::Stopped) return;
  KillTimer(kScanTimer);
  Item<CButton>(IDC_FAST_FORWARD).SetState(FALSE);
  Item<CButton>(IDC_FAST_REWIND).SetState(FALSE);
  EnablePresetCommands();
}
