// Statistical tests over groups: file-defined groups loaded through the
// session, or groups whose values the page sends. The test commands and the
// assistant's statistics tools both run them.
#pragma once

#include <string>
#include <vector>

#include "core/stats/groups.hpp"
#include "core/stats/results.hpp"

namespace qv {

// The body of run_statistical_test, also run by the assistant's tool. Throws
// CommandError or StatTestError with the message the command answers.
StatTestResult compute_statistical_test(const std::string& word, const std::vector<StatTestGroup>& groups);

// The body of run_test_on_value_groups.
StatTestResult compute_test_on_value_groups(const std::string& word, const std::vector<ValueGroup>& groups);

}  // namespace qv
