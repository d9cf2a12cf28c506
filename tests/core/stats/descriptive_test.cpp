#include "core/stats/descriptive.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Both definitions must agree on these (the sums differ only in rounding).
using Fn = SummaryStatistics (*)(const std::vector<double>&);
SummaryStatistics running(const std::vector<double>& v) { return compute_summary_statistics(v); }
SummaryStatistics population(const std::vector<double>& v) { return compute_population_statistics(v); }

void expect_num(double got, double want, const char* what) {
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << what << " = " << got;
  } else {
    EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << what;
  }
}

TEST(SummaryStatistics, DefinedValues) {
  struct Case {
    std::vector<double> values;
    std::uint64_t count;
    double mean, median, sd, cv;
    std::optional<double> geo;
    std::uint64_t geo_n;
    std::optional<double> rcv;
    double min, max;
  } cases[] = {
      {{}, 0, kNaN, kNaN, kNaN, kNaN, std::nullopt, 0, std::nullopt, kNaN, kNaN},
      {{kNaN, kInf, -kInf}, 0, kNaN, kNaN, kNaN, kNaN, std::nullopt, 0, std::nullopt, kNaN, kNaN},
      {{7}, 1, 7, 7, kNaN, kNaN, 7.0, 1, std::nullopt, 7, 7},
      {{-2.5}, 1, -2.5, -2.5, kNaN, kNaN, std::nullopt, 0, std::nullopt, -2.5, -2.5},
      {{1, 3}, 2, 2, 2, 1.4142135623730951, 70.71067811865476, std::sqrt(3.0), 2, 34.13, 1, 3},
      {{1, 2, 3, 4, 100}, 5, 22, 3, 43.617656975128774, 198.26207715967627, std::pow(2400.0, 0.2), 5, 623.74, 1, 100},
      {{kNaN, 4, kInf, 8},
       2,
       6,
       6,
       2.8284271247461903,
       47.14045207910317,
       std::sqrt(32.0),
       2,
       22.753333333333327,
       4,
       8},
      {{-1, 0, 1}, 3, 0, 0, 1, kNaN, 1.0, 1, std::nullopt, -1, 1},
      {{0, 0}, 2, 0, 0, 0, kNaN, std::nullopt, 0, std::nullopt, 0, 0},
      {{-4, -2},
       2,
       -3,
       -3,
       1.4142135623730951,
       47.14045207910317,
       std::nullopt,
       0,
       (2 * 0.6826) * 0.5 / 3 * 100,
       -4,
       -2},
  };
  for (Fn fn : {&running, &population}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c.values));
      SummaryStatistics s = fn(c.values);
      EXPECT_EQ(s.count, c.count);
      expect_num(s.mean, c.mean, "mean");
      expect_num(s.median, c.median, "median");
      expect_num(s.std_dev, c.sd, "std_dev");
      expect_num(s.cv, c.cv, "cv");
      expect_num(s.min, c.min, "min");
      expect_num(s.max, c.max, "max");
      EXPECT_EQ(s.geometric_mean_n, c.geo_n);
      ASSERT_EQ(s.geometric_mean.has_value(), c.geo.has_value());
      if (c.geo) expect_num(*s.geometric_mean, *c.geo, "geometric_mean");
      ASSERT_EQ(s.robust_cv.has_value(), c.rcv.has_value());
      if (c.rcv) expect_num(*s.robust_cv, *c.rcv, "robust_cv");
    }
  }
}

TEST(SummaryStatistics, ExactGoldenValues) {
  // [1, 3]: hi = 2.6826, lo = 1.3174 from the percentile positions 0.8413 and 0.1587.
  SummaryStatistics s = compute_summary_statistics(std::vector<double>{1, 3});
  EXPECT_EQ(s.std_dev, 1.4142135623730951);
  EXPECT_EQ(s.cv, 70.71067811865476);
  EXPECT_NEAR(*s.robust_cv, 34.13, 1e-12);
  SummaryStatistics t = compute_summary_statistics(std::vector<double>{1, 2, 3, 4, 100});
  EXPECT_NEAR(*t.robust_cv, 623.74, 1e-10);
  EXPECT_EQ(sorted_percentile(std::vector<double>{1, 2, 3, 4, 100}, 84.13),
            (1 - (4 * (84.13 / 100) - 3)) * 4 + (4 * (84.13 / 100) - 3) * 100);
  EXPECT_EQ(sorted_percentile(std::vector<double>{1, 2, 3, 4, 100}, 100), 100);
  EXPECT_EQ(sorted_percentile(std::vector<double>{1, 2, 3, 4, 100}, 50), 3);
}

