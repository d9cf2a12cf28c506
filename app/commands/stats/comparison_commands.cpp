// Group comparisons: post-hoc pairs over value groups or file groups, the
// paired tests, and the summaries behind bar, box and violin charts.
#include <cmath>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/group_values.hpp"
#include "core/stats/descriptive.hpp"
#include "core/stats/paired.hpp"
#include "core/stats/posthoc.hpp"
#include "core/stats/shapiro_wilk.hpp"
#include "core/stats/summary.hpp"

namespace qv {

namespace {

// Compares groups of numbers that arrive in the request or are loaded from files. The two pairwise
// commands validate their groups and end in the same post-hoc routine, so they differ just in
// where the values come from. The paired command runs its test first and then derives the
// descriptive figures from the complete pairs. The two summary commands reduce groups one by one,
// in request order, to the figures a chart needs.
Json run_pairwise_on_value_groups(Args& a) {
  auto word = a.req<std::string>("testType");
  auto groups = a.req<std::vector<ValueGroup>>("groups");
  auto post_hoc = a.opt<std::string>("postHoc");
  auto control = a.opt<std::uint64_t>("control");
  if (groups.size() < 2) throw CommandError("Need at least 2 groups");
  // This refuses a group with no entries at all; it does not look at whether the entries are
  // finite.
  for (const auto& g : groups)
    if (g.values.empty()) throw CommandError("Group '" + g.label + "' has no values");
  return pairwise_test_result_json(pairwise_post_hoc(word, post_hoc, control, groups));
}

Json run_pairwise_tests(Args& a) {
  auto word = a.req<std::string>("testType");
  auto groups = a.req<std::vector<StatTestGroup>>("groups");
  auto post_hoc = a.opt<std::string>("postHoc");
  auto control = a.opt<std::uint64_t>("control");
  if (groups.size() < 2) throw CommandError("Need at least 2 groups");
  std::vector<ValueGroup> loaded;
  // Unlike the summary command below, this keeps the loaded columns of all groups in memory
  // together, because the post-hoc routine compares them with one another. The first group without
  // events ends the command before later ones are loaded.
  for (const auto& g : groups) {
    std::vector<double> v = load_group_values(g);
    if (v.empty()) throw CommandError("Group '" + g.label + "' has no events");
    loaded.push_back({g.label, std::move(v)});
  }
  return pairwise_test_result_json(pairwise_post_hoc(word, post_hoc, control, loaded));
}

Json run_paired_test(Args& a) {
  auto word = a.req<std::string>("testType");
  auto groups = a.req<std::vector<PairedValueGroup>>("groups");
  if (groups.size() != 2) throw CommandError("A paired test compares exactly 2 groups");
  const bool t_test = word == "paired-t";
  // With this check passed, a word that is not "paired-t" must be "wilcoxon", which the two-way
  // choices below rely on.
  if (!t_test && word != "wilcoxon") throw CommandError("Unknown test type: " + word);
  const auto& first = groups[0];
  const auto& second = groups[1];
  try {
    TestOutcome o = t_test ? paired_t_test(first.label, first.values, second.label, second.values)
                           : wilcoxon_signed_rank(first.label, first.values, second.label, second.values);
    // The spreads, medians and differences come from the complete pairs rather than the raw
    // columns. Both halves must have the same length, since the loop below indexes them together.
    const CompletePairs p = complete_pairs(first.values, second.values);
    std::vector<double> d(p.first.size());
    // The sign is first minus second: {5, 7, 9} against {3, 6, 1} gives {2, 1, 8}. The t-test then
    // reports their mean, about 3.67, and Wilcoxon their median, 2, which is not the difference of
    // the medians, 7 - 3 = 4.
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = p.first[i] - p.second[i];
    const SummaryStatistics s1 = compute_summary_statistics(p.first), s2 = compute_summary_statistics(p.second),
                            sd = compute_summary_statistics(d);
    StatTestResult r = stat_test_result_from_outcome(std::move(o), {s1.std_dev, s2.std_dev}, {s1.median, s2.median});
    if (t_test) {
      r.difference = sd.mean;
      // Normality is examined on the differences, since the paired t-test assumes it of them and
      // not of the two groups. The label is built as a subtraction to show that.
      r.normality.push_back(normality_of_group(first.label + " \u2212 " + second.label, d));
    } else {
      r.difference = sd.median;
    }
    return stat_test_result_json(r);
  } catch (const PairedTestError& e) {
    // The error is worded here because the group labels are at hand.
    throw CommandError(display_paired_test_error(e, first.label, second.label));
  }
}

Json get_value_group_summary(Args& a) {
  auto groups = a.req<std::vector<ValueGroup>>("groups");
  Json out = Json::array();
  for (const auto& g : groups) out.push_back(group_summary_json(summarize_group(g.label, g.values)));
  return out;
}

Json get_group_summary(Args& a) {
  auto groups = a.req<std::vector<StatTestGroup>>("groups");
  Json out = Json::array();
  // One group in memory at a time.
  for (const auto& g : groups) out.push_back(group_summary_json(summarize_group(g.label, load_group_values(g))));
  return out;
}

const CommandRegistration reg_pairwise_values{"run_pairwise_on_value_groups", Completion::Task,
                                              run_pairwise_on_value_groups};
const CommandRegistration reg_pairwise_files{"run_pairwise_tests", Completion::Task, run_pairwise_tests};
const CommandRegistration reg_paired{"run_paired_test", Completion::Task, run_paired_test};
const CommandRegistration reg_value_summary{"get_value_group_summary", Completion::Task, get_value_group_summary};
const CommandRegistration reg_group_summary{"get_group_summary", Completion::Task, get_group_summary};

}  // namespace

}  // namespace qv
