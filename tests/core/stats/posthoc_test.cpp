#include "core/stats/posthoc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/stats/results.hpp"
#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using V = std::vector<double>;

std::vector<ValueGroup> groups_of(const std::vector<V>& values) {
  std::vector<ValueGroup> g;
  for (std::size_t i = 0; i < values.size(); ++i) g.push_back({std::string(1, static_cast<char>('A' + i)), values[i]});
  return g;
}

std::vector<ValueGroup> groups_of(const Json& values) {
  std::vector<V> v;
  for (const auto& g : values) v.push_back(test::doubles(g));
  return groups_of(v);
}

std::string error_of(const std::string& test, std::optional<std::string> post_hoc, std::optional<std::uint64_t> control,
                     std::size_t k = 3) {
  std::vector<V> v;
  for (std::size_t i = 0; i < k; ++i) v.push_back({1.0 + static_cast<double>(i), 2, 3.5, 4});
  try {
    pairwise_post_hoc(test, post_hoc, control, groups_of(v));
  } catch (const StatTestError& e) {
    return e.what();
  }
  return "";
}

TEST(PostHoc, WordsAndChecksInOrder) {
  struct Case {
    const char* test;
    std::optional<std::string> post_hoc;
    std::optional<std::uint64_t> control;
    std::string error;
  } cases[] = {
      {"ttest", std::nullopt, std::nullopt, "Unknown test type for pairwise: ttest"},
      {"ttest", "nonsense", 99, "Unknown test type for pairwise: ttest"},
      {"welch", "dunn_control", std::nullopt, "Unknown post-hoc test: dunn_control"},
      {"welch", "Tukey", std::nullopt, "Unknown post-hoc test: Tukey"},
      {"welch", "", std::nullopt, "Unknown post-hoc test: "},
      {"welch", "dunn-holm", 99, "Post-hoc test dunn-holm does not follow welch"},
      {"mann-whitney", "tukey", std::nullopt, "Post-hoc test tukey does not follow mann-whitney"},
      {"anova", "tukey", 5, "Control group 6 does not exist"},
      {"kruskal-wallis", std::nullopt, 3, "Control group 4 does not exist"},
      // The largest index prints as its group number, without wrapping to 0.
      {"anova", "dunnett", UINT64_MAX, "Control group 18446744073709551616 does not exist"},
      {"t-test", std::nullopt, 2, ""},
      {"kruskalwallis", "dunn-control", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.test << " " << c.post_hoc.value_or("(none)"));
    EXPECT_EQ(error_of(c.test, c.post_hoc, c.control), c.error);
  }
}

