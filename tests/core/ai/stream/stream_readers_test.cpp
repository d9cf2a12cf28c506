/*
 * Feeds recorded and hand-written reply streams through ReplyStream, with one reader per wire
 * format, and compares the emitted chunks as JSON. Text travels in pieces through feed, and finish
 * marks the end of the input unless feed has already ended the read. The recorded streams show
 * that the place of a cut does not change the result; the hand-written ones pin what each format
 * accepts, skips and reports. Readers remember things such as tool-call ids between events, so
 * each run needs a new one.
 */
#include "core/ai/stream/stream_readers.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

struct Outcome {
  // Starts as an array, not null, so a stream that emits nothing equals the expected "[]".
  Json chunks = Json::array();
  std::optional<std::string> failure;
};

// Once feed returns false, the remaining pieces are dropped and finish is not called. Otherwise
// finish plays the end of the connection, which is where a format without an end marker in its
// text still gets its closing done chunk.
Outcome run(std::unique_ptr<StreamReader> reader, const std::vector<std::string>& pieces) {
  // The stream takes over the reader, so a reader serves one run and callers build another for the
  // next.
  ReplyStream s(std::move(reader));
  Outcome o;
  auto emit = [&](const StreamChunk& c) { o.chunks.push_back(stream_chunk_json(c)); };
  bool open = true;
  for (const auto& p : pieces) {
    if (!s.feed(p, emit)) {
      open = false;
      break;
    }
  }
  if (open) s.finish(emit);
  o.failure = s.failure();
  return o;
}

// The Claude test is a prefix match, since rfind with position 0 can only match at the start, so
// several recordings can share that reader. A name that fits no line falls through to Ollama: a
// recording of another format needs its own line here.
std::unique_ptr<StreamReader> reader_for(const std::string& name) {
  if (name.rfind("claude", 0) == 0) return std::make_unique<ClaudeStreamReader>();
  if (name == "responses.sse") return std::make_unique<ResponsesStreamReader>();
  if (name == "chat_completions.sse") return std::make_unique<ChatCompletionsStreamReader>();
  if (name == "engine.sse") return std::make_unique<EngineStreamReader>();
  return std::make_unique<OllamaStreamReader>();
}

// Expects text with bare LF line ends; a CRLF already in the input would come out as CR CR LF.
std::string with_line_end(const std::string& lf, const char* end) {
  std::string out;
  for (char c : lf) out += c == '\n' ? std::string(end) : std::string(1, c);
  return out;
}

TEST(StreamReaders, EverySplitOfEveryReplayedStreamGivesTheSameChunks) {
  Json expected = parse_json(test::read_file(test::fixture("ai/streams/expected_chunks.json")));
  // Pins the number of recordings, so one that drops out of the expected file is noticed. Adding a
  // stream means raising this number.
  ASSERT_EQ(expected.size(), 6u);
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    const std::string name = it.key();
    const std::string lf = test::read_file(test::fixture("ai/streams/" + name));
    for (const char* end : {"\n", "\r\n"}) {
      const std::string text = with_line_end(lf, end);
      // The uncut text comes first, so a failure here points to the reader's rules and a failure
      // below to the handling of cuts.
      ASSERT_EQ(run(reader_for(name), {text}).chunks, it.value()) << name;
      // Both ends are included, so one piece is empty at k = 0 and at k = size. Cuts also fall
      // inside multi-byte characters and between CR and LF. The work grows with the square of the
      // recording's length, which favours short recordings.
      for (std::size_t k = 0; k <= text.size(); ++k) {
        ASSERT_EQ(run(reader_for(name), {text.substr(0, k), text.substr(k)}).chunks, it.value())
            << name << " cut at " << k << (end[1] ? " (CRLF)" : "");
      }
      // Single bytes add what one cut cannot show: a line or character spread over more than two
      // pieces.
      std::vector<std::string> bytes;
      for (char c : text) bytes.emplace_back(1, c);
      ASSERT_EQ(run(reader_for(name), bytes).chunks, it.value()) << name << " byte by byte";
    }
  }
}

// Drops the failure text; a test that cares about it calls run itself, as ResponsesRules does.
Json chunks(std::unique_ptr<StreamReader> r, const std::string& text) { return run(std::move(r), {text}).chunks; }

