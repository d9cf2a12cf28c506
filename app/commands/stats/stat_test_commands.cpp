// run_statistical_test, run_test_on_value_groups and get_group_values.
#include <cmath>

#include "app/analysis/stat_tests.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/group_values.hpp"
#include "core/analysis/thinning.hpp"

namespace qv {

namespace {

// Two of these commands run a statistical test, on groups described by file or on values sent in
// the request, and hand the outcome to the same JSON writer. The third loads groups and returns
// their values, thinned if there are many.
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
  // A maxPoints of 0 turns thinning off; leaving it out means 500.
  const std::uint64_t max = a.opt<std::uint64_t>("maxPoints").value_or(500);
  Json out = Json::array();
  for (const auto& g : groups) {
    std::vector<double> v = load_group_values(g);
    // Columns at or under the limit are returned whole: with the default, 500 values pass
    // untouched and 501 are thinned.
    if (max > 0 && v.size() > max) v = subsample_column(v, max);
    Json values = Json::array();
    // A non-finite value is sent as null, so the array keeps the column's length.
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
