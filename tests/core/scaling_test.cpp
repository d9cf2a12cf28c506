#include "core/scaling.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(AxisScaleWords, ParseExactWordsOnly) {
  struct Case {
    const char* word;
    AxisScale scale;
  } cases[] = {
      {"log", AxisScale::Log},           {"logicle", AxisScale::Logicle},
      {"asinh", AxisScale::Asinh},       {"hyperlog", AxisScale::Hyperlog},
      {"linear", AxisScale::Linear},     {"LOG", AxisScale::Linear},
      {"Linear", AxisScale::Linear},     {"", AxisScale::Linear},
      {"Log", AxisScale::Linear},        {"log ", AxisScale::Linear},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_axis_scale(c.word), c.scale) << c.word;
  for (auto s : {AxisScale::Linear, AxisScale::Log, AxisScale::Logicle, AxisScale::Asinh,
                 AxisScale::Hyperlog})
    EXPECT_EQ(parse_axis_scale(axis_scale_word(s)), s);
}

TEST(ScaleToUnit, ReferenceValues) {
  struct Case {
    AxisScale scale;
    double v, min, max, expected, tol;
  } cases[] = {
      {AxisScale::Linear, 7, 3, 3, 0.5, 0},
      {AxisScale::Linear, 15, 0, 10, 1.5, 1e-15},
      {AxisScale::Linear, -5, 0, 10, -0.5, 1e-15},
      {AxisScale::Log, 1000, 0, 262144, 0.5, 1e-15},
      {AxisScale::Log, 1, 0, 262144, 0, 0},
      {AxisScale::Log, 0, 0, 262144, 0, 0},
      {AxisScale::Log, -5, 0, 262144, 0, 0},
      {AxisScale::Log, 262144, 0, 262144, 0.90309, 1e-5},
      {AxisScale::Logicle, 0, 0, 262144, 0.25, 1e-6},
      {AxisScale::Logicle, 1, 0, 262144, 0.257597, 1e-6},
      {AxisScale::Logicle, 10, 0, 262144, 0.305499, 1e-6},
      {AxisScale::Logicle, 100, 0, 262144, 0.435495, 1e-6},
      {AxisScale::Logicle, 1000, 0, 262144, 0.597449, 1e-6},
      {AxisScale::Logicle, 1e4, 0, 262144, 0.763631, 1e-6},
      {AxisScale::Logicle, 1e5, 0, 262144, 0.930249, 1e-6},
      {AxisScale::Logicle, 262144, 0, 262144, 1, 1e-9},
      {AxisScale::Logicle, -100, 0, 262144, 0, 0},
      {AxisScale::Logicle, -1000, 0, 262144, 0, 0},
      {AxisScale::Logicle, kNaN, 0, 262144, 1, 0},
      {AxisScale::Hyperlog, 0, 0, 262144, 0.25, 1e-6},
      {AxisScale::Hyperlog, 1000, 0, 262144, 0.597115, 1e-6},
      {AxisScale::Hyperlog, 1e5, 0, 262144, 0.930242, 1e-6},
      {AxisScale::Hyperlog, -100, 0, 262144, 0, 0},
      {AxisScale::Hyperlog, kNaN, 0, 262144, 1, 0},
      {AxisScale::Asinh, 0, 0, 262144, 0.268721, 1e-6},
      {AxisScale::Asinh, 1000, 0, 262144, 0.501378, 1e-6},
      {AxisScale::Asinh, -1500, 0, 262144, 0, 1e-12},
      {AxisScale::Asinh, 262144, 0, 262144, 1, 1e-12},
      {AxisScale::Asinh, -100, 0, 262144, 0.212691, 1e-6},
  };
  for (const auto& c : cases) {
    double u = scale_to_unit(c.scale, c.v, c.min, c.max);
    EXPECT_NEAR(u, c.expected, c.tol) << axis_scale_word(c.scale) << " v=" << c.v;
  }
}

TEST(ScaleToUnit, NonFiniteValuesFollowTheArithmetic) {
  EXPECT_TRUE(std::isnan(scale_to_unit(AxisScale::Linear, kNaN, 0, 10)));
  EXPECT_TRUE(std::isnan(scale_to_unit(AxisScale::Log, kNaN, 0, 1000)));
  EXPECT_TRUE(std::isnan(scale_to_unit(AxisScale::Asinh, kNaN, 0, 1000)));
  // A negative max has no log decades.
  EXPECT_TRUE(std::isnan(scale_to_unit(AxisScale::Log, 50, 0, -10)));
  EXPECT_EQ(scale_to_unit(AxisScale::Logicle, kInf, 0, 1000), 1.0);
  EXPECT_EQ(scale_to_unit(AxisScale::Logicle, -kInf, 0, 1000), 0.0);
  EXPECT_EQ(scale_to_unit(AxisScale::Hyperlog, 1e300, 0, 1000), 1.0);
  EXPECT_EQ(scale_to_unit(AxisScale::Hyperlog, -1e300, 0, 1000), 0.0);
}

