/*
 * Checks the Shapiro-Wilk normality test: when it refuses a sample, what it returns for worked and
 * reference samples, and when group checks run at all. The test returns a variant holding either a
 * result or a refusal, and refusal_of reduces that to an optional reason. normality_of_group and
 * normality_checks_for_test are checked as the layers that carry these answers per labelled group.
 */
#include "core/stats/shapiro_wilk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using V = std::vector<double>;

// Gives the reason for a refusal, or nullopt when the test ran and the variant holds a result.
std::optional<NormalityRefusal> refusal_of(const V& v) {
  auto r = shapiro_wilk_test(v);
  if (auto* x = std::get_if<NormalityRefusal>(&r)) return *x;
  return std::nullopt;
}

// Samples are accepted from 3 to 5000 values, counted after NaN is dropped, and must not be all
// equal.
TEST(ShapiroWilk, Refusals) {
  EXPECT_EQ(refusal_of({1, 2}), NormalityRefusal::TooFew);
  EXPECT_EQ(refusal_of({1, 2, kNaN}), NormalityRefusal::TooFew);
  EXPECT_EQ(refusal_of({4, 4, 4, 4}), NormalityRefusal::Identical);
  EXPECT_EQ(refusal_of({4, 4, kNaN, 4}), NormalityRefusal::Identical);
  std::mt19937_64 rng(5);
  std::normal_distribution<double> z;
  // One value above the limit; pop_back then brings it to exactly 5000, which is accepted.
  V many(5001);
  for (double& v : many) v = z(rng);
  EXPECT_EQ(refusal_of(many), NormalityRefusal::TooMany);
  many.pop_back();
  EXPECT_FALSE(refusal_of(many));
  many.push_back(kNaN);  // NaN does not count
  EXPECT_FALSE(refusal_of(many));

  NormalityCheck c = normality_of_group("g", V{1, 2, kNaN});
  // n is the number of values left after NaN is dropped, not the length of the input.
  EXPECT_EQ(c.n, 2u);
  EXPECT_EQ(c.refusal, NormalityRefusal::TooFew);
  EXPECT_FALSE(c.w);
  EXPECT_FALSE(c.p_value);
}

TEST(ShapiroWilk, WorkedValues) {
  // std::get throws if the variant holds a refusal, so an unexpected refusal fails the test here.
  auto r = std::get<ShapiroWilk>(shapiro_wilk_test(V{1, 2, 3}));
  EXPECT_EQ(r.w, 1.0);
  // For three values the exact p is (6 / pi) * (pi / 2 - pi / 3) = 1 when W is 1; the expected
  // number is that result with its rounding error.
  EXPECT_EQ(r.p_value, 0.9999999999999933);
  EXPECT_EQ(r.n, 3u);
  // A tiny range is rescaled: the same W and p as 1, 2, 3 (up to rounding).
  auto tiny = std::get<ShapiroWilk>(shapiro_wilk_test(V{1e-12, 2e-12, 3e-12}));
  EXPECT_NEAR(tiny.w, 1.0, 1e-15);
  EXPECT_NEAR(tiny.p_value, r.p_value, 1e-12);
  // The order of the values does not matter.
  V x{3.1, -0.2, 7.7, 1.0, 1.5, 2.2, 9.1, 0.3, 4.4, 5.0, 2.9, 6.6, 1.1};
  auto a = std::get<ShapiroWilk>(shapiro_wilk_test(x));
  std::reverse(x.begin(), x.end());
  // The swap breaks up the plain reversal, so an implementation that merely handled descending
  // input would not pass.
  std::swap(x[2], x[9]);
  auto b = std::get<ShapiroWilk>(shapiro_wilk_test(x));
  // Equality is exact: once sorted, both orders feed identical numbers through the same steps, so
  // even the rounding must agree.
  EXPECT_EQ(a.w, b.w);
  EXPECT_EQ(a.p_value, b.p_value);
}

TEST(ShapiroWilk, AgreesWithTheReference) {
  for (const auto& c : test::stat_tests_golden()["shapiro_wilk"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    auto r = std::get<ShapiroWilk>(shapiro_wilk_test(test::doubles(c["values"])));
    EXPECT_TRUE(test::close_rel(r.w, c["w"].get<double>(), 1e-10)) << r.w << " vs " << c["w"];
    EXPECT_TRUE(test::close_rel(r.p_value, c["p_value"].get<double>(), 1e-10)) << r.p_value << " vs " << c["p_value"];
  }
}

// Checks run for words that name a test assuming normal data. The match is exact, with no trimming
// or case folding: "t-test" gives checks, but "T-test" and "anova " with a trailing space give
// none.
TEST(ShapiroWilk, ChecksOnlyForTheParametricWords) {
  const std::vector<std::string> labels{"a", "b"};
  const std::vector<V> values{{1, 2}, {1, 2, 4, 8}};
  for (const char* w : {"ttest", "welch", "anova", "t-test"}) {
    auto checks = normality_checks_for_test(w, labels, values);
    // Each label gets its own entry, in order. The refusal of group a, which has two values, must
    // not stop the check of group b.
    ASSERT_EQ(checks.size(), 2u) << w;
    EXPECT_EQ(checks[0].label, "a");
    EXPECT_EQ(checks[0].refusal, NormalityRefusal::TooFew);
    EXPECT_TRUE(checks[1].w);
  }
  for (const char* w : {"mann-whitney", "kruskal-wallis", "T-test", "anova "})
    EXPECT_TRUE(normality_checks_for_test(w, labels, values).empty()) << w;
}

}  // namespace
}  // namespace qv