TEST(PostHoc, MethodCodesAndNames) {
  const auto g = groups_of(std::vector<V>{{1, 2, 3, 4}, {2, 3, 4, 5}, {4, 5, 6, 9}});
  struct Case {
    const char* test;
    std::optional<std::string> post_hoc;
    const char* code;
    const char* name;
  } cases[] = {
      {"t-test", std::nullopt, "tukey_hsd", "Tukey's HSD"},
      {"kruskal-wallis", std::nullopt, "dunn_bonferroni", "Dunn's test, Bonferroni-adjusted"},
      {"welch", "welch-bonferroni", "welch_bonferroni", "Pairwise Welch t-tests, Bonferroni-adjusted"},
      {"anova", "dunnett", "dunnett", "Dunnett's test, two-sided, each group vs the control group"},
      {"anova", "holm-sidak", "holm_sidak",
       "Holm-\u0160\u00edd\u00e1k multiple comparisons (pooled-SD t-tests, step-down adjusted)"},
      {"anova", "fdr-bh", "fdr_bh", "Benjamini-Hochberg false discovery rate (pooled-SD t-tests)"},
      {"mannwhitney", "dunn-holm", "dunn_holm", "Dunn's test, Holm-adjusted"},
      {"mann-whitney", "mann-whitney-bonferroni", "mann_whitney_bonferroni",
       "Pairwise Mann-Whitney U tests, Bonferroni-adjusted"},
      {"kruskal-wallis", "dunn-control", "dunn_control_bonferroni",
       "Dunn's test vs the control group, Bonferroni-adjusted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    PairwiseTestResult r = pairwise_post_hoc(c.test, c.post_hoc, std::nullopt, g);
    EXPECT_EQ(r.method, c.code);
    EXPECT_EQ(r.method_name, c.name);
    EXPECT_FALSE(r.comparisons.empty());
  }
  // Finite values are counted: a NaN makes the sizes unequal.
  auto uneven = groups_of(std::vector<V>{{1, 2, 3, 4}, {2, 3, 4, 5, kNaN}, {4, 5, 6, 9}});
  PairwiseTestResult r = pairwise_post_hoc("anova", std::nullopt, std::nullopt, uneven);
  EXPECT_EQ(r.method, "tukey_hsd");
  uneven[0].values.push_back(kNaN);
  uneven[0].values.push_back(7);
  r = pairwise_post_hoc("anova", std::nullopt, std::nullopt, uneven);
  EXPECT_EQ(r.method, "tukey_kramer");
  EXPECT_EQ(r.method_name, "Tukey's HSD (Tukey-Kramer)");
}

TEST(PostHoc, EmptyListsKeepTheirMethod) {
  const auto constant = groups_of(std::vector<V>{{1, 1, 1}, {2, 2}, {3, 3, 3}});
  for (const char* w : {"tukey", "holm-sidak", "fdr-bh", "dunnett"}) {
    PairwiseTestResult r = pairwise_post_hoc("anova", std::string(w), std::nullopt, constant);
    EXPECT_TRUE(r.comparisons.empty()) << w;
    EXPECT_FALSE(r.method.empty());
  }
  // N = k + 1: too few for Tukey.
  PairwiseTestResult r =
      pairwise_post_hoc("anova", std::nullopt, std::nullopt, groups_of(std::vector<V>{{1, 2}, {3}, {5}}));
  EXPECT_EQ(r.method, "tukey_kramer");
  EXPECT_TRUE(r.comparisons.empty());
  const auto all_equal = groups_of(std::vector<V>{{4, 4}, {4, 4, 4}});
  EXPECT_TRUE(dunn_comparisons(all_equal, PValueAdjustment::Bonferroni).empty());
  // Welch pairs: a group of one value leaves only the pair of the others, adjusted by all 3 pairs.
  r = pairwise_post_hoc("welch", std::string("welch-bonferroni"), std::nullopt,
                        groups_of(std::vector<V>{{1, 2, 3}, {7}, {2, 4, 6, 9}}));
  ASSERT_EQ(r.comparisons.size(), 1u);
  EXPECT_EQ(r.comparisons[0].group_a_index, 0u);
  EXPECT_EQ(r.comparisons[0].group_b_index, 2u);
  EXPECT_EQ(r.comparisons[0].p_adjusted, std::min(3 * r.comparisons[0].p_value, 1.0));
}

TEST(PostHoc, AdjustmentsAgreeWithTheReference) {
  for (const auto& c : test::comparisons_golden()["adjust"]) {
    const V p = test::doubles(c["p"]);
    SCOPED_TRACE(c["p"].dump());
    struct M {
      const char* key;
      PValueAdjustment adj;
    } methods[] = {{"bonferroni", PValueAdjustment::Bonferroni},
                   {"holm", PValueAdjustment::Holm},
                   {"holm_sidak", PValueAdjustment::HolmSidak},
                   {"fdr_bh", PValueAdjustment::BenjaminiHochberg}};
    for (const auto& m : methods) {
      const V got = adjust_p_values(p, m.adj), want = test::doubles(c[m.key]);
      for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-15) << m.key << " " << i;
    }
  }
  // The worked example.
  const V p{0.01, 0.04, 0.03};
  EXPECT_EQ(adjust_p_values(p, PValueAdjustment::Holm), (V{0.03, 0.06, 0.06}));
  const V hs = adjust_p_values(p, PValueAdjustment::HolmSidak);
  EXPECT_NEAR(hs[0], 0.029701, 1e-15);
  EXPECT_NEAR(hs[1], 0.0591, 1e-15);
  EXPECT_NEAR(hs[2], 0.0591, 1e-15);
  // NaN: adjusted to 1 in the step-down methods; left alone by the running minimum.
  const V with_nan{0.01, kNaN, 0.02};
  EXPECT_EQ(adjust_p_values(with_nan, PValueAdjustment::Bonferroni)[1], 1.0);
  EXPECT_EQ(adjust_p_values(with_nan, PValueAdjustment::Holm)[1], 1.0);
  EXPECT_EQ(adjust_p_values(with_nan, PValueAdjustment::HolmSidak)[1], 1.0);
  for (double v : adjust_p_values(with_nan, PValueAdjustment::BenjaminiHochberg)) EXPECT_FALSE(std::isnan(v));
  EXPECT_TRUE(adjust_p_values(V{}, PValueAdjustment::Holm).empty());
}

