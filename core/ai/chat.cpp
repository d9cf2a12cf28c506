#include "core/ai/chat.hpp"

#include <array>
#include <string_view>

namespace qv::ai {

namespace {

constexpr std::array<std::string_view, 4> kRoleTexts{"system", "user", "assistant", "tool"};

std::optional<ChatRole> role_from_text(std::string_view s) {
  for (std::size_t i = 0; i < kRoleTexts.size(); ++i) {
    if (kRoleTexts[i] == s) return static_cast<ChatRole>(i);
  }
  return std::nullopt;
}

[[noreturn]] void unknown_role(std::string_view got) {
  json::unknown_variant(got, {kRoleTexts.begin(), kRoleTexts.end()});
}

}  // namespace

const char* chat_role_text(ChatRole r) { return kRoleTexts[static_cast<std::size_t>(r)].data(); }

const char* finish_reason_text(FinishReason f) {
  switch (f) {
    case FinishReason::Stop: return "stop";
    case FinishReason::ToolUse: return "tool_use";
    case FinishReason::MaxTokens: return "max_tokens";
    case FinishReason::Error: return "error";
  }
  return "error";
}

ChatRole read_chat_role(const Json& v) {
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (auto r = role_from_text(s)) return *r;
    unknown_role(s);
  }
  // The externally tagged form of a unit variant: {"user": null}.
  if (v.is_object() && v.size() == 1) {
    auto it = v.begin();
    auto r = role_from_text(it.key());
    if (!r) unknown_role(it.key());
    if (!it.value().is_null()) json::invalid_type(it.value(), "unit variant");
    return *r;
  }
  json::invalid_type(v, "enum ChatRole");
}

std::optional<std::vector<ToolCall>> read_tool_calls(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return json::read<std::vector<ToolCall>>(v);
}

std::vector<ChatMessage> read_chat_messages(const Json& v) { return json::read<std::vector<ChatMessage>>(v); }

Json tool_call_json(const ToolCall& c) {
  Json j = Json::object();
  j["id"] = c.id;
  j["name"] = c.name;
  j["arguments"] = c.arguments;
  return j;
}

Json token_usage_json(const std::optional<TokenUsage>& u) {
  if (!u) return nullptr;
  Json j = Json::object();
  j["input_tokens"] = u->input_tokens;
  j["output_tokens"] = u->output_tokens;
  return j;
}

Json chat_reply_json(const ChatReply& r) {
  Json j = Json::object();
  j["content"] = r.content;
  Json calls = Json::array();
  for (const auto& c : r.tool_calls) calls.push_back(tool_call_json(c));
  j["tool_calls"] = std::move(calls);
  j["finish_reason"] = finish_reason_text(r.finish_reason);
  j["usage"] = token_usage_json(r.usage);
  if (r.raw_content) j["raw_content"] = *r.raw_content;
  return j;
}

}  // namespace qv::ai

namespace qv::json {

ai::ToolCall Reader<ai::ToolCall>::read(const Json& v) {
  if (v.is_array() && v.size() != 3) {
    throw JsonError("invalid length " + std::to_string(v.size()) + ", expected struct ToolCall with 3 elements");
  }
  ObjectReader r(v, "struct ToolCall", {"id", "name", "arguments"});
  ai::ToolCall c;
  c.id = r.req<std::string>("id");
  c.name = r.req<std::string>("name");
  // Any JSON value, null included, is an argument; only a missing one fails.
  const Json* args = r.find("arguments");
  if (!args) missing_field("arguments");
  c.arguments = *args;
  return c;
}

ai::ChatMessage Reader<ai::ChatMessage>::read(const Json& v) {
  ObjectReader r(v, "struct ChatMessage", {"role", "content", "tool_call_id", "tool_calls", "raw_content"});
  ai::ChatMessage m;
  m.role = r.req<ai::ChatRole>("role");
  m.content = r.req<std::string>("content");
  m.tool_call_id = r.opt<std::string>("tool_call_id");
  if (const Json* tc = r.find("tool_calls")) m.tool_calls = ai::read_tool_calls(*tc);
  if (const Json* raw = r.find("raw_content"); raw && !raw->is_null()) m.raw_content = *raw;
  return m;
}

ai::ChatRequest Reader<ai::ChatRequest>::read(const Json& v) {
  if (v.is_array() && v.size() != 3) {
    throw JsonError("invalid length " + std::to_string(v.size()) + ", expected struct ChatRequest with 3 elements");
  }
  ObjectReader r(v, "struct ChatRequest", {"messages", "system_prompt", "include_tools"});
  ai::ChatRequest c;
  c.messages = r.req<std::vector<ai::ChatMessage>>("messages");
  c.system_prompt = r.opt<std::string>("system_prompt");
  c.include_tools = r.req<bool>("include_tools");
  return c;
}

}  // namespace qv::json
