#pragma once

#include <functional>
#include <iosfwd>

namespace test {

// What the process holds at one moment.
struct Resources {
  static Resources Now();

  bool operator==(const Resources&) const = default;
  friend void PrintTo(const Resources& resources, std::ostream* out);

  long heapBlocks = 0;  // of the engine's heap, which is also the library's
  int gdiObjects = 0;
  int windows = 0;
};

// Runs `action` once to fill the caches, and fails the test when a second run leaves anything behind.
void ExpectNoLeak(const std::function<void()>& action);

}  // namespace test
