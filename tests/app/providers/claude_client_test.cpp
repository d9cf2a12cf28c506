#include "app/providers/claude_client.hpp"

#include <gtest/gtest.h>

#include "app/providers/provider_http.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;

ProviderChatRequest conversation() {
  ProviderChatRequest r;
  r.system_prompt = "Be exact.";
  r.messages = read_chat_messages(parse_json(R"([
    {"role": "system", "content": "dropped"},
    {"role": "user", "content": "Gate the lymphocytes"},
    {"role": "assistant", "content": "", "tool_calls": []},
    {"role": "assistant", "content": "Looking", "tool_calls": [{"id": "t1", "name": "list_gates", "arguments": {"b": 1, "a": [true, null]}}]},
    {"role": "tool", "content": "ok", "tool_call_id": "t1"},
    {"role": "tool", "content": "none"},
    {"role": "assistant", "content": "ignored", "raw_content": [{"type": "text", "text": "replayed", "z": 1}]},
    {"role": "assistant", "content": ""},
    {"role": "assistant", "content": "plain", "raw_content": []}
  ])"));
  r.tools = {{"list_gates", "List", parse_json(R"({"type": "object", "properties": {}})")}};
  return r;
}

std::string error_of(const ClaudeClient& c, const ProviderChatRequest& r) {
  try {
    c.chat(r);
  } catch (const ProviderError& e) {
    return e.what();
  }
  return "";
}

TEST(ClaudeClient, SendsTheConvertedConversationAndReadsEveryBlock) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  server.queue({200, {{"content-type", "application/json"}}, {test::ai_fixture("claude_reply.json")}});
  ClaudeClient client(test::provider_config(ProviderType::Claude, "sk-ant-secret"));
  ChatReply reply = client.chat(conversation());

  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].target, "/v1/messages");
  EXPECT_EQ(reqs[0].header("x-api-key"), "sk-ant-secret");
  EXPECT_EQ(reqs[0].header("anthropic-version"), "2023-06-01");
  EXPECT_EQ(reqs[0].header("content-type"), "application/json");
  EXPECT_EQ(
      reqs[0].body,
      R"({"max_tokens":4096,"messages":[{"content":"Gate the lymphocytes","role":"user"},)"
      R"({"content":[],"role":"assistant"},)"
      R"({"content":[{"text":"Looking","type":"text"},{"id":"t1","input":{"a":[true,null],"b":1},"name":"list_gates","type":"tool_use"}],"role":"assistant"},)"
      R"({"content":[{"content":"ok","tool_use_id":"t1","type":"tool_result"}],"role":"user"},)"
      R"({"content":[{"content":"none","tool_use_id":"","type":"tool_result"}],"role":"user"},)"
      R"({"content":[{"type":"text","text":"replayed","z":1}],"role":"assistant"},)"
      R"({"content":"","role":"assistant"},{"content":"plain","role":"assistant"}],)"
      R"("model":"claude-sonnet-5-5","system":"Be exact.",)"
      R"("tools":[{"description":"List","input_schema":{"properties":{},"type":"object"},"name":"list_gates"}]})");

  EXPECT_EQ(reply.content, "Gating lymphocytes now.");
  ASSERT_EQ(reply.tool_calls.size(), 1u);
  EXPECT_EQ(reply.tool_calls[0].id, "toolu_01A09q90qw90lq917835lq9");
  EXPECT_EQ(reply.tool_calls[0].arguments, parse_json(R"({"x":"FSC-A","y":2})"));
  EXPECT_EQ(reply.finish_reason, FinishReason::ToolUse);
  EXPECT_EQ(reply.usage, (TokenUsage{2095, 503}));
  ASSERT_TRUE(reply.raw_content);
  ASSERT_EQ(reply.raw_content->size(), 4u) << "unknown blocks are kept for replay";
  EXPECT_EQ((*reply.raw_content)[1]["type"], "thinking");
  // Kept exactly as received, key order included.
  EXPECT_EQ(dump_json(*reply.raw_content), dump_json(parse_json(test::ai_fixture("claude_reply.json"))["content"]));
}