// Here "data:" needs the space after it, and of two data lines in one event the last wins. Invalid
// JSON costs only its own event. An event without its closing blank line is lost, and finish adds
// no done chunk.
TEST(StreamReaders, ClaudeFieldRules) {
  // Usage depends on whether the key is there: absent gives null, while a present null gives zero
  // counts. An argument piece whose start was not seen gets its id from the block index, 2 giving
  // "tool_2", and an empty id if there is no index.
  struct Case {
    const char* stream;
    const char* chunks;
  } cases[] = {
      {"event: content_block_delta\ndata:{\"delta\":{\"type\":\"text_delta\",\"text\":\"x\"}}\n\n", "[]"},
      {"event: content_block_delta\ndata: {\"delta\":{\"type\":\"text_delta\",\"text\":\"a\"}}\n"
       "data: {\"delta\":{\"type\":\"text_delta\",\"text\":\"b\"}}\n\n",
       R"([{"type":"text","text":"b"}])"},
      {"event: content_block_delta\ndata: {\"delta\":{\"type\":\"text_delta\",\"text\":\"\"}}\n\n",
       R"([{"type":"text","text":""}])"},
      {"event: message_delta\ndata: {\"delta\":{}}\n\n", R"([{"type":"done","usage":null}])"},
      {"event: message_delta\ndata: {\"usage\":{\"output_tokens\":5}}\n\n",
       R"([{"type":"done","usage":{"input_tokens":0,"output_tokens":5}}])"},
      {"event: message_delta\ndata: {\"usage\":null}\n\n",
       R"([{"type":"done","usage":{"input_tokens":0,"output_tokens":0}}])"},
      {"event: content_block_delta\ndata: "
       "{\"index\":2,\"delta\":{\"type\":\"input_json_delta\",\"partial_json\":\"{\"}}\n\n",
       R"([{"type":"tool_call_delta","id":"tool_2","arguments_delta":"{"}])"},
      {"event: content_block_delta\ndata: {\"delta\":{\"type\":\"input_json_delta\",\"partial_json\":\"{\"}}\n\n",
       R"([{"type":"tool_call_delta","id":"","arguments_delta":"{"}])"},
      {"event: content_block_delta\ndata: not json\n\nevent: content_block_delta\ndata: "
       "{\"delta\":{\"type\":\"text_delta\",\"text\":\"ok\"}}\n\n",
       R"([{"type":"text","text":"ok"}])"},
      {"event: content_block_delta\ndata: {\"delta\":{\"type\":\"text_delta\",\"text\":\"never\"}}", "[]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chunks(std::make_unique<ClaudeStreamReader>(), c.stream), parse_json(c.chunks)) << c.stream;
  }
}

// Unlike the Claude reader, this one takes "data:" without a space and handles each data line by
// itself, so two lines of one event give two chunks. An empty delta emits nothing, text after the
// completed event is dropped, and a failed stream gets no done chunk.
TEST(StreamReaders, ResponsesRules) {
  struct Case {
    const char* stream;
    const char* chunks;
    // Null means that no failure is expected.
    const char* failure;
  } cases[] = {
      {"data:{\"type\":\"response.output_text.delta\",\"delta\":\"a\"}\n"
       "data: {\"type\":\"response.refusal.delta\",\"delta\":\"b\"}\n\n",
       R"([{"type":"text","text":"a"},{"type":"text","text":"b"}])", nullptr},
      {"data: {\"type\":\"response.output_text.delta\",\"delta\":\"\"}\n\n", "[]", nullptr},
      {"data: "
       "{\"type\":\"response.output_item.added\",\"item\":{\"type\":\"function_call\",\"id\":\"fc\",\"name\":\"f\"}}"
       "\n\n"
       "data: {\"type\":\"response.function_call_arguments.delta\",\"item_id\":\"other\",\"delta\":\"{}\"}\n\n",
       R"([{"type":"tool_call_start","id":"","name":"f"},{"type":"tool_call_delta","id":"other","arguments_delta":"{}"}])",
       nullptr},
      {"data: {\"type\":\"response.completed\",\"response\":{}}\n\ndata: "
       "{\"type\":\"response.output_text.delta\",\"delta\":\"x\"}\n\n",
       R"([{"type":"done","usage":null}])", nullptr},
      {"data: {\"type\":\"response.incomplete\",\"response\":{\"usage\":{}}}\n\n",
       R"([{"type":"done","usage":{"input_tokens":0,"output_tokens":0}}])", nullptr},
      {"data: {\"type\":\"error\",\"message\":\"rate limited\"}\n\n", "[]", "OpenAI stream failed: rate limited"},
      {"data: {\"type\":\"response.failed\",\"response\":{\"error\":{\"message\":\"server_error\"}}}\n\n", "[]",
       "OpenAI stream failed: server_error"},
      {"data: {\"type\":\"error\"}\n\n", "[]", "OpenAI stream failed: unknown error"},
  };
  for (const auto& c : cases) {
    Outcome o = run(std::make_unique<ResponsesStreamReader>(), {c.stream});
    EXPECT_EQ(o.chunks, parse_json(c.chunks)) << c.stream;
    // Both sides turn "none" into an empty string, so this comparison does not tell a missing
    // failure from an empty one.
    EXPECT_EQ(o.failure.value_or(""), c.failure ? c.failure : "") << c.stream;
  }
}

// The done chunk waits for [DONE] or the end of the input, so usage that arrived earlier can go
// into it. Tool-call ids are remembered by index: index 1 stays "call_9" when a later piece brings
// an empty id, while a piece without an index gets an empty id.
TEST(StreamReaders, ChatCompletionsSendsOneDoneChunkWithTheUsageSeen) {
  struct Case {
    const char* stream;
    const char* chunks;
  } cases[] = {
      // Usage first, then [DONE]: one done chunk that keeps the usage.
      {"data: {\"choices\":[],\"usage\":{\"prompt_tokens\":4,\"completion_tokens\":2}}\n\ndata: [DONE]   \n\n",
       R"([{"type":"done","usage":{"input_tokens":4,"output_tokens":2}}])"},
      // The stream ends without [DONE]: closed all the same.
      {"data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\n\n",
       R"([{"type":"text","text":"a"},{"type":"done","usage":null}])"},
      {"data:[DONE]\n\n", R"([{"type":"done","usage":null}])"},
      // Text before the tool call of the same delta; later pieces keep the id.
      {"data: "
       "{\"choices\":[{\"delta\":{\"content\":\"t\",\"tool_calls\":[{\"index\":1,\"id\":\"call_9\",\"function\":{"
       "\"name\":\"f\",\"arguments\":\"{\"}}]}}]}\n\n"
       "data: "
       "{\"choices\":[{\"delta\":{\"tool_calls\":[{\"index\":1,\"id\":\"\",\"function\":{\"arguments\":\"}\"}}]}}]}\n\n"
       "data: {\"choices\":[{\"delta\":{\"tool_calls\":[{\"function\":{\"arguments\":\"?\"}}]}}]}\n\ndata: [DONE]\n\n",
       R"([{"type":"text","text":"t"},{"type":"tool_call_start","id":"call_9","name":"f"},
           {"type":"tool_call_delta","id":"call_9","arguments_delta":"{"},
           {"type":"tool_call_delta","id":"call_9","arguments_delta":"}"},
           {"type":"tool_call_delta","id":"","arguments_delta":"?"},{"type":"done","usage":null}])"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chunks(std::make_unique<ChatCompletionsStreamReader>(), c.stream), parse_json(c.chunks)) << c.stream;
  }
}

TEST(StreamReaders, LocalStreamsForwardTextOnlyAndAlwaysCloseOnce) {
  // The delta also holds a tool call and the event a usage object; neither may show up in the
  // chunks.
  const std::string text = "data: {\"choices\":[{\"delta\":{\"content\":\"a\",\"tool_calls\":[{}]}}],\"usage\":{}}\n\n";
  for (bool engine : {true, false}) {
    // Each run uses up its reader, hence a factory. The return type is spelled out because the two
    // branches return different pointer types.
    auto make = [&]() -> std::unique_ptr<StreamReader> {
      if (engine) return std::make_unique<EngineStreamReader>();
      return std::make_unique<OllamaStreamReader>();
    };
    EXPECT_EQ(chunks(make(), text), parse_json(R"([{"type":"text","text":"a"},{"type":"done","usage":null}])"));
    // After [DONE] the first CR ends the line, the second makes the blank line and CR LF makes
    // another. The text that follows must add neither a chunk nor a second done.
    EXPECT_EQ(chunks(make(), text + "data: [DONE]\r\r\r\n" + text),
              parse_json(R"([{"type":"text","text":"a"},{"type":"done","usage":null}])"));
    // Empty content gives no text chunk, and a bare "data:" line is passed over without ending or
    // failing the stream.
    EXPECT_EQ(chunks(make(), "data: {\"choices\":[{\"delta\":{\"content\":\"\"}}]}\n\ndata:\n\n"),
              parse_json(R"([{"type":"done","usage":null}])"));
  }
  // The engine reads each line at once; Ollama waits for the event's blank line.
  EXPECT_EQ(chunks(std::make_unique<EngineStreamReader>(), "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\n"),
            parse_json(R"([{"type":"text","text":"a"},{"type":"done","usage":null}])"));
  // The line is finished but its event is not, so the text is lost; the done chunk still comes
  // from finish.
  EXPECT_EQ(chunks(std::make_unique<OllamaStreamReader>(), "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\n"),
            parse_json(R"([{"type":"done","usage":null}])"));
}

}  // namespace
}  // namespace qv::ai
