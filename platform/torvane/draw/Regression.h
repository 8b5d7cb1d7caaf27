#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "torvane/draw/Geometry.h"

namespace torvane {

/// A least-squares curve through data points.
class Regression {
 public:
  enum class Kind {
    Polynomial,   ///< y = a + b x + c x^2 ...
    Logarithmic,  ///< y = a + b ln x
    Exponential,  ///< y = a e^(b x)
  };

  /// Points outside the curve's domain are left out. `order` counts for polynomials, and is lowered to what the
  /// points can settle. Nothing when they settle not even a straight line.
  static std::optional<Regression> Fit(Kind kind, int order, std::span<const Point> points);

  double ValueAt(double x) const;
  std::wstring Equation() const;
  /// The share of the variance that the curve explains.
  double RSquared() const { return m_rSquared; }

 private:
  Regression() = default;
  double Polynomial(double x) const;
  std::vector<double> PlainCoefficients() const;

  Kind m_kind = Kind::Polynomial;
  // The polynomial is in (x - m_center) / m_spread, which keeps a fit over dates or large numbers exact.
  double m_center = 0;
  double m_spread = 1;
  std::vector<double> m_coefficients;
  double m_rSquared = 1;
};

/// A number with a few significant digits, as equations show it.
std::wstring ShortNumber(double value);

}  // namespace torvane
