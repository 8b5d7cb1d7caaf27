/*
 * Fits a line or polynomial by least squares and prints it as an equation. Fit takes logarithms
 * where the kind asks for them, maps x to the range -1 to 1, and solves for coefficients in that
 * mapped x. ValueAt evaluates these directly and undoes the logarithm of y, while Equation first
 * expands them into powers of plain x. Both depend on m_center and m_spread staying as Fit set
 * them.
 */
#include "torvane/draw/Regression.h"

#include <array>
#include <set>
#include <sstream>

namespace torvane {
namespace {

constexpr std::array kPowers = {L"", L"x", L"x\u00B2", L"x\u00B3", L"x\u2074"};
constexpr int kMaxOrder = kPowers.size() - 1;

/// The points in the coordinates in which the curve is a polynomial.
Path Straightened(Regression::Kind kind, std::span<const Point> points) {
  Path result;
  for (Point point : points) {
    if (kind == Regression::Kind::Logarithmic) point.x = std::log(point.x);
    if (kind == Regression::Kind::Exponential) point.y = std::log(point.y);
    // The logarithm of 0 is infinite and that of a negative number is NaN, so such points drop out
    // here.
    if (std::isfinite(point.x) && std::isfinite(point.y)) result.push_back(point);
  }
  return result;
}

/// Solves the normal equations, which need no pivoting.
std::vector<double> LeastSquares(const Path& points, int order) {
  const int count = order + 1;
  std::vector rows(count, std::vector<double>(count + 1));
  for (const Point& point : points) {
    for (int row = 0; row < count; ++row) {
      for (int column = 0; column < count; ++column) rows[row][column] += std::pow(point.x, row + column);
      rows[row][count] += point.y * std::pow(point.x, row);
    }
  }
  // Each pivot is divided by, so the points need more distinct x values than the order. With order
  // 0 the result is the mean of y.
  for (int pivot = 0; pivot < count; ++pivot) {
    for (int row = 0; row < count; ++row) {
      if (row == pivot) continue;
      const double factor = rows[row][pivot] / rows[pivot][pivot];
      for (int column = 0; column <= count; ++column) rows[row][column] -= factor * rows[pivot][column];
    }
  }
  std::vector<double> coefficients;
  for (int row = 0; row < count; ++row) coefficients.push_back(rows[row][count] / rows[row][row]);
  return coefficients;
}

void AppendTerm(std::wstring& sum, double coefficient, const wchar_t* variable) {
  // Only the first term carries its own sign: 2 and -3 give 2x - 3.
  if (!sum.empty()) sum += coefficient < 0 ? L" - " : L" + ";
  sum += ShortNumber(sum.empty() ? coefficient : std::abs(coefficient)) + variable;
}

}  // namespace

std::wstring ShortNumber(double value) {
  constexpr int kDigits = 4;
  std::wostringstream text;
  text.precision(kDigits);
  text << value;
  return text.str();
}

std::optional<Regression> Regression::Fit(Kind kind, int order, std::span<const Point> points) {
  Path straight = Straightened(kind, points);
  std::set<double> places;
  for (const Point& point : straight) places.insert(point.x);
  if (places.size() < 2) return std::nullopt;
  // Three distinct x values lower an order of 4 to 2. The check above keeps this at 1 or more, as
  // std::clamp below needs.
  const int settled = static_cast<int>(std::min<size_t>(places.size() - 1, kMaxOrder));

  Regression fit;
  fit.m_kind = kind;
  fit.m_spread = (*places.rbegin() - *places.begin()) / 2;
  fit.m_center = *places.begin() + fit.m_spread;
  Path centered = straight;
  for (Point& point : centered) point.x = (point.x - fit.m_center) / fit.m_spread;
  fit.m_coefficients = LeastSquares(centered, kind == Kind::Polynomial ? std::clamp(order, 1, settled) : 1);
  if (!std::ranges::all_of(fit.m_coefficients, [](double c) { return std::isfinite(c); })) return std::nullopt;

  const double mean = LeastSquares(centered, 0).front();
  double total = 0;
  double unexplained = 0;
  for (const Point& point : straight) {
    total += std::pow(point.y - mean, 2);
    // These x are already logarithms where the kind uses them, so ValueAt would take the logarithm
    // twice.
    unexplained += std::pow(point.y - fit.Polynomial(point.x), 2);
  }
  // When all y are equal there is no variance to divide by, and the share stays 1.
  if (total > 0) fit.m_rSquared = std::max(1 - unexplained / total, 0.0);
  return fit;
}

double Regression::Polynomial(double x) const {
  double value = 0;
  for (size_t i = m_coefficients.size(); i-- > 0;) value = value * (x - m_center) / m_spread + m_coefficients[i];
  return value;
}

double Regression::ValueAt(double x) const {
  const double value = Polynomial(m_kind == Kind::Logarithmic ? std::log(x) : x);
  return m_kind == Kind::Exponential ? std::exp(value) : value;
}

/// The coefficients of the powers of x itself: Horner's rule, on polynomials.
std::vector<double> Regression::PlainCoefficients() const {
  std::vector<double> plain(m_coefficients.size());
  for (size_t i = m_coefficients.size(); i-- > 0;) {
    for (size_t power = plain.size(); power-- > 0;) {
      // Multiplies by (x - m_center) / m_spread, from the highest power down because plain[power -
      // 1] must still hold its old value. With centre 20, spread 10 and coefficients 5 and 3, the
      // result is 0.3x - 1.
      plain[power] = ((power > 0 ? plain[power - 1] : 0) - plain[power] * m_center) / m_spread;
    }
    plain[0] += m_coefficients[i];
  }
  return plain;
}

std::wstring Regression::Equation() const {
  const std::vector<double> plain = PlainCoefficients();
  if (m_kind == Kind::Exponential) {
    return L"y = " + ShortNumber(std::exp(plain[0])) + L"e^(" + ShortNumber(plain[1]) + L"x)";
  }
  std::wstring sum;
  for (size_t power = plain.size(); power-- > 0;) {
    AppendTerm(sum, plain[power], m_kind == Kind::Logarithmic && power == 1 ? L" ln(x)" : kPowers[power]);
  }
  return L"y = " + sum;
}

}  // namespace torvane
