/*
 * Answers a request for a pair's central trend from the caller's cache, or loads the population
 * through run_population_columns_task, fits it and stores the outcome. Error texts take the same
 * route as fitted trends, so a failed load is not repeated within one context.
 */
#include "app/copilot/channels/singlet_corridor.hpp"

#include "app/copilot/channels/analysis_task.hpp"

namespace qv::ai {

std::variant<std::pair<std::vector<double>, std::vector<double>>, std::string> population_channel_values(
    const std::string& path, std::uint64_t x, std::uint64_t y, const std::optional<GateSpec>& parent,
    const std::optional<CompensationContext>& compensation) {
  auto loaded = run_population_columns_task({x, y}, path, parent, compensation);
  if (auto* error = std::get_if<std::string>(&loaded)) return std::move(*error);
  auto& columns = std::get<PopulationColumns>(loaded).columns;
  std::pair<std::vector<double>, std::vector<double>> values;
  // Columns come back in request order, x first. The size checks leave a vector empty when its
  // column is missing.
  if (columns.size() > 0) values.first = std::move(columns[0]);
  if (columns.size() > 1) values.second = std::move(columns[1]);
  return values;
}

SingletTrendOutcome build_singlet_corridor_gate(const std::string& path, std::uint64_t x, std::uint64_t y,
                                                const std::optional<GateSpec>& parent, SingletTrendContext& context) {
  // The axes are ordered, so (3, 5) and (5, 3) are separate entries. Neither the path nor the
  // compensation is in the key, so one context must serve one file under one compensation.
  SingletTrendKey key{x, y, parent ? write_gate_spec(*parent) : std::string()};
  if (const auto it = context.cache.find(key); it != context.cache.end()) return it->second;
  SingletTrendOutcome result;
  if (context.compensation.error) {
    result = *context.compensation.error;
  } else {
    // Counted before the load, so a load that fails is included.
    ++context.loads;
    auto values = population_channel_values(path, x, y, parent, context.compensation.compensation);
    if (auto* error = std::get_if<std::string>(&values)) {
      result = std::move(*error);
    } else {
      const auto& [xs, ys] = std::get<0>(values);
      result = proposer::fit_central_trend(xs, ys);
    }
  }
  context.cache.emplace(std::move(key), result);
  return result;
}

}  // namespace qv::ai
