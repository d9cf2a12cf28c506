// The provider-neutral records of one model call: message roles, tool calls,
// conversation messages as the page sends them, the tools offered, the request
// every provider client takes, and the reply every client returns, with their
// JSON readers and writers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace qv::ai {

enum class ChatRole : std::uint8_t { System, User, Assistant, Tool };

const char* chat_role_text(ChatRole r);

// One tool call of the model; `arguments` is parsed JSON, never text.
struct ToolCall {
  std::string id;
  std::string name;
  Json arguments;
  bool operator==(const ToolCall&) const = default;
};

struct ChatMessage {
  ChatRole role = ChatRole::User;
  std::string content;
  std::optional<std::string> tool_call_id;
  // Absent (none) differs from an empty list: a client may write [] for one.
  std::optional<std::vector<ToolCall>> tool_calls;
  std::optional<Json> raw_content;
};

struct TokenUsage {
  std::uint64_t input_tokens = 0;
  std::uint64_t output_tokens = 0;
  bool operator==(const TokenUsage&) const = default;
};

struct ToolDefinition {
  std::string name;
  std::string description;
  Json input_schema;
};

// What every provider client reads and never changes.
struct ProviderChatRequest {
  std::vector<ChatMessage> messages;
  std::vector<ToolDefinition> tools;
  std::optional<std::string> system_prompt;
  std::uint64_t max_tokens = 4096;
};

// The request of the chat commands, as the page sends it: an object, or the
// array [messages, system_prompt, include_tools].
struct ChatRequest {
  std::vector<ChatMessage> messages;
  std::optional<std::string> system_prompt;
  bool include_tools = false;
};

enum class FinishReason : std::uint8_t { Stop = 0, ToolUse = 1, MaxTokens = 2, Error = 3 };

const char* finish_reason_text(FinishReason f);

struct ChatReply {
  std::string content;
  std::vector<ToolCall> tool_calls;
  FinishReason finish_reason = FinishReason::Stop;
  std::optional<TokenUsage> usage;
  std::optional<Json> raw_content;
};

ChatRole read_chat_role(const Json& v);
// null or a missing member gives none; an array gives the calls in order.
std::optional<std::vector<ToolCall>> read_tool_calls(const Json& v);
std::vector<ChatMessage> read_chat_messages(const Json& v);

Json tool_call_json(const ToolCall& c);
// null when absent.
Json token_usage_json(const std::optional<TokenUsage>& u);
// Keys content, tool_calls, finish_reason, usage, then raw_content when present.
Json chat_reply_json(const ChatReply& r);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::ChatRole> {
  static ai::ChatRole read(const Json& v) { return ai::read_chat_role(v); }
};
template <>
struct Reader<ai::ToolCall> {
  static ai::ToolCall read(const Json& v);
};
template <>
struct Reader<ai::ChatMessage> {
  static ai::ChatMessage read(const Json& v);
};
template <>
struct Reader<ai::ChatRequest> {
  static ai::ChatRequest read(const Json& v);
};
}  // namespace qv::json
