/*
 * Tests the engine's own versions of the C allocation functions: the count of live blocks,
 * resizing, refusal of impossible sizes, and the checks that stop a program on misuse.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <torvane/heap.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Hides where a pointer came from, so that the compiler lets the test misuse it.
char* Laundered(void* block) {
  void* volatile hidden = block;
  return static_cast<char*>(hidden);
}

TEST(Heap, CountsEveryWayOfAllocating) {
  const long before = EngineLiveBlocks();
  void* blocks[] = {malloc(0), calloc(3, 5), realloc(nullptr, 7)};
  auto object = std::make_unique<int>();
  // Taken while three C blocks and one C++ object are alive, hence the four below; even malloc(0)
  // counts as a block.
  const long during = EngineLiveBlocks();
  for (void* block : blocks) free(block);
  object.reset();
  EXPECT_EQ(EngineLiveBlocks(), before);
  EXPECT_EQ(during, before + 4);
}

TEST(Heap, ResizingKeepsTheBytes) {
  auto* block = static_cast<char*>(calloc(8, 1));
  std::memcpy(block, "chart", 5);
  block = static_cast<char*>(realloc(block, 100'000));
  EXPECT_STREQ(block, "chart");
  EXPECT_EQ(_msize(block), 100'000u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % MEMORY_ALLOCATION_ALIGNMENT, 0u);
  // Six bytes are just enough for "chart" and its terminator, and _expand must not move the block.
  EXPECT_EQ(_expand(block, 6), block);
  EXPECT_EQ(_msize(block), 6u);
  EXPECT_STREQ(block, "chart");
  free(block);
}

TEST(Heap, RefusesSizesThatWouldWrapAround) {
  volatile size_t huge = SIZE_MAX - 8;
  EXPECT_EQ(malloc(huge), nullptr);
  // With huge at SIZE_MAX - 8, the product is 8 more than a size_t can count and would wrap to 8,
  // a size that looks harmless.
  EXPECT_EQ(calloc(huge / 2 + 9, 2), nullptr);
}

TEST(Heap, HandsTheRunTimesOwnBlocksBack) {
  const long before = EngineLiveBlocks();
  auto* text = static_cast<char*>(realloc(_strdup("foreign"), 500));
  EXPECT_STREQ(text, "foreign");
  free(text);
  EXPECT_EQ(EngineLiveBlocks(), before);
}

TEST(HeapDeathTest, CheckingCatchesMisuse) {
  // The child processes of the death tests inherit this.
  SetEnvironmentVariableW(L"TORVANE_CHECK_HEAP", L"1");
  // Each misuse below happens in a child process, so the block is still whole here and is freed
  // once at the end.
  char* block = Laundered(malloc(10));
  char* alias = Laundered(block);
  EXPECT_DEATH((free(block), free(alias)), "double free");
  EXPECT_DEATH((alias[10] = 0, free(block)), "overrun");
  // Writing to freed memory is noticed only by a later call into the heap, here the count.
  EXPECT_DEATH((free(block), alias[3] = 0, EngineLiveBlocks()), "use after free");
  free(block);
}

}  // namespace
