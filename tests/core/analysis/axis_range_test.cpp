/*
 * Checks robust_axis_range, which picks axis limits that a few outliers cannot stretch. One test
 * uses hand-worked cases; the other compares generated data with a plain computation over a full
 * sort, demanding exactly equal doubles.
 */
#include "core/analysis/axis_range.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RobustAxisRange, ReferenceCases) {
  // With 1001 values the 0.001 and 0.999 quantiles fall on ranks 1 and 999, the values 2 and 1000.
  // The span is 998, and 2% of it is the 19.96 of padding expected below.
  std::vector<double> ramp;
  for (int i = 1; i <= 1000; ++i) ramp.push_back(i);
  ramp.push_back(1e6);
  std::vector<double> with_junk = ramp;
  with_junk.insert(with_junk.begin() + 10, kNaN);
  with_junk.push_back(kInf);
  with_junk.push_back(-kInf);

  // Equal values still need a range of some width: 100 is padded by 5, while 2 and 0 are padded by
  // 0.5. For 10 and 0 nothing is trimmed, and 2% of 10 gives the 0.2.
  struct Case {
    const char* name;
    std::vector<double> values;
    double min, max;
  } cases[] = {
      {"empty", {}, 0, 1},
      {"only non-finite", {kNaN, kInf, -kInf}, 0, 1},
      {"one value 100", {100}, 95, 105},
      {"one value 2", {2}, 1.5, 2.5},
      {"all zero", {0, 0, 0, -0.0}, -0.5, 0.5},
      {"two values", {10, 0}, -0.2, 10.2},
      {"outlier trimmed", ramp, 2 - 19.96, 1000 + 19.96},
      {"non-finite ignored", with_junk, 2 - 19.96, 1000 + 19.96},
  };
  for (const auto& c : cases) {
    AxisRange r = robust_axis_range(c.values);
    EXPECT_NEAR(r.min, c.min, 1e-9) << c.name;
    EXPECT_NEAR(r.max, c.max, 1e-9) << c.name;
    EXPECT_LT(r.min, r.max) << c.name;
  }
}

// Selection must give the very quantiles a full sort gives.
TEST(RobustAxisRange, MatchesSortedComputation) {
  auto sorted_range = [](std::vector<double> x) {
    std::vector<double> f;
    for (double v : x)
      if (std::isfinite(v)) f.push_back(v);
    std::sort(f.begin(), f.end());
    std::size_t n = f.size();
    // Fewer than two finite values leave nothing to interpolate, so the function's own answer is
    // used; ReferenceCases pins those results.
    if (n < 2) return robust_axis_range(f);
    auto q = [&](double p) {
      double pos = p * static_cast<double>(n - 1);
      std::size_t lo = static_cast<std::size_t>(std::floor(pos));
      std::size_t hi = static_cast<std::size_t>(std::ceil(pos));
      return f[lo] + (pos - static_cast<double>(lo)) * (f[hi] - f[lo]);
    };
    double ql = q(0.001), qu = q(0.999), span = qu - ql, full = f[n - 1] - f[0];
    // Trims only when the full extent exceeds three times the quantile span. The finite values
    // must not all be equal, since a full extent of 0 gets no padding here.
    if (span > 0 && full > 3 * span) return AxisRange{ql - 0.02 * span, qu + 0.02 * span};
    return AxisRange{f[0] - 0.02 * full, f[n - 1] + 0.02 * full};
  };
  // A fixed seed makes every run use the same data. It must not be zero, because this
  // shift-and-xor generator would then return zero forever.
  std::uint64_t state = 88172645463325252ull;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // Sizes on both sides of the switch to the parallel selection, and shapes
  // that put the wanted ranks in one narrow band, across zero, or among NaN.
  enum Shape { HeavyTail, Narrow, AcrossZero, WithNaN };
  for (Shape shape : {HeavyTail, Narrow, AcrossZero, WithNaN}) {
    for (std::size_t n : {2u, 3u, 7u, 999u, 1000u, 1001u, 2002u, 12345u, 65535u, 65536u, 100000u, 300001u}) {
      std::vector<double> x(n);
      for (auto& v : x) {
        double r = static_cast<double>(next() % 1000000) / 1000.0;
        switch (shape) {
          case HeavyTail:
            v = (next() % 50 == 0) ? r * 1000 : r;
            if (next() % 7 == 0) v = std::round(v);  // ties
            break;
          // All values lie within about 1e-6 above 1000.
          case Narrow: v = 1000.0 + r * 1e-9; break;
          case AcrossZero:
            v = (next() % 2 ? -r : r) * 1e-3;
            if (next() % 5 == 0) v = (next() % 2) ? 0.0 : -0.0;
            break;
          case WithNaN: v = (next() % 3 == 0) ? kNaN : (next() % 11 == 0 ? -kInf : r); break;
        }
      }
      AxisRange got = robust_axis_range(x);
      AxisRange want = sorted_range(x);
      // Equality is exact, so reordering the arithmetic on either side can fail here through
      // rounding alone.
      EXPECT_EQ(got.min, want.min) << "shape " << shape << " n " << n;
      EXPECT_EQ(got.max, want.max) << "shape " << shape << " n " << n;
    }
  }
}

}  // namespace
}  // namespace qv
