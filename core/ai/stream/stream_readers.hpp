// The readers of the five streamed replies, each turning the events of its
// wire format into StreamChunk messages: Anthropic Messages events, OpenAI
// Responses events, Chat Completions chunks, the built-in engine's lines and
// Ollama's chunks. ReplyStream runs one of them over the event-stream reader.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ai/stream/event_stream.hpp"
#include "core/ai/stream/stream_chunk.hpp"

namespace qv::ai {

struct StreamStep {
  bool stop = false;
  std::optional<std::string> failure;  // the call's error text; implies stop
};

class StreamReader {
 public:
  virtual ~StreamReader() = default;
  virtual EventStreamReader::Mode mode() const { return EventStreamReader::Mode::Events; }
  // One event's lines; chunks to send are appended to `out`.
  virtual StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) = 0;
  // The stream closed without the reader stopping it.
  virtual void on_end(std::vector<StreamChunk>& /*out*/) {}
};

// Anthropic Messages. Argument pieces carry the id of the block that started
// their call; "tool_{index}" only when no start was seen for that index.
class ClaudeStreamReader : public StreamReader {
 public:
  StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) override;

 private:
  std::unordered_map<std::uint64_t, std::string> block_ids_;
};

// OpenAI Responses: every "data:" line; argument pieces take the call id
// announced for their item.
class ResponsesStreamReader : public StreamReader {
 public:
  StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) override;

 private:
  std::unordered_map<std::string, std::string> call_ids_;
};

// Chat Completions: one done chunk per stream, at "[DONE]" or at the end,
// with the usage the stream reported. A tool-call piece without an id takes
// the id its index started with.
class ChatCompletionsStreamReader : public StreamReader {
 public:
  StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) override;
  void on_end(std::vector<StreamChunk>& out) override;

 private:
  std::optional<TokenUsage> usage_;
  std::unordered_map<std::uint64_t, std::string> call_ids_;
};

// The built-in engine, read line by line: text only, one done chunk with
// usage null at "[DONE]" or at the end.
class EngineStreamReader : public StreamReader {
 public:
  EventStreamReader::Mode mode() const override { return EventStreamReader::Mode::Lines; }
  StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) override;
  void on_end(std::vector<StreamChunk>& out) override;
};

// Ollama's Chat Completions stream, text only, closed like the engine's.
class OllamaStreamReader : public StreamReader {
 public:
  StreamStep on_event(std::span<const std::string_view> lines, std::vector<StreamChunk>& out) override;
  void on_end(std::vector<StreamChunk>& out) override;
};

// One streamed reply: network pieces in, chunks out as soon as their event
// is complete.
class ReplyStream {
 public:
  using Emit = std::function<void(const StreamChunk&)>;
  explicit ReplyStream(std::unique_ptr<StreamReader> reader,
                       std::size_t max_event_bytes = EventStreamReader::kMaxEventBytes);

  // False once the reader ended the call (or failed it). Throws
  // EventTooLong; `emit` may throw to abandon the stream.
  bool feed(std::string_view bytes, const Emit& emit);
  // The server closed the stream.
  void finish(const Emit& emit);
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  std::unique_ptr<StreamReader> reader_;
  EventStreamReader events_;
  std::vector<StreamChunk> out_;
  std::optional<std::string> failure_;
};

}  // namespace qv::ai
