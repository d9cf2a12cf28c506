/*
 * Translates the events of several providers' streams into StreamChunk messages. ReplyStream feeds
 * bytes to the event reader, passes each event to its StreamReader, emits the chunks that come
 * back and keeps the failure text, if one is given. The readers hold state between events, such as
 * tool-call ids by index or item, so each reply needs a fresh reader. Payloads that do not parse
 * or lack the expected members are skipped rather than ending the stream. When the server closes a
 * stream that no reader stopped, finish lets the reader add its closing chunks.
 */
#include "core/ai/stream/stream_readers.hpp"

#include "core/json_fast_parse.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

const Json* member(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

const Json* object_member(const Json& obj, std::string_view key) {
  const Json* v = member(obj, key);
  return v && v->is_object() ? v : nullptr;
}

const std::string* text_member(const Json& obj, std::string_view key) {
  const Json* v = member(obj, key);
  return v && v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
}

bool has_members(const Json& v) { return v.is_object() && !v.empty(); }

// Accepts integers only: 3 gives 3, while -1, 3.0 and "3" give nothing. The unsigned case is read
// first because values above the int64 range would not survive the signed read.
std::optional<std::uint64_t> non_negative(const Json* v) {
  if (!v || !v->is_number_integer()) return std::nullopt;
  if (v->is_number_unsigned()) return v->get<std::uint64_t>();
  auto n = v->get<std::int64_t>();
  if (n < 0) return std::nullopt;
  return static_cast<std::uint64_t>(n);
}

std::uint64_t count_or_zero(const Json& usage, std::string_view key) {
  return non_negative(member(usage, key)).value_or(0);
}

// An object with members gives its two counts; any other value {0, 0}.
TokenUsage usage_of(const Json& u, std::string_view in, std::string_view out) {
  if (!has_members(u)) return {};
  return {count_or_zero(u, in), count_or_zero(u, out)};
}

std::optional<Json> parse_payload(std::string_view text) {
  try {
    return parse_json_fast(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// The trimmed rest of a line that begins with `prefix` and is at least
// `min_size` bytes long.
std::optional<std::string_view> data_payload(std::string_view line, std::string_view prefix, std::size_t min_size) {
  if (line.size() < min_size || !starts_with(line, prefix)) return std::nullopt;
  return trim_unicode(line.substr(prefix.size()));
}

// Text pieces of "choices"[i]."delta"."content"; `strict` asks each level to
// be an object with members, as Ollama's reader does.
void delta_texts(const Json& v, bool strict, std::vector<StreamChunk>& out) {
  if (strict && !has_members(v)) return;
  const Json* choices = member(v, "choices");
  if (!choices || !choices->is_array()) return;
  for (const Json& ch : *choices) {
    if (strict && !has_members(ch)) continue;
    const Json* delta = member(ch, "delta");
    if (!delta || (strict && !has_members(*delta))) continue;
    const std::string* content = text_member(*delta, "content");
    if (content && !content->empty()) out.push_back(StreamChunk::text_piece(*content));
  }
}

}  // namespace

// Takes the event name and payload from the lines first, then acts on them. If a prefix occurs
// twice in one event, the last line wins; the payload lines are not joined.
StreamStep ClaudeStreamReader::on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) {
  std::string_view type;
  std::string_view data;
  for (std::string_view line : lines) {
    if (starts_with(line, "event: ")) {
      type = line.substr(7);
    } else if (starts_with(line, "data: ")) {
      data = line.substr(6);
    }
  }
  if (data.empty()) return {};
  if (type == "error") {
    // The error goes to the receiver as a chunk holding the raw payload, and reading stops without
    // a failure being set. The Responses reader instead reports its errors through the failure
    // text.
    out.push_back(StreamChunk::error(std::string(data)));
    return {true, std::nullopt};
  }
  // Other event names are dropped before their payload is parsed.
  if (type != "content_block_start" && type != "content_block_delta" && type != "message_delta") return {};
  auto parsed = parse_payload(data);
  if (!parsed) return {};
  const Json& v = *parsed;
  auto index = non_negative(member(v, "index"));
  if (type == "content_block_start") {
    const Json* block = object_member(v, "content_block");
    if (!block) return {};
    const std::string* bt = text_member(*block, "type");
    if (!bt || *bt != "tool_use") return {};
    std::string id = json_text_field(*block, "id");
    // The id is stored before the move below takes its contents. Later argument pieces carry only
    // the index, so this entry is what ties them to the call.
    if (index) block_ids_[*index] = id;
    out.push_back(StreamChunk::tool_start(std::move(id), json_text_field(*block, "name")));
  } else if (type == "content_block_delta") {
    const Json* delta = object_member(v, "delta");
    if (!delta) return {};
    const std::string* dt = text_member(*delta, "type");
    if (!dt) return {};
    if (*dt == "text_delta") {
      if (const std::string* t = text_member(*delta, "text")) out.push_back(StreamChunk::text_piece(*t));
    } else if (*dt == "input_json_delta") {
      const std::string* pj = text_member(*delta, "partial_json");
      if (!pj) return {};
      std::string id;
      if (index) {
        auto known = block_ids_.find(*index);
        // For index 3 with no recorded start the id becomes "tool_3"; a piece without a usable
        // index keeps an empty id.
        id = known != block_ids_.end() ? known->second : "tool_" + std::to_string(*index);
      }
      out.push_back(StreamChunk::tool_delta(std::move(id), *pj));
    }
  } else {
    const Json* u = member(v, "usage");
    std::optional<TokenUsage> usage;
    // An absent usage leaves the optional empty, while a present one that is null or not an object
    // becomes zero counts.
    if (u) usage = usage_of(*u, "input_tokens", "output_tokens");
    // The reader does not stop here and has no on_end of its own, so this branch is its only
    // source of a done chunk.
    out.push_back(StreamChunk::done(usage));
  }
  return {};
}

// Each data line is a payload of its own, and the kind of event is read from the JSON "type", not
// from an "event:" line. A continue therefore skips one line, not the rest of the event.
StreamStep ResponsesStreamReader::on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) {
  for (std::string_view line : lines) {
    auto payload = data_payload(line, "data:", 5);
    if (!payload) continue;
    auto parsed = parse_payload(*payload);
    if (!parsed || !parsed->is_object()) continue;
    const Json& v = *parsed;
    const std::string* type = text_member(v, "type");
    if (!type) continue;
    if (*type == "response.output_text.delta" || *type == "response.refusal.delta") {
      const std::string* d = text_member(v, "delta");
      if (d && !d->empty()) out.push_back(StreamChunk::text_piece(*d));
    } else if (*type == "response.output_item.added") {
      const Json* item = object_member(v, "item");
      const std::string* it = item ? text_member(*item, "type") : nullptr;
      if (!it || *it != "function_call") continue;
      std::string call_id = json_text_field(*item, "call_id");
      // Keyed by the item's id because argument pieces name the item, not the call. After an item
      // with id "fc_1" and call_id "call_9", a piece with item_id "fc_1" is sent under "call_9".
      call_ids_[json_text_field(*item, "id")] = call_id;
      out.push_back(StreamChunk::tool_start(std::move(call_id), json_text_field(*item, "name")));
    } else if (*type == "response.function_call_arguments.delta") {
      std::string item_id = json_text_field(v, "item_id");
      auto known = call_ids_.find(item_id);
      // An item that was never announced falls back to its own item id, so its arguments are still
      // passed on.
      std::string id = known != call_ids_.end() ? known->second : item_id;
      const std::string* d = text_member(v, "delta");
      if (d && !d->empty()) out.push_back(StreamChunk::tool_delta(std::move(id), *d));
    } else if (*type == "response.completed" || *type == "response.incomplete") {
      const Json* response = member(v, "response");
      const Json* u = response ? member(*response, "usage") : nullptr;
      std::optional<TokenUsage> usage;
      if (u) usage = usage_of(*u, "input_tokens", "output_tokens");
      out.push_back(StreamChunk::done(usage));
      // An incomplete response ends like a completed one: the done chunk carries no sign of the
      // difference.
      return {true, std::nullopt};
    } else if (*type == "error" || *type == "response.failed") {
      const Json* response = member(v, "response");
      const Json* error = response ? member(*response, "error") : nullptr;
      const Json* found = error ? member(*error, "message") : nullptr;
      // The message nested in the response is preferred and the top-level one is used only if that
      // is absent. A message found but not a text gives "unknown error" with no further search.
      if (!found) found = member(v, "message");
      std::string message = found && found->is_string() ? found->get<std::string>() : "unknown error";
      return {true, "OpenAI stream failed: " + message};
    }
  }
  return {};
}

// Usage is only remembered when it arrives; the done chunk waits for "[DONE]" or on_end, so counts
// sent in a later chunk than the last text are still included.
StreamStep ChatCompletionsStreamReader::on_event(std::span<const std::string_view> lines,
                                                 std::vector<StreamChunk>& out) {
  for (std::string_view line : lines) {
    auto payload = data_payload(line, "data: ", 6);
    if (!payload) continue;
    if (*payload == "[DONE]") {
      out.push_back(StreamChunk::done(usage_));
      return {true, std::nullopt};
    }
    auto parsed = parse_payload(*payload);
    if (!parsed || !has_members(*parsed)) continue;
    const Json& v = *parsed;
    if (const Json* choices = member(v, "choices"); choices && choices->is_array()) {
      for (const Json& ch : *choices) {
        if (!has_members(ch)) continue;
        const Json* delta = object_member(ch, "delta");
        if (!delta) continue;
        const std::string* content = text_member(*delta, "content");
        if (content && !content->empty()) out.push_back(StreamChunk::text_piece(*content));
        const Json* calls = member(*delta, "tool_calls");
        if (!calls || !calls->is_array()) continue;
        for (const Json& c : *calls) {
          if (!has_members(c)) continue;
          const std::string* given = text_member(c, "id");
          // An empty id counts as absent, so it cannot overwrite the one recorded for the index.
          std::string id = given && !given->empty() ? *given : std::string();
          if (auto index = non_negative(member(c, "index"))) {
            if (!id.empty()) {
              // With index 0 and id "a" in one piece and index 0 alone in the next, both are sent
              // under "a". A new id for the same index replaces the old one for the pieces that
              // follow.
              call_ids_[*index] = id;
            } else if (auto known = call_ids_.find(*index); known != call_ids_.end()) {
              id = known->second;
            }
          }
          // The id is recorded before this test, so a piece without a "function" object can still
          // announce the id of its index.
          const Json* f = object_member(c, "function");
          if (!f) continue;
          // The start is pushed before the arguments, so a piece that carries both gives the
          // receiver the call first. The id is copied, not moved, because both chunks need it.
          if (const std::string* name = text_member(*f, "name")) out.push_back(StreamChunk::tool_start(id, *name));
          const std::string* args = text_member(*f, "arguments");
          if (args && !args->empty()) out.push_back(StreamChunk::tool_delta(id, *args));
        }
      }
    }
    // A null usage must not erase counts reported earlier; a later non-null one replaces them.
    // This stands outside the choices test so that a chunk with usage but no choices counts too.
    if (const Json* u = member(v, "usage"); u && !u->is_null())
      usage_ = usage_of(*u, "prompt_tokens", "completion_tokens");
  }
  return {};
}

void ChatCompletionsStreamReader::on_end(std::vector<StreamChunk>& out) { out.push_back(StreamChunk::done(usage_)); }

// The engine's and Ollama's OpenAI-style streams differ only in how their deltas read.
static StreamStep local_stream_event(std::span<const std::string_view> lines, bool ollama,
                                     std::vector<StreamChunk>& out) {
  // Works for both modes: the engine passes one line per call, Ollama all lines of an event. Tool
  // calls and usage in the payload are ignored.
  for (std::string_view line : lines) {
    auto payload = data_payload(line, "data: ", 6);
    if (!payload) continue;
    if (*payload == "[DONE]") {
      out.push_back(StreamChunk::done(std::nullopt));
      return {true, std::nullopt};
    }
    if (auto parsed = parse_payload(*payload)) delta_texts(*parsed, ollama, out);
  }
  return {};
}

StreamStep EngineStreamReader::on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) {
  return local_stream_event(lines, false, out);
}

