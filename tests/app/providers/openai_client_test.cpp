/*
 * Checks the OpenAI client over a loopback server and, for some cases, the body builder, reply
 * readers and error classifier called directly. A send goes to Chat Completions first; a 400 may
 * be classified into a repair and sent again, and a successful send records what it learned under
 * the model's name. Later calls for that model start from the lesson, so tests must not share
 * model names. Replies are played in the order they are queued, so each queue must match the exact
 * sequence of attempts the client makes. A separate mark for models that spent their budget on
 * reasoning raises the token limit of later calls.
 */
#include "app/providers/openai_client.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "app/providers/provider_http.hpp"
#include "core/ai/wire/openai_repair.hpp"
#include "core/ai/wire/openai_wire.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;
using test::ScriptedReply;

// The tables live for the process: each test uses models of its own.
ProviderConfig config_for(const std::string& model) {
  return test::provider_config(ProviderType::OpenAi, "sk-proj-secret", model);
}

// The smallest useful request; the default of 4096 is the number the body checks look for.
ProviderChatRequest hello(std::uint64_t max_tokens = 4096) {
  ProviderChatRequest r;
  r.max_tokens = max_tokens;
  r.messages = read_chat_messages(parse_json(R"([{"role":"user","content":"hi"}])"));
  return r;
}

// An empty result means that the call succeeded, possibly after repairs.
std::string error_of(const OpenAIClient& c, const ProviderChatRequest& r) {
  try {
    c.chat(r);
  } catch (const ProviderError& e) {
    return e.what();
  }
  return "";
}

// The content is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
ScriptedReply ok_chat(const std::string& content = "fine") {
  return {200, {}, {R"({"choices":[{"message":{"content":")" + content + R"("},"finish_reason":"stop"}]})"}};
}
ScriptedReply bad(const std::string& body) { return {400, {}, {body}}; }
// A reply in the Responses form; queue it only where the client has already moved to
// /v1/responses.
ScriptedReply ok_responses() {
  return {200,
          {},
          {R"({"status":"completed","output":[{"type":"message","content":[{"type":"output_text","text":"ok"}]}]})"}};
}

TEST(OpenAIClient, ChatCompletionsBodyAndStrictReply) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  server.queue({200, {}, {test::ai_fixture("openai_chat_reply.json")}});
  ProviderChatRequest r;
  r.system_prompt = "Be exact.";
  // The messages cover the assistant forms that differ on the wire: calls with object and text
  // arguments, an empty call list, and no call list. The tool message has no tool_call_id, which
  // is sent as an empty string.
  r.messages = read_chat_messages(parse_json(R"([
    {"role": "system", "content": "inline"},
    {"role": "user", "content": "Gate"},
    {"role": "assistant", "content": "", "tool_calls": [{"id": "c1", "name": "g", "arguments": {"z": 1, "a": "x y"}}, {"id": "c2", "name": "h", "arguments": "text"}]},
    {"role": "assistant", "content": "", "tool_calls": []},
    {"role": "assistant", "content": ""},
    {"role": "tool", "content": "done"}
  ])"));
  r.tools = {{"g", "Gate", parse_json(R"({"type":"object"})")}};
  // No model is named here, so the body carries the default, gpt-5.5.
  ChatReply reply = OpenAIClient(test::provider_config(ProviderType::OpenAi, "sk-proj-secret")).chat(r);
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].target, "/v1/chat/completions");
  EXPECT_EQ(reqs[0].header("authorization"), "Bearer sk-proj-secret");
  // Keys are sorted, and the system prompt precedes the inline system message. Arguments travel as
  // JSON text inside a string, so the plain value text becomes "\"text\"" with its own quotes. An
  // assistant message with a call list, even an empty one, is sent here without its empty content;
  // one without a list keeps it.
  EXPECT_EQ(
      reqs[0].body,
      R"({"max_completion_tokens":4096,"messages":[{"content":"Be exact.","role":"system"},)"
      R"({"content":"inline","role":"system"},{"content":"Gate","role":"user"},)"
      R"({"role":"assistant","tool_calls":[{"function":{"arguments":"{\"a\":\"x y\",\"z\":1}","name":"g"},"id":"c1","type":"function"},)"
      R"({"function":{"arguments":"\"text\"","name":"h"},"id":"c2","type":"function"}]},)"
      R"({"role":"assistant","tool_calls":[]},{"content":"","role":"assistant"},)"
      R"({"content":"done","role":"tool","tool_call_id":""}],"model":"gpt-5.5",)"
      R"("tools":[{"function":{"description":"Gate","name":"g","parameters":{"type":"object"}},"type":"function"}]})");
  EXPECT_EQ(reply.content, "Two gates proposed.");
  ASSERT_EQ(reply.tool_calls.size(), 2u);
  EXPECT_EQ(reply.tool_calls[0].arguments, parse_json(R"({"x":"FSC-A"})"));
  EXPECT_TRUE(reply.tool_calls[1].arguments.is_null()) << "arguments that are not JSON read as null";
  EXPECT_EQ(reply.finish_reason, FinishReason::Stop) << "the finish reason, not the tool calls, decides";
  EXPECT_EQ(reply.usage, (TokenUsage{1117, 46}));
  EXPECT_FALSE(reply.raw_content);
}

