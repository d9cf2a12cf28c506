#include "core/stats/paired.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using V = std::vector<double>;
using PairedTest = std::function<TestOutcome(const std::string&, std::span<const double>, const std::string&,
                                             std::span<const double>)>;

std::string error_of(const PairedTest& t, const V& a, const V& b) {
  try {
    t("A", a, "B", b);
  } catch (const PairedTestError& e) {
    return display_paired_test_error(e, "A", "B");
  }
  return "";
}

TEST(PairedTests, ErrorsAndPairs) {
  const PairedTest t = paired_t_test, w = wilcoxon_signed_rank;
  struct Case {
    PairedTest test;
    V a, b;
    std::string error;
  } cases[] = {
      {t, {1, 2, kNaN}, {1, 2}, "A paired test needs the same number of values in both groups: 'A' has 3, 'B' has 2"},
      {w, {1, 2}, {1, 2, 3}, "A paired test needs the same number of values in both groups: 'A' has 2, 'B' has 3"},
      {t, {1, kNaN}, {2, 3}, "A paired test needs at least 2 complete pairs; 1 found"},
      {w, {kNaN}, {2}, "A paired test needs at least 1 complete pairs; 0 found"},
      {t,
       {3, 4, 5},
       {1, 2, 3},
       "Every pair differs by the same amount, so the paired t-test is undefined (the "
       "differences have no spread)"},
      {w, {3, 4, 5}, {1, 2, 3}, ""},
      {w, {1, 2}, {1, 2}, "Every pair has a difference of zero, so the Wilcoxon test has nothing to rank"},
      {t,
       {1, 2},
       {1, 2},
       "Every pair differs by the same amount, so the paired t-test is undefined (the "
       "differences have no spread)"},
      // Spread far below the mean difference counts as none.
      {t,
       {1e6 + 1e-9, 1e6, 1e6},
       {0, 0, 0},
       "Every pair differs by the same amount, so the paired t-test is undefined (the "
       "differences have no spread)"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.test, c.a, c.b), c.error);

  TestOutcome o = paired_t_test("A", V{1, 2, kNaN, 4}, "B", V{1, 3, 5, 4});
  EXPECT_EQ(o.group_sizes, (std::vector<std::uint64_t>{3, 3}));
  EXPECT_EQ(o.group_means, (V{7.0 / 3, 8.0 / 3}));
  EXPECT_EQ(*o.degrees_of_freedom, 2.0);
  EXPECT_LT(o.statistic, 0);  // first minus second
  o = paired_t_test("A", V{1, 2, 3}, "B", V{2, 1, 3});
  EXPECT_EQ(o.statistic, 0.0);
  EXPECT_EQ(o.p_value, 1.0);

  o = wilcoxon_signed_rank("A", V{2}, "B", V{1});
  EXPECT_EQ(o.statistic, 1.0);
  EXPECT_EQ(o.p_value, 1.0);
  EXPECT_EQ(*o.method, "exact");
  // A zero shifts every nonzero rank up by one: differences 0, 2, -1, 3
  // rank 1, 3, 2, 4, so W+ = 3 + 4 (not 2 + 3).
  o = wilcoxon_signed_rank("A", V{5, 3, 1, 4}, "B", V{5, 1, 2, 1});
  EXPECT_EQ(o.statistic, 7.0);
}

TEST(PairedTests, ExactBelowFiftyPairsZerosCounted) {
  V a(49), b(49);
  for (int i = 0; i < 49; ++i) a[i] = i, b[i] = i + (i % 3 == 0 ? 0.5 : -1.0);
  EXPECT_EQ(*wilcoxon_signed_rank("A", a, "B", b).method, "exact");
  a.push_back(7);
  b.push_back(7);  // a zero difference still counts toward 50
  EXPECT_EQ(*wilcoxon_signed_rank("A", a, "B", b).method, "normal_approximation");
}

TEST(PairedTests, AgreeWithTheReference) {
  const Json& g = test::comparisons_golden();
  for (const auto& c : g["paired_t"]) {
    TestOutcome o = paired_t_test("A", test::doubles(c["a"]), "B", test::doubles(c["b"]));
    EXPECT_TRUE(test::close_rel(o.statistic, c["t"].get<double>(), 1e-12));
    EXPECT_TRUE(test::close_rel(o.p_value, c["p"].get<double>(), 1e-10));
  }
  for (const auto& c : g["wilcoxon_exact"]) {
    TestOutcome o = wilcoxon_signed_rank("A", test::doubles(c["a"]), "B", test::doubles(c["b"]));
    EXPECT_EQ(*o.method, "exact");
    EXPECT_EQ(o.statistic, c["w_plus"].get<double>());
    EXPECT_EQ(o.p_value, c["p_enumerated"].get<double>());
    EXPECT_EQ(o.p_value, c["p_coin"].get<double>());
  }
  for (const auto& c : g["wilcoxon_approx"]) {
    TestOutcome o = wilcoxon_signed_rank("A", test::doubles(c["a"]), "B", test::doubles(c["b"]));
    EXPECT_EQ(*o.method, "normal_approximation");
    EXPECT_EQ(o.statistic, c["w_plus"].get<double>());
    EXPECT_TRUE(test::close_rel(o.p_value, c["p"].get<double>(), 1e-12)) << o.p_value << " vs " << c["p"];
  }
}

TEST(PairedTests, GroupReader) {
  auto g = json::read<PairedValueGroup>(parse_json(R"(["x", [1, null, 2]])"));
  EXPECT_EQ(g.label, "x");
  ASSERT_EQ(g.values.size(), 3u);
  EXPECT_TRUE(std::isnan(g.values[1]));
  g = json::read<PairedValueGroup>(parse_json(R"({"label": "y", "values": [], "more": 1})"));
  EXPECT_TRUE(g.values.empty());
  EXPECT_THROW(json::read<PairedValueGroup>(parse_json(R"(["x"])")), JsonError);
  EXPECT_THROW(json::read<PairedValueGroup>(parse_json(R"({"label": "x", "values": ["1"]})")), JsonError);
}

}  // namespace
}  // namespace qv
