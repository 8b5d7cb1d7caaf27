#pragma once

#include "presets/PresetObject.h"
#include "toolkit/Dib.h"

/// A bitmap that shows the engine's model of the number that the file is named after.
class CModelPresetInfo final : public CPresetObject {
 public:
  CModelPresetInfo(CPresetBaseDialog* owner, const CString& path) : CPresetObject(owner), m_path(path) {}

  /// The whole path.
  CString GetName() const override { return m_path; }
  BOOL Load(BOOL) override { return m_bitmap.Load(m_path); }
  BOOL Unload() override;
  void Draw(CDC* dc, const CRect& rect) override;

 private:
  CString m_path;
  SECDib m_bitmap;
};
