/*
 * Collects labels and value lists in the order the groups came and passes them to one shared test
 * runner. The two entries differ in where the values come from: one loads them, the other is given
 * them. Both stop at the first empty group.
 */
#include "app/analysis/stat_tests.hpp"

#include "app/dispatch/dispatcher.hpp"
#include "app/session/group_values.hpp"
#include "core/analysis/thinning.hpp"
#include "core/stats/stat_test.hpp"

namespace qv {

namespace {

constexpr const char* kTooFewGroups = "Need at least 2 groups for comparison";

}  // namespace

StatTestResult compute_statistical_test(const std::string& word, const std::vector<StatTestGroup>& groups) {
  if (groups.size() < 2) throw CommandError(kTooFewGroups);
  std::vector<std::string> labels;
  std::vector<std::vector<double>> values;
  for (const auto& g : groups) {
    // Groups load one by one, so an empty or failing group ends the call before later ones are
    // loaded.
    std::vector<double> v = load_group_values(g);
    if (v.empty()) throw CommandError("Group '" + g.label + "' has no events");
    labels.push_back(g.label);
    values.push_back(std::move(v));
  }
  return run_test_on_loaded_groups(word, labels, values);
}

StatTestResult compute_test_on_value_groups(const std::string& word, const std::vector<ValueGroup>& groups) {
  if (groups.size() < 2) throw CommandError(kTooFewGroups);
  std::vector<std::string> labels;
  std::vector<std::vector<double>> values;
  for (const auto& g : groups) {
    if (g.values.empty()) throw CommandError("Group '" + g.label + "' has no values");
    // Label and values are pushed together, so the same index in both lists means the same group.
    labels.push_back(g.label);
    values.push_back(g.values);
  }
  return run_test_on_loaded_groups(word, labels, values);
}

}  // namespace qv
