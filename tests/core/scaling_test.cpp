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
      {"log", AxisScale::Log},           {"logicle", AxisScale::Logicle}, {"asinh", AxisScale::Asinh},
      {"hyperlog", AxisScale::Hyperlog}, {"linear", AxisScale::Linear},   {"LOG", AxisScale::Linear},
      {"Linear", AxisScale::Linear},     {"", AxisScale::Linear},         {"Log", AxisScale::Linear},
      {"log ", AxisScale::Linear},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_axis_scale(c.word), c.scale) << c.word;
  for (auto s : {AxisScale::Linear, AxisScale::Log, AxisScale::Logicle, AxisScale::Asinh, AxisScale::Hyperlog})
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
      {0.0, 10, 0},   {0.99, 10, 0}, {1.0, 10, 1},   {9.999, 10, 9}, {10.0, 10, 9}, {-0.5, 10, 0},      {-1e300, 10, 0},
      {1e300, 10, 9}, {kInf, 10, 9}, {-kInf, 10, 0}, {kNaN, 10, 0},  {5.5, 1, 0},   {1e19, 4096, 4095},
  };
  for (const auto& c : cases) EXPECT_EQ(clamp_bin(c.pos, c.bins), c.expected) << c.pos;
}

}  // namespace
}  // namespace qv
