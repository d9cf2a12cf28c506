// get_statistics, analyze_distributions, analyze_bivariate_distribution and
// run_statistical_test: figures from the events of the open file, over the
// whole file or inside one gate with all its ancestors, raw or compensated
// as the page applies them. The executor has checked that a file is open;
// `path` is the active file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// The population a tool measures: a label for the model and the gate with
// its ancestors (none: the whole file).
struct PopulationChoice {
  std::string label;
  std::optional<GateSpec> population;
};

// From "gate_id": absent, null or blank is the whole file; another type, an
// unknown id or a gate without its population definition is refused (the
// message), never a fallback to the whole file.
std::variant<PopulationChoice, std::string> read_population_argument(const Json& args,
                                                                     std::span<const GateContextEntry> gates);

// The linear-interpolation quantiles at position q·(m − 1) of the finite
// values (reordered in place), in the order of `qs`; `finite` not empty.
std::vector<double> linear_quantiles(std::vector<double>& finite, std::span<const double> qs);

// The figures of one column over its finite values: population SD (divisor
// m), linear-interpolation quantiles, the share of negative values.
struct ValueFigures {
  std::size_t count = 0, excluded = 0;  // finite values, and the others
  double mean = 0, sd = 0, min = 0, p5 = 0, p25 = 0, median = 0, p75 = 0, p95 = 0, max = 0;
  double negative_percent = 0;
};
// count 0: no finite value, the other fields unset.
ValueFigures value_figures(const std::vector<double>& column);

// The distinct indices below `parameter_count`, in first-seen order: what a
// distribution request loads, however often the list repeats an index.
std::vector<std::uint64_t> distinct_covered_indices(std::span<const std::uint64_t> requested,
                                                    std::size_t parameter_count);

ToolResult get_statistics_tool(const Json& args, const WorkspaceContext& context, const std::string& path);
ToolResult analyze_distributions_tool(const Json& args, const WorkspaceContext& context, const std::string& path);
ToolResult analyze_bivariate_distribution_tool(const Json& args, const WorkspaceContext& context,
                                               const std::string& path);
ToolResult run_statistical_test_tool(const Json& args, const WorkspaceContext& context, const std::string& path);

}  // namespace qv::ai
