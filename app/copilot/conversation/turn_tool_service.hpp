// The seam between a Copilot turn and the services that run its non-figure
// tool calls: made once per turn, called once per tool call, and asked at
// each ending which proposed gates it placed under another parent (it may
// reorder the create_gate actions, parents before children). The production
// binding is the conversation's executor, which runs every tool but the
// figure tools.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/copilot_turn_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "app/copilot/groundwork/request_analysis.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// What one turn keeps for its gate proposals; the loop fills `request` and
// starts `proposals` from it; both end with the turn.
struct TurnGateContext {
  RequestAnalysis request;
  ConversationProposals proposals;
};

// What the turn's loop receives for one tool call, whichever service ran
// it; it decides on these fields, never on the text.
struct TurnToolOutcome {
  std::string result;
  bool is_error = false;
  std::vector<CopilotAction> actions;
  // The call proposed only gates already awaiting approval.
  bool only_pending = false;
  // A refused create_gate's kind and the markers it found missing.
  GateFailureKind failure = GateFailureKind::Mixed;
  std::vector<std::string> missing_channels{};
  // A guard of the turn stopped the call before it ran.
  bool not_run = false;
  // The proposals the call made (id and gate name), in the order of its text.
  std::vector<ProposedGate> proposed{};
};

// Runs a turn's tool calls, the figure tools aside.
class TurnToolService {
 public:
  virtual ~TurnToolService() = default;
  // Never throws for a tool's own failure: that is an error outcome.
  virtual TurnToolOutcome execute(TurnGateContext& context, const ToolCall& call) = 0;
  virtual std::vector<MovedGate> collect_pending_gate_calls(TurnGateContext& context,
                                                            std::vector<CopilotAction>& actions) = 0;
};

// Made at the start of a turn with the workspace snapshot the page sent.
using TurnToolServiceFactory = std::function<std::unique_ptr<TurnToolService>(const WorkspaceContext&)>;

// Replaces the binding the turns use (tests, the page tests' scripted
// service); an empty factory restores the production binding, the
// conversation's executor.
void set_turn_tool_service_factory(TurnToolServiceFactory factory);
std::unique_ptr<TurnToolService> make_turn_tool_service(const WorkspaceContext& workspace);

}  // namespace qv::ai
