// One statistical test chosen by its word, over groups already loaded: the
// shared procedure of the test commands after the values are in hand.
#pragma once

#include <string>
#include <vector>

#include "core/stats/results.hpp"

namespace qv {

// Words (byte for byte): "t-test", "ttest", "welch" (Welch, exactly 2
// groups), "anova", "mann-whitney", "mannwhitney" (exactly 2),
// "kruskal-wallis", "kruskalwallis". Attaches each group's standard
// deviation and median and, for the parametric words, the normality checks.
// Throws StatTestError: "Unknown test type: {}", the group-count messages,
// or the test's own message when it cannot be computed.
StatTestResult run_test_on_loaded_groups(const std::string& word, const std::vector<std::string>& labels,
                                         const std::vector<std::vector<double>>& values);

}  // namespace qv
