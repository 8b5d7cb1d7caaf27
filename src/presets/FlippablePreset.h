#pragma once

#include <torvane/records.h>

#include "presets/FilePreset.h"

class CSfx;

/// As the profile stores it, which is not the engine's code. Only a texture can be laid as bricks.
enum class FlipState { None = 0, Vertical = 1, Horizontal = 2, Both = 3, BricksHorizontal = 4, BricksVertical = 5 };

PictureFlip EngineFlipOf(FlipState state);

/// A picture or a texture: a file that the engine draws, and the way it is flipped while it is loaded.
class CFlippablePreset : public CFilePreset {
 public:
  CFlippablePreset(CPresetBaseDialog* owner, const CString& path);

  CString GetName() const override { return m_title; }
  /// The chart shows the file, however it is flipped.
  bool IsMadeGoodByEdits() const final { return false; }

  FlipState GetFlipState() const { return m_flipState; }
  virtual void SetFlipState(FlipState state) { m_flipState = state; }
  /// Turns `effect` into the fill that shows this preset.
  void Describe(CSfx& effect) const;
  /// Takes the state in which `effect`, a fill with this preset's file, shows it. One that no state gives is ignored.
  void TakeFlipOf(const CSfx& effect);

 protected:
  virtual PicturePlacement PlacementOf(FlipState state) const = 0;
  /// Where the profile keeps the flip state.
  virtual CString GetProfileSection() const = 0;
  /// A stored state beyond `last` counts as none.
  void RestoreFlipState(FlipState last);
  BOOL StoreFlipState() const;

 private:
  CString m_title;
  FlipState m_flipState = FlipState::None;
};