TEST(OpenAIClient, ChatCompletionsReaderEdgeCases) {
  ChatReply empty = read_chat_completions_reply(R"({"choices":[],"usage":{"prompt_tokens":3,"completion_tokens":0}})");
  // With no choices the reader reports Error and does not throw, and it still reads the usage.
  EXPECT_EQ(empty.finish_reason, FinishReason::Error);
  EXPECT_EQ(empty.usage, (TokenUsage{3, 0}));
  EXPECT_FALSE(read_chat_completions_reply(R"({"choices":[],"usage":null})").usage);
  EXPECT_EQ(read_chat_completions_reply(R"({"choices":[{"message":{},"finish_reason":"length"}]})").finish_reason,
            FinishReason::MaxTokens);

  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  OpenAIClient client(config_for("reader-model"));
  // A usage without prompt_tokens, a body that is not JSON, and a tool call without an id in a
  // choice without a finish reason all give the same text, with no detail of the cause.
  for (const char* body :
       {R"({"choices":[],"usage":{"completion_tokens":1}})", "not json",
        R"({"choices":[{"message":{"tool_calls":[{"function":{"name":"a","arguments":"{}"}}]}}]})"}) {
    server.queue({200, {}, {body}});
    EXPECT_EQ(error_of(client, hello()), "Failed to parse OpenAI response: error decoding response body") << body;
  }
  server.queue({429, {}, {"slow down"}});
  EXPECT_EQ(error_of(client, hello()), "OpenAI API error (429 Too Many Requests): slow down");
  // Three unreadable replies and one 429 make four requests, so none of them was repeated.
  EXPECT_EQ(server.requests().size(), 4u) << "only a 400 is sent again";
}

TEST(OpenAIClient, TokenLimitKeyIsSwappedOnceAndLearned) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  OpenAIClient client(config_for("swap-model"));
  const std::string rejection =
      R"({"error":{"message":"Unsupported parameter: 'max_completion_tokens' is not supported with this model.","param":"max_completion_tokens","code":"unsupported_parameter"}})";
  // The first call uses two replies, the rejection and the answer to the repaired body; the second
  // call needs only one.
  server.queue(bad(rejection));
  server.queue(ok_chat());
  EXPECT_EQ(client.chat(hello()).content, "fine");
  server.queue(ok_chat());
  client.chat(hello());
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 3u);
  // Only the key changes between the attempts; the limit stays 4096.
  EXPECT_NE(reqs[0].body.find(R"("max_completion_tokens":4096)"), std::string::npos);
  EXPECT_NE(reqs[1].body.find(R"("max_tokens":4096)"), std::string::npos);
  EXPECT_NE(reqs[2].body.find(R"("max_tokens":4096)"), std::string::npos) << "the next call starts from the lesson";
  EXPECT_TRUE(lookup_model_quirks("swap-model")->use_max_tokens_key);

  // A second swap within one send would undo the first: it fails instead.
  OpenAIClient other(config_for("swap-twice-model"));
  server.queue(bad(rejection));
  server.queue(bad(R"({"error":{"message":"max_tokens is not supported with this model"}})"));
  EXPECT_EQ(
      error_of(other, hello()),
      "OpenAI API error (400 Bad Request): {\"error\":{\"message\":\"max_tokens is not supported with this model\"}}");
  // No body was accepted, so the swap tried on the way leaves no entry in the table.
  EXPECT_FALSE(lookup_model_quirks("swap-twice-model"));
}

