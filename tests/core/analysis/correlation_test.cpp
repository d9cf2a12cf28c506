/*
 * Checks the pieces of a correlation matrix: choosing sample indices, scaling a sampled column,
 * correlating two columns, and filling the matrix by Pearson or Spearman. NaN is the result for a
 * correlation that is undefined, so the tests look for it with std::isnan.
 */
#include "core/analysis/correlation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Parsed on the first call and kept for the rest of the run, so the returned reference stays
// valid.
const Json& golden() {
  static const Json g = parse_json(test::read_file(test::fixture("correlation_dose_golden.json")));
  return g;
}

TEST(SampleIndices, MatchesIndependentFloydOnSplitMix) {
  for (const Json& c : golden()["samples"]) {
    const auto n = c["n"].get<std::uint64_t>(), k = c["k"].get<std::uint64_t>();
    SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
    EXPECT_EQ(sample_indices(n, k), c["indices"].get<std::vector<std::uint64_t>>());
  }
  // Asking for more than there are returns every index once, in ascending order.
  EXPECT_EQ(sample_indices(3, 100), (std::vector<std::uint64_t>{0, 1, 2}));
  EXPECT_TRUE(sample_indices(0, 5).empty());
  EXPECT_TRUE(sample_indices(1000, 0).empty());
}

TEST(CorrelationOfPairs, DefinedOnlyOverVaryingCompletePairs) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<double> x, y;
    double want;
  } cases[] = {
      {{1, 2, 3}, {2, 4, 6}, 1},
      {{1, 2, 3}, {6, 4, 2}, -1},
      {{1, 2, 3, 4}, {5, 5, 5, 5}, kNaN},       // constant side
      {{1, kNaN, 3}, {2, 9, kNaN}, kNaN},       // one complete pair
      {{1, 2, inf, 4, 5}, {1, 2, 0, 4, 5}, 1},  // the infinite pair is left out
      {{1, 2, 3, 4, 99}, {1, 2, 3, 4}, 1},      // the shorter length
      {{}, {}, kNaN},
      {{1, 1, 2}, {3, 3, 3}, kNaN},
  };
  for (const auto& c : cases) {
    const double r = correlation_of_pairs(c.x, c.y);
    // NaN never equals itself, so an undefined result needs its own branch.
    if (std::isnan(c.want))
      EXPECT_TRUE(std::isnan(r));
    else
      EXPECT_DOUBLE_EQ(r, c.want);
  }
  // Rounding past one is clamped.
  const std::vector<double> a{0.1, 0.2, 0.3, 0.7, 1e10}, b{0.1, 0.2, 0.3, 0.7, 1e10};
  // NaN would fail this comparison too, so the result must also be defined.
  EXPECT_LE(correlation_of_pairs(a, b), 1.0);
}

TEST(CorrelationMatrix, SpearmanRanksPairsOverTheirCompleteEvents) {
  // Column 1 has a NaN: its pairs are ranked over complete events only.
  const std::vector<std::vector<double>> cols{
      {1, 2, 3, 4, 5}, {10, kNaN, 30, 20, 50}, {5, 4, 3, 2, 1}, {3, 3, 3, 3, 3}};
  // The matrix is one flat list, with the pair of columns i and j at i * 4 + j.
  const auto m = correlation_matrix(cols, CorrelationMethod::Spearman);
  ASSERT_EQ(m.size(), 16u);
  EXPECT_DOUBLE_EQ(m[0 * 4 + 2], -1);
  // Over events 0, 2, 3, 4: x ranks 1 2 3 4, y ranks 1 3 2 4.
  EXPECT_DOUBLE_EQ(m[0 * 4 + 1], 0.8);
  // The rank differences 0, 1, 1, 0 give 1 - 6 * 2 / (4 * 15) = 0.8, and the mirrored cell must
  // agree.
  EXPECT_DOUBLE_EQ(m[1 * 4 + 0], 0.8);
  EXPECT_DOUBLE_EQ(m[1 * 4 + 1], 1);
  // Column 3 is constant, so its whole row and column are undefined, even the diagonal cell.
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(std::isnan(m[3 * 4 + k]));
    EXPECT_TRUE(std::isnan(m[k * 4 + 3]));
  }
  const auto p = correlation_matrix(cols, CorrelationMethod::Pearson);
  EXPECT_DOUBLE_EQ(p[0 * 4 + 2], -1);
  EXPECT_TRUE(std::isnan(p[15]));
  EXPECT_TRUE(correlation_matrix({}, CorrelationMethod::Spearman).empty());
}

TEST(CorrelationMatrix, MethodWordsAndScaling) {
  for (const char* w : {"pearson", "Pearson", "PEARSON", "pEaRsOn"})
    EXPECT_EQ(parse_correlation_method(w), CorrelationMethod::Pearson) << w;
  // Letter case is ignored but the whole word must match. Anything else, including a trailing
  // space, falls back to Spearman without an error.
  for (const char* w : {"", "spearman", "pearson ", "kendall", "pearso"})
    EXPECT_EQ(parse_correlation_method(w), CorrelationMethod::Spearman) << w;
  // Log maps 1 and below to 0; non-finite values become NaN; Linear is untouched.
  std::vector<double> v{0.5, 1, 10, 100, kNaN, std::numeric_limits<double>::infinity()};
  scale_sampled_column(v, AxisScale::Log);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 0);
  EXPECT_GT(v[3], v[2]);
  EXPECT_TRUE(std::isnan(v[4]));
  EXPECT_TRUE(std::isnan(v[5]));
  std::vector<double> w{1, std::numeric_limits<double>::infinity()};
  // Infinity survives Linear scaling, so leaving it out is up to the pair filtering tested above.
  scale_sampled_column(w, AxisScale::Linear);
  EXPECT_TRUE(std::isinf(w[1]));
}

}  // namespace
}  // namespace qv
