// apply_model_gates inside a Copilot turn: PX-9's gates placed in the named
// population (else the deepest quality-control gate), the ones already
// pending dropped and their children re-attached to the nearest kept
// ancestor, the rest registered as pending gates, and the ids and final
// names the model must use from then on.
#pragma once

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// Blocking (the model's prediction and counts). Refusals and the model's
// own failures change nothing; `already_pending` only when every gate of the
// answer was pending already.
ConversationToolOutcome apply_model_gates_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                          const WorkspaceContext& workspace);

// Children of dropped gates: a "parent_gate_name" naming a dropped gate (the
// first record of that name) becomes that gate's parent, or is removed when
// it had none; at most one more replacement than there are dropped gates.
void reattach_to_kept_ancestor(Json& definition,
                               const std::vector<std::pair<std::string, std::optional<std::string>>>& dropped);

}  // namespace qv::ai