void EngineStreamReader::on_end(std::vector<StreamChunk>& out) { out.push_back(StreamChunk::done(std::nullopt)); }

StreamStep OllamaStreamReader::on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) {
  return local_stream_event(lines, true, out);
}

void OllamaStreamReader::on_end(std::vector<StreamChunk>& out) { out.push_back(StreamChunk::done(std::nullopt)); }

// reader_ must stay declared before events_, because members are initialised in declaration order
// and events_ asks the stored reader for its mode. The reader must not be null.
ReplyStream::ReplyStream(std::unique_ptr<StreamReader> reader, std::size_t max_event_bytes)
    : reader_(std::move(reader)), events_(reader_->mode(), max_event_bytes) {}

bool ReplyStream::feed(std::string_view bytes, const Emit& emit) {
  return events_.feed(bytes, [&](std::span<const std::string_view> lines) {
    out_.clear();
    StreamStep step = reader_->on_event(lines, out_);
    // Chunks are emitted before the failure is looked at, so text that came ahead of an error in
    // the same event still arrives. If emit throws, the event reader's buffers are left uncleared,
    // so the stream must not be fed again.
    for (const auto& c : out_) emit(c);
    if (step.failure) failure_ = std::move(step.failure);
    // A failure ends the reading even if the reader did not also set stop.
    return !step.stop && !failure_;
  });
}

void ReplyStream::finish(const Emit& emit) {
  // A reader that stopped has already sent its closing chunk or failed, and on_end would add a
  // second ending. An event still unfinished in the buffer is not dispatched. Nothing records that
  // finish ran, so call it once.
  if (events_.stopped()) return;
  out_.clear();
  reader_->on_end(out_);
  for (const auto& c : out_) emit(c);
}

}  // namespace qv::ai