TEST(SummaryStatistics, SummationOrdersAreTheDefinedOnes) {
  // Values whose sums round differently by order: the two definitions must
  // each reproduce their own formula bit for bit.
  std::vector<double> v = {1e16, 1, -1e16, 3.5, 0.1, 0.2, 0.3, 1e-3, 7.25};
  double m = 0;
  for (std::size_t k = 1; k <= v.size(); ++k) m = m + (v[k - 1] - m) / static_cast<double>(k);
  double s = v[0], a = 0;
  for (std::size_t k = 2; k <= v.size(); ++k) {
    double kd = static_cast<double>(k);
    s += v[k - 1];
    double d = kd * v[k - 1] - s;
    a += d * d / (kd * (kd - 1));
  }
  SummaryStatistics r = compute_summary_statistics(v);
  EXPECT_EQ(r.mean, m);
  EXPECT_EQ(r.std_dev, std::sqrt(a / static_cast<double>(v.size() - 1)));

  double sum = 0;
  for (double x : v) sum += x;
  double mean = sum / static_cast<double>(v.size());
  double dev = 0;
  for (double x : v) dev += (x - mean) * (x - mean);
  SummaryStatistics p = compute_population_statistics(v);
  EXPECT_EQ(p.mean, mean);
  EXPECT_EQ(p.std_dev, std::sqrt(dev / static_cast<double>(v.size() - 1)));
  EXPECT_NE(r.mean, p.mean);  // the fixture does tell the two apart
}

TEST(SummaryStatistics, SelectionMatchesSortedOrderStatistics) {
  std::mt19937_64 rng(42);
  std::lognormal_distribution<double> dist(3, 1.5);
  for (std::size_t n : {2u, 3u, 4u, 19u, 20u, 21u, 22u, 64u, 257u, 1000u, 10001u, 65536u, 200001u, 300000u}) {
    std::vector<double> v(n);
    for (auto& x : v) x = dist(rng) - 10;  // some negative, some positive
    if (n > 30) v[n / 3] = v[n / 2];       // ties
    if (n == 300000)                       // few distinct values, close together
      for (std::size_t i = 0; i < n; ++i) v[i] = 1000.0 + static_cast<double>(i % 7) * 1e-9 - (i % 11 == 0 ? 2000 : 0);
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5;
    double rcv = std::fabs((sorted_percentile(sorted, 84.13) - sorted_percentile(sorted, 15.87)) * 0.5 / median) * 100;
    const std::vector<double> before = v;
    for (Fn fn : {&running, &population}) {
      SummaryStatistics s = fn(v);
      EXPECT_EQ(s.median, median) << n;
      EXPECT_EQ(*s.robust_cv, rcv) << n;
      EXPECT_EQ(s.min, sorted.front());
      EXPECT_EQ(s.max, sorted.back());
    }
    EXPECT_EQ(v, before);  // the caller's list is untouched
  }
}

TEST(SummaryStatistics, JsonFieldsInOrder) {
  Json out = Json::object();
  append_summary_json(out, compute_summary_statistics(std::vector<double>{-1, 0, 1}));
  EXPECT_EQ(dump_json(out),
            R"({"count":3,"mean":0.0,"median":0.0,"geometric_mean":1.0,"geometric_mean_n":1,"std_dev":1.0,"cv":null,)"
            R"("robust_cv":null,"min":-1.0,"max":1.0})");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SummaryStatistics, MedianAndStdDevAreTheSummarysOwn) {
  std::mt19937_64 rng(12);
  std::lognormal_distribution<double> logn(3, 1.5);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::vector<double>> lists = {{}, {nan}, {4}, {4, nan, 1}, {-0.0, 0.0, 2, 2, 7}};
  for (std::size_t n : {17u, 16384u, 16385u, 200001u}) {
    std::vector<double> v(n);
    for (double& x : v) x = (rng() % 5 == 0) ? std::round(logn(rng)) : logn(rng) - 20;
    v[n / 3] = nan;
    lists.push_back(std::move(v));
  }
  for (const auto& v : lists) {
    SCOPED_TRACE(v.size());
    const SummaryStatistics s = compute_summary_statistics(v);
    const MedianAndStdDev m = median_and_std_dev(v);
    EXPECT_TRUE(m.median == s.median || (std::isnan(m.median) && std::isnan(s.median)));
    EXPECT_TRUE(m.std_dev == s.std_dev || (std::isnan(m.std_dev) && std::isnan(s.std_dev)));
  }
}

}  // namespace
}  // namespace qv
