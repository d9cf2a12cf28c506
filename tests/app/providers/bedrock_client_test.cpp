#include "app/providers/bedrock_client.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "app/providers/provider_http.hpp"
#include "core/ai/wire/bedrock_wire.hpp"
#include "core/ai/wire/sigv4.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;

ProviderConfig bedrock(std::optional<std::string> model, std::optional<std::string> region = std::nullopt,
                       std::optional<std::string> token = std::nullopt) {
  ProviderConfig p;
  p.provider_type = ProviderType::Bedrock;
  p.access_key_id = SecretText("AKIDEXAMPLE");
  p.secret_access_key = SecretText("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY");
  if (token) p.session_token = SecretText(*token);
  p.model = std::move(model);
  p.region = std::move(region);
  return p;
}

std::uint64_t epoch_of(const std::string& amz) {
  std::tm tm{};
  strptime(amz.c_str(), "%Y%m%dT%H%M%SZ", &tm);
  return static_cast<std::uint64_t>(timegm(&tm));
}

std::string error_of(const BedrockClient& c, const ProviderChatRequest& r) {
  try {
    c.chat(r);
  } catch (const ProviderError& e) {
    return e.what();
  }
  return "";
}

TEST(BedrockClient, SignsTheEncodedModelPathAndReadsTheReply) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  struct Case {
    std::optional<std::string> region;
    std::optional<std::string> token;
    std::string model;
    std::string path;
  };
  for (const Case& c :
       {Case{std::nullopt, std::nullopt, "anthropic.claude-3-haiku-20240307-v1:0",
             "/model/anthropic.claude-3-haiku-20240307-v1%3A0/converse"},
        Case{"eu-west-3", "FwoGZXIvYXdzE//token==", "arn:aws:bedrock:eu-west-3:1:inference-profile/eu.x:0",
             "/model/arn%3Aaws%3Abedrock%3Aeu-west-3%3A1%3Ainference-profile%2Feu.x%3A0/converse"},
        Case{"us-west-2", "   ", " lead", "/model/%20lead/converse"}}) {
    server.queue({200, {}, {test::ai_fixture("bedrock_reply.json")}});
    BedrockClient client(bedrock(c.model, c.region, c.token));
    ProviderChatRequest r;
    r.messages = read_chat_messages(parse_json(R"([{"role":"user","content":"hi"}])"));
    ChatReply reply = client.chat(r);
    EXPECT_EQ(reply.content, "Here is the gate.");
    ASSERT_EQ(reply.tool_calls.size(), 1u);
    EXPECT_EQ(reply.tool_calls[0].id, "tooluse_kZJMlvQmRJ6eAyJE5GIl7Q");
    EXPECT_EQ(reply.finish_reason, FinishReason::ToolUse);
    EXPECT_EQ(reply.usage, (TokenUsage{30, 628}));

    auto req = server.requests().back();
    EXPECT_EQ(req.target, c.path);
    EXPECT_EQ(req.body,
              R"({"inferenceConfig":{"maxTokens":4096},"messages":[{"content":[{"text":"hi"}],"role":"user"}]})");
    std::string region = c.region.value_or("us-east-1");
    bool token = c.token && c.token->find_first_not_of(' ') != std::string::npos;
    EXPECT_EQ(req.header("x-amz-security-token"), token ? *c.token : "");
    std::optional<std::string> signed_token;
    if (token) signed_token = *c.token;
    // The signature covers the host of the region and the twice-encoded path.
    SigV4Signature expect =
        sigv4_sign("AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", signed_token, region, "bedrock", "POST",
                   "/model/" + aws_uri_encode(aws_uri_encode(c.model)) + "/converse",
                   "bedrock-runtime." + region + ".amazonaws.com", req.body, epoch_of(req.header("x-amz-date")));
    EXPECT_EQ(req.header("authorization"), expect.authorization);
    EXPECT_NE(req.header("authorization")
                  .find("/" + region + "/bedrock/aws4_request, SignedHeaders=content-type;host;x-amz-date" +
                        std::string(token ? ";x-amz-security-token," : ",")),
              std::string::npos);
    EXPECT_EQ(req.header("authorization").find("wJalrXUtnFEMI"), std::string::npos);
  }
}

