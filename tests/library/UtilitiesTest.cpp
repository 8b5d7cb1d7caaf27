#include <fstream>

#include "library/Bitmaps.h"
#include "library/ModuleVersion.h"
#include "library/Painting.h"
#include "library/WindowGeometry.h"
#include "mfc/DC.h"
#include "mfc/Wnd.h"
#include "support/Colors.h"
#include "support/LibraryTest.h"

namespace {

CBitmap BlankBitmap(int width, int height, WORD bits = 24) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info{{sizeof info.header, width, height, 1, bits, BI_RGB, 0, 0, 0, 0, 0}, {}};
  return CBitmap(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, nullptr, nullptr, 0));
}

std::vector<COLORREF> Row(const CDC& dc, int width, int y = 0) {
  std::vector<COLORREF> row;
  for (int x = 0; x < width; ++x) row.push_back(dc.GetPixel(x, y));
  return row;
}

using Utilities = test::LibraryTest;

TEST_F(Utilities, ReadsTheVersionOfAModuleInTheProductLanguage) {
  const CModuleVersion own(L"not loaded.dll");
  EXPECT_EQ(own.dwFileVersionMS, 0x10000u);
  EXPECT_EQ(own.GetValue(L"ProductName"), L"TolvaDialogs");
  EXPECT_EQ(own.GetValue(L"Missing"), L"");
  const CModuleVersion without(L"qmlocale-1-0.dll");
  EXPECT_EQ(without.dwSignature, 0u);
  EXPECT_EQ(without.GetValue(L"ProductName"), L"");
}

TEST_F(Utilities, PlacesRectanglesAndPoints) {
  CRect rect(0, 0, 10, 10);
  EXPECT_TRUE(CenterRectInRect(rect, {100, 100, 130, 120}));
  EXPECT_TRUE(rect == CRect(110, 105, 120, 115));
  EXPECT_FALSE(CenterRectInRect(rect, {5, 5, 9, 9}));
  EXPECT_TRUE(rect == CRect(5, 5, 15, 15));
  CPoint point(50, -50);
  ClampPointToRect({10, 10, 0, 0}, point);
  EXPECT_TRUE(point == CPoint(9, 0));
}

TEST_F(Utilities, MeasuresAWindow) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const HWND handle =
      CreateWindowW(L"Static", L"", WS_OVERLAPPEDWINDOW, 50, 60, 300, 200, nullptr, nullptr, nullptr, nullptr);
  const CWnd* window = CWnd::FromHandle(handle);
  CRect onScreen, inClient, withClose, withoutClose;
  GetWindowRectOfKind(&onScreen, window, WindowRectKind::ClientOnScreen);
  GetWindowRectOfKind(&inClient, window, WindowRectKind::WindowInClient);
  EXPECT_EQ(onScreen.top + inClient.top, 60);
  GetCaptionTextRect(window, &withClose);
  EnableMenuItem(GetSystemMenu(handle, FALSE), SC_CLOSE, MF_GRAYED);
  GetCaptionTextRect(window, &withoutClose);
  EXPECT_EQ(withoutClose.right - withClose.right, GetSystemMetrics(SM_CXSIZE));
  DestroyWindow(handle);
}

TEST_F(Utilities, FillsAndEmbosses) {
  const CBitmap bitmap = BlankBitmap(4, 4);
  CMemoryDC dc(nullptr, bitmap);
  FillGradientRect(&dc, {0, 0, 4, 4}, 100, RGB(200, 0, 0), RGB(0, 0, 100));
  EXPECT_EQ(Row(dc, 4), (std::vector{RGB(200, 0, 0), RGB(150, 0, 25), RGB(100, 0, 50), RGB(50, 0, 75)}));

  dc.SetBkColor(test::kPureBlue);
  FillHalftoneRect(&dc, {0, 0, 4, 4});
  EXPECT_EQ(Row(dc, 2), (std::vector{GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_3DHILIGHT)}));
  EXPECT_EQ(dc.GetBkColor(), test::kPureBlue);

  const HIMAGELIST dot = ImageList_Create(1, 1, ILC_COLOR24, 1, 0);
  ImageList_Add(dot, BlankBitmap(1, 1), nullptr);
  FillSolidRect(&dc, {0, 0, 4, 4}, test::kPureRed);
  DrawEmbossedImage(&dc, dot, 0, {1, 1}, FALSE);
  ImageList_Destroy(dot);
  EXPECT_EQ(Row(dc, 3, 1), (std::vector{test::kPureRed, GetSysColor(COLOR_3DSHADOW), test::kPureRed}));
  EXPECT_EQ(dc.GetPixel(2, 2), GetSysColor(COLOR_3DHILIGHT));
}

