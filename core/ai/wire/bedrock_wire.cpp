/*
 * Translates one model call to the Converse JSON form and its reply back into a ChatReply. The
 * builder walks the history once, turning text, tool calls and tool results into typed content
 * blocks, then adds the limits, system text and tools around them. The reader parses the body and
 * descends through nested object readers, adding to one reply as it meets each block. The two
 * directions share no state beyond the tool-use ids that pair a call with its later result.
 */
#include "core/ai/wire/bedrock_wire.hpp"
#include "core/json_fast_parse.hpp"

namespace qv::ai {

namespace {

Json text_block(const std::string& s) { return Json{{"text", s}}; }

}  // namespace

Json build_converse_body(const ProviderChatRequest& request) {
  Json messages = Json::array();
  const auto& ms = request.messages;
  for (std::size_t i = 0; i < ms.size(); ++i) {
    const ChatMessage& m = ms[i];
    switch (m.role) {
      // System messages inside the history are left out; the "system" member comes from
      // request.system_prompt alone.
      case ChatRole::System: break;
      case ChatRole::User:
        messages.push_back(Json{{"content", Json::array({text_block(m.content)})}, {"role", "user"}});
        break;
      case ChatRole::Assistant: {
        Json content = Json::array();
        // A plain assistant message gets its text block even when the text is empty, while next to
        // tool calls an empty text is dropped.
        if (!m.tool_calls) {
          content.push_back(text_block(m.content));
        } else {
          if (!m.content.empty()) content.push_back(text_block(m.content));
          for (const auto& c : *m.tool_calls) {
            content.push_back(
                Json{{"toolUse", Json{{"input", sorted_keys(c.arguments)}, {"name", c.name}, {"toolUseId", c.id}}}});
          }
        }
        messages.push_back(Json{{"content", std::move(content)}, {"role", "assistant"}});
        break;
      }
      case ChatRole::Tool: {
        Json content = Json::array();
        // The inner loop advances the outer index. With Tool messages at 2 and 3 and a User
        // message at 4, it stops at i = 4 with both results in one array.
        for (; i < ms.size() && ms[i].role == ChatRole::Tool; ++i) {
          content.push_back(Json{{"toolResult", Json{{"content", Json::array({text_block(ms[i].content)})},
                                                     {"toolUseId", ms[i].tool_call_id.value_or("")}}}});
        }
        // Steps back to the last Tool message, because the outer loop's ++i follows; without this
        // the message after the run would be skipped.
        --i;
        messages.push_back(Json{{"content", std::move(content)}, {"role", "user"}});
        break;
      }
    }
  }
  Json body = Json::object();
  body["inferenceConfig"] = Json{{"maxTokens", request.max_tokens}};
  body["messages"] = std::move(messages);
  if (request.system_prompt) body["system"] = Json::array({text_block(*request.system_prompt)});
  if (!request.tools.empty()) {
    Json tools = Json::array();
    for (const auto& t : request.tools) {
      tools.push_back(Json{{"toolSpec", Json{{"description", t.description},
                                             {"inputSchema", Json{{"json", sorted_keys(t.input_schema)}}},
                                             {"name", t.name}}}});
    }
    body["toolConfig"] = Json{{"tools", std::move(tools)}};
  }
  // Written in member order; only the free-form values needed sorting.
  return body;
}

ChatReply read_converse_reply(std::string_view text) {
  Json v = parse_json_fast(text);
  json::ObjectReader r(v, "struct BedrockConverseResponse", {"output", "stopReason", "usage"});
  ChatReply reply;
  // An absent or null "output" or "message" leaves the reply without text or calls and raises no
  // error, but a message that is present must carry a "content" array.
  if (const Json* out = r.find("output"); out && !out->is_null()) {
    json::ObjectReader o(*out, "struct BedrockOutput", {"message"});
    if (const Json* msg = o.find("message"); msg && !msg->is_null()) {
      json::ObjectReader mr(*msg, "struct BedrockMessage", {"content"});
      const Json* content = mr.find("content");
      if (!content) json::missing_field("content");
      if (!content->is_array()) json::invalid_type(*content, "a sequence");
      for (const Json& b : *content) {
        json::ObjectReader br(b, "struct BedrockContentBlock", {"text", "toolUse"});
        // Text blocks are joined with nothing between them, so "Hel" and "lo" give "Hello". A
        // block with neither known member adds nothing.
        if (auto t = br.opt<std::string>("text")) reply.content += *t;
        if (const Json* tu = br.find("toolUse"); tu && !tu->is_null()) {
          json::ObjectReader ur(*tu, "struct BedrockToolUse", {"toolUseId", "name", "input"});
          ToolCall c;
          c.id = ur.req<std::string>("toolUseId");
          c.name = ur.req<std::string>("name");
          const Json* input = ur.find("input");
          if (!input) json::missing_field("input");
          c.arguments = sorted_keys(*input);
          reply.tool_calls.push_back(std::move(c));
        }
      }
    }
  }
  auto stop = r.opt<std::string>("stopReason");
  // An absent stop reason and every unlisted one count as a normal stop.
  reply.finish_reason = !stop                   ? FinishReason::Stop
                        : *stop == "tool_use"   ? FinishReason::ToolUse
                        : *stop == "max_tokens" ? FinishReason::MaxTokens
                                                : FinishReason::Stop;
  // Usage may be missing, but once it is present both counts are required.
  if (const Json* u = r.find("usage"); u && !u->is_null()) {
    json::ObjectReader ur(*u, "struct BedrockUsage", {"inputTokens", "outputTokens"});
    reply.usage = TokenUsage{ur.req<std::uint64_t>("inputTokens"), ur.req<std::uint64_t>("outputTokens")};
  }
  return reply;
}

}  // namespace qv::ai
