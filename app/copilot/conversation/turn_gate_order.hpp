// The end of a Copilot turn's gate proposals: a marker gate proposed without
// a parent before the turn's quality-control gates existed is moved under the
// deepest of them, and the actions are ordered so that every gate comes after
// the gates of the batch it names as parent or operand.
#pragma once

#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/copilot_turn_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"

namespace qv::ai {

// Reorders `actions` in place; answers the moved gates in action order.
std::vector<MovedGate> place_and_order_turn_gates(const ConversationProposals& proposals,
                                                  std::vector<CopilotAction>& actions);

}  // namespace qv::ai
