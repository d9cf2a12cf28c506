// The request and reply of one Copilot turn: what the page sends
// (conversation, workspace snapshot, limits, Tutor flag, intent hint, request
// id), the report of each tool call, the changes proposed for the analyst's
// approval, the gates placed under another parent, and the writers that lay
// the reply out in its fixed key order (the tool-execution and usage writers
// serve the gate-suggestion command too).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_action_json.hpp"
#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/intent.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"

namespace qv::ai {

inline constexpr std::uint64_t kDefaultTurnMaxTokens = 4096;
inline constexpr std::uint64_t kDefaultTurnMaxIterations = 10;

struct ChatWithToolsRequest {
  std::vector<ChatMessage> messages;
  std::optional<std::string> system_prompt;
  WorkspaceContext workspace_context;
  std::uint32_t max_tokens = kDefaultTurnMaxTokens;
  std::uint32_t max_iterations = kDefaultTurnMaxIterations;
  bool read_only = false;
  std::optional<std::string> intent_hint;
  std::optional<std::string> request_id;
};

enum class ToolStatus : std::uint8_t { Ran = 0, NotRun = 1, Refused = 2, Failed = 3 };

// "ran", "not_run", "refused", "failed".
const char* tool_status_name(ToolStatus s);
// The status classify_tool_status gives, as the enum.
ToolStatus tool_status_for(std::string_view tool_name, bool is_error, bool not_run);

struct ToolExecution {
  std::string tool_name;
  Json arguments;
  std::string result;
  bool is_error = false;
  std::optional<ToolStatus> status;
  std::optional<std::uint64_t> duration_ms;  // none for the gating plan's executions
};

struct MovedGate {
  std::string gate;
  std::string parent;
};

struct CopilotTurnReply {
  std::string content;
  std::vector<ToolExecution> tool_executions;
  std::vector<CopilotAction> actions;
  TokenUsage usage;
  std::vector<MovedGate> moved_gates;
  std::vector<std::string> unmatched_numbers;
  IntentRecord intent;
};

Json tool_execution_json(const ToolExecution& e);

// Each writer sets its one key on `out` (an object), after the keys already there.
void write_tool_executions(Json& out, const std::vector<ToolExecution>& executions);
void write_token_usage(Json& out, const std::optional<TokenUsage>& usage);
void write_intent_record(Json& out, const std::optional<IntentRecord>& intent);

// content, tool_executions, actions, usage, moved_gates, unmatched_numbers, intent.
Json copilot_turn_reply_json(const CopilotTurnReply& r);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::ChatWithToolsRequest> {
  // An object, or an array of six to eight values in field order.
  static ai::ChatWithToolsRequest read(const Json& v);
};
}  // namespace qv::json
