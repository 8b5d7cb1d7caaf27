/*
 * Adds flip radios to the preset browser and links the current preset with the chart elements it
 * is meant for. A click goes from the radio through the table to the preset, which is then
 * reported as edited. In the other direction, TakeChartFlip reads the effect from the chart, hands
 * its flip to the preset and refreshes the radios and the preview.
 */
#include "presets/FlippablePresetDialog.h"

#include <algorithm>

#include "engine/Sfx.h"
#include "presets/FlippablePreset.h"
#include "resources/presets/FlipIds.h"

namespace {

struct FlipRadio {
  int id;
  FlipState state;
};

constexpr FlipRadio kFlipRadios[] = {
    {IDC_FLIP_NONE, FlipState::None},
    {IDC_FLIP_VERTICAL, FlipState::Vertical},
    {IDC_FLIP_HORIZONTAL, FlipState::Horizontal},
    {IDC_FLIP_BOTH, FlipState::Both},
    {IDC_BRICKS_HORIZONTAL, FlipState::BricksHorizontal},
    {IDC_BRICKS_VERTICAL, FlipState::BricksVertical},
};

}  // namespace

CFlippablePresetDialog::CFlippablePresetDialog(UINT templateId, CWnd* parent, CWnd* view, CGraph* graph,
                                               CSelList* selection, PresetTargetKind target, BOOL showApply)
    : CPresetBaseDialog(templateId, parent, view, graph, showApply), m_target(graph, selection, target) {}

const MessageMap& CFlippablePresetDialog::GetMessageMap() const {
  static const MessageMap map{CPresetBaseDialog::GetMessageMap(),
                              {
                                  on::Clicked(IDC_FLIP_NONE, &CFlippablePresetDialog::OnFlip),
                                  on::Clicked(IDC_FLIP_VERTICAL, &CFlippablePresetDialog::OnFlip),
                                  on::Clicked(IDC_FLIP_HORIZONTAL, &CFlippablePresetDialog::OnFlip),
                                  on::Clicked(IDC_FLIP_BOTH, &CFlippablePresetDialog::OnFlip),
                                  on::Clicked(IDC_BRICKS_HORIZONTAL, &CFlippablePresetDialog::OnFlip),
                                  on::Clicked(IDC_BRICKS_VERTICAL, &CFlippablePresetDialog::OnFlip),
                              }};
  return map;
}

void CFlippablePresetDialog::ApplyPreset() {
  CSfx effect;
  CurrentPreset<CFlippablePreset>()->Describe(effect);
  m_target.Apply(effect);
}

void CFlippablePresetDialog::TakeChartFlip() {
  auto* preset = CurrentPreset<CFlippablePreset>();
  // Without a current preset there is nothing to take the flip, and the controls stay as they are.
  if (!preset) return;
  CSfx effect;
  m_target.Read(effect);
  preset->TakeFlipOf(effect);
  // Setting the state on the preset moves no radio, so the controls and the preview are refreshed
  // here.
  UpdateControls();
  OnUpdatePreview(FALSE, FALSE);
}

void CFlippablePresetDialog::ShowAdvancedControls() {
  // The flip radios count as advanced controls and come and go with them.
  for (const FlipRadio& radio : kFlipRadios) Show(radio.id, IsAdvanced());
  CPresetBaseDialog::ShowAdvancedControls();
}

void CFlippablePresetDialog::UpdateControls() {
  CPresetBaseDialog::UpdateControls();
  const auto* preset = CurrentPreset<CFlippablePreset>();
  if (!preset) return;
  // Each state occurs once in the table, so one radio is ticked and the other five are cleared.
  for (const FlipRadio& radio : kFlipRadios) Tick(radio.id, radio.state == preset->GetFlipState());
}

void CFlippablePresetDialog::OnFlip(UINT radioId) {
  // The search always succeeds because the message map sends only the six ids of the table here. A
  // new radio needs an entry in both.
  const FlipState state = std::ranges::find(kFlipRadios, static_cast<int>(radioId), &FlipRadio::id)->state;
  auto* preset = CurrentPreset<CFlippablePreset>();
  // A click on the radio that is already set must not count as an edit.
  if (!preset || preset->GetFlipState() == state) return;
  preset->SetFlipState(state);
  // The radios are automatic: Windows has ticked this one, and nothing else shows the flip.
  PresetEdited();
}
