// The pictures that the demo saves of what it shows.
#include <gtest/gtest.h>

#include "demo/Canvas.h"
#include "support/Files.h"
#include "support/Sandbox.h"

namespace {

// GDI writes the colour of a pixel and leaves its fourth byte 0, which a viewer would show as transparent.
TEST(DemoPicture, IsOpaqueWhereverGdiHasDrawn) {
  constexpr int kSide = 16;
  const test::Sandbox sandbox;
  const std::filesystem::path path = sandbox.Folder() + L"picture.bmp";
  demo::Canvas canvas(kSide, kSide);
  const RECT area = canvas.Area();
  FillRect(canvas.Dc(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOutW(canvas.Dc(), 0, 0, L"Ab", 2);
  ASSERT_TRUE(canvas.Save(path));

  const std::string file = test::ReadBytes(path);
  constexpr size_t kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  ASSERT_EQ(file.size(), kHeaders + kSide * kSide * sizeof(RGBQUAD));
  for (size_t alpha = kHeaders + offsetof(RGBQUAD, rgbReserved); alpha < file.size(); alpha += sizeof(RGBQUAD)) {
    ASSERT_EQ(static_cast<BYTE>(file[alpha]), 0xFF) << "byte " << alpha;
  }
}

}  // namespace
