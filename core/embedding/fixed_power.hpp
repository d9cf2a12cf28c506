// x^b for one exponent b fixed for many calls (the layout's curve exponent):
// x = 2^e · c_i · (1 + r), with 2^(e·b) and c_i^b from tables made once with
// std::pow and (1 + r)^b from its binomial series, |r| < 2^-9. Only IEEE
// additions and multiplications in a fixed order, so equal inputs give equal
// bits on every run and machine that builds the same tables; the relative
// error stays within a few units in the last place. A short chain of
// dependent operations, which is what the layout waits on.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qv {

class FixedPower {
 public:
  explicit FixedPower(double b) : b_(b) {
    for (int i = 0; i < kCells; ++i) {
      const double c = 1.0 + (static_cast<double>(i) + 0.5) / kCells;
      cell_[static_cast<std::size_t>(i)] = {1.0 / c, std::pow(c, b)};
    }
    for (int e = kMinExp; e <= kMaxExp; ++e)
      scale_[static_cast<std::size_t>(e - kMinExp)] = std::pow(std::ldexp(1.0, e), b);
    double c = 1.0;
    for (int k = 1; k <= 5; ++k) {
      c = c * (b - static_cast<double>(k - 1)) / static_cast<double>(k);
      coef_[static_cast<std::size_t>(k)] = c;
    }
  }

  // x^b for x > 0; std::pow outside the tables' range (tiny, subnormal,
  // huge or non-finite x).
  double operator()(double x) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::int64_t e = static_cast<std::int64_t>(bits >> 52) - 1023;
    if (static_cast<std::uint64_t>(e - kMinExp) > static_cast<std::uint64_t>(kMaxExp - kMinExp)) return std::pow(x, b_);
    const Cell& cell = cell_[(bits >> (52 - kCellBits)) & (kCells - 1)];
    const double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL);
    const double r = m * cell.inv - 1.0;
    const double r2 = r * r;
    const double lo = 1.0 + coef_[1] * r;
    const double mid = coef_[2] + coef_[3] * r;
    const double hi = coef_[4] + coef_[5] * r;
    const double series = lo + (r2 * mid + (r2 * r2) * hi);
    return (scale_[static_cast<std::size_t>(e - kMinExp)] * cell.pow) * series;
  }

 private:
  static constexpr int kCellBits = 8, kCells = 1 << kCellBits;
  static constexpr int kMinExp = -160, kMaxExp = 95;
  struct Cell {
    double inv, pow;
  };
  double b_;
  std::array<Cell, kCells> cell_{};
  std::array<double, kMaxExp - kMinExp + 1> scale_{};
  std::array<double, 6> coef_{};
};

}  // namespace qv
