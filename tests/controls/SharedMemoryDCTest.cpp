#include "controls/SharedMemoryDC.h"

#include <gtest/gtest.h>

namespace {

constexpr SIZE kSize{4, 3};
constexpr COLORREF kInk = RGB(10, 200, 30);

DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

// Two bitmaps drawn in turn in the one DC keep what was drawn on each, and are free for other DCs once the scope ends,
// which leaves no GDI object behind.
TEST(SharedMemoryDC, LendsOneDcForTheBitmapsOfAScope) {
  const CClientDC screen(nullptr);
  const DWORD before = GdiObjects();
  {
    CBitmap first;
    CBitmap second;
    {
      const CSharedMemoryDC shared(screen);
      first = CSharedMemoryDC::CreateBitmap(screen, kSize);
      second = CSharedMemoryDC::CreateBitmap(screen, kSize);
      CDC* dc = CSharedMemoryDC::Holding(screen, first);
      ASSERT_NE(dc, nullptr);
      dc->FillSolidRect(CRect(CPoint(), kSize), kInk);
      EXPECT_EQ(CSharedMemoryDC::Holding(screen, second), dc);
      dc->FillSolidRect(CRect(CPoint(), kSize), RGB(0, 0, 0));

      CDC other;
      ASSERT_TRUE(other.CreateCompatibleDC(&screen));
      EXPECT_EQ(CSharedMemoryDC::Holding(other, first), nullptr);
    }
    EXPECT_EQ(CSharedMemoryDC::Holding(screen, first), nullptr);
    const CMemoryDC memory(&screen, first);
    EXPECT_EQ(memory.GetPixel(kSize.cx - 1, kSize.cy - 1), kInk);
    EXPECT_EQ(CMemoryDC(&screen, second).GetPixel(0, 0), RGB(0, 0, 0));
  }
  EXPECT_EQ(GdiObjects(), before);
}

}  // namespace
