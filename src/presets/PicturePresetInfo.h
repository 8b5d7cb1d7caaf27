#pragma once

#include "presets/FlippablePreset.h"

/// A Windows metafile, which the engine reads and draws.
class CPicturePresetInfo final : public CFlippablePreset {
 public:
  enum class Origin { BuiltIn, ClipArt, Custom };

  /// The built-in picture. The engine knows pictures only by their paths, so it is put in a temporary file.
  explicit CPicturePresetInfo(CPresetBaseDialog* owner);
  CPicturePresetInfo(CPresetBaseDialog* owner, const CString& path, Origin origin);
  ~CPicturePresetInfo() override;

  /// The user chose it, and it is remembered.
  bool IsCustom() const { return m_origin == Origin::Custom; }
  bool IsClipArt() const { return m_origin == Origin::ClipArt; }
  /// A chart points at the file now, so it must stay even when it is a temporary one.
  void KeepFile() { m_ownsFile = false; }

  CString GetName() const override;
  BOOL Load(BOOL force) override;
  BOOL Unload() override;
  BOOL Save() override;
  void Draw(CDC* dc, const CRect& rect) override;

 private:
  PicturePlacement PlacementOf(FlipState) const override { return PICTURE_STRETCHED; }
  CString GetProfileSection() const override;

  Origin m_origin;
  bool m_ownsFile = false;
};
