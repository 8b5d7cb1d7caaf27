#pragma once

#include <iterator>
#include <random>

namespace test {

// Random choices that a seed fixes. The standard distributions are avoided, as they differ from library to library.
class Dice {
 public:
  explicit Dice(unsigned seed) : m_engine(seed) {}

  // From 0 to `count` - 1; 0 when there is nothing to choose from.
  int Below(long long count) { return count > 0 ? static_cast<int>(m_engine() % count) : 0; }
  // Both ends included.
  int Between(int low, int high) { return low + Below(1LL + high - low); }
  bool OneIn(int count) { return Below(count) == 0; }

  template <class Range>
  const auto& Among(const Range& choices) {
    return *std::next(std::begin(choices), Below(std::size(choices)));
  }

 private:
  std::mt19937 m_engine;
};

}  // namespace test
