/*
 * Flips a texture and a picture, saves and reloads them, and checks that the flip comes back while
 * the bitmap file on disk keeps its pixels.
 */
#include "presets/PicturePresetInfo.h"
#include "presets/TexturePresetInfo.h"
#include "support/BitmapFile.h"
#include "support/Files.h"
#include "support/LibraryTest.h"

namespace test {
namespace {

using FlipStateTest = LibraryTest;

TEST_F(FlipStateTest, IsSavedInTheProfileAndNotInTheFile) {
  const std::wstring path = m_sandbox.Folder() + L"Tile.bmp";
  const std::wstring metafile = m_sandbox.Folder() + L"Picture.wmf";
  WriteBytes(path, FourColors().Bytes());
  WriteBytes(metafile, ReadBytes(SourceFolder() / "src/resources/presets/BuiltInPicture.wmf"));
  CTexturePresetInfo texture(nullptr, path);
  CPicturePresetInfo picture(nullptr, metafile, CPicturePresetInfo::Origin::Custom);

  // One loop serves both kinds through their common base.
  for (CFlippablePreset* preset : std::initializer_list<CFlippablePreset*>{&texture, &picture}) {
    ASSERT_TRUE(preset->Load(TRUE));
    EXPECT_EQ(FlipState::None, preset->GetFlipState());
    preset->SetFlipState(FlipState::Vertical);
    EXPECT_TRUE(preset->Save());
    // Unloading first makes the next Load fetch the state afresh instead of finding it in the
    // object.
    preset->Unload();
    preset->Load(TRUE);
    EXPECT_EQ(FlipState::Vertical, preset->GetFlipState());
  }

  SECDib saved;
  ASSERT_TRUE(saved.Load(path.c_str()));
  const CClientDC screen(nullptr);
  const CBitmap bitmap = saved.MakeBitmap(screen);
  // FourColors has red at the top left and blue below it, so a vertical flip written to the file
  // would give blue here.
  EXPECT_EQ(kPureRed, CMemoryDC(&screen, bitmap).GetPixel(0, 0));
}

}  // namespace
}  // namespace test
