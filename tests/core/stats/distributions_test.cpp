#include "core/stats/distributions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NormalCdf, AgreesWithTheReferenceWithinTwoUlp) {
  for (const auto& c : test::stat_tests_golden()["normal_cdf"]) {
    const double x = c["x"].get<double>();
    SCOPED_TRACE(x);
    const NormalTails t = normal_cdf(x);
    EXPECT_LE(test::ulp_distance(t.lower, c["lower"].get<double>()), 2u) << t.lower;
    EXPECT_LE(test::ulp_distance(t.upper, c["upper"].get<double>()), 2u) << t.upper;
  }
}

TEST(NormalCdf, EdgesAndSymmetry) {
  EXPECT_EQ(normal_cdf(0).lower, 0.5);
  EXPECT_EQ(normal_cdf(0).upper, 0.5);
  EXPECT_NEAR(normal_cdf(1.96).lower, 0.9750021, 1e-7);
  EXPECT_NEAR(normal_cdf(1.96).upper, 0.0249979, 1e-7);
  // Full relative precision deep in the tail.
  EXPECT_NEAR(normal_cdf(-6).lower / 9.865876450376981e-10, 1.0, 1e-14);
  // Through underflow, with no cut-off.
  EXPECT_EQ(normal_cdf(40).lower, 1.0);
  EXPECT_EQ(normal_cdf(40).upper, 0.0);
  EXPECT_EQ(normal_cdf(-40).lower, 0.0);
  EXPECT_EQ(normal_cdf(-40).upper, 1.0);
  EXPECT_GT(normal_cdf(-37.5).lower, 0.0);
  for (double x : {1e-300, 0.3, 0.67448975, 0.7, 3.0, 5.656854249492381, 5.7, 9.0, 30.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(normal_cdf(x).lower, normal_cdf(-x).upper);
    EXPECT_EQ(normal_cdf(x).upper, normal_cdf(-x).lower);
  }
  // At or below 2^-53 the rational part is skipped: 0.5 + x * a3 / b3.
  const double tiny = 1e-17;
  EXPECT_EQ(normal_cdf(tiny).lower, 0.5 + tiny * 18154.981253343561249 / 45507.789335026729956);
  EXPECT_EQ(normal_cdf(kInf).lower, 1.0);
  EXPECT_EQ(normal_cdf(-kInf).upper, 1.0);
  EXPECT_TRUE(std::isnan(normal_cdf(kNaN).lower));
  EXPECT_TRUE(std::isnan(normal_cdf(kNaN).upper));
}

TEST(StudentizedRange, AgreesWithTheReference) {
  for (const auto& c : test::stat_tests_golden()["range_upper_tail"]) {
    const double q = c["q"].get<double>(), k = c["k"].get<double>(), nu = c["nu"].get<double>();
    SCOPED_TRACE(testing::Message() << q << " " << k << " " << nu);
    EXPECT_NEAR(studentized_range_upper_tail(q, k, nu), c["p"].get<double>(), 1e-12);
  }
}

TEST(StudentizedRange, TabulatedPointsAndArguments) {
  EXPECT_NEAR(studentized_range_upper_tail(3.877, 3, 10), 0.05, 5e-4);
  EXPECT_NEAR(studentized_range_upper_tail(3.151, 2, 10), 0.05, 5e-4);
  EXPECT_NEAR(studentized_range_upper_tail(2.772, 2, 1e9), 0.05, 5e-4);
  EXPECT_EQ(studentized_range_upper_tail(0, 3, 10), 1.0);
  EXPECT_EQ(studentized_range_upper_tail(-1, 3, 10), 1.0);
  EXPECT_EQ(studentized_range_upper_tail(kInf, 3, 10), 0.0);
  EXPECT_TRUE(std::isnan(studentized_range_upper_tail(3, 1, 10)));
  EXPECT_TRUE(std::isnan(studentized_range_upper_tail(3, 3, 1.5)));
  EXPECT_TRUE(std::isnan(studentized_range_upper_tail(kNaN, 3, 10)));
  EXPECT_TRUE(std::isnan(studentized_range_upper_tail(3, 3, kNaN)));
  // Above 25,000 degrees of freedom the infinite-nu range alone.
  EXPECT_EQ(studentized_range_upper_tail(3.3, 3, 25000.5), 1.0 - normal_range_cdf(3.3, 3));
  EXPECT_NE(studentized_range_upper_tail(3.3, 3, 25000), 1.0 - normal_range_cdf(3.3, 3));
  EXPECT_EQ(normal_range_cdf(16, 3), 1.0);
  EXPECT_EQ(normal_range_cdf(16, 50), 1.0);
  EXPECT_EQ(normal_range_cdf(1e-6, 40), 0.0);  // below exp(-30)
}

TEST(DistributionTails, SpecialCasesAndBoostValues) {
  EXPECT_EQ(f_upper_tail(-1, 2, 10), 1.0);
  EXPECT_EQ(f_upper_tail(kInf, 2, 10), 0.0);
  EXPECT_EQ(chi_squared_upper_tail(0, 3), 1.0);
  EXPECT_EQ(chi_squared_upper_tail(-1e-12, 3), 1.0);
  EXPECT_EQ(chi_squared_upper_tail(kInf, 3), 0.0);
  EXPECT_NEAR(chi_squared_upper_tail(3.841458820694124, 1), 0.05, 1e-15);
  EXPECT_NEAR(f_upper_tail(4.964602743730711, 1, 10), 0.05, 1e-14);
  EXPECT_NEAR(2 * student_t_upper_tail(2.228138851986274, 10), 0.05, 1e-15);
  EXPECT_NEAR(student_t_upper_tail(1.5, kInf), normal_cdf(1.5).upper, 1e-16);
  EXPECT_NEAR(student_t_upper_tail(1.959963984540054, kInf), 0.025, 1e-16);
  EXPECT_NEAR(student_t_quantile(0.975, 10), 2.228138851986274, 1e-14);  // the tail of which is 0.05 to the last digit
  EXPECT_NEAR(student_t_quantile(0.975, kInf), 1.959963984540054, 1e-14);
  // Domain errors give NaN, never an exception.
  EXPECT_TRUE(std::isnan(student_t_quantile(1.5, 10)));
  EXPECT_TRUE(std::isnan(student_t_quantile(0.975, 0)));
  EXPECT_TRUE(std::isnan(incomplete_beta(-1, 1, 0.5)));
  EXPECT_TRUE(std::isnan(upper_incomplete_gamma(1, -2)));
  EXPECT_TRUE(std::isnan(log_gamma(kNaN)));
}

}  // namespace
}  // namespace qv