// Data whose values are all ≤ 0 has a non-positive maximum: the compressive
// scales then use the default top instead of dividing by zero.
TEST(ScaleToUnit, NonPositiveTopFallsBackToDefault) {
  for (double top : {0.0, -20.0, -1500.0, -1e6, kNaN, kInf}) {
    for (auto scale : {AxisScale::Logicle, AxisScale::Hyperlog, AxisScale::Asinh}) {
      for (double v : {-3000.0, -100.0, 0.0, 1000.0, 1e5}) {
        double got = scale_to_unit(scale, v, -100, top);
        double want = scale_to_unit(scale, v, -100, 262144);
        EXPECT_TRUE(std::isfinite(got)) << axis_scale_word(scale) << " top=" << top;
        EXPECT_EQ(got, want) << axis_scale_word(scale) << " top=" << top << " v=" << v;
      }
    }
  }
  EXPECT_NEAR(scale_to_unit(AxisScale::Asinh, 0, 0, -1500), 0.268721, 1e-6);
}

// Round trips on ordinary and on small tops, where the plain iteration from
// its starting guess overshoots and would not come back within its limit.
TEST(ScaleToUnit, InverseRoundTrips) {
  for (double top : {262144.0, 1e7, 1000.0, 1.0, 1e-3, 1e-25})
    for (auto scale : {AxisScale::Logicle, AxisScale::Hyperlog, AxisScale::Asinh}) {
      auto m = UnitMapping::for_axis(scale, 0, top);
      for (double u = 0.01; u < 1.0; u += 0.0137) {
        double v = m.from_unit(u);
        EXPECT_NEAR(m(v), u, 1e-9) << axis_scale_word(scale) << " top=" << top << " u=" << u;
      }
    }
  EXPECT_NEAR(scale_to_unit(AxisScale::Logicle, 0.78912384096015109, 0, 1), 0.98, 0.01);
  auto log = UnitMapping::for_axis(AxisScale::Log, 0, 262144);
  EXPECT_NEAR(log.from_unit(0.5), 1000, 1e-9);
}

TEST(ClampBin, NeverCastsOutOfRangePositions) {
  struct Case {
    double pos;
    std::size_t bins, expected;
  } cases[] = {
      {0.0, 10, 0},    {0.99, 10, 0},  {1.0, 10, 1},   {9.999, 10, 9},
      {10.0, 10, 9},   {-0.5, 10, 0},  {-1e300, 10, 0}, {1e300, 10, 9},
      {kInf, 10, 9},   {-kInf, 10, 0}, {kNaN, 10, 0},  {5.5, 1, 0},
      {1e19, 4096, 4095},
  };
  for (const auto& c : cases) EXPECT_EQ(clamp_bin(c.pos, c.bins), c.expected) << c.pos;
}

TEST(RobustAxisRange, ReferenceCases) {
  std::vector<double> ramp;
  for (int i = 1; i <= 1000; ++i) ramp.push_back(i);
  ramp.push_back(1e6);
  std::vector<double> with_junk = ramp;
  with_junk.insert(with_junk.begin() + 10, kNaN);
  with_junk.push_back(kInf);
  with_junk.push_back(-kInf);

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
    if (n < 2) return robust_axis_range(f);
    auto q = [&](double p) {
      double pos = p * static_cast<double>(n - 1);
      std::size_t lo = static_cast<std::size_t>(std::floor(pos));
      std::size_t hi = static_cast<std::size_t>(std::ceil(pos));
      return f[lo] + (pos - static_cast<double>(lo)) * (f[hi] - f[lo]);
    };
    double ql = q(0.001), qu = q(0.999), span = qu - ql, full = f[n - 1] - f[0];
    if (span > 0 && full > 3 * span) return AxisRange{ql - 0.02 * span, qu + 0.02 * span};
    return AxisRange{f[0] - 0.02 * full, f[n - 1] + 0.02 * full};
  };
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
    for (std::size_t n : {2u, 3u, 7u, 999u, 1000u, 1001u, 2002u, 12345u, 65535u, 65536u, 100000u,
                          300001u}) {
      std::vector<double> x(n);
      for (auto& v : x) {
        double r = static_cast<double>(next() % 1000000) / 1000.0;
        switch (shape) {
          case HeavyTail:
            v = (next() % 50 == 0) ? r * 1000 : r;
            if (next() % 7 == 0) v = std::round(v);  // ties
            break;
          case Narrow:
            v = 1000.0 + r * 1e-9;
            break;
          case AcrossZero:
            v = (next() % 2 ? -r : r) * 1e-3;
            if (next() % 5 == 0) v = (next() % 2) ? 0.0 : -0.0;
            break;
          case WithNaN:
            v = (next() % 3 == 0) ? kNaN : (next() % 11 == 0 ? -kInf : r);
            break;
        }
      }
      AxisRange got = robust_axis_range(x);
      AxisRange want = sorted_range(x);
      EXPECT_EQ(got.min, want.min) << "shape " << shape << " n " << n;
      EXPECT_EQ(got.max, want.max) << "shape " << shape << " n " << n;
    }
  }
}

}  // namespace
}  // namespace qv
