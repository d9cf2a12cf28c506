// The executor of every tool call of a Copilot turn (the figure tools
// aside): the gate-making tools get their parent reference settled against
// the turn's pending gates and are routed to their own bodies; every other
// tool runs in the tool executor, and its answer is adapted to the pending
// gates (list_gates lists them, a measuring tool handed a pending gate's name
// is told why it cannot measure it) and its values are recorded.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/turn_tool_service.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// The body of one routed tool. It receives the call with its parent
// reference already settled; a refusal must leave the state as it was.
using GateToolHandler = ConversationToolOutcome (*)(ConversationProposals& proposals, const ToolCall& call,
                                                    const WorkspaceContext& workspace);

struct GateToolRoute {
  std::string_view name;
  // Null runs the call in the tool executor (after the parent check all the
  // same).
  GateToolHandler handler;
};

// The tool table's gate-making tools, in its order: create_gate,
// create_quadrant_gates, create_boolean_gate, apply_model_gates,
// propose_singlet_gate, propose_scatter_gate, find_threshold.
std::span<const GateToolRoute> gate_tool_routes();
bool is_gate_making_tool(std::string_view name);

// Never throws; a refusal of the parent check reaches no tool. Blocking:
// the routed tools and the executor read files and wait on the blocking pool.
ConversationToolOutcome execute_copilot_gate_tool(ConversationProposals& proposals, const ToolCall& call,
                                                  const WorkspaceContext& workspace);

// The production binding of a turn's gate tools over `workspace`, which
// must outlive it.
std::unique_ptr<TurnToolService> make_conversation_tool_service(const WorkspaceContext& workspace);

}  // namespace qv::ai