TEST(PostHoc, TukeyAndDunnAgreeWithTheReference) {
  const Json& g = test::comparisons_golden();
  for (const auto& c : g["tukey"]) {
    auto cs = tukey_comparisons(groups_of(c["groups"]));
    ASSERT_EQ(cs.size(), c["pairs"].size());
    for (std::size_t i = 0; i < cs.size(); ++i) {
      const Json& w = c["pairs"][i];
      EXPECT_EQ(cs[i].group_a_index, w["a"].get<std::uint64_t>());
      EXPECT_EQ(cs[i].group_b_index, w["b"].get<std::uint64_t>());
      EXPECT_TRUE(test::close_rel(cs[i].statistic, w["q"].get<double>(), 1e-12));
      EXPECT_NEAR(cs[i].p_value, w["p_scipy"].get<double>(), 1e-9);
      EXPECT_NEAR(cs[i].p_value, w["p_r"].get<double>(), 1e-9);
      EXPECT_EQ(cs[i].p_adjusted, cs[i].p_value);
      EXPECT_GE(cs[i].statistic, 0.0);
    }
  }
  for (const auto& c : g["dunn"]) {
    auto cs = dunn_comparisons(groups_of(c["groups"]), PValueAdjustment::Bonferroni);
    ASSERT_EQ(cs.size(), c["pairs"].size());
    for (std::size_t i = 0; i < cs.size(); ++i) {
      EXPECT_TRUE(test::close_rel(cs[i].statistic, c["pairs"][i]["z"].get<double>(), 1e-12));
      EXPECT_TRUE(test::close_rel(cs[i].p_value, c["pairs"][i]["p"].get<double>(), 1e-10));
    }
  }
}

TEST(PostHoc, DunnAgainstTheControl) {
  const auto g = groups_of(std::vector<V>{{1, 2, 3, 4.5}, {2, 5, 6}, {3, 4, 4, 8, 9}, {0, 1, 1.5}});
  const auto all = dunn_comparisons(g, PValueAdjustment::Bonferroni);
  PairwiseTestResult r = pairwise_post_hoc("kruskal-wallis", std::string("dunn-control"), 2, g);
  ASSERT_EQ(r.comparisons.size(), 3u);
  const std::uint64_t others[] = {0, 1, 3};
  // The pairs (0, 2), (1, 2) and (2, 3) of the full list.
  const std::size_t source[] = {1, 3, 5};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& c = r.comparisons[i];
    EXPECT_EQ(c.group_a, "C");
    EXPECT_EQ(c.group_a_index, 2u);
    EXPECT_EQ(c.group_b_index, others[i]);
    EXPECT_EQ(c.p_value, all[source[i]].p_value);
    EXPECT_EQ(c.p_adjusted, std::min(3 * c.p_value, 1.0));
    // Other minus control: flipped where the control came first.
    EXPECT_EQ(c.statistic, others[i] < 2 ? all[source[i]].statistic : -all[source[i]].statistic);
  }
}

TEST(PostHoc, SignsAndTheResultRecord) {
  const auto g = groups_of(std::vector<V>{{10, 11, 12, 13}, {1, 2, 3, 4}});
  EXPECT_GT(pairwise_t_comparisons(g, PValueAdjustment::HolmSidak)[0].statistic, 0);
  EXPECT_GT(dunn_comparisons(g, PValueAdjustment::Holm)[0].statistic, 0);
  PairwiseTestResult r;
  r.method = "fdr_bh";
  r.method_name = "n";
  r.comparisons.push_back({"A", "B", 0, 1, kNaN, 0.00001, 0.00001});
  r.comparisons.push_back({"A", "C", 0, 2, 1.5, 0.05, 0.05});
  EXPECT_EQ(dump_json(pairwise_test_result_json(r)),
            R"({"method":"fdr_bh","method_name":"n","comparisons":[)"
            R"({"group_a":"A","group_b":"B","group_a_index":0,"group_b_index":1,"statistic":null,"p_value":1e-05,)"
            R"("p_adjusted":1e-05,"p_value_formatted":"< 0.0001","significance":"****","significant":true},)"
            R"({"group_a":"A","group_b":"C","group_a_index":0,"group_b_index":2,"statistic":1.5,"p_value":0.05,)"
            R"("p_adjusted":0.05,"p_value_formatted":"0.050","significance":"ns","significant":false}]})");
}

}  // namespace
}  // namespace qv
