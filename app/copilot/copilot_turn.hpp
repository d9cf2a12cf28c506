// One Copilot turn: the provider check, the tools and budget of the
// message's intent, the turn's system prompt, the gating plan, then model
// calls alternating with the model's tool calls until it answers, a limit or
// a repeated failure stops it, or two replies called tools it was denied (one
// last call without tools then answers from the results). The reply's
// numbers are checked against what the turn computed. Nothing in the
// analysis changes: workspace changes come back as actions for approval.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_turn_records.hpp"
#include "app/copilot/conversation/turn_tool_service.hpp"
#include "app/copilot/groundwork/request_analysis.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "core/ai/chat.hpp"
#include "core/ai/intent/intent_kind.hpp"

namespace qv {
class EventSink;
}

namespace qv::ai {

class FigureService;

// One execution the gating plan reports.
struct GatingPlanExecution {
  std::string tool_name;
  Json arguments;
  std::string result;
  bool is_error = false;
};

struct GatingPlan {
  std::vector<GatingPlanExecution> tool_executions;
  std::vector<CopilotAction> actions;  // create_gate only
  std::string prompt_section;          // appended to the turn's prompt
};

struct GatingPlanInput {
  const std::vector<ChatMessage>& messages;
  const std::vector<ToolDefinition>& turn_tools;
  IntentKind intent;
  IntentSource source;
  const WorkspaceContext& workspace;
  TurnGateContext& gate_context;
  TurnToolService& gate_tools;  // the turn's own: the plan's gates join its pending gates
  EventSink* events;            // the plan's progress events, tagged with request_id
  const std::optional<std::string>& request_id;
};

// Nothing, or the plan proposed before the first model call.
using GatingPlanBuilder = std::function<std::optional<GatingPlan>(const GatingPlanInput&)>;

// Replaces the plan step (an empty builder: no plan); the previous builder back.
GatingPlanBuilder set_gating_plan_builder(GatingPlanBuilder builder);

// What a turn reaches outside itself; empty members take the process bindings.
struct TurnEnvironment {
  EventSink* events = nullptr;
  FigureService* figures = nullptr;
  const RequestTextServices* request_text = nullptr;
};

// Throws CommandError (configuration), PoisonError (the settings lock) or
// ProviderError (a model call), with their texts unchanged.
CopilotTurnReply run_copilot_turn(const ChatWithToolsRequest& request, const TurnEnvironment& env = {});

struct RepeatedGateFailures {
  std::size_t attempts = 0;
  GateFailureKind kind = GateFailureKind::Mixed;
};
struct RepeatedPending {
  std::size_t count = 0;
};
struct MissingChannels {
  std::vector<std::string> names;
};
using StopReason = std::variant<RepeatedGateFailures, RepeatedPending, MissingChannels>;

std::string stop_notice_text(const StopReason& reason, std::size_t actions);
std::string iteration_limit_notice(std::uint64_t steps, std::size_t actions);
std::string context_window_notice(std::size_t actions);
// Whether a model call's failure says the local engine's context window is
// full (its first 72 bytes; a shorter message never matches).
bool is_context_window_failure(std::string_view message);

inline constexpr std::string_view kNotAvailableText =
    "Not run: this tool is not available for this message. Answer the user from what you know, or offer the change "
    "in one sentence.";
inline constexpr std::string_view kBudgetSpentText =
    "Not run: this question's tool budget is spent. Answer the user now from the results above; do not call more "
    "tools.";

// The calls a question may make, and a question about the data; the turn's
// text tells the model the same numbers.
inline constexpr std::uint64_t kQuestionCallBudget = 2;
inline constexpr std::uint64_t kDataQuestionCallBudget = 4;

// The tools whose names are read-only (is_read_only_tool_name of tool_catalogue.hpp)
// or among `extra`, in their order.
std::vector<ToolDefinition> filter_read_only_tools(const std::vector<ToolDefinition>& tools,
                                                   const std::vector<std::string_view>& extra);

// What the reply guard may find an answer's numbers in: the turn's prompt,
// every execution's result, the content of every user message.
std::vector<std::string_view> collect_evidence_texts(std::string_view turn_prompt,
                                                     const std::vector<ToolExecution>& executions,
                                                     const std::vector<ChatMessage>& messages);

// The names of the complete tool catalogue, in its order.
const std::vector<std::string>& catalogue_tool_names();

// The turn text appended to the base prompt for an intent ("" for action).
std::string_view turn_text_for(IntentKind intent);

namespace detail {
// The loop's per-call guards and the create_gate counts behind its stop checks.
class CallLedger {
 public:
  CallLedger(const std::vector<ToolDefinition>& turn_tools, bool budget_limited, std::uint64_t budget);
  // The "Not run:" text when a guard stops the call; counts the call otherwise.
  std::optional<std::string_view> guard(std::string_view name);
  // For create_gate outcomes (stopped calls included): reads the outcome's
  // fields, never its text.
  void record_create_gate(const TurnToolOutcome& outcome);
  // Missing channels, then repeated failures, then repeated pending proposals.
  std::optional<StopReason> stop_reason() const;

 private:
  std::vector<std::string> offered_;  // sorted
  bool budget_limited_;
  std::uint64_t budget_;
  std::uint64_t calls_counted_ = 0;
  std::vector<GateFailureKind> gate_failures_;
  std::size_t pending_repeats_ = 0;
  std::size_t missing_channel_results_ = 0;
  std::vector<std::string> missing_channels_;
};
// Whether the complete catalogue has a tool of this name.
bool catalogue_has_tool(std::string_view name);
}  // namespace detail

}  // namespace qv::ai
