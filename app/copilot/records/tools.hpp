// The tool catalogue offered to the language models: 27 fixed definitions
// (name, description for the model, argument schema) in a fixed order, the
// read-only subset of ten, the schema pieces they share, and the rule that
// tells a refused call from a failed one. Schemas keep their keys in
// ascending byte order at every depth, so every provider sees the same text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ai/chat.hpp"
#include "core/json.hpp"

namespace qv::ai {

// The 27 definitions, in catalogue order; a new list on each call (copied
// from the one built on first use).
std::vector<ToolDefinition> build_tool_catalogue();
// list_parameters, get_sample_metadata, get_statistics, evaluate_gate,
// list_gates, suggest_gating_strategy, analyze_distributions,
// analyze_bivariate_distribution, run_statistical_test, get_compensation_matrix.
std::vector<ToolDefinition> build_read_only_tools();

// Tools whose failed call counts as a refusal (names compared byte for byte).
inline constexpr std::array<std::string_view, 10> REFUSABLE_TOOLS{
    "create_gate",   "create_quadrant_gates", "create_boolean_gate", "set_plot_parameters", "set_transform",
    "toggle_compensation", "delete_gate",     "rename_gate",         "run_auto_gate",       "apply_model_gates"};

// "not_run", "ran", "refused" or "failed".
const char* classify_tool_status(std::string_view tool_name, bool is_error, bool not_run);

// Schema pieces.
Json string_property(std::string_view description);
Json string_enum_property(const std::vector<std::string_view>& values, std::string_view description);
Json string_list_property(std::string_view description);
// parent_gate_name and parent_gate_id: the population a tool measures in.
Json measuring_parent_properties();

// The definitions as the providers receive them: [{name, description, input_schema}, ...].
Json tool_catalogue_json(const std::vector<ToolDefinition>& tools);

}  // namespace qv::ai
