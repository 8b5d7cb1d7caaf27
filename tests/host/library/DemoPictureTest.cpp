// The pictures that the demo saves of what it shows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "demo/Canvas.h"
#include "support/Files.h"
#include "support/Sandbox.h"

namespace {

constexpr DWORD kDemoPatienceMilliseconds = 60'000;

// Has the demo save the picture of one dialog, and answers the picture's size: 0 x 0 when it saved none.
SIZE DemoDialogPicture(const wchar_t* options) {
  const test::Sandbox sandbox;
  const std::filesystem::path folder = std::filesystem::path(sandbox.Folder()).parent_path();
  const std::filesystem::path program = test::ProgramFolder() / L"TolvaDemo.exe";
  std::wstring commandLine =
      L"TolvaDemo --dialog drop-shadow --screenshots \"" + folder.wstring() + L"\" " + std::wstring(options);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return {};
  }
  WaitForSingleObject(process.hProcess, kDemoPatienceMilliseconds);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  const std::string file = test::ReadBytes(folder / L"dialog-drop-shadow.bmp");
  if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return {};
  BITMAPINFOHEADER header{};
  std::memcpy(&header, file.data() + sizeof(BITMAPFILEHEADER), sizeof header);
  return {header.biWidth, std::abs(header.biHeight)};
}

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

// The pictures of a larger font are how the layout is judged, so the demo takes the size that a host would set.
TEST(DemoPicture, ShowsTheDialogsInTheFontSizeThatItIsGiven) {
  const SIZE usual = DemoDialogPicture(L"");
  const SIZE large = DemoDialogPicture(L"--font-points 16");
  ASSERT_GT(usual.cx, 0);
  EXPECT_GT(large.cx, usual.cx * 3 / 2);
  EXPECT_GT(large.cy, usual.cy * 3 / 2);
}

}  // namespace