// Two threads share one client and both meet the rejection before either has learned from it. Both
// must then succeed and agree on the lesson.
TEST(OpenAIClient, ConcurrentSwapsRecordTheKeyTheSuccessfulBodyCarried) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  // The message names max_tokens although the first bodies carry max_completion_tokens; either
  // name leads to a swap away from the key that was sent.
  const std::string rejection =
      R"({"error":{"message":"Unsupported parameter: 'max_tokens'","code":"unsupported_parameter"}})";
  // Both first requests are answered 400 only after both have arrived.
  server.queue({400, {}, {rejection}, std::chrono::milliseconds(400)});
  // The delay must be long compared with the start of a thread. If one call finished before the
  // other began, the second would start from the lesson and send one request, not two.
  server.queue({400, {}, {rejection}, std::chrono::milliseconds(400)});
  server.queue(ok_chat());
  server.queue(ok_chat());
  OpenAIClient client(config_for("race-model"));
  std::string e1, e2;
  // Each thread writes only its own string, and both are joined before the strings are read.
  std::thread a([&] { e1 = error_of(client, hello()); });
  std::thread b([&] { e2 = error_of(client, hello()); });
  a.join();
  b.join();
  EXPECT_EQ(e1, "");
  EXPECT_EQ(e2, "");
  ASSERT_EQ(server.requests().size(), 4u);
  // The table stores the key that worked and does not toggle. Toggling twice would go from false
  // to true and back to false.
  EXPECT_TRUE(lookup_model_quirks("race-model")->use_max_tokens_key) << "two flips would restore the rejected key";
}

// Each model takes three attempts in its first call: Chat Completions is refused, Responses
// refuses effort low, and the repaired body passes. The second call then shows what was kept.
TEST(OpenAIClient, FunctionToolsMoveTheModelToResponsesAndEffortsAreLearned) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  struct Case {
    const char* model;
    const char* supported;  // the rejection's list of values
    // Null means that no listed value is usable, so later bodies must have no reasoning key.
    const char* learned_body_part;
  };
  // The first listed value is taken when it is a known effort: medium for effort-a, xhigh for
  // effort-b. The word turbo is not known, so effort-c drops the setting.
  for (const Case& c :
       {Case{"effort-a", "'medium' and 'high'", R"("reasoning":{"effort":"medium"})"},
        Case{"effort-b", "'xhigh'", R"("reasoning":{"effort":"xhigh"})"}, Case{"effort-c", "'turbo'", nullptr}}) {
    OpenAIClient client(config_for(c.model));
    // The capitals in "Function Tools" matter here: the match must ignore case.
    server.queue(bad(
        R"({"error":{"message":"Function Tools with reasoning_effort are not supported; use /v1/responses instead."}})"));
    server.queue(
        bad(std::string(R"({"error":{"message":"Unsupported value: 'low' is not supported. Supported values are: )") +
            c.supported + R"(.","param":"reasoning.effort","code":"unsupported_value"}})"));
    server.queue(ok_responses());
    EXPECT_EQ(client.chat(hello()).content, "ok") << c.model;
    server.queue(ok_responses());
    client.chat(hello());
    auto reqs = server.requests();
    ASSERT_GE(reqs.size(), 4u);
    // The server keeps the requests of all models, so the index counts from the end. For effort-a
    // there are four requests, and 4 - 3 = 1 is the first one sent to Responses.
    const auto& first_retry = reqs[reqs.size() - 3];
    const auto& later = reqs.back();
    EXPECT_EQ(first_retry.target, "/v1/responses");
    // Until something is learned, the move to Responses starts with effort low and asks for the
    // encrypted reasoning.
    EXPECT_EQ(first_retry.body,
              R"({"include":["reasoning.encrypted_content"],"input":[{"content":"hi","role":"user"}],)"
              R"("max_output_tokens":4096,"model":")" +
                  std::string(c.model) + R"(","reasoning":{"effort":"low"},"store":false})");
    EXPECT_EQ(later.target, "/v1/responses") << "later calls start on Responses";
    if (c.learned_body_part) {
      EXPECT_NE(later.body.find(c.learned_body_part), std::string::npos) << later.body;
    } else {
      // The search includes the closing quote and colon because the include list always holds the
      // value reasoning.encrypted_content; the bare word would match that.
      EXPECT_EQ(later.body.find("reasoning\":"), std::string::npos) << later.body;
    }
  }
}

