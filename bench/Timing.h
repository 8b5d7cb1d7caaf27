#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Pairs of a time and its floor. The two of a pair are taken together, so that a busy machine slows both alike.
class Comparison {
 public:
  void Add(Milliseconds time, Milliseconds floor) {
    m_times.push_back(time.count());
    m_floors.push_back(floor.count());
  }

  bool IsEmpty() const { return m_times.empty(); }
  double Time() const { return Median(m_times); }
  double Floor() const { return Median(m_floors); }
  double Ratio() const { return Time() / Floor(); }

 private:
  static double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
  }

  std::vector<double> m_times;
  std::vector<double> m_floors;
};

}  // namespace bench
