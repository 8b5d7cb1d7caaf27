#pragma once

#include "presets/FilePreset.h"
#include "toolkit/Dib.h"

/// A bitmap that shows the engine's model of the number that the file is named after.
class CModelPresetInfo final : public CFilePreset {
 public:
  using CFilePreset::CFilePreset;

  /// The whole path.
  CString GetName() const override { return GetPath(); }
  /// The user chooses a model by its picture, so one whose picture does not load is not offered to the chart.
  BOOL Load(BOOL) override { return EndLoad(m_bitmap.Load(GetPath())); }
  BOOL Unload() override;
  void Draw(CDC* dc, const CRect& rect) override;

 private:
  SECDib m_bitmap;
};
