/*
 * Covers what happens to a local model's complete reply: decoding the body, recovering a tool call
 * that the model wrote as plain text, and wording an error for the user. The engine's decoder
 * rejects malformed bodies by throwing, while the Ollama decoder passes over bad usage. Recovery
 * edits an already decoded ChatReply in place and must leave it untouched unless every condition
 * holds. The error functions work from the status and the raw body, which need not be JSON.
 */
#include "core/ai/wire/local_reply.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

// Only JsonError counts as "does not decode"; another exception type escapes and fails the test.
std::optional<ChatReply> engine(const std::string& body) {
  try {
    return read_engine_reply(body);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// An empty choices list decodes, with finish reason "error", but a missing one does not. Usage
// needs both counts as non-negative integers, or may be null. A repeated key is rejected.
// Generated ids use the position in the list, so the second call is "local_1" even though the
// first brought its own id. Arguments given as a string are parsed, and kept as a string if that
// fails.
TEST(LocalReply, EngineRepliesDecodeStrictly) {
  struct Case {
    const char* body;
    bool decodes;
    const char* reply;  // chat_reply_json when it decodes
  } cases[] = {
      {R"({"choices":[]})", true, R"({"content":"","tool_calls":[],"finish_reason":"error","usage":null})"},
      {R"({"object":"x"})", false, ""},
      {R"({"choices":[{"message":{"content":"hi"}}]})", true,
       R"({"content":"hi","tool_calls":[],"finish_reason":"stop","usage":null})"},
      {R"({"choices":[{"message":{"content":null},"finish_reason":"length"}]})", true,
       R"({"content":"","tool_calls":[],"finish_reason":"stop","usage":null})"},
      {R"({"choices":[{"message":{},"finish_reason":"tool_calls"}]})", true,
       R"({"content":"","tool_calls":[],"finish_reason":"tool_use","usage":null})"},
      {R"({"choices":[{"message":{"tool_calls":[{"id":"a","function":{"name":"f","arguments":"{\"x\":1}"}},
           {"function":{"name":"g","arguments":"not json"}},{"function":{"name":"h","arguments":{"y":2}}}]},
           "finish_reason":"tool_calls"}],"usage":{"prompt_tokens":7,"completion_tokens":3}})",
       true,
       R"({"content":"","tool_calls":[{"id":"a","name":"f","arguments":{"x":1}},{"id":"local_1","name":"g","arguments":"not json"},
           {"id":"local_2","name":"h","arguments":{"y":2}}],"finish_reason":"tool_use","usage":{"input_tokens":7,"output_tokens":3}})"},
      {R"({"choices":[{"message":{"tool_calls":[{"function":{"name":"f"}}]}}]})", false, ""},
      {R"({"choices":[{"message":{}}],"usage":{"prompt_tokens":1}})", false, ""},
      {R"({"choices":[{"message":{}}],"usage":{"prompt_tokens":1,"completion_tokens":-1}})", false, ""},
      {R"({"choices":[{"message":{}}],"usage":{"prompt_tokens":1,"completion_tokens":1.5}})", false, ""},
      {R"({"choices":[{"message":{}}],"usage":null})", true,
       R"({"content":"","tool_calls":[],"finish_reason":"stop","usage":null})"},
      {R"({"choices":[{"message":{"content":"a","content":"b"}}]})", false, ""},
  };
  for (const auto& c : cases) {
    auto r = engine(c.body);
    ASSERT_EQ(r.has_value(), c.decodes) << c.body;
    if (r) {
      EXPECT_EQ(chat_reply_json(*r), parse_json(c.reply)) << c.body;
    }
  }
}

TEST(LocalReply, OllamaIgnoresUsageAndNumbersCallsWithoutIds) {
  // The prompt count is a string here; the reply must decode all the same and carry no usage.
  ChatReply r = read_ollama_reply(
      R"({"choices":[{"message":{"tool_calls":[{"function":{"name":"f","arguments":{}}},{"function":{"name":"g","arguments":"{}"}}]},
          "finish_reason":"tool_calls"}],"usage":{"prompt_tokens":"bad"}})");
  ASSERT_EQ(r.tool_calls.size(), 2u);
  EXPECT_EQ(r.tool_calls[0].id, "local_0");
  EXPECT_EQ(r.tool_calls[1].id, "local_1");
  EXPECT_EQ(r.tool_calls[1].arguments, Json::object());
  EXPECT_FALSE(r.usage);
}

