#include "torvane/format/Decimal.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace torvane {

Decimal::Decimal(double value) {
  // Digits beyond DBL_DIG are noise of the binary form.
  char text[32] = "";
  char* end = std::to_chars(text, std::end(text) - 1, std::abs(value), std::chars_format::scientific, DBL_DIG - 1).ptr;
  char* exponent = std::find(text, end, 'e');
  std::remove_copy(text, exponent, std::back_inserter(m_digits), '.');
  m_point = std::atoi(exponent + 1) + 1;
  DropTrailingZeros();
}

void Decimal::RoundToPlaces(int places) {
  const int kept = m_point + places;
  if (kept >= std::ssize(m_digits)) return;
  const bool up = kept >= 0 && m_digits[kept] >= L'5';
  m_digits.resize(std::max(kept, 0));
  if (up) {
    m_digits.erase(m_digits.find_last_not_of(L'9') + 1);
    if (m_digits.empty()) {
      m_digits = L"0";
      ++m_point;
    }
    ++m_digits.back();
  }
  DropTrailingZeros();
}

int Decimal::Normalize(int wholeDigits, int places) {
  if (IsZero()) return 0;
  RoundToPlaces(std::max(wholeDigits + places, 1) - m_point);
  const int exponent = m_point - wholeDigits;
  m_point = wholeDigits;
  return exponent;
}

std::wstring Decimal::Whole() const {
  std::wstring whole = m_digits;
  whole.resize(std::max(m_point, 0), L'0');
  return whole;
}

std::wstring Decimal::Fraction(int minPlaces) const {
  std::wstring fraction(std::max(-m_point, 0), L'0');
  fraction.append(m_digits, std::clamp<size_t>(std::max(m_point, 0), 0, m_digits.size()));
  if (std::ssize(fraction) < minPlaces) fraction.resize(minPlaces, L'0');
  return fraction;
}

void Decimal::DropTrailingZeros() {
  m_digits.erase(m_digits.find_last_not_of(L'0') + 1);
  if (IsZero()) m_point = 0;
}

}  // namespace torvane
