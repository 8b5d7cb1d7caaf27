/*
 * Translates between the flip state of a preset, the engine's pair of flip and placement, and the
 * number kept in the profile. Subclasses supply the placement and the profile section.
 */
#include "presets/FlippablePreset.h"

#include "engine/Sfx.h"
#include "library/TolvaDialogsDLL.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr wchar_t kFlipStateEntry[] = L"Flipping State";

/// The plainest first, since a picture looks the same in several.
constexpr FlipState kFlipStates[] = {FlipState::None, FlipState::Vertical,         FlipState::Horizontal,
                                     FlipState::Both, FlipState::BricksHorizontal, FlipState::BricksVertical};

}  // namespace

PictureFlip EngineFlipOf(FlipState state) {
  switch (state) {
    case FlipState::Vertical: return FLIP_VERTICAL;
    case FlipState::Horizontal: return FLIP_HORIZONTAL;
    case FlipState::Both: return FLIP_BOTH;
    // Both brick states end here too; PlacementOf has to tell them from None.
    default: return FLIP_NONE;
  }
}

CFlippablePreset::CFlippablePreset(CPresetBaseDialog* owner, const CString& path)
    : CFilePreset(owner, path), m_title(SECFileSystem::GetBaseFileName(path)) {}

void CFlippablePreset::Describe(CSfx& effect) const {
  effect.SetType(SFX_PICTURE);
  effect.SetPictureMode(PlacementOf(m_flipState));
  effect.SetFlip(EngineFlipOf(m_flipState));
  effect.SetFileName(CString(GetPath()).MakeUpper());
}

void CFlippablePreset::TakeFlipOf(const CSfx& effect) {
  for (const FlipState state : kFlipStates) {
    // Both halves must match, since None and the brick states share FLIP_NONE. Without a match the
    // preset keeps its state.
    if (EngineFlipOf(state) == effect.GetFlip() && PlacementOf(state) == effect.GetPictureMode()) {
      return SetFlipState(state);
    }
  }
}

void CFlippablePreset::RestoreFlipState(FlipState last) {
  const UINT stored = theApp.GetProfileInt(GetProfileSection(), kFlipStateEntry, static_cast<int>(FlipState::None));
  // Being unsigned, a negative entry turns into a huge number and fails this test as well. With
  // Both (3) as `last`, a stored 4 gives None.
  SetFlipState(stored <= static_cast<UINT>(last) ? static_cast<FlipState>(stored) : FlipState::None);
}

BOOL CFlippablePreset::StoreFlipState() const {
  return theApp.WriteProfileInt(GetProfileSection(), kFlipStateEntry, static_cast<int>(m_flipState));
}
