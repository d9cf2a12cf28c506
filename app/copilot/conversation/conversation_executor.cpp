/*
 * Splits tool calls by a route table generated from the shared tool table. A name found there has
 * its parent reference settled and then runs in its conversation handler; other names run in the
 * general executor, whose result is extended, recorded and sometimes reworded against the pending
 * gates. Both paths end in a ConversationToolOutcome, and execute_copilot_gate_tool turns
 * exceptions from either into refusals. ConversationToolService offers this to the turn loop,
 * taking the proposals from the turn's context and keeping only a reference to the workspace.
 */
#include "app/copilot/conversation/conversation_executor.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>

#include "app/copilot/conversation/boolean_gate_tool.hpp"
#include "app/copilot/conversation/conversation_parent.hpp"
#include "app/copilot/conversation/create_gate_tool.hpp"
#include "app/copilot/conversation/model_gates_in_conversation.hpp"
#include "app/copilot/conversation/proposer_dispatch.hpp"
#include "app/copilot/conversation/quadrant_gates_tool.hpp"
#include "app/copilot/conversation/turn_gate_order.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/groundwork/tool_table.hpp"
#include "app/copilot/tools/gate_facts.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// The conversation's body of each gate-making tool of the tool table.
namespace in_conversation {
// These constants must carry the tools' exact names, because the route macro looks up
// in_conversation::name; a gate-making tool without one here does not compile.
constexpr GateToolHandler create_gate = &create_gate_in_conversation;
constexpr GateToolHandler create_quadrant_gates = &create_quadrant_gates_in_conversation;
constexpr GateToolHandler create_boolean_gate = &create_boolean_gate_in_conversation;
constexpr GateToolHandler apply_model_gates = &apply_model_gates_in_conversation;
// The three proposers share one dispatcher, which can tell them apart by the name in the call.
constexpr GateToolHandler propose_singlet_gate = &dispatch_proposer_tool;
constexpr GateToolHandler propose_scatter_gate = &dispatch_proposer_tool;
constexpr GateToolHandler find_threshold = &dispatch_proposer_tool;
}  // namespace in_conversation

// The table's gate_making column is pasted onto QV_GATE_ROUTE_, so it must be the literal token
// true or false. A true row for create_gate becomes GateToolRoute{"create_gate",
// in_conversation::create_gate}, and a false row expands to nothing.
#define QV_GATE_ROUTE_true(name) GateToolRoute{#name, in_conversation::name},
#define QV_GATE_ROUTE_false(name)
#define QV_GATE_ROUTE_ROW(name, read_only, refusable, gate_making) QV_GATE_ROUTE_##gate_making(name)
constexpr std::array kRoutes{QV_COPILOT_TOOL_TABLE(QV_GATE_ROUTE_ROW)};
#undef QV_GATE_ROUTE_ROW
#undef QV_GATE_ROUTE_false
#undef QV_GATE_ROUTE_true
// Adding or removing a gate-making tool in the table stops the build here until the count is
// changed too.
static_assert(kRoutes.size() == 7);

// Null means the tool is not gate-making, which is how the executor chooses its path.
const GateToolRoute* route_of(std::string_view name) {
  for (const GateToolRoute& r : kRoutes)
    if (r.name == name) return &r;
  return nullptr;
}

void list_pending_gates(const ConversationProposals& proposals, ToolResult& result) {
  if (proposals.pending.empty() || result.is_error) return;
  // The usual text for an empty hierarchy is swapped for a shorter one, because a list of pending
  // gates follows it.
  if (result.text == kNoGatesText) result.text = "No gates in the hierarchy yet.";
  result.text +=
      "\n\nPending the analyst's approval — proposed by you in this conversation, NOT in the hierarchy, cannot be "
      "evaluated, do not propose again:";
  for (const PendingGate& g : proposals.pending) result.text += "\n- " + g.summary;
}

// Decides only which advice a pending name gets: how to measure elsewhere, or to carry on with the
// next gate.
bool is_measuring_tool(std::string_view name) {
  return name == "get_statistics" || name == "analyze_distributions" || name == "analyze_bivariate_distribution";
}

