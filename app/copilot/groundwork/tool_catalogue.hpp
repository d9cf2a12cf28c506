// The tool catalogue offered to the language models: 27 fixed definitions
// (name, description for the model, argument schema) in the order of the tool
// table (tool_table.hpp), the read-only subset of ten, the schema pieces they
// share, and the rule that tells a refused call from a failed one, all read
// from that table. Schemas keep their keys in ascending byte order at every
// depth, so every provider sees the same text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/tool_table.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"

namespace qv::ai {

// A row of the tool table without its definition and body.
struct ToolTraits {
  std::string_view name;
  bool read_only = false;
  bool refusable = false;
  bool gate_making = false;
};

#define QV_TOOL_TRAITS_ROW(name, read_only, refusable, gate_making) \
  ToolTraits{#name, read_only, refusable, gate_making},
inline constexpr std::array TOOL_TRAITS{QV_COPILOT_TOOL_TABLE(QV_TOOL_TRAITS_ROW)};
#undef QV_TOOL_TRAITS_ROW

namespace detail {
template <bool ToolTraits::*Column>
constexpr auto tool_names_where() {
  constexpr std::size_t n = [] {
    std::size_t k = 0;
    for (const ToolTraits& t : TOOL_TRAITS) k += t.*Column;
    return k;
  }();
  std::array<std::string_view, n> out{};
  std::size_t i = 0;
  for (const ToolTraits& t : TOOL_TRAITS)
    if (t.*Column) out[i++] = t.name;
  return out;
}
}  // namespace detail

// The 27 definitions, in catalogue order; a new list on each call (copied
// from the one built on first use).
std::vector<ToolDefinition> build_tool_catalogue();
// list_parameters, get_sample_metadata, get_statistics, evaluate_gate,
// list_gates, suggest_gating_strategy, analyze_distributions,
// analyze_bivariate_distribution, run_statistical_test, get_compensation_matrix.
std::vector<ToolDefinition> build_read_only_tools();

// Tools whose failed call counts as a refusal (names compared byte for byte).
inline constexpr auto REFUSABLE_TOOLS = detail::tool_names_where<&ToolTraits::refusable>();
// The read-only tools, in catalogue order.
inline constexpr auto READ_ONLY_TOOL_NAMES = detail::tool_names_where<&ToolTraits::read_only>();
static_assert(REFUSABLE_TOOLS.size() == 10 && READ_ONLY_TOOL_NAMES.size() == 10);

bool is_read_only_tool_name(std::string_view name);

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
