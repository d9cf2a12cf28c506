/*
 * Answers questions about existing gates from the workspace context alone, without opening the
 * file. Listing walks the context's gates in their order, and evaluation looks one up by id and
 * reports the figures stored with it, so both are as current as the context they were given.
 */
#include "app/copilot/tools/gate_facts.hpp"

#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/groundwork/tool_result.hpp"

namespace qv::ai {

// The pointer refers into the context's own list and is valid only while that list lives
// unchanged. If two gates share an id, the first one wins.
const GateContextEntry* find_context_gate(const WorkspaceContext& context, std::string_view id) {
  for (const auto& g : context.gates)
    if (g.id == id) return &g;
  return nullptr;
}

std::string gate_not_found_message(std::string_view id) {
  std::string out = "Gate '";
  out += id;
  out += "' not found. Use list_gates to see available gates.";
  return out;
}

ToolResult list_gates_tool(const WorkspaceContext& context) {
  if (context.gates.empty()) return tool_text_result(std::string(kNoGatesText));
  std::string out = "Gates (" + std::to_string(context.gates.size()) + "):";
  for (const auto& g : context.gates) {
    out += "\n- ";
    out += g.name;
    out += " [";
    out += g.id;
    out += "] (type: ";
    out += g.gate_type;
    append_gate_facts(out, g, "(root)");
  }
  return tool_text_result(std::move(out));
}

ToolResult evaluate_gate_tool(const Json& args, const WorkspaceContext& context) {
  auto id = text_argument(args, "gate_id");
  if (!id) return tool_error_result("gate_id is required");
  const GateContextEntry* g = find_context_gate(context, *id);
  if (!g) return tool_error_result(gate_not_found_message(*id));
  // A count or percentage the context does not have is printed as zero.
  return tool_text_result("Gate '" + g->name + "' (" + g->gate_type +
                          "):\n  Events: " + std::to_string(g->event_count.value_or(0)) +
                          "\n  % of parent: " + one_decimal(g->percent_of_parent.value_or(0.0)) + "%");
}

}  // namespace qv::ai
