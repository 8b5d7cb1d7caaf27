#include "presets/TexturePresetInfo.h"

#include "presets/Tiling.h"
#include "toolkit/FileSystem.h"

BOOL CTexturePresetInfo::Load(BOOL) {
  Unload();
  const bool loaded = m_bitmap.Load(GetPath());
  RestoreFlipState(FlipState::BricksVertical);
  return EndLoad(loaded);
}

BOOL CTexturePresetInfo::Unload() {
  m_bitmap = {};
  SetFlipState(FlipState::None);
  return TRUE;
}

BOOL CTexturePresetInfo::Save() {
  if (!SECFileSystem::MakePath(SECFileSystem::GetFolder(GetPath())) || !StoreFlipState()) return FALSE;
  SetFlipState(FlipState::None);
  return m_bitmap.Save(GetPath());
}

void CTexturePresetInfo::Draw(CDC* dc, const CRect& rect) { DrawTiled(dc, rect, m_bitmap); }

void CTexturePresetInfo::SetFlipState(FlipState state) {
  FlipBitmap(GetFlipState());
  FlipBitmap(state);
  CFlippablePreset::SetFlipState(state);
}

PicturePlacement CTexturePresetInfo::PlacementOf(FlipState state) const {
  switch (state) {
    case FlipState::BricksHorizontal: return PICTURE_BRICKS_HORIZONTAL;
    case FlipState::BricksVertical: return PICTURE_BRICKS_VERTICAL;
    default: return PICTURE_TILED;
  }
}

CString CTexturePresetInfo::GetProfileSection() const {
  const CString folder = SECFileSystem::GetFolder(GetPath()).TrimRight(L"\\");
  return CString::Formatted(L"Textures\\%s\\%s", SECFileSystem::GetBaseFileName(folder), GetName());
}

void CTexturePresetInfo::FlipBitmap(FlipState state) {
  const PictureFlip flip = EngineFlipOf(state);
  if (flip & FLIP_VERTICAL) m_bitmap.FlipVertical();
  if (flip & FLIP_HORIZONTAL) m_bitmap.FlipHorizontal();
}
