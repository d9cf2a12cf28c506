// run_statistical_test, run_test_on_value_groups and get_group_values.
#include "app/commands/stats/stat_test_commands.hpp"

#include <cmath>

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
    labels.push_back(g.label);
    values.push_back(g.values);
  }
  return run_test_on_loaded_groups(word, labels, values);
}

namespace {

Json run_statistical_test(Args& a) {
  auto word = a.req<std::string>("testType");
  auto groups = a.req<std::vector<StatTestGroup>>("groups");
  return stat_test_result_json(compute_statistical_test(word, groups));
}

Json run_test_on_value_groups(Args& a) {
  auto word = a.req<std::string>("testType");
  auto groups = a.req<std::vector<ValueGroup>>("groups");
  return stat_test_result_json(compute_test_on_value_groups(word, groups));
}

Json get_group_values(Args& a) {
  auto groups = a.req<std::vector<StatTestGroup>>("groups");
  const std::uint64_t max = a.opt<std::uint64_t>("maxPoints").value_or(500);
  Json out = Json::array();
  for (const auto& g : groups) {
    std::vector<double> v = load_group_values(g);
    if (max > 0 && v.size() > max) v = subsample_column(v, max);
    Json values = Json::array();
    for (double x : v) values.push_back(std::isfinite(x) ? Json(x) : Json(nullptr));
    out.push_back({{"label", g.label}, {"values", std::move(values)}});
  }
  return out;
}

const CommandRegistration reg_run{"run_statistical_test", Completion::Task, run_statistical_test};
const CommandRegistration reg_values{"run_test_on_value_groups", Completion::Task, run_test_on_value_groups};
const CommandRegistration reg_group_values{"get_group_values", Completion::Task, get_group_values};

}  // namespace

}  // namespace qv
