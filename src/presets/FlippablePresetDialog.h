#pragma once

#include "presets/EffectTarget.h"
#include "presets/PresetBaseDialog.h"

/// What the picture and the texture browser share: presets that are `CFlippablePreset`s, the radios that flip the
/// current one, and handing its file to the chart.
class CFlippablePresetDialog : public CPresetBaseDialog {
 protected:
  CFlippablePresetDialog(UINT templateId, CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection,
                         PresetTargetKind target, BOOL showApply);

  const MessageMap& GetMessageMap() const override;
  void ApplyPreset() override;
  void ShowAdvancedControls() override;
  void UpdateControls() override;

  const CEffectTarget& Target() const { return m_target; }
  /// For the preset that the chart has: shows it flipped as the chart has it, so that OK leaves the chart as it was.
  void TakeChartFlip();

 private:
  void OnFlip(UINT radioId);

  CEffectTarget m_target;
};
