/*
 * Builds the JSON object for a StreamChunk, writing only the fields its type uses, and offers a
 * lenient lookup of text members.
 */
#include "core/ai/stream/stream_chunk.hpp"

namespace qv::ai {

Json stream_chunk_json(const StreamChunk& c) {
  Json j = Json::object();
  switch (c.type) {
    case StreamChunk::Type::Text:
      j["type"] = "text";
      j["text"] = c.text;
      break;
    case StreamChunk::Type::ToolCallStart:
      j["type"] = "tool_call_start";
      j["id"] = c.id;
      j["name"] = c.name;
      break;
    case StreamChunk::Type::ToolCallDelta:
      j["type"] = "tool_call_delta";
      j["id"] = c.id;
      j["arguments_delta"] = c.text;
      break;
    case StreamChunk::Type::Done:
      j["type"] = "done";
      j["usage"] = token_usage_json(c.usage);
      break;
    case StreamChunk::Type::Error:
      j["type"] = "error";
      j["message"] = c.text;
      break;
  }
  return j;
}

// A missing key, a value of another type and a real empty text all give "", so a caller that must
// tell them apart needs its own check.
std::string json_text_field(const Json& v, std::string_view key) {
  if (!v.is_object()) return {};
  auto it = v.find(key);
  if (it == v.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

}  // namespace qv::ai
