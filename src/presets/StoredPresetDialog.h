#pragma once

#include "presets/PresetBaseDialog.h"
#include "presets/StoredPreset.h"

/// A browser whose presets are the files of one folder, which the user can name and store. What the chart has is always
/// among them: if no preset matches it, it becomes the one named "Current".
class CStoredPresetDialog : public CPresetBaseDialog {
 protected:
  /// Where one kind of preset is kept, and how the prompt for its name reads.
  struct Storage {
    PresetFolder folder;
    const wchar_t* extension;  ///< with its dot
    UINT promptCaption;
    UINT promptLabel;
  };

  CStoredPresetDialog(UINT templateId, const Storage& storage, CWnd* parent, CWnd* view, CGraph* graph, BOOL showApply);

  /// A preset with default values that has not touched its file yet.
  virtual std::unique_ptr<CStoredPreset> NewPreset(const CString& path) = 0;
  /// Whether a loaded preset holds what the chart has.
  virtual bool MatchesChart(const CStoredPreset& preset) const = 0;
  /// False when the chart has nothing that a preset could hold.
  virtual bool ChartHasValues() const { return true; }
  virtual void TakeChartValues(CStoredPreset& preset) const = 0;

  void FillPresetList(int group) override;
  BOOL SelectCurrentPreset() override;
  int PromptPresetName(const CString& initial, CString& name) override;
  /// Stores it too.
  std::unique_ptr<CPresetObject> CreateDefaultPreset(const CString& name) override;
  std::unique_ptr<CPresetObject> CreatePresetFromCurrent(const CString& name) override;
  /// Also by a file that is not listed: a hidden one, or one that came after the list was filled.
  bool IsNameTaken(const CString& name) const override;
  int GetMaxNameLength() const override;

  CString PathOf(const CString& name) const;

 private:
  CString ListedSpelling(const CString& name) const;
  /// For the presets that the dialog makes by itself, which are listed even when they cannot be stored.
  void SaveOrReport(CStoredPreset& preset);

  Storage m_storage;
};
