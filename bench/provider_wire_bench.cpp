// Request bodies of a long Copilot conversation, reading a large reply, and
// signing a large Bedrock body.
#include <benchmark/benchmark.h>

#include "core/ai/wire/anthropic_wire.hpp"
#include "core/ai/wire/bedrock_wire.hpp"
#include "core/ai/wire/openai_wire.hpp"
#include "core/ai/wire/sigv4.hpp"
#include "core/json_fast_parse.hpp"

namespace {

using namespace qv;
using namespace qv::ai;

// The four body benchmarks share this input. Its 200 messages are 50 rounds of 400 + 200 + 1,500 +
// 300 characters, 120,000 in all, besides a 6,000-character system prompt and 27 tools with
// 300-character descriptions.
ProviderChatRequest long_conversation() {
  ProviderChatRequest r;
  r.system_prompt = std::string(6000, 's');
  for (int i = 0; i < 27; ++i) {
    // Names run from tool_0 to tool_26, so the tool_3 called in the messages below is one of those
    // declared.
    r.tools.push_back({"tool_" + std::to_string(i), std::string(300, 'd'),
                       parse_json(R"({"type":"object","properties":{"file":{"type":"string"},"gate":{"type":"string"},)"
                                  R"("x":{"type":"number"},"y":{"type":"number"}},"required":["file"]})")});
  }
  for (int i = 0; i < 200; ++i) {
    ChatMessage m;
    // Each round of four runs user, assistant with a tool call, tool result, assistant text. The
    // result has to follow its call directly, because its id is derived from the previous index.
    switch (i % 4) {
      case 0:
        m.role = ChatRole::User;
        m.content = std::string(400, 'u');
        break;
      case 1:
        m.role = ChatRole::Assistant;
        m.content = std::string(200, 'a');
        m.tool_calls = std::vector<ToolCall>{{"call_" + std::to_string(i), "tool_3",
                                              parse_json(R"({"file":"a.fcs","gate":"Lymphocytes","x":1.5,"y":2})")}};
        break;
      case 2:
        m.role = ChatRole::Tool;
        // Points back at the message before: i = 5 issues call_5 and i = 6 answers call_5.
        m.tool_call_id = "call_" + std::to_string(i - 1);
        m.content = std::string(1500, 't');
        break;
      default:
        m.role = ChatRole::Assistant;
        m.content = std::string(300, 'b');
        break;
    }
    r.messages.push_back(std::move(m));
  }
  return r;
}

// The conversation is built once outside the loop; each iteration times building the JSON tree and
// writing it as text. The three benchmarks after it follow the same pattern.
void BM_ClaudeBody(benchmark::State& st) {
  auto r = long_conversation();
  for (auto _ : st) benchmark::DoNotOptimize(dump_json(build_claude_request_body("m", r)));
}
void BM_ChatCompletionsBody(benchmark::State& st) {
  auto r = long_conversation();
  for (auto _ : st) benchmark::DoNotOptimize(dump_json(build_chat_completions_body("m", r, 4096, false)));
}
void BM_ResponsesBody(benchmark::State& st) {
  auto r = long_conversation();
  for (auto _ : st) benchmark::DoNotOptimize(dump_json(build_responses_body("m", r, 4096, "low", false)));
}
void BM_ConverseBody(benchmark::State& st) {
  auto r = long_conversation();
  for (auto _ : st) benchmark::DoNotOptimize(dump_json(build_converse_body(r)));
}

// 1,048,576 characters. None of them needs escaping in JSON, so the text can be pasted straight
// between the quotes of the reply literals below.
std::string megabyte_text() { return std::string(1 << 20, 'x'); }

void BM_ReadClaudeReply1MB(benchmark::State& st) {
  std::string body = R"({"content":[{"type":"text","text":")" + megabyte_text() +
                     R"("}],"stop_reason":"end_turn","usage":{"input_tokens":1,"output_tokens":2}})";
  // This reader takes a parsed tree, so parsing is called inside the loop. The other two readers
  // are given the body text, which keeps all three timings running from text to reply.
  for (auto _ : st) benchmark::DoNotOptimize(read_claude_reply(parse_json_fast(body)));
}
void BM_ReadChatCompletionsReply1MB(benchmark::State& st) {
  std::string body = R"({"choices":[{"message":{"content":")" + megabyte_text() + R"("},"finish_reason":"stop"}]})";
  for (auto _ : st) benchmark::DoNotOptimize(read_chat_completions_reply(body));
}
void BM_ReadConverseReply1MB(benchmark::State& st) {
  std::string body =
      R"({"output":{"message":{"content":[{"text":")" + megabyte_text() + R"("}]}},"stopReason":"end_turn"})";
  for (auto _ : st) benchmark::DoNotOptimize(read_converse_reply(body));
}
// The request time is a constant, so every iteration signs identical input. SigV4 covers a SHA-256
// hash of the payload, so the cost grows with the body.
void BM_SignBedrockBody1MB(benchmark::State& st) {
  std::string body = megabyte_text();
  for (auto _ : st) {
    // The colon in the path is percent-encoded twice, from : to %3A to %253A.
    benchmark::DoNotOptimize(sigv4_sign("AKID", "secret", std::string("token"), "us-east-1", "bedrock", "POST",
                                        "/model/m%253A0/converse", "bedrock-runtime.us-east-1.amazonaws.com", body,
                                        1718000000));
  }
}

BENCHMARK(BM_ClaudeBody)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatCompletionsBody)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResponsesBody)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConverseBody)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadClaudeReply1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadChatCompletionsReply1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadConverseReply1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SignBedrockBody1MB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
