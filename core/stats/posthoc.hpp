// Post-hoc pairwise comparisons after a test: the method chosen from the test
// and post-hoc words, all pairs or every group against a control, and the
// multiplicity adjustments of the p values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/stats/groups.hpp"

namespace qv {

struct PairwiseComparison {
  std::string group_a, group_b;
  std::uint64_t group_a_index = 0, group_b_index = 0;
  double statistic = 0;
  double p_value = 0;
  double p_adjusted = 0;
};

struct PairwiseTestResult {
  std::string method;       // code, e.g. "tukey_hsd"
  std::string method_name;  // the text shown with it
  std::vector<PairwiseComparison> comparisons;
};

enum class PValueAdjustment { Bonferroni, Holm, HolmSidak, BenjaminiHochberg };

// Adjusted values in the input order. The step-wise methods rank the values
// by a stable sort (NaN compares equal); in the step-down methods and
// Bonferroni a NaN is adjusted to 1.
std::vector<double> adjust_p_values(std::span<const double> p, PValueAdjustment method);

// The comparison lists of the methods (groups as given; values that are not
// finite are dropped). Empty when the data allow no comparison.
std::vector<PairwiseComparison> tukey_comparisons(const std::vector<ValueGroup>& groups);
std::vector<PairwiseComparison> pairwise_t_comparisons(const std::vector<ValueGroup>& groups, PValueAdjustment adj);
std::vector<PairwiseComparison> dunn_comparisons(const std::vector<ValueGroup>& groups, PValueAdjustment adj);

// Test words "welch", "anova", "t-test" (parametric) or "mannwhitney",
// "mann-whitney", "kruskalwallis", "kruskal-wallis" (rank-based); post-hoc
// words of the same family, or the family's default. Throws StatTestError
// with "Unknown test type for pairwise: {}", "Unknown post-hoc test: {}",
// "Post-hoc test {} does not follow {}" or "Control group {} does not exist".
// The caller guarantees at least 2 groups, none of them empty.
PairwiseTestResult pairwise_post_hoc(const std::string& test_type, const std::optional<std::string>& post_hoc,
                                     std::optional<std::uint64_t> control, const std::vector<ValueGroup>& groups);

// method, method_name, comparisons (with the p text, mark and flag of
// p_adjusted); non-finite numbers as null.
Json pairwise_test_result_json(const PairwiseTestResult& r);

}  // namespace qv
