#pragma once

#include <string>

namespace torvane {

/// The magnitude of a finite number as decimal digits, so that scaling is exact and 2.675 rounds as it reads.
class Decimal {
 public:
  explicit Decimal(double value);

  bool IsZero() const { return m_digits.empty(); }
  /// The power of ten of the first digit; 0 for zero.
  int Exponent() const { return IsZero() ? 0 : m_point - 1; }

  /// Multiplies by a power of ten.
  void Shift(int power) { m_point += IsZero() ? 0 : power; }
  /// Rounds half away from zero.
  void RoundToPlaces(int places);
  /// Rounds to a mantissa with so many digits before and after the point, and answers its exponent.
  int Normalize(int wholeDigits, int places);

  /// The digits before the point; none for a number below one.
  std::wstring Whole() const;
  /// The digits after the point, padded with zeros to at least minPlaces.
  std::wstring Fraction(int minPlaces) const;

 private:
  void DropTrailingZeros();

  std::wstring m_digits;  // Neither starts nor ends with a zero.
  int m_point = 0;        // How many digits stand before the point; may lie outside them.
};

}  // namespace torvane
