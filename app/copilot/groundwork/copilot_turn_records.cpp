/*
 * Reads the page's turn request into a ChatWithToolsRequest and writes the turn's results back as
 * JSON. The reply writer assembles its object key by key, calling the shared writers for tool
 * executions, usage and intent between its own keys. Optional values are written as null rather
 * than left out, so a reader finds the same keys each time.
 */
#include "app/copilot/groundwork/copilot_turn_records.hpp"

#include <cstring>

#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"

namespace qv::ai {

const char* tool_status_name(ToolStatus s) {
  switch (s) {
    case ToolStatus::Ran: return "ran";
    case ToolStatus::NotRun: return "not_run";
    case ToolStatus::Refused: return "refused";
    case ToolStatus::Failed: return "failed";
  }
  // Reached only by a value outside the enum, which then reads as a failure.
  return "failed";
}

// Compares the text that classify_tool_status returns, not its pointer. Any text other than the
// three tested becomes Failed, so a new status name there needs a branch here or it is reported as
// a failure.
ToolStatus tool_status_for(std::string_view tool_name, bool is_error, bool not_run) {
  const char* s = classify_tool_status(tool_name, is_error, not_run);
  if (std::strcmp(s, "not_run") == 0) return ToolStatus::NotRun;
  if (std::strcmp(s, "ran") == 0) return ToolStatus::Ran;
  if (std::strcmp(s, "refused") == 0) return ToolStatus::Refused;
  return ToolStatus::Failed;
}

Json tool_execution_json(const ToolExecution& e) {
  Json j = Json::object();
  j["tool_name"] = e.tool_name;
  j["arguments"] = e.arguments;
  j["result"] = e.result;
  j["is_error"] = e.is_error;
  // Null means the status was not recorded, which differs from "failed".
  j["status"] = e.status ? Json(tool_status_name(*e.status)) : Json(nullptr);
  j["duration_ms"] = e.duration_ms ? Json(*e.duration_ms) : Json(nullptr);
  return j;
}

void write_tool_executions(Json& out, const std::vector<ToolExecution>& executions) {
  Json list = Json::array();
  for (const auto& e : executions) list.push_back(tool_execution_json(e));
  out["tool_executions"] = std::move(list);
}

void write_token_usage(Json& out, const std::optional<TokenUsage>& usage) { out["usage"] = token_usage_json(usage); }

// Takes an optional so that a caller without an intent can write null; copilot_turn_reply_json
// passes a plain record, so its "intent" is never null.
void write_intent_record(Json& out, const std::optional<IntentRecord>& intent) {
  out["intent"] = intent ? intent_record_json(*intent) : Json(nullptr);
}

// The order of the assignments is the order of the keys in the reply, so moving a block changes
// the layout the page receives.
Json copilot_turn_reply_json(const CopilotTurnReply& r) {
  Json out = Json::object();
  out["content"] = r.content;
  write_tool_executions(out, r.tool_executions);
  Json actions = Json::array();
  for (const auto& a : r.actions) actions.push_back(copilot_action_json(a));
  out["actions"] = std::move(actions);
  write_token_usage(out, r.usage);
  Json moved = Json::array();
  for (const auto& m : r.moved_gates) {
    Json j = Json::object();
    j["gate"] = m.gate;
    j["parent"] = m.parent;
    moved.push_back(std::move(j));
  }
  out["moved_gates"] = std::move(moved);
  Json numbers = Json::array();
  for (const auto& n : r.unmatched_numbers) numbers.push_back(n);
  out["unmatched_numbers"] = std::move(numbers);
  write_intent_record(out, r.intent);
  return out;
}

}  // namespace qv::ai

namespace qv::json {

ai::ChatWithToolsRequest Reader<ai::ChatWithToolsRequest>::read(const Json& request) {
  // Every record of the turn's request keeps a repeated key's last value.
  const Json v = forget_repeated_keys(request);
  // In the array form position stands for the field name, so six values reach as far as read_only
  // and only intent_hint and request_id may be left off. Five values are refused here with
  // "invalid length 5", even though the object form may omit max_tokens, max_iterations and
  // read_only.
  if (v.is_array() && v.size() < 6) {
    throw JsonError("invalid length " + std::to_string(v.size()) +
                    ", expected struct ChatWithToolsRequest with 8 elements");
  }
  ObjectReader r(v, "struct ChatWithToolsRequest",
                 {"messages", "system_prompt", "workspace_context", "max_tokens", "max_iterations", "read_only",
                  "intent_hint", "request_id"});
  ai::ChatWithToolsRequest q;
  q.messages = r.req<std::vector<ai::ChatMessage>>("messages");
  q.system_prompt = r.opt<std::string>("system_prompt");
  q.workspace_context = r.req<ai::WorkspaceContext>("workspace_context");
  // The default fills in only when the reader gives no value: a request without max_tokens gets
  // 4096 and one without max_iterations gets 10.
  q.max_tokens = r.opt<std::uint32_t>("max_tokens").value_or(ai::kDefaultTurnMaxTokens);
  q.max_iterations = r.opt<std::uint32_t>("max_iterations").value_or(ai::kDefaultTurnMaxIterations);
  q.read_only = r.opt<bool>("read_only").value_or(false);
  q.intent_hint = r.opt<std::string>("intent_hint");
  q.request_id = r.opt<std::string>("request_id");
  return q;
}

}  // namespace qv::json
