// create_gate inside a Copilot turn: the proposal the call names (or one
// chosen for a call without coordinates), used only in the population it
// was measured in; marker gates without a parent placed under the CD3+ gate
// (T-cell subsets) or the deepest quality-control gate; repeats of pending
// or hierarchy gates not proposed again unless the user asked to redo;
// then the preparation's checks and, for boundaries typed by hand, the
// turn's measurements.
#pragma once

#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// The marker words of a name that the CD tokens do not cover (CCR7, CXCR5,
// ...), upper-cased with their trailing signs: "CD45RA+ CCR7-" gives
// {"CCR7-"}. Two names stand for one population only when these agree too.
std::vector<std::string> other_marker_words(std::string_view name);

// Blocking (the file's channels, the preparation's data checks, the
// typed-boundary check). The turn changes only on success.
ConversationToolOutcome create_gate_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                    const WorkspaceContext& workspace);

}  // namespace qv::ai
