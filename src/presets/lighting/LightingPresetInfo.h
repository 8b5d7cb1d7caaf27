#pragma once

#include "presets/StoredPreset.h"
#include "presets/lighting/LightingSettings.h"

class CLightingPresetDialog;

/// A lighting preset. Lighting files carry nothing, so it is only a name: loading takes the present settings of the
/// working graph, and saving gives them back. A file that exists is left as it is, until it is renamed or deleted.
class CLightingPresetInfo final : public CStoredPreset {
 public:
  /// Starts with the present settings.
  CLightingPresetInfo(CLightingPresetDialog* owner, const CString& path, LightingSettings* settings);

  const LightingBlock& GetBlock() const { return m_block; }
  /// From the working graph.
  void TakeSettings() { m_block = m_settings->GetBlock(); }

  bool CanBeRewritten() const override { return false; }
  void Draw(CDC* dc, const CRect& rect) override;
  void CopyValues(const CStoredPreset& source) override;

 private:
  bool Store() const override;
  bool Read(const CString& path) override;
  bool Write(const CString& path) const override;

  LightingSettings* m_settings;
  LightingBlock m_block;
};
