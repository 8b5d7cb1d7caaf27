#include "support/Resources.h"

#include <gtest/gtest.h>
#include <torvane/heap.h>

#include "support/Windows.h"

namespace test {
namespace {

// Wine does not keep the count that GetGuiResources gives, but it takes a bare table index for a handle.
// DCs and regions are left out: the window manager keeps a varying number of them for itself.
int CountGdiObjects() {
  int count = 0;
  for (UINT_PTR index = 1; index <= USHRT_MAX; ++index) {
    const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(index));
    count += type != 0 && type != OBJ_DC && type != OBJ_REGION;
  }
  return count;
}

}  // namespace

Resources Resources::Now() {
  Resources now{.heapBlocks = EngineLiveBlocks(), .gdiObjects = CountGdiObjects()};
  for (HWND window : ThreadWindows()) now.windows += 1 + static_cast<int>(Descendants(window).size());
  return now;
}

void PrintTo(const Resources& resources, std::ostream* out) {
  *out << resources.heapBlocks << " blocks, " << resources.gdiObjects << " GDI objects, " << resources.windows
       << " windows";
}

void ExpectNoLeak(const std::function<void()>& action) {
  action();
  const Resources before = Resources::Now();
  action();
  EXPECT_EQ(Resources::Now(), before);
}

}  // namespace test
