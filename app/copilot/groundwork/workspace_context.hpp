// Reading the workspace snapshot that the page sends as `workspace_context`
// with the assistant's commands. Each record is an object (keys visited in
// ascending byte order, unknown keys skipped) or an array of its fields in
// declaration order; the first fault ends the reading with the JSON reader's
// wording ("missing field `gates`", "invalid type: null, expected a
// sequence", "invalid length 2, expected struct PlotContext with 4 elements").
#pragma once

#include <optional>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// Each throws JsonError. null reads as "not given" where the result is
// optional; `gates` must be a list.
WorkspaceContext read_workspace_context(const Json& v);
std::vector<GateContextEntry> read_gate_context_entries(const Json& v);
std::optional<PlotContext> read_plot_context(const Json& v);
std::optional<std::vector<ParameterAlias>> read_parameter_aliases(const Json& v);
std::optional<std::vector<OpenFileEntry>> read_open_files(const Json& v);
std::optional<std::vector<SampleGroupEntry>> read_sample_groups(const Json& v);

// An array of numbers; integers are converted.
std::vector<double> read_f64_array(const Json& v);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::WorkspaceContext> {
  static ai::WorkspaceContext read(const Json& v) { return ai::read_workspace_context(v); }
};
}  // namespace qv::json