TEST(BedrockClient, ConverseBodyMergesToolRunsAndSortsMembers) {
  ProviderChatRequest r;
  r.system_prompt = "";
  r.max_tokens = 7;
  r.messages = read_chat_messages(parse_json(R"([
    {"role": "user", "content": ""},
    {"role": "assistant", "content": "", "tool_calls": [{"id":"a","name":"g","arguments":{"z":0,"b":null}}]},
    {"role": "tool", "content": "1", "tool_call_id": "a"},
    {"role": "tool", "content": "2"},
    {"role": "tool", "content": "3", "tool_call_id": "c"},
    {"role": "system", "content": "splits"},
    {"role": "tool", "content": "4", "tool_call_id": "d"},
    {"role": "assistant", "content": ""},
    {"role": "assistant", "content": "", "tool_calls": []}
  ])"));
  r.tools = {{"g", "Gate", parse_json(R"({"type":"object","required":[]})")}};
  EXPECT_EQ(
      dump_json(build_converse_body(r)),
      R"({"inferenceConfig":{"maxTokens":7},"messages":[{"content":[{"text":""}],"role":"user"},)"
      R"({"content":[{"toolUse":{"input":{"b":null,"z":0},"name":"g","toolUseId":"a"}}],"role":"assistant"},)"
      R"({"content":[{"toolResult":{"content":[{"text":"1"}],"toolUseId":"a"}},{"toolResult":{"content":[{"text":"2"}],"toolUseId":""}},)"
      R"({"toolResult":{"content":[{"text":"3"}],"toolUseId":"c"}}],"role":"user"},)"
      R"({"content":[{"toolResult":{"content":[{"text":"4"}],"toolUseId":"d"}}],"role":"user"},)"
      R"({"content":[{"text":""}],"role":"assistant"},{"content":[],"role":"assistant"}],)"
      R"("system":[{"text":""}],"toolConfig":{"tools":[{"toolSpec":{"description":"Gate","inputSchema":{"json":{"required":[],"type":"object"}},"name":"g"}}]}})");
}

TEST(BedrockClient, ReplyReaderAndStatusTexts) {
  EXPECT_EQ(read_converse_reply("{}").content, "");
  EXPECT_EQ(read_converse_reply(R"({"output":null,"stopReason":"max_tokens"})").finish_reason, FinishReason::MaxTokens);
  EXPECT_EQ(read_converse_reply(R"({"stopReason":"end_turn"})").finish_reason, FinishReason::Stop);
  EXPECT_TRUE(read_converse_reply(
                  R"({"output":{"message":{"content":[{"toolUse":{"toolUseId":"i","name":"n","input":null}}]}}})")
                  .tool_calls.at(0)
                  .arguments.is_null());

  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  BedrockClient client(bedrock("m"));
  ProviderChatRequest r;
  server.queue({403, {}, {R"({"message":"The security token included in the request is invalid."})"}});
  EXPECT_EQ(
      error_of(client, r),
      R"(Bedrock API error (403 Forbidden): {"message":"The security token included in the request is invalid."})");
  for (const char* body : {R"({"output":{"message":{}}})", R"({"usage":{"inputTokens":1}})",
                           R"({"output":{"message":{"content":[{"toolUse":{"toolUseId":"i","name":"n"}}]}}})",
                           R"({"usage":{"inputTokens":-1,"outputTokens":1}})", "nope"}) {
    server.queue({200, {}, {body}});
    std::string e = error_of(client, r);
    EXPECT_EQ(e.rfind("Failed to parse Bedrock response: ", 0), 0u) << body << " -> " << e;
  }
}

TEST(BedrockClient, ConstructorChecksInOrder) {
  auto error = [](ProviderConfig p) -> std::string {
    try {
      BedrockClient c(p);
    } catch (const ProviderError& e) {
      return e.what();
    }
    return "";
  };
  ProviderConfig none = bedrock(std::nullopt);
  none.access_key_id.reset();
  EXPECT_EQ(error(none), "AWS Access Key ID not configured");
  ProviderConfig no_secret = bedrock("m");
  no_secret.secret_access_key.reset();
  EXPECT_EQ(error(no_secret), "AWS Secret Access Key not configured");
  EXPECT_EQ(error(bedrock(" \t\u00a0")), "No Bedrock model configured \u2014 set a model id or inference profile ARN");
  EXPECT_EQ(error(bedrock(std::nullopt)), "No Bedrock model configured \u2014 set a model id or inference profile ARN");
}

// The region becomes part of the host the signed request goes to.
TEST(BedrockClient, RegionThatIsNotAHostLabelIsRefusedBeforeSigning) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  for (const char* region : {"evil.example.com/", "us-east-1@attacker", "us east", "", "us-east-1.x"}) {
    BedrockClient client(bedrock("m", region));
    std::string e = error_of(client, ProviderChatRequest{});
    EXPECT_EQ(e.rfind("Bedrock API request failed: ", 0), 0u) << e;
  }
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace qv::ai
