// One message of a streamed reply as the page receives it on its channel:
// a text piece, the start of a tool call, a piece of its arguments, the end
// of the reply with its usage, or an error the provider reported in-stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ai/chat.hpp"

namespace qv::ai {

struct StreamChunk {
  enum class Type { Text, ToolCallStart, ToolCallDelta, Done, Error };
  Type type = Type::Text;
  std::string text;                 // Text: the piece; ToolCallDelta: the arguments piece; Error: the message
  std::string id;                   // ToolCallStart, ToolCallDelta
  std::string name;                 // ToolCallStart
  std::optional<TokenUsage> usage;  // Done

  static StreamChunk text_piece(std::string t) { return {Type::Text, std::move(t), {}, {}, {}}; }
  static StreamChunk tool_start(std::string id, std::string name) {
    return {Type::ToolCallStart, {}, std::move(id), std::move(name), {}};
  }
  static StreamChunk tool_delta(std::string id, std::string args) {
    return {Type::ToolCallDelta, std::move(args), std::move(id), {}, {}};
  }
  static StreamChunk done(std::optional<TokenUsage> u) { return {Type::Done, {}, {}, {}, u}; }
  static StreamChunk error(std::string m) { return {Type::Error, std::move(m), {}, {}, {}}; }
  bool operator==(const StreamChunk&) const = default;
};

// {"type": "text", "text"} / {"type": "tool_call_start", "id", "name"} /
// {"type": "tool_call_delta", "id", "arguments_delta"} / {"type": "done",
// "usage"} / {"type": "error", "message"}, keys in that order.
Json stream_chunk_json(const StreamChunk& c);

// The text under `key` when `v` is an object and the member a text; "" otherwise.
std::string json_text_field(const Json& v, std::string_view key);

}  // namespace qv::ai
