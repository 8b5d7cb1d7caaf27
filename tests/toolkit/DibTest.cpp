/*
 * Feeds small bitmap files, sound and damaged, to SECDib and compares the outcome with the
 * expected colours. Load writes the bytes to one file in the sandbox and reads that back; Pixels
 * makes a device bitmap of the picture and reads it point by point. The tests start from
 * FourColors and change its header, palette or pixels.
 */
#include "toolkit/Dib.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/BitmapFile.h"
#include "support/Files.h"
#include "support/Sandbox.h"

namespace test {
namespace {

using namespace std::string_literals;
using Colors = std::vector<COLORREF>;

class Dib : public testing::Test {
 protected:
  BOOL Load(const std::string& bytes) {
    WriteBytes(m_path, bytes);
    return m_dib.Load(m_path.c_str());
  }

  // Top row first.
  Colors Pixels() const {
    const CClientDC screen(nullptr);
    const CBitmap bitmap = m_dib.MakeBitmap(screen);
    const CMemoryDC memory(&screen, bitmap);
    Colors colors;
    for (int y = 0; y < m_dib.GetHeight(); ++y) {
      for (int x = 0; x < m_dib.GetWidth(); ++x) colors.push_back(memory.GetPixel(x, y));
    }
    return colors;
  }

  Sandbox m_sandbox;
  // Built from the sandbox's folder, so it must be declared after m_sandbox.
  const std::wstring m_path = m_sandbox.Folder() + L"Tile.bmp";
  SECDib m_dib;
};

TEST_F(Dib, ReadsPalettesTrueColourAndRunLengths) {
  const struct {
    WORD depth;
    DWORD compression;
    std::string pixels;  // bottom row first
  } kFormats[] = {
      {4, BI_RGB, "\x23\0\0\0\x01\0\0\0"s},
      {8, BI_RGB, "\2\3\0\0\0\1\0\0"s},
      {8, BI_RLE8, "\1\2\1\3\0\0\1\0\1\1\0\1"s},
      {24, BI_RGB, "\xFF\0\0\0\xFF\xFF\0\0\0\0\xFF\0\xFF\0\0\0"s},
  };
  // The pixels hold zero bytes, which the s suffix of the literals keeps; a plain literal would
  // end at the first.
  for (const auto& format : kFormats) {
    BitmapFile file = FourColors();
    file.palette = {kPureRed, kPureGreen, kPureBlue, kPureYellow};
    file.pixels = format.pixels;
    // A positive height means that the rows are stored from the bottom up.
    file.header.biHeight = 2;
    file.header.biBitCount = format.depth;
    file.header.biCompression = format.compression;
    file.header.biSizeImage = static_cast<DWORD>(format.pixels.size());
    file.header.biClrUsed = 4;
    EXPECT_TRUE(Load(file.Bytes()));
    // The picture shows each colour once in the order of the palette, so the palette serves as the
    // expected pixels.
    EXPECT_EQ(file.palette, Pixels()) << format.depth << " bits, compression " << format.compression;
  }
}

// Rows that run from the top, and an index past the colours that the file lists, which shows black.
TEST_F(Dib, ReadsTopDownRowsAndShortPalettes) {
  BitmapFile file = FourColors();
  file.palette = {kPureGreen, kPureBlue};
  file.pixels = "\x40\0\0\0\x80\0\0\0"s;
  file.header.biBitCount = 1;
  file.header.biClrUsed = 1;
  ASSERT_TRUE(Load(file.Bytes()));
  // Blue is in the file but past the one colour that biClrUsed admits, so it must not show.
  EXPECT_EQ((Colors{kPureGreen, RGB(0, 0, 0), RGB(0, 0, 0), kPureGreen}), Pixels());
}

TEST_F(Dib, SavesWhatWasFlipped) {
  ASSERT_TRUE(Load(FourColors().Bytes()));
  m_dib.FlipVertical();
  EXPECT_EQ((Colors{kPureBlue, kPureYellow, kPureRed, kPureGreen}), Pixels());
  m_dib.FlipHorizontal();
  ASSERT_TRUE(m_dib.Save(m_path.c_str()));
  // A picture that holds nothing refuses to be saved. It aims at the same path, so the load below
  // also shows that the file just saved is still whole.
  EXPECT_FALSE(SECDib().Save(m_path.c_str()));

  ASSERT_TRUE(m_dib.Load(m_path.c_str()));
  // Red, green over blue, yellow became blue, yellow over red, green, and then each row was turned
  // round.
  EXPECT_EQ((Colors{kPureYellow, kPureBlue, kPureGreen, kPureRed}), Pixels());
}

TEST_F(Dib, RefusesDamagedFiles) {
  const std::string sound = FourColors().Bytes();
  // Cuts the file at each length short of the whole, from no bytes at all to all but the last.
  for (std::size_t length = 0; length < sound.size(); ++length) EXPECT_FALSE(Load(sound.substr(0, length))) << length;
  EXPECT_FALSE(Load("XX" + sound.substr(2)));

  void (*const kDamages[])(BITMAPINFOHEADER&) = {
      [](BITMAPINFOHEADER& header) { header.biWidth = -2; },
      [](BITMAPINFOHEADER& header) { header.biWidth = header.biHeight = 0x10000; },
      [](BITMAPINFOHEADER& header) { header.biHeight = INT_MIN; },
      [](BITMAPINFOHEADER& header) { header.biSize = INT_MAX; },
      [](BITMAPINFOHEADER& header) { header.biBitCount = 7; },
      [](BITMAPINFOHEADER& header) { header.biClrUsed = INT_MAX; },
      [](BITMAPINFOHEADER& header) { header.biCompression = BI_PNG; },
  };
  for (const auto& damage : kDamages) {
    BitmapFile file = FourColors();
    damage(file.header);
    // Loaded anew before each damage, so that a width of 0 afterwards proves that the failed load
    // dropped the former picture.
    ASSERT_TRUE(Load(sound));
    EXPECT_FALSE(Load(file.Bytes())) << &damage - kDamages;
    EXPECT_EQ(0, m_dib.GetWidth());
  }
}

}  // namespace
}  // namespace test
