// The state of a Copilot turn's gate tools: the gates proposed and awaiting
// the analyst's approval, the proposers' measured proposals, what the user
// wrote, the proposal-id aliases, the values tools computed and the turn's
// switches. Made empty when a turn starts and dropped when it ends; nothing
// of it is kept between turns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/proposals/conversation_evidence.hpp"
#include "app/copilot/proposals/conversation_tool_outcome.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "app/copilot/groundwork/request_analysis.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// A proposal id the model may still cite, and the pending gate made from it.
struct AliasPair {
  std::string alias;    // "P3"
  std::string gate_id;  // "g-..."
  bool operator==(const AliasPair&) const = default;
};

struct ConversationProposals {
  std::vector<PendingGate> pending;     // oldest first
  std::vector<GateProposal> proposals;  // oldest first
  std::vector<AliasPair> alias_pairs;   // newest last
  std::uint64_t proposal_counter = 0;   // the last n of "P{n}"
  // The tool values, analysed channel pairs and the user's numbers.
  ConversationEvidence evidence;
  bool top_level_asked = false;
  bool hand_typed_guard = true;
  bool method_cues = false;
  bool redo_asked = false;
};

// The highest n of a "P{n}" written in the conversation's earlier messages
// (0 when none): a turn numbers its proposals after it, so an id the model
// saw in an earlier turn never names another gate now.
std::uint64_t highest_earlier_proposal_number(const std::vector<ChatMessage>& messages);

// The state a turn starts with: no gates, the user's numbers and switches
// from the request reading, and the counter after every earlier "P{n}".
ConversationProposals start_conversation_proposals(const RequestAnalysis& request,
                                                   const std::vector<ChatMessage>& messages);

}  // namespace qv::ai
