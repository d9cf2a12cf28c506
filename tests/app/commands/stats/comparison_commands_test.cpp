/*
 * Checks the pairwise, paired and summary commands, first on small groups written inline and then
 * on real measurement files. The inline tests use call_command for a result and call_error for a
 * message, while the file tests go through run_invoke and look at exit code, output and error
 * text. Numbers from real files are held against a stored reference, matched by position, so the
 * order of groups and pairs matters. Many message cases carry two faults at once, which pins down
 * the check that answers first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/core/stats/golden.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// A group given by its values alone, with no file behind it. The label is what error messages
// quote, as in "Group 'B' has no values".
Json vg(const std::string& label, const std::vector<double>& v) { return {{"label", label}, {"values", v}}; }
// A gate on one parameter: p is the parameter the gate tests, which need not be the parameter
// being measured.
Json range(int p, double lo, double hi) { return {{"type", "range"}, {"param_index", p}, {"min", lo}, {"max", hi}}; }

fs::path shared_data() { return test::shared_data_or_fail(); }

// Runs a command that is expected to succeed. A failure is recorded with the command's error text
// but does not stop the test; the caller then gets a null Json instead of a parsed result.
Json invoke_ok(const std::string& cmd, const Json& args) {
  auto r = test::run_invoke(cmd, args.dump());
  EXPECT_EQ(r.exit_code, 0) << cmd << ": " << r.err;
  return r.exit_code == 0 ? parse_json(r.out) : Json();
}

TEST(PairwiseCommands, MessagesInTheirOrder) {
  // These groups are shared by the cases below. `empty` carries the label "B" so that the message
  // can be matched to the first empty group when "C" is empty as well.
  const Json a = vg("A", {1, 2, 3}), b = vg("B", {2, 4, 5}), c = vg("C", {3, 6, 9}), empty = vg("B", {});
  struct Case {
    Json args;
    std::string error;
  } cases[] = {
      {{{"testType", "nonsense"}, {"groups", Json::array({a})}}, "Need at least 2 groups"},
      {{{"testType", "nonsense"}, {"groups", Json::array({a, empty, vg("C", {})})}}, "Group 'B' has no values"},
      {{{"testType", "ttest"}, {"groups", Json::array({a, b})}}, "Unknown test type for pairwise: ttest"},
      {{{"testType", "anova"}, {"groups", Json::array({a, b})}, {"postHoc", ""}}, "Unknown post-hoc test: "},
      {{{"testType", "anova"}, {"groups", Json::array({a, b})}, {"postHoc", "dunn-holm"}},
       "Post-hoc test dunn-holm does not follow anova"},
      {{{"testType", "anova"}, {"groups", Json::array({a, b, c})}, {"control", 5}}, "Control group 6 does not exist"},
      {{{"testType", "anova"}, {"groups", Json::array({a, b})}, {"control", nullptr}, {"postHoc", nullptr}}, ""},
  };
  // The group count is checked before the words, since "nonsense" with one group reports the
  // count, and empty groups also come before the unknown word. An empty postHoc is an unknown
  // word, while null counts as not given. The control index starts at 0 but the message counts
  // from 1, so control 5 is reported as group 6. An expected error of "" means that the command
  // succeeds.
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.args.dump());
    EXPECT_EQ(call_error("run_pairwise_on_value_groups", cs.args), cs.error);
  }
  // The control must be a whole number that is not negative: a fraction, a negative number and a
  // digit in quotes are all refused while the arguments are read.
  for (const Json& bad : {Json(1.5), Json(-1), Json("1")}) {
    const std::string e = call_error("run_pairwise_on_value_groups",
                                     {{"testType", "anova"}, {"groups", Json::array({a, b})}, {"control", bad}});
    // rfind with position 0 can match only at the start, so this compares the prefix and leaves
    // the rest, which depends on the bad value, open.
    EXPECT_EQ(e.rfind("invalid args `control` for command `run_pairwise_on_value_groups`: ", 0), 0u) << e;
  }
  // Two groups, no post-hoc word: one Tukey comparison.
  Json r = call_command("run_pairwise_on_value_groups", {{"testType", "anova"}, {"groups", Json::array({a, b})}}).value;
  // Both groups hold three values here. Tukey-Kramer, expected for the real files further down, is
  // the form of the test for unequal sizes.
  EXPECT_EQ(r["method"], "tukey_hsd");
  // Stops here if the count is wrong, because the next lines read element 0.
  ASSERT_EQ(r["comparisons"].size(), 1u);
  EXPECT_EQ(r["comparisons"][0]["group_a"], "A");
  // Tukey's p-value already allows for the whole family of comparisons, so the adjusted value is
  // the same number.
  EXPECT_EQ(r["comparisons"][0]["p_value"], r["comparisons"][0]["p_adjusted"]);
}

TEST(PairedCommand, MessagesAndResult) {
  // Five values each, paired by position: the differences A minus B are -1, 0, -2, 1 and -3.
  const Json a = vg("A", {1, 2, 3, 4, 6}), b = vg("B", {2, 2, 5, 3, 9});
  struct Case {
    Json args;
    std::string error;
  } cases[] = {
      {{{"testType", "nonsense"}, {"groups", Json::array({a, b, a})}}, "A paired test compares exactly 2 groups"},
      {{{"testType", "Paired-t"}, {"groups", Json::array({a, b})}}, "Unknown test type: Paired-t"},
      {{{"testType", "wilcoxon "}, {"groups", Json::array({a, b})}}, "Unknown test type: wilcoxon "},
      {{{"testType", "paired-t"}, {"groups", Json::array({a, vg("B", {1, 2})})}},
       "A paired test needs the same number of values in both groups: 'A' has 5, 'B' has 2"},
      {{{"testType", "wilcoxon"}, {"groups", Json::array({a, a})}},
       "Every pair has a difference of zero, so the Wilcoxon test has nothing to rank"},
  };
  // Three groups with an unknown word report the group count, so that check comes first. Test
  // words must match exactly: a capital letter or a trailing space makes them unknown. Pairing a
  // group with itself leaves only zero differences, and Wilcoxon refuses that.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump());
    EXPECT_EQ(call_error("run_paired_test", c.args), c.error);
  }
  // null is a missing measurement, dropped with its partner.
  Json with_null = {{"label", "A"}, {"values", {1, 2, nullptr, 4, 6}}};
  // The null is in third place, so the 5 of B goes too. That leaves A = 1, 2, 4, 6 and B = 2, 2,
  // 3, 9: four pairs, 3 degrees of freedom, medians 3 and 2.5, and a mean difference of -3 / 4 =
  // -0.75.
  Json r = call_command("run_paired_test", {{"testType", "paired-t"}, {"groups", Json::array({with_null, b})}}).value;
  EXPECT_EQ(r["test_name"], "Paired t-test");
  EXPECT_EQ(r["group_sizes"], Json::array({4, 4}));
  EXPECT_EQ(r["degrees_of_freedom"], 3.0);
  EXPECT_TRUE(r["method"].is_null());
  EXPECT_EQ(r["difference"], (1 - 2 + 2 - 2 + 4 - 3 + 6 - 9) / 4.0);
  // One entry, not one per group: the paired t-test assumes normal differences, so the differences
  // are what is tested.
  ASSERT_EQ(r["normality"].size(), 1u);
  EXPECT_EQ(r["normality"][0]["label"], "A \u2212 B");
  EXPECT_EQ(r["normality"][0]["n"], 4);
  EXPECT_EQ(r["group_medians"], Json::array({3.0, 2.5}));

  // The method stays exact although one difference is zero and two share the size 1. The rank test
  // has no degrees of freedom and no normality check.
  r = call_command("run_paired_test", {{"testType", "wilcoxon"}, {"groups", Json::array({a, b})}}).value;
  EXPECT_EQ(r["test_name"], "Wilcoxon signed-rank");
  EXPECT_EQ(r["method"], "exact");
  EXPECT_TRUE(r["degrees_of_freedom"].is_null());
  EXPECT_TRUE(r["normality"].empty());
  // The difference is a median here, where the paired t-test gives a mean. The zero counts in it:
  // sorted, the values are -3, -2, -1, 0, 1.
  EXPECT_EQ(r["difference"], -1.0);  // median of -1, 0, -2, 1, -3
}

TEST(SummaryCommands, ValueGroups) {
  // No groups is a valid request with an empty answer, unlike the pairwise command, which needs
  // two.
  EXPECT_EQ(call_command("get_value_group_summary", {{"groups", Json::array()}}).value, Json::array());
  Json r = call_command("get_value_group_summary", {{"groups", Json::array({vg("x", {1, 2, 3, 4, 100}), vg("e", {})})}})
               .value;
  ASSERT_EQ(r.size(), 2u);
  // With quartiles 2 and 4 and the usual fences of 1.5 times their distance, the upper fence is 7,
  // so 100 alone lies outside.
  EXPECT_EQ(r[0]["outliers"], Json::array({100.0}));
  // An empty group keeps its place in the result, with count 0 and a null mean, instead of causing
  // an error.
  EXPECT_EQ(r[1]["count"], 0);
  EXPECT_TRUE(r[1]["mean"].is_null());
}

// Turns one reference entry into file groups. The entry's range is a list of parameter, low and
// high, and the same gate and measured parameter go to each file. Files keep their order, so the
// indices in the reference pairs stay valid.
Json bead_groups(const fs::path& data, const Json& spec) {
  Json groups = Json::array();
  const Json& rg = spec["range"];
  for (std::size_t i = 0; i < spec["files"].size(); ++i) {
    groups.push_back({{"label", "bead " + std::to_string(i)},
                      {"file_path", (data / spec["files"][i].get<std::string>()).string()},
                      {"param_index", spec["param_index"]},
                      {"gate", range(rg[0].get<int>(), rg[1].get<double>(), rg[2].get<double>())}});
  }
  return groups;
}

TEST(ComparisonCommandsOnRealFiles, AgreeWithTheReference) {
  const fs::path data = shared_data();
  const Json& g = test::comparisons_golden();
  Json groups = bead_groups(data, g["tukey_files"]);
  Json r = invoke_ok("run_pairwise_tests", {{"testType", "anova"}, {"groups", groups}});
  EXPECT_EQ(r["method"], "tukey_kramer");
  // The loop reads both lists by the same index, so a difference in length must end the test
  // first.
  ASSERT_EQ(r["comparisons"].size(), g["tukey_files"]["pairs"].size());
  for (std::size_t i = 0; i < r["comparisons"].size(); ++i) {
    const Json &got = r["comparisons"][i], &want = g["tukey_files"]["pairs"][i];
    EXPECT_EQ(got["group_a_index"], want["a"]);
    EXPECT_EQ(got["group_b_index"], want["b"]);
    EXPECT_TRUE(test::close_rel(got["statistic"].get<double>(), want["q"].get<double>(), 1e-12));
    // The tolerance is absolute here, unlike the relative one for the statistic, so a tiny p-value
    // only has to be close to zero.
    EXPECT_NEAR(got["p_value"].get<double>(), want["p_scipy"].get<double>(), 1e-9);
  }
  r = invoke_ok(
      "run_pairwise_tests",
      {{"testType", "kruskal-wallis"}, {"postHoc", "dunn-bonferroni"}, {"groups", bead_groups(data, g["dunn_files"])}});
  // Pairs are matched by position alone: the group indices are not compared for Dunn.
  ASSERT_EQ(r["comparisons"].size(), g["dunn_files"]["pairs"].size());
  for (std::size_t i = 0; i < r["comparisons"].size(); ++i) {
    const Json &got = r["comparisons"][i], &want = g["dunn_files"]["pairs"][i];
    EXPECT_TRUE(test::close_rel(got["statistic"].get<double>(), want["z"].get<double>(), 1e-12));
    EXPECT_TRUE(test::close_rel(got["p_value"].get<double>(), want["p"].get<double>(), 1e-10));
  }
  r = invoke_ok("run_pairwise_tests",
                {{"testType", "anova"}, {"postHoc", "dunnett"}, {"control", 1}, {"groups", groups}});
  // Dunnett compares each other group with the control only, so four groups give three
  // comparisons. Control 1 is the second group, and it appears as group a.
  EXPECT_EQ(r["comparisons"].size(), 3u);
  EXPECT_EQ(r["comparisons"][0]["group_a_index"], 1);

  Json summary_groups = Json::array();
  // These groups have no gate key at all, so the summary covers the whole file.
  for (const auto& f : g["summary_files"])
    summary_groups.push_back({{"label", f["file"]},
                              {"file_path", (data / f["file"].get<std::string>()).string()},
                              {"param_index", f["param_index"]}});
  r = invoke_ok("get_group_summary", {{"groups", summary_groups}});
  ASSERT_EQ(r.size(), g["summary_files"].size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Json &got = r[i], &want = g["summary_files"][i];
    SCOPED_TRACE(want["file"].get<std::string>());
    EXPECT_EQ(got["count"], want["count"]);
    // The median and the whiskers must match exactly, while the quartiles are allowed a relative
    // error of 1e-14.
    EXPECT_EQ(got["median"], want["median"]);
    EXPECT_TRUE(test::close_rel(got["q1"].get<double>(), want["q1"].get<double>(), 1e-14));
    EXPECT_TRUE(test::close_rel(got["q3"].get<double>(), want["q3"].get<double>(), 1e-14));
    EXPECT_EQ(got["whisker_low"], want["whisker_low"]);
    EXPECT_EQ(got["whisker_high"], want["whisker_high"]);
    EXPECT_EQ(got["outlier_count"], want["outlier_count"]);
    // The reference keeps only the first few outliers and the last one; outlier_count covers those
    // in between.
    for (std::size_t j = 0; j < want["first_outliers"].size(); ++j)
      EXPECT_EQ(got["outliers"][j], want["first_outliers"][j]);
    // back() needs a list with something in it, so the last outlier is compared only where the
    // reference has one.
    if (!want["last_outlier"].is_null()) {
      EXPECT_EQ(got["outliers"].back(), want["last_outlier"]);
    }
    EXPECT_TRUE(test::close_rel(got["ci95_half_width"].get<double>(), want["ci95_half_width"].get<double>(), 1e-12));
  }
}

TEST(ComparisonCommandsOnRealFiles, MessagesThroughInvoke) {
  const fs::path data = shared_data();
  const std::string bead = (data / "fcs/compensation/Compensation Controls_Red B Stained Control_003.fcs").string();
  const std::string missing = (data / "fcs/no-such-file.fcs").string();
  // Without a gate argument the key is still sent, as null.
  auto g = [](const std::string& label, const std::string& path, Json gate = nullptr) {
    return Json{{"label", label}, {"file_path", path}, {"param_index", 3}, {"gate", gate}};
  };
  // The expected loading message is taken from another command rather than written out, so these
  // cases require the same text from both. It is raw error output, so it already ends in a
  // newline.
  const std::string load_error =
      test::run_invoke("get_group_values", Json{{"groups", Json::array({g("m", missing)})}}.dump()).err;
  ASSERT_FALSE(load_error.empty());
  struct Case {
    const char* command;
    Json args;
    std::string error;
  } cases[] = {
      {"run_pairwise_tests",
       {{"testType", "anova"}, {"groups", Json::array({g("A", bead)})}},
       "Need at least 2 groups\n"},
      {"run_pairwise_tests",
       {{"testType", "nonsense"}, {"groups", Json::array({g("A", bead), g("M", missing)})}},
       load_error},
      {"run_pairwise_tests",
       {{"testType", "anova"},
        {"groups", Json::array({g("A", bead), g("B", bead, range(0, -9, -8)), g("C", missing)})}},
       "Group 'B' has no events\n"},
      {"run_pairwise_tests",
       {{"testType", "anova"}, {"groups", Json::array({g("A", bead), g("B", bead)})}, {"control", -1}},
       "invalid args `control` for command `run_pairwise_tests`: invalid value: integer `-1`, expected usize\n"},
      {"get_group_summary", {{"groups", Json::array({g("A", bead), g("M", missing)})}}, load_error},
  };
  // A missing file is reported before the unknown word "nonsense". Groups are taken in order: B,
  // emptied by its gate, is reported although C after it cannot be loaded. Both kinds of failure,
  // bad arguments and a refused request, end with exit code 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump());
    auto r = test::run_invoke(c.command, c.args.dump());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, c.error);
  }
  Json r = invoke_ok(
      "run_paired_test",
      {{"testType", "wilcoxon"}, {"groups", Json::array({vg("before", {1, 2, 3, 4}), vg("after", {2, 2, 5, 7})})}});
  // The differences are -1, 0, -2 and -3, and the zero again leaves the method exact.
  EXPECT_EQ(r["method"], "exact");
  r = invoke_ok("get_value_group_summary", {{"groups", Json::array({vg("x", {1, 2})})}});
  EXPECT_EQ(r[0]["count"], 2);
}

}  // namespace
}  // namespace qv
