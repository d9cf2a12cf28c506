#include "core/stats/dunnett.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/stats/distributions.hpp"
#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

using V = std::vector<double>;

TEST(Dunnett, TabulatedPointsAgreeWithTheReferences) {
  for (const auto& c : test::comparisons_golden()["dunnett_points"]) {
    const double x = c["x"].get<double>();
    const double nu = c["nu"].is_null() ? 1e300 : c["nu"].get<double>();
    const V lambda = test::doubles(c["lambda"]);
    SCOPED_TRACE(c.dump());
    const double p = dunnett_p_value(x, nu, lambda);
    EXPECT_NEAR(p, c["p_mvtnorm"].get<double>(), 1e-6);
    // The nested quadrature of three treatments is itself good to about 1e-7.
    if (c.contains("p_quad")) {
      EXPECT_NEAR(p, c["p_quad"].get<double>(), lambda.size() > 2 ? 1e-7 : 1e-9);
    }
  }
  const V two(2, std::sqrt(0.5)), three(3, std::sqrt(0.5));
  EXPECT_NEAR(dunnett_p_value(2.57, 10, two), 0.049861, 5e-7);
  EXPECT_NEAR(dunnett_p_value(2.212, 2e7, two), 0.050016, 5e-7);
  EXPECT_NEAR(dunnett_p_value(2.54, 20, three), 0.050036, 5e-7);
}

TEST(Dunnett, GroupsAgreeWithTheReference) {
  for (const auto& c : test::comparisons_golden()["dunnett_groups"]) {
    std::vector<ValueGroup> g;
    for (const auto& v : c["groups"]) g.push_back({"g" + std::to_string(g.size()), test::doubles(v)});
    auto cs = dunnett_comparisons(g, 0);
    ASSERT_EQ(cs.size(), g.size() - 1);
    for (std::size_t j = 0; j < cs.size(); ++j) {
      EXPECT_TRUE(test::close_rel(cs[j].statistic, c["t"][j].get<double>(), 1e-12));
      EXPECT_NEAR(cs[j].p_value, c["p_mvtnorm"][j].get<double>(), 1e-6) << j;
      EXPECT_EQ(cs[j].p_value, cs[j].p_adjusted);
      EXPECT_EQ(cs[j].group_a_index, 0u);
      EXPECT_EQ(cs[j].group_b_index, j + 1);
    }
  }
}

TEST(Dunnett, EdgeCases) {
  // One treatment: the pooled two-sided t-test.
  std::vector<ValueGroup> two{{"c", {1, 2, 3, 4}}, {"t", {3, 4, 6, 8, 9}}};
  auto cs = dunnett_comparisons(two, 0);
  ASSERT_EQ(cs.size(), 1u);
  EXPECT_EQ(cs[0].p_value, std::min(2 * student_t_upper_tail(std::fabs(cs[0].statistic), 7), 1.0));
  EXPECT_GT(cs[0].statistic, 0);
  // Control 1 of three: (1, 0) then (1, 2).
  std::vector<ValueGroup> three{{"a", {1, 2, 3}}, {"b", {2, 3, 4}}, {"c", {2, 4, 6}}};
  cs = dunnett_comparisons(three, 1);
  ASSERT_EQ(cs.size(), 2u);
  EXPECT_EQ(cs[0].group_a, "b");
  EXPECT_EQ(cs[0].group_b_index, 0u);
  EXPECT_EQ(cs[1].group_b_index, 2u);
  // Equal means: t = 0 and p = 1 within rounding.
  std::vector<ValueGroup> same{{"a", {1, 2, 3}}, {"b", {1, 2, 3}}, {"c", {0, 2, 4}}};
  cs = dunnett_comparisons(same, 0);
  EXPECT_EQ(cs[0].statistic, 0.0);
  EXPECT_NEAR(cs[0].p_value, 1.0, 1e-9);
  // No spread, an empty group, N <= k: nothing.
  EXPECT_TRUE(dunnett_comparisons({{"a", {1, 1}}, {"b", {2, 2}}, {"c", {3}}}, 0).empty());
  EXPECT_TRUE(dunnett_comparisons({{"a", {1, 2}}, {"b", {std::nan("")}}, {"c", {3, 4}}}, 0).empty());
  EXPECT_TRUE(dunnett_comparisons({{"a", {1}}, {"b", {2}}, {"c", {3}}}, 0).empty());
  // A non-finite statistic or a lambda outside (0, 1) gives NaN.
  EXPECT_TRUE(std::isnan(dunnett_p_value(std::numeric_limits<double>::infinity(), 10, V{0.5, 0.5})));
  EXPECT_TRUE(std::isnan(dunnett_p_value(2, 10, V{0.5, 1.0})));
  EXPECT_EQ(dunnett_probability(V{0.5, 0.5}, 0), 0.0);
}

TEST(Dunnett, QuadratureRule) {
  // Exact for polynomials up to degree 29 on one application.
  auto r = gauss_kronrod_15([](double x) { return std::pow(x, 20); }, 0, 1);
  EXPECT_NEAR(r.estimate, 1.0 / 21, 1e-15);
  EXPECT_NEAR(adaptive_gauss_kronrod([](double x) { return std::exp(-x * x / 2); }, -9, 9, 5e-14),
              std::sqrt(2 * M_PI) * (1 - std::erfc(9 / std::sqrt(2.0))), 1e-13);
}

}  // namespace
}  // namespace qv
