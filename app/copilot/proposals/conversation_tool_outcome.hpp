// What the conversation's executor (`execute_copilot_gate_tool`) answers for
// one tool call: the executor's `ToolResult` as the conversation saw it,
// with what the call did to the turn's pending proposals. The gate-making
// tools' bodies build it; the turn receives it as a `TurnToolOutcome`.
#pragma once

#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"

namespace qv::ai {

struct ConversationToolOutcome {
  std::string call_id;
  std::string text;  // for the model
  bool refused = false;
  std::vector<CopilotAction> actions;  // for the page
  // The call proposed only gates already awaiting approval.
  bool only_pending = false;
  GateFailureKind failure = GateFailureKind::Mixed;
  std::vector<std::string> missing_channels{};
  // The proposals the call made, in the order of its text.
  std::vector<ProposedGate> proposed{};
};

}  // namespace qv::ai
