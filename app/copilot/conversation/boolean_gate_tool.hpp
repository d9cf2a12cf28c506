// create_boolean_gate inside a Copilot turn: "and", "or" or "not" over gates
// of the hierarchy or gates proposed earlier in the turn, named by id (or by
// a name only one gate has), placed under the operands' common parent and
// held as a pending gate for the analyst's approval.
#pragma once

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// Refusals and the "Not proposed again" answer leave `proposals` unchanged.
// Blocking: it reads the active file's channel table before registering.
ConversationToolOutcome create_boolean_gate_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                            const WorkspaceContext& workspace);

}  // namespace qv::ai
