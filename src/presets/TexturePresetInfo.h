#pragma once

#include "presets/FlippablePreset.h"
#include "toolkit/Dib.h"

/// A bitmap in a category's folder. The copy in memory is flipped as the flip state says; the file never is.
class CTexturePresetInfo final : public CFlippablePreset {
 public:
  using CFlippablePreset::CFlippablePreset;

  BOOL Load(BOOL force) override;
  BOOL Unload() override;
  BOOL Save() override;
  void Draw(CDC* dc, const CRect& rect) override;

  void SetFlipState(FlipState state) override;

 private:
  PicturePlacement PlacementOf(FlipState state) const override;
  CString GetProfileSection() const override;
  /// Doing it twice undoes it.
  void FlipBitmap(FlipState state);

  SECDib m_bitmap;
};
