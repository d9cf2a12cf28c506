/*
 * Checks rank assignment and the unpaired tests built on groups of numbers: Welch's t-test,
 * one-way ANOVA, Kruskal-Wallis and Mann-Whitney. Small hand-computed cases fix the rules for
 * ties, NaN and inputs that give no outcome. A large list compares ranks with a counting model.
 * Stored reference results then go through expect_matches, which compares the fields that the
 * reference carries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/stats/ranks.hpp"
#include "core/stats/unpaired_tests.hpp"
#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using V = std::vector<double>;
using Groups = std::vector<std::vector<double>>;

// Tied values share the mean of the positions they fill: in 10, 20, 20, 30 the two 20s fill
// positions 2 and 3, so both get 2.5. Ranks come back in input order, while tie_sizes lists runs
// of two or more in ascending order of value, so distinct values leave it empty.
TEST(Ranks, AverageRanksAndTies) {
  struct Case {
    V values, ranks;
    std::vector<std::uint64_t> ties;
  } cases[] = {
      {{10, 20, 20, 30}, {1, 2.5, 2.5, 4}, {2}},
      {{3, 1, 2}, {3, 1, 2}, {}},
      {{5, 5, 5}, {2, 2, 2}, {3}},
      {{}, {}, {}},
      {{-0.0, 0.0, 1, 1, -3}, {2.5, 2.5, 4.5, 4.5, 1}, {2, 2}},  // -0 ties with +0
  };
  for (const auto& c : cases) {
    AverageRanks r = average_ranks(c.values);
    EXPECT_EQ(r.ranks, c.ranks);
    EXPECT_EQ(r.tie_sizes, c.ties);
  }
  // Infinities are dropped along with NaN, and the remaining values keep their order.
  EXPECT_EQ(finite_values(V{1, kNaN, kInf, 2, -kInf}), (V{1, 2}));
  EXPECT_EQ(concat_values(V{1}, V{2, 3}), (V{1, 2, 3}));
  // NaN never joins a run and does not upset the sort.
  AverageRanks n = average_ranks(V{kNaN, 1, kNaN, 1});
  // The two 1s fill positions 1 and 2, so both rank 1.5. The two NaNs must not be reported as a
  // second tie.
  EXPECT_EQ(n.ranks[1], 1.5);
  EXPECT_EQ(n.ranks[3], 1.5);
  EXPECT_EQ(n.tie_sizes, std::vector<std::uint64_t>{2});
}

// Ranks are checked against a counting model that needs no sort. The keys are whole numbers below
// 5000, so counting how often each occurs gives the rank of its whole run.
TEST(Ranks, LargeListsRankAsASerialSortWould) {
  // Large enough for the threaded sort; many ties.
  std::mt19937_64 rng(3);
  V x(700001);
  // Dividing by 4 gives quarters, which a double holds exactly, so v * 4 returns the original key
  // and is a sound index into count and rank_of.
  for (double& v : x) v = static_cast<double>(rng() % 5000) / 4;
  AverageRanks r = average_ranks(x);
  std::vector<std::size_t> count(5000, 0);
  for (double v : x) ++count[static_cast<std::size_t>(v * 4)];
  std::vector<double> rank_of(5000);
  double below = 0;
  for (std::size_t k = 0; k < 5000; ++k) {
    // A run of c equal values after `below` smaller ones fills positions below + 1 to below + c,
    // whose mean is below + (c + 1) / 2. With 10 smaller values and a run of 3, positions 11, 12
    // and 13 give 12.
    rank_of[k] = below + (static_cast<double>(count[k]) + 1) / 2;
    below += static_cast<double>(count[k]);
  }
  // ASSERT rather than EXPECT, so one wrong rank does not print up to 700001 failures.
  for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(r.ranks[i], rank_of[static_cast<std::size_t>(x[i] * 4)]) << i;
  std::uint64_t tied = 0;
  for (auto t : r.tie_sizes) tied += t;
  // Holds as long as no key is drawn exactly once, since a lone value has no entry in tie_sizes.
  // With about 140 draws per key and a fixed seed this is met; far fewer values or many more keys
  // would break it.
  EXPECT_EQ(tied, x.size());
}

TEST(UnpairedTests, NoOutcomeTable) {
  // Two constant groups have zero variance, so the t statistic would divide by zero. One constant
  // group is fine as long as the other varies, as the EXPECT_TRUE case below shows.
  EXPECT_FALSE(welch_t_test(V{5, 5}, V{5, 5}, "a", "b"));
  EXPECT_FALSE(welch_t_test(V{1}, V{1, 2, 3}, "a", "b"));
  // NaN is dropped before the size check, which leaves one value and so no variance.
  EXPECT_FALSE(welch_t_test(V{1, kNaN}, V{1, 2, 3}, "a", "b"));
  EXPECT_TRUE(welch_t_test(V{5, 5}, V{1, 2, 3}, "a", "b"));
  // The means differ, but the variance within the groups is 0, so F has no finite value.
  EXPECT_FALSE(one_way_anova(Groups{{1, 1}, {2, 2}}, {"a", "b"}));
  // A group of one is refused although the other group could supply a within-group variance.
  EXPECT_FALSE(one_way_anova(Groups{{1, 2, 3, 4}, {7}}, {"a", "b"}));
  EXPECT_FALSE(one_way_anova(Groups{{1, 2, 3}}, {"a"}));
  EXPECT_FALSE(kruskal_wallis_test(Groups{{4, 4}, {4, 4, 4}}, {"a", "b"}));
  // The second group is empty once its NaN is dropped.
  EXPECT_FALSE(kruskal_wallis_test(Groups{{1, 2}, {kNaN}}, {"a", "b"}));
  EXPECT_FALSE(kruskal_wallis_test(Groups{{1, 2}}, {"a"}));
  EXPECT_FALSE(mann_whitney_test(V{}, V{1}, "a", "b"));
  // All values equal: exact gives p = 1, the approximation no outcome.
  auto exact = mann_whitney_test(V{5, 5}, V{5, 5}, "a", "b");
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->p_value, 1.0);
  EXPECT_EQ(*exact->method, "exact");
  // With 50 values in the first group the approximation applies, and when all values tie its
  // variance is 0.
  EXPECT_FALSE(mann_whitney_test(V(50, 2.0), V(3, 2.0), "a", "b"));
}

TEST(UnpairedTests, WorkedValues) {
  auto w = welch_t_test(V{1, 2, 3}, V{1, 2, 3}, "a", "b");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->statistic, 0.0);
  EXPECT_EQ(w->p_value, 1.0);
  EXPECT_EQ(w->test_name, "Welch's t-test");
  EXPECT_FALSE(w->method);

  // No value of the first group exceeds one of the second, so the statistic, which counts such
  // pairs, is 0.
  auto m = mann_whitney_test(V{1, 2, 3}, V{4, 5, 6}, "a", "b");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->statistic, 0.0);
  EXPECT_EQ(m->p_value, 0.1);  // 2 x 1 of 20 subsets
  EXPECT_EQ(*m->method, "exact");
  EXPECT_EQ(m->group_labels, (std::vector<std::string>{"a", "b"}));

  // 49 + 49 finite values are exact; 50 + 3 use the approximation; values
  // that are not finite do not count toward the 50.
  V a(49), b(49);
  // The groups overlap (0 to 48 against 20.5 to 68.5), and the half offset keeps any a from
  // equalling a b, so there are no ties.
  for (int i = 0; i < 49; ++i) a[i] = i, b[i] = i + 20.5;
  EXPECT_EQ(*mann_whitney_test(a, b, "a", "b")->method, "exact");
  V a50 = a;
  a50.push_back(kNaN);
  auto with_nan = mann_whitney_test(a50, b, "a", "b");
  EXPECT_EQ(*with_nan->method, "exact");
  EXPECT_EQ(with_nan->group_sizes, (std::vector<std::uint64_t>{49, 49}));
  // Replacing the NaN by a finite number makes the 50th value count, which switches the method.
  a50.back() = 100;
  EXPECT_EQ(*mann_whitney_test(a50, V{1, 2, 3}, "a", "b")->method, "normal_approximation");
  // The reference group's choice does not change p.
  EXPECT_EQ(mann_whitney_test(V{1, 4, 4, 9}, V{2, 3, 4, 8}, "a", "b")->p_value,
            mann_whitney_test(V{2, 3, 4, 8}, V{1, 4, 4, 9}, "a", "b")->p_value);
  // The same symmetry with unequal sizes (3 and 5) and a value, 4, tied across the groups.
  EXPECT_EQ(mann_whitney_test(V{1, 4, 9}, V{2, 3, 4, 8, 10}, "a", "b")->p_value,
            mann_whitney_test(V{2, 3, 4, 8, 10}, V{1, 4, 9}, "a", "b")->p_value);

  // H a hair below 0 through rounding gives p = 1.
  auto k = kruskal_wallis_test(Groups{{1, 3}, {2, 4}, {1.5, 3.5}, {2.5, 2.5}}, {"a", "b", "c", "d"});
  ASSERT_TRUE(k);
  EXPECT_LE(k->p_value, 1.0);
}

// Returns void because ASSERT_TRUE leaves the function by a plain return. That return ends this
// helper but not the calling test, so later comparisons still run. The p-value gets a looser
// relative tolerance than the statistic, and fields missing from the reference are not compared.
void expect_matches(const std::optional<TestOutcome>& got, const Json& want, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(got);
  EXPECT_TRUE(test::close_rel(got->statistic, want["statistic"].get<double>(), 1e-12))
      << got->statistic << " vs " << want["statistic"];
  EXPECT_TRUE(test::close_rel(got->p_value, want["p_value"].get<double>(), 1e-10))
      << got->p_value << " vs " << want["p_value"];
  if (want.contains("df")) {
    EXPECT_TRUE(test::close_rel(*got->degrees_of_freedom, want["df"].get<double>(), 1e-12));
  }
  if (want.contains("df2")) {
    // Compared without tolerance: in one-way ANOVA this is a whole number, the count of values
    // minus the count of groups.
    EXPECT_EQ(*got->denominator_degrees_of_freedom, want["df2"].get<double>());
  }
  if (want.contains("method")) {
    EXPECT_EQ(*got->method, want["method"].get<std::string>());
  }
}

TEST(UnpairedTests, AgreeWithTheReference) {
  const Json& g = test::stat_tests_golden();
  for (const auto& c : g["unpaired"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    Groups groups;
    std::vector<std::string> labels;
    for (const auto& v : c["groups"]) {
      groups.push_back(test::doubles(v));
      // The size is read before the push, so the labels run g0, g1 and so on, one per group.
      labels.push_back("g" + std::to_string(labels.size()));
    }
    expect_matches(one_way_anova(groups, labels), c["anova"], "anova");
    expect_matches(kruskal_wallis_test(groups, labels), c["kruskal"], "kruskal");
    // Only cases with a Welch or Mann-Whitney entry run the two-sample tests, which take the first
    // two groups.
    if (c.contains("welch")) expect_matches(welch_t_test(groups[0], groups[1], "a", "b"), c["welch"], "welch");
    if (c.contains("mann_whitney"))
      expect_matches(mann_whitney_test(groups[0], groups[1], "a", "b"), c["mann_whitney"], "mann-whitney");
  }
  for (const auto& c : g["mann_whitney_exact"]) {
    const V a = test::doubles(c["groups"][0]), b = test::doubles(c["groups"][1]);
    SCOPED_TRACE(c["groups"].dump());
    auto m = mann_whitney_test(a, b, "a", "b");
    ASSERT_TRUE(m);
    // The subset count is exact: only the final division rounds.
    EXPECT_EQ(m->p_value, c["mann_whitney"]["p_value"].get<double>());
    EXPECT_EQ(m->statistic, c["mann_whitney"]["statistic"].get<double>());
  }
}

}  // namespace
}  // namespace qv
