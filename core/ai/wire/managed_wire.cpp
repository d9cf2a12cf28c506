/*
 * Writes the managed service's request and reads its reply, using a tool-call record with the same
 * three members in both directions. The builder copies the history message by message and keeps
 * roles as text, so system and tool messages stay separate entries. The reader requires content,
 * tool calls and finish reason, and treats usage as optional.
 */
#include "core/ai/wire/managed_wire.hpp"
#include "core/json_fast_parse.hpp"

namespace qv::ai {

namespace {

Json call_json(const ToolCall& c) {
  Json j = Json::object();
  j["id"] = c.id;
  j["name"] = c.name;
  // Arguments are sent as a JSON value, not as text; sorting gives equal arguments the same form
  // whatever order their members had.
  j["arguments"] = sorted_keys(c.arguments);
  return j;
}

ToolCall read_call(const Json& v) {
  json::ObjectReader r(v, "struct ManagedToolCall", {"id", "name", "arguments"});
  ToolCall c;
  c.id = r.req<std::string>("id");
  c.name = r.req<std::string>("name");
  const Json* a = r.find("arguments");
  // A call without "arguments" fails the whole reply, even when the other calls are readable.
  if (!a) json::missing_field("arguments");
  c.arguments = sorted_keys(*a);
  return c;
}

}  // namespace

Json build_managed_request(std::string_view model, const ProviderChatRequest& request) {
  Json messages = Json::array();
  for (const auto& m : request.messages) {
    Json j = Json::object();
    j["role"] = chat_role_text(m.role);
    j["content"] = m.content;
    // The id and the call list are written only when the message has them, and a list that is
    // present but empty is still written as an empty array.
    if (m.tool_call_id) j["tool_call_id"] = *m.tool_call_id;
    if (m.tool_calls) {
      Json calls = Json::array();
      for (const auto& c : *m.tool_calls) calls.push_back(call_json(c));
      j["tool_calls"] = std::move(calls);
    }
    messages.push_back(std::move(j));
  }
  Json tools = Json::array();
  for (const auto& t : request.tools) {
    Json j = Json::object();
    j["name"] = t.name;
    j["description"] = t.description;
    j["parameters"] = sorted_keys(t.input_schema);
    tools.push_back(std::move(j));
  }
  Json body = Json::object();
  body["model"] = std::string(model);
  // A missing prompt is written as null, which keeps the member in place and differs from an empty
  // prompt.
  body["system_prompt"] = request.system_prompt ? Json(*request.system_prompt) : Json(nullptr);
  body["messages"] = std::move(messages);
  body["tools"] = std::move(tools);
  body["max_tokens"] = request.max_tokens;
  return body;
}

ChatReply read_managed_reply(std::string_view text) {
  Json v = parse_json_fast(text);
  json::ObjectReader r(v, "struct ManagedResponse", {"content", "tool_calls", "finish_reason", "usage"});
  ChatReply reply;
  reply.content = r.req<std::string>("content");
  const Json* calls = r.find("tool_calls");
  if (!calls) json::missing_field("tool_calls");
  if (!calls->is_array()) json::invalid_type(*calls, "a sequence");
  for (const Json& c : *calls) reply.tool_calls.push_back(read_call(c));
  std::string finish = r.req<std::string>("finish_reason");
  // Unlike the other reply readers here, an unknown finish reason becomes Error and not Stop.
  reply.finish_reason = finish == "stop"         ? FinishReason::Stop
                        : finish == "tool_use"   ? FinishReason::ToolUse
                        : finish == "max_tokens" ? FinishReason::MaxTokens
                                                 : FinishReason::Error;
  if (const Json* u = r.find("usage"); u && !u->is_null()) {
    json::ObjectReader ur(*u, "struct ManagedUsage", {"input_tokens", "output_tokens"});
    reply.usage = TokenUsage{ur.req<std::uint64_t>("input_tokens"), ur.req<std::uint64_t>("output_tokens")};
  }
  return reply;
}

}  // namespace qv::ai
