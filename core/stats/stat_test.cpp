/*
 * Runs one statistical test over groups held in memory and returns a single result. Standard
 * deviations and medians are taken first; then the word selects a test family, the group count is
 * checked, and the outcome, the spreads and the normality checks are joined.
 */
#include "core/stats/stat_test.hpp"

#include "core/stats/descriptive.hpp"
#include "core/parallel.hpp"
#include "core/stats/shapiro_wilk.hpp"
#include "core/stats/unpaired_tests.hpp"

namespace qv {

// The caller supplies one label per group, in the order of values: the two-group tests index
// labels[0] and labels[1] directly.
StatTestResult run_test_on_loaded_groups(const std::string& word, const std::vector<std::string>& labels,
                                         const std::vector<std::vector<double>>& values) {
  // Groups are independent; large ones are summarised side by side.
  std::vector<double> std_devs(values.size()), medians(values.size());
  // Both vectors have their full size beforehand and each index writes only its own slots, so the
  // ranges need no lock.
  parallel_for(values.size(), 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) {
      const MedianAndStdDev s = median_and_std_dev(values[i]);
      std_devs[i] = s.std_dev;
      medians[i] = s.median;
    }
  });
  const bool welch = word == "t-test" || word == "ttest" || word == "welch";
  const bool mann_whitney = word == "mann-whitney" || word == "mannwhitney";
  const bool anova = word == "anova";
  const bool kruskal = word == "kruskal-wallis" || word == "kruskalwallis";
  if (!welch && !mann_whitney && !anova && !kruskal) throw StatTestError("Unknown test type: " + word);
  if (welch && values.size() != 2) throw StatTestError("t-test requires exactly 2 groups");
  if (mann_whitney && values.size() != 2) throw StatTestError("Mann-Whitney U test requires exactly 2 groups");

  std::optional<TestOutcome> outcome;
  const char* failure = "";
  if (welch) {
    outcome = welch_t_test(values[0], values[1], labels[0], labels[1]);
    failure = "Could not compute t-test (insufficient data or zero variance)";
  } else if (mann_whitney) {
    outcome = mann_whitney_test(values[0], values[1], labels[0], labels[1]);
    failure = "Could not compute Mann-Whitney U test";
  } else if (anova) {
    outcome = one_way_anova(values, labels);
    failure = "Could not compute ANOVA";
  } else {
    outcome = kruskal_wallis_test(values, labels);
    failure = "Could not compute Kruskal-Wallis test";
  }
  // The tests report unusable data as an empty optional; failure, set in the same branch, becomes
  // the text of the exception.
  if (!outcome) throw StatTestError(failure);
  StatTestResult r = stat_test_result_from_outcome(std::move(*outcome), std::move(std_devs), std::move(medians));
  r.normality = normality_checks_for_test(word, labels, values);
  return r;
}

}  // namespace qv
