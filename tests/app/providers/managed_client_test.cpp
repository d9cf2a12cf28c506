/*
 * Runs the managed client against a loopback server that plays queued replies and records the
 * requests. Each case queues its replies before it calls chat, then checks the request that
 * arrived, the reply that was read or the text of the ProviderError. The server is reached through
 * the configured endpoint or through the origin override in the environment.
 */
#include "app/providers/managed_client.hpp"

#include <gtest/gtest.h>

#include "app/providers/provider_http.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;

// Gives the text of the ProviderError, or an empty string when chat succeeds. Other exceptions
// pass through and fail the test.
std::string error_of(const ManagedClient& c, const ProviderChatRequest& r) {
  try {
    c.chat(r);
  } catch (const ProviderError& e) {
    return e.what();
  }
  return "";
}

TEST(ManagedClient, RequestRecordInItsOwnOrderOnTheConfiguredBase) {
  LoopbackServer server;
  server.queue({200, {}, {test::ai_fixture("managed_reply.json")}});
  ProviderConfig cfg = test::provider_config(ProviderType::Managed, "svc-credential");
  cfg.endpoint = server.origin() + "/v1/ai/";
  ProviderChatRequest r;
  r.max_tokens = 2048;
  // The list probes what is sent: raw_content must be left out, an empty tool_calls list must stay
  // distinct from none, and arguments given as b, a must arrive as a, b.
  r.messages = read_chat_messages(parse_json(R"([
    {"role": "system", "content": "stays"},
    {"role": "user", "content": "hi", "raw_content": [1]},
    {"role": "assistant", "content": "", "tool_calls": [{"id":"c","name":"n","arguments":{"b":1,"a":2}}]},
    {"role": "assistant", "content": "x", "tool_calls": []},
    {"role": "tool", "content": "r", "tool_call_id": "c"}
  ])"));
  ChatReply reply = ManagedClient(cfg).chat(r);
  auto req = server.requests().at(0);
  EXPECT_EQ(req.target, "/v1/ai//chat") << "the base is used as configured";
  EXPECT_EQ(req.header("authorization"), "Bearer svc-credential");
  // The body is compared as text, so field order counts: model comes first and max_tokens last. An
  // absent system prompt is written as null and absent tools as an empty list.
  EXPECT_EQ(
      req.body,
      R"({"model":"claude-sonnet-5-5","system_prompt":null,"messages":[{"role":"system","content":"stays"},)"
      R"({"role":"user","content":"hi"},{"role":"assistant","content":"","tool_calls":[{"id":"c","name":"n","arguments":{"a":2,"b":1}}]},)"
      R"({"role":"assistant","content":"x","tool_calls":[]},{"role":"tool","content":"r","tool_call_id":"c"}],"tools":[],"max_tokens":2048})");
  EXPECT_EQ(reply.content, "Done.");
  ASSERT_EQ(reply.tool_calls.size(), 2u);
  EXPECT_EQ(reply.tool_calls[1].name, "create_gate");
  EXPECT_EQ(reply.finish_reason, FinishReason::ToolUse);
  EXPECT_EQ(reply.usage, (TokenUsage{12, 3}));
  EXPECT_FALSE(reply.raw_content);
}

TEST(ManagedClient, DefaultBaseThroughTheOriginOverride) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  server.queue({200, {}, {R"({"content":"","tool_calls":[],"finish_reason":"stop","usage":null})"}});
  ManagedClient client(test::provider_config(ProviderType::Managed, ""));
  ChatReply r = client.chat(ProviderChatRequest{});
  EXPECT_FALSE(r.usage);
  auto req = server.requests().at(0);
  // The override replaces only the origin; the path of the default base stays.
  EXPECT_EQ(req.target, "/v1/ai/chat");
  // The blank after "Bearer" is trailing white space on the wire, which the
  // receiver drops.
  EXPECT_EQ(req.header("authorization"), "Bearer");
}

TEST(ManagedClient, StatusTextsFinishReasonsAndInvalidReplies) {
  LoopbackServer server;
  ProviderConfig cfg = test::provider_config(ProviderType::Managed, "svc-credential", "m");
  cfg.endpoint = server.origin();
  ManagedClient client(cfg);
  struct Case {
    int status;
    std::string body;
    std::string error;
  };
  // For 401, 402 and 429 a fixed text replaces the body "no". The other statuses quote the reason
  // phrase and the body, so an empty body leaves the text ending in a colon and a blank.
  for (const Case& c :
       {Case{401, "no", "Your Quarivent AI credential is invalid or has expired. Check it in AI settings."},
        Case{402, "no", "Your Quarivent AI token quota is used up."},
        Case{429, "no", "Rate limited. Please wait a moment and try again."},
        Case{500, "boom", "Quarivent AI error (HTTP 500 Internal Server Error): boom"},
        Case{503, "", "Quarivent AI error (HTTP 503 Service Unavailable): "}}) {
    server.queue({c.status, {}, {c.body}});
    EXPECT_EQ(error_of(client, {}), c.error);
  }
  // The bodies fail in different ways: not JSON, usage without output_tokens, and no tool_calls.
  for (const char* body :
       {"<html>", R"({"content":"","tool_calls":[],"finish_reason":"stop","usage":{"input_tokens":1}})",
        R"({"content":"","finish_reason":"stop"})"}) {
    server.queue({200, {}, {body}});
    EXPECT_EQ(error_of(client, {}).rfind("Invalid response from Quarivent AI: ", 0), 0u) << body;
  }
  // Finish reasons match exactly, case included; words outside the service's own set become Error
  // and do not throw.
  for (auto [text, finish] :
       {std::pair{"length", FinishReason::Error}, std::pair{"end_turn", FinishReason::Error},
        std::pair{"STOP", FinishReason::Error}, std::pair{"max_tokens", FinishReason::MaxTokens}}) {
    // This body has no usage at all and is still accepted, while the partial usage above is not.
    server.queue({200, {}, {std::string(R"({"content":"","tool_calls":[],"finish_reason":")") + text + "\"}"}});
    EXPECT_EQ(client.chat({}).finish_reason, finish) << text;
  }
  try {
    // Without a key the constructor itself throws, so ADD_FAILURE runs only if it did not.
    ManagedClient none(test::provider_config(ProviderType::Managed, std::nullopt));
    ADD_FAILURE();
  } catch (const ProviderError& e) {
    EXPECT_NE(std::string(e.what()).find("AI settings"), std::string::npos);
  }
}

}  // namespace
}  // namespace qv::ai