TEST(OpenAIClient, RepairsThatCannotApplyEndTheCall) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  OpenAIClient client(config_for("unfixable-model"));
  // The first two name parameters that the body does not carry, so dropping them would change
  // nothing; the third names none. In each case the caller gets the server's body unchanged.
  for (
      const char* body :
      {R"({"error":{"message":"Unsupported parameter: 'temperature'","param":"temperature","code":"unsupported_parameter"}})",
       R"({"error":{"message":"Unsupported parameter: 'seed'","param":"seed","code":"unsupported_parameter"}})",
       R"({"error":{"message":"Something else entirely"}})"}) {
    server.queue(bad(body));
    EXPECT_EQ(error_of(client, hello()), std::string("OpenAI API error (400 Bad Request): ") + body);
  }
  // One request for each body: a repair that cannot apply is not sent again.
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST(OpenAIClient, AtMostFourRepairsInOneSend) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  // Queues four rejections that each allow a different repair: swap the token key, move to
  // Responses, set the effort, drop reasoning. The order matters, because the body has a reasoning
  // setting to repair only after the move.
  auto four_rejections = [&] {
    server.queue(bad(R"({"error":{"message":"'max_tokens' is not supported with this model"}})"));
    server.queue(bad(R"({"error":{"message":"Function tools need /v1/responses"}})"));
    server.queue(bad(
        R"({"error":{"message":"Unsupported value. Supported values are 'medium'.","param":"reasoning.effort","code":"unsupported_value"}})"));
    server.queue(
        bad(R"({"error":{"message":"Unsupported parameter","param":"reasoning","code":"unsupported_parameter"}})"));
  };
  four_rejections();
  server.queue(bad(R"({"error":{"message":"fifth"}})"));
  OpenAIClient five(config_for("five-model"));
  EXPECT_EQ(error_of(five, hello()), R"(OpenAI API error (400 Bad Request): {"error":{"message":"fifth"}})");
  // The first attempt and four repairs make five requests; the fifth rejection ends the call.
  EXPECT_EQ(server.requests().size(), 5u);
  EXPECT_FALSE(lookup_model_quirks("five-model")) << "nothing is learned from a failed send";

  four_rejections();
  server.queue(ok_responses());
  OpenAIClient four(config_for("four-model"));
  EXPECT_EQ(four.chat(hello()).content, "ok");
  auto reqs = server.requests();
  // The first five requests belong to five-model, so indexes 5 to 9 are this call. Index 7 is the
  // first on Responses with effort low, 8 carries medium, and 9 has no reasoning key.
  ASSERT_EQ(reqs.size(), 10u);
  EXPECT_NE(reqs[8].body.find(R"("reasoning":{"effort":"medium"})"), std::string::npos) << reqs[8].body;
  EXPECT_EQ(reqs[9].body.find("reasoning\":"), std::string::npos) << reqs[9].body;
  auto q = lookup_model_quirks("four-model");
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->use_responses_api);
  EXPECT_EQ(q->effort, OpenAIModelQuirks::Effort::Omit) << "the later drop wins over the effort";
}

// The classifier needs only the error body and the API in use, so it is called directly, with no
// server or client.
TEST(OpenAIClient, ClassifierNamesTheParameter) {
  using K = ParameterRepair::Kind;
  struct Case {
    const char* body;
    // True when the refused request had gone to Responses.
    bool responses;
    std::optional<ParameterRepair> repair;
  };
  // The name may come from plain text after the colon, with the blank at the end removed, or from
  // a quote that never closes. Advice to use Responses gives no repair when the request was
  // already there, even with a code and param beside it. Of the listed efforts the first is taken,
  // here minimal.
  for (
      const Case& c : {
          Case{"Unrecognized request argument supplied: top_p ", false, ParameterRepair{K::DropParameter, "top_p"}},
          Case{R"({"error":{"message":"Unsupported parameter: 'presence_penalty' is not supported."}})", false,
               ParameterRepair{K::DropParameter, "presence_penalty"}},
          Case{R"({"error":{"message":"Unsupported value: 'temperature"}})", false,
               ParameterRepair{K::DropParameter, "temperature"}},
          Case{R"({"error":{"message":"use /v1/responses for FUNCTION TOOLS"}})", true, std::nullopt},
          Case{
              R"({"error":{"message":"use /v1/responses for function tools","code":"unsupported_parameter","param":"max_output_tokens"}})",
              true, std::nullopt},
          Case{
              R"({"error":{"message":"Unsupported value. Supported values are 'minimal' and 'high'.","param":"reasoning_effort","code":"unsupported_value"}})",
              false, ParameterRepair{K::SetReasoningEffort, "minimal"}},
      }) {
    EXPECT_EQ(classify_bad_request(c.body, c.responses), c.repair) << c.body;
  }
}

