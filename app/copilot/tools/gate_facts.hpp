// list_gates and evaluate_gate: the workspace's gates as the page described
// them; nothing is computed from the events.
#pragma once

#include <string>
#include <string_view>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// Fixed byte for byte: the conversation's gate tools replace exactly this
// answer with their pending gates.
inline constexpr std::string_view kNoGatesText = "No gates defined yet. Use create_gate to add gates.";

ToolResult list_gates_tool(const WorkspaceContext& context);
ToolResult evaluate_gate_tool(const Json& args, const WorkspaceContext& context);

// The gate whose id equals `id` byte for byte, or nullptr.
const GateContextEntry* find_context_gate(const WorkspaceContext& context, std::string_view id);

// "Gate '{}' not found. Use list_gates to see available gates."
std::string gate_not_found_message(std::string_view id);

}  // namespace qv::ai
