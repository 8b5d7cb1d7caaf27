#pragma once

#include "presets/FilePreset.h"
#include "toolkit/Dib.h"

/// A bitmap that shows the engine's model of the number that the file is named after.
class CModelPresetInfo final : public CFilePreset {
 public:
  using CFilePreset::CFilePreset;

  /// The whole path.
  CString GetName() const override { return GetPath(); }
  /// The chart takes only the model's number, so one whose picture does not load is named but still offered.
  BOOL Load(BOOL) override;
  BOOL Unload() override;
  void Draw(CDC* dc, const CRect& rect) override;

 private:
  SECDib m_bitmap;
};