// Replaces the text of a failed call when its gate_id is the name of a pending gate. The result
// stays an error; only the explanation changes.
void refuse_pending_name(const ConversationProposals& proposals, const ToolCall& call,
                         const WorkspaceContext& workspace, ToolResult& result) {
  if (!result.is_error) return;
  const std::optional<std::string> gate_id = text_argument(call.arguments, "gate_id");
  if (!gate_id) return;
  // A gate that is in the hierarchy failed for some other reason, so the tool's own error is kept.
  if (find_context_gate(workspace, *gate_id)) return;
  // Trimmed and lower-cased to compare with name_key, so " CD3 " is looked up as "cd3".
  const std::string key = full_lower(trim_unicode(*gate_id));
  const auto it = std::find_if(proposals.pending.begin(), proposals.pending.end(),
                               [&](const PendingGate& g) { return g.name_key == key; });
  if (it == proposals.pending.end()) return;
  const std::string advice =
      is_measuring_tool(call.name)
          ? "Nothing was computed. To measure for a gate under it, omit gate_id (whole file) or pass an EXISTING "
            "ancestor's gate_id, and say which population the numbers come from. The proposer tools "
            "(propose_singlet_gate, propose_scatter_gate, find_threshold) DO accept a pending gate as "
            "parent_gate_name."
          : "Continue with the next distinct gate the user asked for, or finish your reply.";
  result.text = "Error: '" + it->name +
                "' is a gate you proposed in this conversation. It is pending the analyst's approval and is NOT in "
                "the hierarchy yet, so " +
                call.name +
                " cannot use it — this is expected, not a failure. It is already proposed; do not propose it again. " +
                advice;
}

// Filled by position, so the order here must follow the field order of ConversationToolOutcome.
ConversationToolOutcome from_result(ToolResult r) {
  return ConversationToolOutcome{
      std::move(r.tool_call_id),    std::move(r.text), r.is_error, std::move(r.actions), false, r.failure,
      std::move(r.missing_channels)};
}

ConversationToolOutcome refusal(const ToolCall& call, std::string text) {
  ConversationToolOutcome o;
  o.call_id = call.id;
  o.text = std::move(text);
  o.refused = true;
  return o;
}

ConversationToolOutcome run_gate_making_tool(ConversationProposals& proposals, const ToolCall& call,
                                             const WorkspaceContext& workspace, const GateToolRoute& route) {
  // Aliases go first: "P3" is rewritten to its pending gate's id and name, which the resolver
  // below can then find. Works on a copy, leaving the caller's arguments as they were.
  ToolCall settled{call.id, call.name,
                   canonicalise_parent_aliases(call.arguments, proposals.alias_pairs, proposals.pending)};
  if (std::optional<std::string> text =
          resolve_conversation_parent(settled.arguments, proposals.pending, workspace.gates)) {
    return refusal(call, std::move(*text));
  }
  if (!route.handler) return from_result(execute_tool(settled, workspace));
  try {
    return route.handler(proposals, settled, workspace);
  } catch (const GateIdUnavailable& e) {
    return refusal(call, std::string("Nothing was proposed: ") + e.what() + ". Try the call again.");
  }
}

ConversationToolOutcome run_other_tool(ConversationProposals& proposals, const ToolCall& call,
                                       const WorkspaceContext& workspace) {
  ToolResult result = execute_tool(call, workspace);
  if (call.name == "list_gates") list_pending_gates(proposals, result);
  // Recorded after the pending list is added but before a pending name rewords an error, so the
  // evidence gets the tool's own error text.
  record_tool_values(proposals.evidence, call.name, call.arguments, result.text, result.is_error,
                     workspace.active_file_path.value_or(""));
  refuse_pending_name(proposals, call, workspace, result);
  return from_result(std::move(result));
}

class ConversationToolService final : public TurnToolService {
 public:
  explicit ConversationToolService(const WorkspaceContext& workspace) : workspace_(workspace) {}

  TurnToolOutcome execute(TurnGateContext& context, const ToolCall& call) override {
    ConversationToolOutcome o = execute_copilot_gate_tool(context.proposals, call, workspace_);
    // Also filled by position. The call id is not passed on.
    return TurnToolOutcome{std::move(o.text),
                           o.refused,
                           std::move(o.actions),
                           o.only_pending,
                           o.failure,
                           std::move(o.missing_channels),
                           false,
                           std::move(o.proposed)};
  }

  std::vector<MovedGate> collect_pending_gate_calls(TurnGateContext& context,
                                                    std::vector<CopilotAction>& actions) override {
    return place_and_order_turn_gates(context.proposals, actions);
  }

 private:
  const WorkspaceContext& workspace_;
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole program.
std::span<const GateToolRoute> gate_tool_routes() { return kRoutes; }

bool is_gate_making_tool(std::string_view name) { return route_of(name) != nullptr; }

ConversationToolOutcome execute_copilot_gate_tool(ConversationProposals& proposals, const ToolCall& call,
                                                  const WorkspaceContext& workspace) {
  try {
    if (const GateToolRoute* route = route_of(call.name))
      return run_gate_making_tool(proposals, call, workspace, *route);
    return run_other_tool(proposals, call, workspace);
  } catch (const std::exception& e) {
    return refusal(call, std::string("Error: ") + e.what());
  } catch (...) {
    // Reached by thrown values not derived from std::exception, which carry no message to quote.
    return refusal(call, "Error: the tool failed unexpectedly");
  }
}

std::unique_ptr<TurnToolService> make_conversation_tool_service(const WorkspaceContext& workspace) {
  return std::make_unique<ConversationToolService>(workspace);
}

}  // namespace qv::ai
