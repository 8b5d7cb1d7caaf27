#pragma once

#include <memory>

#include "controls/LBItem.h"
#include "mfc/GdiObject.h"
#include "presets/PresetObject.h"

/// A cell of a browser's grid: owns one preset, counts its loads and keeps its thumbnail.
class CPresetItem final : public CLBItem {
 public:
  explicit CPresetItem(std::unique_ptr<CPresetObject> preset) : m_preset(std::move(preset)) {}

  CPresetObject& Preset() const { return *m_preset; }

  /// The name that a screen reader hears.
  CString GetName() const override { return m_preset->GetName(); }
  int Compare(const CLBItem& other) const override { return GetName().CompareNoCase(other.GetName()); }
  /// The preset is loaded only to make the thumbnail, which later edits do not change.
  void Draw(CDC* dc, const CRect& cell) override;
  /// Draws the loaded preset as it is now.
  void DrawUncached(CDC* dc, const CRect& rect) { m_preset->Draw(dc, rect); }
  void Hook(INT_PTR first, INT_PTR second, INT_PTR third) override { m_preset->Hook(first, second, third); }

  /// Each load needs its unload. `force` reads the preset again when it is loaded already.
  void LoadPreset(BOOL force);
  void UnloadPreset();
  void DiscardThumbnail() { m_thumbnail.DeleteObject(); }

 private:
  std::unique_ptr<CPresetObject> m_preset;
  CBitmap m_thumbnail;
  int m_loadCount = 0;
};
