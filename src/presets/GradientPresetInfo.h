#pragma once

#include "engine/Drawenv.h"
#include "engine/Sfx.h"
#include "presets/StoredPreset.h"
#include "presets/WashFile.h"

/// A gradient and its wash file. It starts as the default wash.
class CGradientPresetInfo final : public CStoredPreset {
 public:
  /// `env` draws it, and must outlive the last drawing.
  CGradientPresetInfo(CPresetBaseDialog* owner, const CString& path, CDrawEnv& env)
      : CStoredPreset(owner, path), m_env(env) {}

  CSfx& Wash() { return m_wash; }
  const CSfx& Wash() const { return m_wash; }

  void Draw(CDC* dc, const CRect& rect) override;
  void CopyValues(const CStoredPreset& source) override;

  bool operator==(const CGradientPresetInfo& other) const {
    return GetPath() == other.GetPath() && m_wash.IsEqual(other.m_wash);
  }

 private:
  bool Read(const CString& path) override;
  bool Write(const CString& path) const override;
  UINT GetReadFailureText() const override;

  CDrawEnv& m_env;
  CSfx m_wash;
  WashFileStatus m_readStatus = WashFileStatus::Read;
};
