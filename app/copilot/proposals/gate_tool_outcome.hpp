// What create_gate and create_quadrant_gates hand back to the gate-tool
// executor for one call.
#pragma once

#include <string>
#include <vector>

#include "app/copilot/records/copilot_records.hpp"

namespace qv::ai {

struct GateToolOutcome {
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