// A reply cut off by its length with no content counts as a budget spent on reasoning. The client
// marks the model and tries once more with at least 25000 tokens.
TEST(OpenAIClient, EmptyReasoningRepliesGetOneLargerBudgetThenAFailureText) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  const std::string empty_length = R"({"choices":[{"message":{"content":null},"finish_reason":"length"}]})";
  // The text names the budget of the last attempt, 25000, not the 4096 that the caller asked for.
  const std::string no_output =
      "budget-model produced no output: it used its entire 25000-token budget on internal reasoning without "
      "answering. Raise the response-length limit in AI settings, or choose a non-reasoning model.";
  OpenAIClient client(config_for("budget-model"));
  server.queue({200, {}, {empty_length}});
  server.queue({200, {}, {empty_length}});
  EXPECT_EQ(error_of(client, hello()), no_output);
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_NE(reqs[0].body.find(R"("max_completion_tokens":4096)"), std::string::npos);
  EXPECT_NE(reqs[1].body.find(R"("max_completion_tokens":25000)"), std::string::npos);
  // The mark stays although the retry failed too, unlike the repairs, which are kept only after a
  // success.
  EXPECT_TRUE(is_budget_exhausted_model("budget-model"));

  // Already known: the empty reply is a failure at once, with no third call.
  server.queue({200, {}, {empty_length}});
  EXPECT_EQ(error_of(client, hello()), no_output);
  EXPECT_EQ(server.requests().size(), 3u);
  // The raised limit applies from the first request of this call, which is why no retry follows.
  EXPECT_NE(server.requests().back().body.find(R"("max_completion_tokens":25000)"), std::string::npos);
  server.queue(ok_chat("answer"));
  // 25000 is a lower bound, not a cap: a request for 30000 keeps its own limit.
  EXPECT_EQ(client.chat(hello(30000)).content, "answer");
  EXPECT_NE(server.requests().back().body.find(R"("max_completion_tokens":30000)"), std::string::npos);

  // An empty reply that stopped for another reason is returned as it is.
  OpenAIClient stop(config_for("stop-model"));
  // The finish reason is stop, so the empty content is no sign of a spent budget.
  server.queue(ok_chat(""));
  EXPECT_EQ(stop.chat(hello()).content, "");
  EXPECT_FALSE(is_budget_exhausted_model("stop-model"));

  // A retry that answers is the reply.
  OpenAIClient retry(config_for("retry-model"));
  server.queue({200, {}, {empty_length}});
  server.queue(ok_chat("late answer"));
  EXPECT_EQ(retry.chat(hello()).content, "late answer");
}

