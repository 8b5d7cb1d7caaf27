#pragma once

#include "presets/PresetBaseDialog.h"

/// Fills the selected areas with one of the numbered models. It has only the compact layout.
class CModelsPresetDialog final : public CPresetBaseDialog {
 public:
  CModelsPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, BOOL showApply);

 private:
  BOOL OnInitDialog() override;

  void FillPresetList(int group) override;
  bool ListsNames() const override { return false; }
  void ApplyPreset() override;
  BOOL SelectCurrentPreset() override;

  CSelList* m_selection;
};