TEST_F(Utilities, SavedBitmapsLoadAgain) {
  const std::filesystem::path path = m_sandbox.Folder() + L"saved.bmp";
  for (const auto& [bits, offset] : {std::pair<WORD, DWORD>{8, 1078}, {24, 54}}) {
    const CBitmap bitmap = BlankBitmap(3, 2, bits);
    CMemoryDC(nullptr, bitmap).SetPixel(1, 0, test::kPureRed);
    ASSERT_TRUE(SaveBitmapFile(path.c_str(), bitmap));
    BITMAPFILEHEADER header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    EXPECT_EQ(header.bfOffBits, offset);
    EXPECT_EQ(header.bfSize, std::filesystem::file_size(path));
  }
  const CBitmap loaded(static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  EXPECT_EQ(Row(CMemoryDC(nullptr, loaded), 3), (std::vector<COLORREF>{0, test::kPureRed, 0}));
  EXPECT_FALSE(SaveBitmapFile((m_sandbox.Folder() + L"missing\\saved.bmp").c_str(), loaded));
  EXPECT_EQ(BitmapToDIB(loaded, BI_BITFIELDS, nullptr), nullptr);
}

TEST_F(Utilities, DrawsAPackedBitmapOnlyWhenItIsAllThere) {
  const CBitmap source = BlankBitmap(2, 2);
  CMemoryDC(nullptr, source).FillSolidRect(CRect(0, 0, 2, 2), test::kPureRed);
  const CBitmap target = BlankBitmap(2, 2);
  const CMemoryDC dc(nullptr, target);
  const GlobalDib dib = BitmapToDIB(source, BI_RGB, nullptr);
  EXPECT_TRUE(DrawPackedDIB(dc, dib.get(), {0, 0, 1, 1}));
  EXPECT_EQ(Row(dc, 2), (std::vector<COLORREF>{test::kPureRed, 0}));

  const BITMAPINFOHEADER whole = *dib;
  for (const auto damage : std::initializer_list<void (*)(BITMAPINFOHEADER&)>{
           [](BITMAPINFOHEADER& header) { header.biHeight = -100; },
           [](BITMAPINFOHEADER& header) { header.biWidth = 1 << 30; },
           [](BITMAPINFOHEADER& header) { header.biBitCount = 8; },
           [](BITMAPINFOHEADER& header) { header.biSize = MAXDWORD; },
       }) {
    damage(*dib = whole);
    EXPECT_FALSE(DrawPackedDIB(dc, dib.get(), {0, 0, 2, 2}));
  }
}

TEST_F(Utilities, LoadsABitmapInTheSystemsColours) {
  const CBitmap button = LoadSysColorBitmap(L"SWATCH", FALSE);
  EXPECT_EQ(Row(CMemoryDC(nullptr, button), 4), (std::vector{GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW),
                                                             GetSysColor(COLOR_BTNFACE), test::kPureRed}));
  const CBitmap mask = LoadSysColorBitmap(L"SWATCH", TRUE);
  EXPECT_EQ(Row(CMemoryDC(nullptr, mask), 4),
            (std::vector<COLORREF>{0, test::kPureWhite, test::kPureWhite, test::kPureRed}));
  EXPECT_EQ(LoadSysColorBitmap(L"MISSING", FALSE).GetSafeHandle(), nullptr);
}

}  // namespace