TEST(OpenAIClient, ResponsesBodyReplaysStoredOutputAndReplyIsLenient) {
  ProviderChatRequest r;
  r.system_prompt = "";
  // Stored output items are replayed in place of the message's content and tool calls, so "not
  // sent" and call x must not appear. An empty stored list counts as none, and the items are then
  // built from the text and the call.
  r.messages = read_chat_messages(parse_json(R"([
    {"role": "system", "content": "s"},
    {"role": "assistant", "content": "not sent", "tool_calls": [{"id":"x","name":"y","arguments":{}}],
     "raw_content": {"openai_responses_output": [{"type":"reasoning","id":"rs","encrypted_content":"E"},{"type":"message","content":[]},{"type":"function_call","call_id":"c","name":"n","arguments":"{}"}]}},
    {"role": "assistant", "content": "text", "tool_calls": [{"id":"c9","name":"g","arguments":{"b":2,"a":1}}], "raw_content": {"openai_responses_output": []}},
    {"role": "tool", "content": "r"}
  ])"));
  r.tools = {{"g", "Gate", parse_json("{}")}};
  // Replayed items keep their stored key order, with type before id, while built items have sorted
  // keys. The 100 becomes max_output_tokens, and the tool result without an id gets an empty
  // call_id.
  EXPECT_EQ(
      dump_json(build_responses_body("m", r, 100, std::nullopt, false)),
      R"({"include":["reasoning.encrypted_content"],"input":[{"content":"s","role":"system"},)"
      R"({"type":"reasoning","id":"rs","encrypted_content":"E"},{"type":"message","content":[]},)"
      R"({"type":"function_call","call_id":"c","name":"n","arguments":"{}"},)"
      R"({"content":"text","role":"assistant"},{"arguments":"{\"a\":1,\"b\":2}","call_id":"c9","name":"g","type":"function_call"},)"
      R"({"call_id":"","output":"r","type":"function_call_output"}],"instructions":"","max_output_tokens":100,"model":"m",)"
      R"("store":false,"tools":[{"description":"Gate","name":"g","parameters":{},"strict":false,"type":"function"}]})");

  ChatReply full = read_responses_reply(parse_json(test::ai_fixture("openai_responses_reply.json")));
  EXPECT_EQ(full.content, "Hello");
  ASSERT_EQ(full.tool_calls.size(), 1u);
  EXPECT_EQ(full.finish_reason, FinishReason::ToolUse);
  // The output items are kept as they came, key order included.
  const Json fixture = parse_json(test::ai_fixture("openai_responses_reply.json"));
  // The comparison is on dumped text, so a change in key order would fail it.
  EXPECT_EQ(dump_json((*full.raw_content)["openai_responses_output"]), dump_json(fixture["output"]));
  EXPECT_EQ(full.usage, (TokenUsage{328, 52}));

  ChatReply cut = read_responses_reply(parse_json(
      R"({"status":"incomplete","incomplete_details":{"reason":"max_output_tokens"},"output":[{"type":"reasoning"}]})"));
  EXPECT_EQ(cut.finish_reason, FinishReason::MaxTokens);
  // The output is kept even when it holds only a reasoning item.
  EXPECT_TRUE(cut.raw_content);
  // An incomplete reply is MaxTokens only when the token limit is the reason; a content filter
  // reads as Stop.
  EXPECT_EQ(
      read_responses_reply(parse_json(R"({"status":"incomplete","incomplete_details":{"reason":"content_filter"}})"))
          .finish_reason,
      FinishReason::Stop);
  EXPECT_EQ(read_responses_reply(parse_json(R"({"status":"failed"})")).finish_reason, FinishReason::Error);
  ChatReply bare = read_responses_reply(parse_json("{}"));
  EXPECT_FALSE(bare.usage);
  EXPECT_FALSE(bare.raw_content);
  // A null usage reads as zeros here, while a missing one stays absent. The Chat Completions
  // reader treats null as absent.
  EXPECT_EQ(read_responses_reply(parse_json(R"({"usage":null})")).usage, (TokenUsage{0, 0}));
  // Counts that are negative or fractional become 0 and do not reject the reply.
  EXPECT_EQ(read_responses_reply(parse_json(R"({"usage":{"input_tokens":-3,"output_tokens":1.5}})")).usage,
            (TokenUsage{0, 0}));
  ChatReply broken = read_responses_reply(
      parse_json(R"({"output":[{"type":"function_call","call_id":"c","name":"n","arguments":"{"}]})"));
  // The arguments are the cut-off text "{"; the call is kept and only its arguments become null.
  EXPECT_TRUE(broken.tool_calls.at(0).arguments.is_null());
}

TEST(OpenAIClient, MissingKeyFailsBeforeAnyRequest) {
  try {
    // The constructor throws, so no server is needed and no request can be sent.
    OpenAIClient c(test::provider_config(ProviderType::OpenAi, std::nullopt));
    ADD_FAILURE();
  } catch (const ProviderError& e) {
    EXPECT_STREQ(e.what(), "OpenAI API key not configured");
  }
}

}  // namespace
}  // namespace qv::ai
