#include <gtest/gtest.h>

#include "app/providers/settings.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;

using test::SettingsScope;
using test::with_providers;

TEST(ListRemoteModels, AnthropicInReplyOrderEvenWhenDisabledAndStrict) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ProviderConfig claude = test::provider_config(ProviderType::Claude, "sk-ant-list");
  claude.enabled = false;
  SettingsScope scope(with_providers({claude}, PrivacyMode::Strict));
  server.queue({200, {}, {test::ai_fixture("claude_models.json")}});
  CallResult r = test::call_command("ai_list_remote_models", Json{{"providerType", "claude"}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value, parse_json(R"(["claude-sonnet-5-5","claude-opus-5","claude-haiku-4-5"])"));
  auto req = server.requests().at(0);
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.target, "/v1/models?limit=1000");
  EXPECT_EQ(req.header("x-api-key"), "sk-ant-list");
  EXPECT_EQ(req.header("anthropic-version"), "2023-06-01");
}

TEST(ListRemoteModels, OpenAIKeepsChatModelsInDescendingByteOrder) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  SettingsScope scope(with_providers({test::provider_config(ProviderType::OpenAi, "sk-oa-list")}));
  server.queue({200, {}, {test::ai_fixture("openai_models.json")}});
  CallResult r = test::call_command("ai_list_remote_models", Json{{"providerType", "openai"}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value, parse_json(R"(["o3-mini","gpt-6.1-sol","gpt-5.5","chatgpt-4o-latest"])"));
  auto req = server.requests().at(0);
  EXPECT_EQ(req.target, "/v1/models");
  EXPECT_EQ(req.header("authorization"), "Bearer sk-oa-list");
}

TEST(ListRemoteModels, FailureTexts) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ProviderConfig bedrock;
  bedrock.provider_type = ProviderType::Bedrock;
  {
    SettingsScope scope(with_providers({}));
    EXPECT_EQ(test::call_error("ai_list_remote_models", Json{{"providerType", "bedrock"}}),
              "Provider Bedrock not configured");
  }
  SettingsScope scope(with_providers({bedrock, test::provider_config(ProviderType::Claude, std::nullopt),
                                      test::provider_config(ProviderType::OpenAi, "sk-oa")}));
  EXPECT_EQ(test::call_error("ai_list_remote_models", Json{{"providerType", "bedrock"}}),
            "Live model listing is only supported for Claude and OpenAI");
  EXPECT_EQ(test::call_error("ai_list_remote_models", Json{{"providerType", "claude"}}),
            "Claude API key not configured");
  EXPECT_FALSE(test::call_error("ai_list_remote_models", Json{{"providerType", "nope"}}).empty());
  struct Case {
    int status;
    const char* body;
    const char* error;
  };
  for (const Case& c :
       {Case{401, "bad key", "OpenAI models error (401 Unauthorized): bad key"},
        Case{200, R"({"data":[{"object":"model"}]})", "Failed to parse OpenAI models response: missing field `id`"},
        Case{200, R"({"object":"list"})", "Failed to parse OpenAI models response: missing field `data`"}}) {
    server.queue({c.status, {}, {c.body}});
    EXPECT_EQ(test::call_error("ai_list_remote_models", Json{{"providerType", "openai"}}), c.error);
  }
  server.queue({200, {}, {R"({"data":[]})"}});
  EXPECT_EQ(test::call_command("ai_list_remote_models", Json{{"providerType", "openai"}}).value, Json::array());
}

// As an analyst's script would: the key set, then the list asked for, in one
// quarivent-invoke process aimed at a loopback server.
TEST(ListRemoteModels, ThroughQuariventInvokeAndTheOriginOverride) {
  LoopbackServer server;
  server.queue({200, {}, {test::ai_fixture("claude_models.json")}});
  test::TempDir home;
  test::InvokeResult r = test::run_invoke_sequence(
      {{"ai_set_credential", R"({"providerType":"claude","field":"api_key","value":"sk-ant-invoke-77"})"},
       {"ai_list_remote_models", R"({"providerType":"claude"})"}},
      {{"QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin()},
       {"QUARIVENT_DATA_DIR", (home / "data").string()},
       {"HOME", home.path().string()},
       {"XDG_RUNTIME_DIR", home.path().string()},
       {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto nl = r.out.find('\n');
  ASSERT_NE(nl, std::string::npos);
  EXPECT_EQ(parse_json(r.out.substr(nl + 1)),
            parse_json(R"(["claude-sonnet-5-5","claude-opus-5","claude-haiku-4-5"])"));
  EXPECT_EQ(server.requests().at(0).header("x-api-key"), "sk-ant-invoke-77");
  EXPECT_EQ(r.out.find("sk-ant-invoke-77"), std::string::npos);
  EXPECT_EQ(r.err.find("sk-ant-invoke-77"), std::string::npos);
}

}  // namespace
}  // namespace qv::ai