// The call must be the whole content apart from outer white space and one complete fence,
// unlabelled or marked "json" in lower case. It must have exactly the two keys, name an offered
// tool and give an object as arguments, directly or as a string. Anything looser could turn an
// answer that merely quotes JSON into a tool run.
TEST(LocalReply, ToolCallWrittenAsTextIsRecoveredOnlyInItsExactForm) {
  std::vector<ToolDefinition> tools{{"create_gate", "d", Json::object()}, {"get_gate_stats", "d", Json::object()}};
  const std::string call = R"({"name": "create_gate", "arguments": {"x": 1}})";
  struct Case {
    std::string content;
    bool recovered;
  } cases[] = {
      {call, true},
      {"  \n" + call + "\n ", true},
      {"```json\n" + call + "\n```", true},
      {"```\n" + call + "\n```", true},
      {R"({"name": "create_gate", "arguments": "{\"x\": 1}"})", true},
      {"```JSON\n" + call + "\n```", false},
      {"```json\n" + call, false},
      {call + " done", false},
      {R"({"name": "create_gate", "arguments": {"x": 1}, "id": "z"})", false},
      {R"({"name": "delete_everything", "arguments": {}})", false},
      {R"({"name": "create_gate", "arguments": [1]})", false},
      {"Here you go", false},
  };
  for (const auto& c : cases) {
    // The default finish reason is Stop, which recovery requires; the untouched cases below check
    // that it is still there.
    ChatReply r;
    r.content = c.content;
    recover_tool_call_from_text(r, tools);
    if (c.recovered) {
      ASSERT_EQ(r.tool_calls.size(), 1u) << c.content;
      EXPECT_EQ(r.tool_calls[0], (ToolCall{"local_recovered_0", "create_gate", parse_json(R"({"x":1})")}));
      // The text is cleared so that the same call does not remain in the reply a second time as
      // content.
      EXPECT_EQ(r.content, "");
      EXPECT_EQ(r.finish_reason, FinishReason::ToolUse);
    } else {
      EXPECT_TRUE(r.tool_calls.empty()) << c.content;
      EXPECT_EQ(r.content, c.content);
      EXPECT_EQ(r.finish_reason, FinishReason::Stop);
    }
  }
  // Not a stop, no tools offered, or a call already there: left alone.
  for (auto finish : {FinishReason::ToolUse, FinishReason::Error, FinishReason::MaxTokens}) {
    // The content alone would be recovered, so only the finish reason can hold it back.
    ChatReply r;
    r.content = call;
    r.finish_reason = finish;
    recover_tool_call_from_text(r, tools);
    EXPECT_TRUE(r.tool_calls.empty());
  }
  ChatReply none;
  none.content = call;
  recover_tool_call_from_text(none, {});
  EXPECT_TRUE(none.tool_calls.empty());
  ChatReply has;
  has.content = call;
  // The existing call names another tool and has its own id, so an added or replaced call would
  // show.
  has.tool_calls = {ToolCall{"a", "get_gate_stats", Json::object()}};
  recover_tool_call_from_text(has, tools);
  EXPECT_EQ(has.tool_calls.size(), 1u);
  EXPECT_EQ(has.tool_calls[0].id, "a");
}

// Parse errors are recognised without regard to case. A context overflow is recognised by its type
// or by its phrase, even when the type says otherwise. The token counts are quoted only if both
// are non-negative integers: 4096.0 or -1 leaves the sentence without them.
TEST(LocalReply, EngineErrorsBecomeTheAnalystsTexts) {
  const std::string twice = "The local model produced a tool call this engine could not read, twice.";
  const std::string context = "This conversation has grown longer than the local model's context window";
  struct Case {
    std::uint16_t status;
    const char* body;
    std::string starts;
    const char* detail;  // what follows "window" in the context text
  } cases[] = {
      {500, "Failed To Parse Input at pos 12", twice, ""},
      {500, "failed to parse tool call", twice, ""},
      {500, "the Tool list could not PARSE", twice, ""},
      {400, R"({"error":{"type":"exceed_context_size_error","n_prompt_tokens":5000,"n_ctx":4096}})", context,
       " (5000 tokens against a 4096-token window)."},
      {400, R"({"error":{"type":"exceed_context_size_error","n_prompt_tokens":5000,"n_ctx":4096.0}})", context, "."},
      {400, R"({"error":{"type":"exceed_context_size_error","n_prompt_tokens":-1,"n_ctx":4096}})", context, "."},
      {400, "the request EXCEEDS THE AVAILABLE CONTEXT SIZE", context, "."},
      {400, R"({"error":{"type":"other","message":"exceeds the available context size"}})", context, "."},
      {503, "busy",
       "The local AI engine returned an error (503). Check that a model is selected in AI Settings, and try again.",
       ""},
      {500, "", "The local AI engine returned an error (500).", ""},
  };
  for (const auto& c : cases) {
    std::string m = engine_error_message(c.status, c.body);
    EXPECT_EQ(m.substr(0, c.starts.size()), c.starts) << c.body;
    // Only the context rows use the detail. Its first character already decides: "." right after
    // "window" means no counts, since the counts would begin with a space.
    if (c.starts == context) {
      EXPECT_EQ(m.substr(c.starts.size(), std::string(c.detail).size()), c.detail) << c.body;
    }
  }
  // An empty body is no parse error, which is why the 500 row without a body gets the general
  // text.
  EXPECT_FALSE(is_tool_call_parse_error(""));
  EXPECT_FALSE(is_tool_call_parse_error("tools are fine"));
  // The flag has to change the message, but only the wording for false is pinned.
  EXPECT_NE(engine_unreachable_message(true), engine_unreachable_message(false));
  EXPECT_EQ(engine_unreachable_message(false),
            "Could not reach the local AI engine. It may still be starting up \u2014 wait a moment and try again.");
}

}  // namespace
}  // namespace qv::ai
