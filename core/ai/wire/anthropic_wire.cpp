/*
 * Converts between the program's chat types and the JSON of the Anthropic Messages API:
 * build_claude_request_body writes a request and read_claude_reply reads a whole, non-streamed
 * reply. The two meet in raw_content: the reply's blocks are kept untouched, and a later request
 * sends them back in place of blocks built from the text and tool calls. Everything else is
 * written with its keys in alphabetical order, so a new member belongs at its sorted place.
 */
#include "core/ai/wire/anthropic_wire.hpp"

namespace qv::ai {

namespace {

Json text_block(const std::string& text) { return Json{{"text", text}, {"type", "text"}}; }

Json convert_message(const ChatMessage& m) {
  switch (m.role) {
    case ChatRole::User: return Json{{"content", m.content}, {"role", "user"}};
    case ChatRole::Assistant: {
      if (m.raw_content && m.raw_content->is_array() && !m.raw_content->empty()) {
        // Replayed as the service sent it: key order included.
        return Json{{"content", *m.raw_content}, {"role", "assistant"}};
      }
      // The presence of the list decides, not its length: an empty list still gives an array of
      // blocks, while a missing one gives plain text content.
      if (m.tool_calls) {
        Json blocks = Json::array();
        if (!m.content.empty()) blocks.push_back(text_block(m.content));
        for (const auto& c : *m.tool_calls) {
          blocks.push_back(
              Json{{"id", c.id}, {"input", sorted_keys(c.arguments)}, {"name", c.name}, {"type", "tool_use"}});
        }
        return Json{{"content", std::move(blocks)}, {"role", "assistant"}};
      }
      return Json{{"content", m.content}, {"role", "assistant"}};
    }
    case ChatRole::Tool: {
      Json block{{"content", m.content}, {"tool_use_id", m.tool_call_id.value_or("")}, {"type", "tool_result"}};
      // The API has no tool role, so a result travels as a user message whose block names the call
      // it answers.
      return Json{{"content", Json::array({std::move(block)})}, {"role", "user"}};
    }
    case ChatRole::System: break;
  }
  // Reached for a system message, which the caller filters out beforehand; without that filter a
  // null would land among the messages.
  return nullptr;
}

ToolCall read_tool_use(const json::ObjectReader& r) {
  ToolCall c;
  c.id = r.req<std::string>("id");
  c.name = r.req<std::string>("name");
  const Json* input = r.find("input");
  // missing_field must not return, since the next line dereferences the pointer. Only absence is
  // refused here: an input of any JSON type is taken.
  if (!input) json::missing_field("input");
  c.arguments = sorted_keys(*input);
  return c;
}

}  // namespace

Json build_claude_request_body(std::string_view model, const ProviderChatRequest& request, bool stream) {
  Json messages = Json::array();
  for (const auto& m : request.messages) {
    // System messages in the history are dropped; only request.system_prompt fills the "system"
    // member.
    if (m.role == ChatRole::System) continue;
    messages.push_back(convert_message(m));
  }
  Json body = Json::object();
  body["max_tokens"] = request.max_tokens;
  body["messages"] = std::move(messages);
  body["model"] = std::string(model);
  // The key is left out, not set to false, when the reply is not streamed.
  if (stream) body["stream"] = true;
  if (request.system_prompt) body["system"] = *request.system_prompt;
  if (!request.tools.empty()) {
    Json tools = Json::array();
    for (const auto& t : request.tools) {
      tools.push_back(
          Json{{"description", t.description}, {"input_schema", sorted_keys(t.input_schema)}, {"name", t.name}});
    }
    body["tools"] = std::move(tools);
  }
  // Written in member order; only the free-form values needed sorting (the
  // replayed blocks stay as received).
  return body;
}

// Text blocks are joined without a separator, so "Hel" and "lo" give "Hello", and tool calls keep
// their order. Block types not handled here add nothing to either but remain in raw_content.
ChatReply read_claude_reply(const Json& parsed) {
  json::ObjectReader r(parsed, "struct ClaudeApiResponse", {"content", "stop_reason", "usage"});
  const Json* content = r.find("content");
  if (!content) json::missing_field("content");
  if (!content->is_array()) json::invalid_type(*content, "a sequence");
  ChatReply reply;
  for (const Json& block : *content) {
    if (!block.is_object()) json::invalid_type(block, "internally tagged enum ClaudeContentBlock");
    auto t = block.find("type");
    if (t == block.end()) json::missing_field("type");
    if (!t->is_string()) json::invalid_type(*t, "a string");
    const std::string& type = t->get_ref<const std::string&>();
    json::ObjectReader b(block, "struct ClaudeContentBlock");
    if (type == "text") {
      reply.content += b.req<std::string>("text");
    } else if (type == "tool_use") {
      reply.tool_calls.push_back(read_tool_use(b));
    }
  }
  auto stop = r.opt<std::string>("stop_reason");
  // A missing reason and one not named here, such as "end_turn", both count as a normal stop.
  reply.finish_reason = !stop                   ? FinishReason::Stop
                        : *stop == "tool_use"   ? FinishReason::ToolUse
                        : *stop == "max_tokens" ? FinishReason::MaxTokens
                                                : FinishReason::Stop;
  // Usage as a whole may be absent or null, but once present it must hold both counts.
  if (const Json* u = r.find("usage"); u && !u->is_null()) {
    json::ObjectReader ur(*u, "struct ClaudeUsage", {"input_tokens", "output_tokens"});
    TokenUsage usage;
    usage.input_tokens = ur.req<std::uint64_t>("input_tokens");
    usage.output_tokens = ur.req<std::uint64_t>("output_tokens");
    reply.usage = usage;
  }
  reply.raw_content = *content;  // kept as received, for replay
  return reply;
}

// Lists the block types in order, repeats included, for example "text, tool_use, text". It passes
// over malformed parts, so it can also be used on a reply that read_claude_reply refuses.
std::string claude_content_block_types(const Json& parsed) {
  std::string out;
  if (!parsed.is_object()) return out;
  auto c = parsed.find("content");
  if (c == parsed.end() || !c->is_array()) return out;
  for (const Json& b : *c) {
    if (!b.is_object()) continue;
    auto t = b.find("type");
    if (t == b.end() || !t->is_string()) continue;
    if (!out.empty()) out += ", ";
    out += t->get_ref<const std::string&>();
  }
  return out;
}

}  // namespace qv::ai