TEST(ClaudeClient, OptionalMembersAndStopReasons) {
  ProviderChatRequest bare;
  bare.messages = read_chat_messages(parse_json(R"([{"role":"user","content":"hi"}])"));
  struct Case {
    std::optional<std::string> system;
    const char* stop;
    FinishReason finish;
  };
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ClaudeClient client(test::provider_config(ProviderType::Claude, "", "my-model"));
  for (const Case& c :
       {Case{std::nullopt, R"("max_tokens")", FinishReason::MaxTokens}, Case{"", R"("end_turn")", FinishReason::Stop},
        Case{"", "null", FinishReason::Stop}, Case{"", R"("pause_turn")", FinishReason::Stop}}) {
    bare.system_prompt = c.system;
    server.queue({200,
                  {},
                  {std::string(R"({"content":[{"type":"text","text":"a"},{"type":"text","text":"b"}],"stop_reason":)") +
                   c.stop + "}"}});
    ChatReply r = client.chat(bare);
    EXPECT_EQ(r.finish_reason, c.finish) << c.stop;
    EXPECT_EQ(r.content, "ab");
    EXPECT_FALSE(r.usage);
  }
  auto reqs = server.requests();
  EXPECT_EQ(reqs[0].body, R"({"max_tokens":4096,"messages":[{"content":"hi","role":"user"}],"model":"my-model"})");
  EXPECT_EQ(reqs[1].body,
            R"({"max_tokens":4096,"messages":[{"content":"hi","role":"user"}],"model":"my-model","system":""})");
  EXPECT_EQ(reqs[0].header("x-api-key"), "") << "an empty key is sent as it is";
}

TEST(ClaudeClient, FailureTextsNameTheProviderAndKeepTheBody) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ClaudeClient client(test::provider_config(ProviderType::Claude, "sk-ant-secret", "m1"));
  ProviderChatRequest req;
  struct Case {
    int status;
    std::string body;
    std::string error;
  };
  const std::string em = "\u2014";
  for (const Case& c : {
           Case{
               529, R"({"type":"error","error":{"type":"overloaded_error"}})",
               R"(Claude API error (529 <unknown status code>): {"type":"error","error":{"type":"overloaded_error"}})"},
           Case{401, "invalid x-api-key", "Claude API error (401 Unauthorized): invalid x-api-key"},
           Case{
               200, R"({"id":"x"})",
               "Failed to parse Claude response: missing field `content` " + em + " model m1, content block types: []"},
           Case{200, R"({"content":[{"type":"text","text":"a"},{"type":"tool_use","id":"i","name":"n"}]})",
                "Failed to parse Claude response: missing field `input` " + em +
                    " model m1, content block types: [text, tool_use]"},
           Case{200, R"({"content":[],"usage":{"input_tokens":1}})",
                "Failed to parse Claude response: missing field `output_tokens` " + em +
                    " model m1, content block types: []"},
       }) {
    server.queue({c.status, {}, {c.body}});
    EXPECT_EQ(error_of(client, req), c.error);
  }
  server.queue({200, {}, {"<html>"}});
  std::string not_json = error_of(client, req);
  EXPECT_EQ(not_json.rfind("Claude response was not JSON: ", 0), 0u) << not_json;
  EXPECT_NE(not_json.find(" " + em + " body: <html>"), std::string::npos) << not_json;
  EXPECT_EQ(not_json.find("sk-ant-secret"), std::string::npos);

  try {
    ClaudeClient none(test::provider_config(ProviderType::Claude, std::nullopt));
    ADD_FAILURE() << "built without a key";
  } catch (const ProviderError& e) {
    EXPECT_STREQ(e.what(), "Claude API key not configured");
  }
}

}  // namespace
}  // namespace qv::ai
