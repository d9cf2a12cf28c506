#include "app/chat/chat_dispatch.hpp"

#include "app/chat/chat_stream.hpp"

#include <gtest/gtest.h>

#include "app/providers/claude_client.hpp"
#include "app/providers/provider_http.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_authority.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;

class PrivacyMode_ {
 public:
  explicit PrivacyMode_(PrivacyMode m) {
    old_ = ai_settings_state().with([&](AiSettings& s) { return std::exchange(s.privacy_mode, m); });
  }
  ~PrivacyMode_() {
    ai_settings_state().with([&](AiSettings& s) { s.privacy_mode = old_; });
  }

 private:
  PrivacyMode old_;
};

ProviderConfig config_of(ProviderType t, const std::string& secret) {
  ProviderConfig p = test::provider_config(t, secret, "m");
  if (t == ProviderType::Bedrock) {
    p.access_key_id = SecretText("AKID" + secret);
    p.secret_access_key = SecretText(secret);
    p.session_token = SecretText("tok" + secret);
  }
  return p;
}

std::string error_of(ProviderType t, const ProviderConfig& p) {
  try {
    chat_with_provider(t, p, ProviderChatRequest{});
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

struct Remote {
  ProviderType type;
  const char* failure_prefix;
};
constexpr Remote kRemotes[] = {{ProviderType::Claude, "Claude API request failed: "},
                               {ProviderType::OpenAi, "OpenAI API request failed: "},
                               {ProviderType::Bedrock, "Bedrock API request failed: "},
                               {ProviderType::Managed, "Failed to reach Quarivent AI service: "}};

TEST(ChatDispatch, PrivacyModeDecidesBeforeAnyClientIsBuilt) {
  struct Case {
    PrivacyMode mode;
    ProviderType type;
    const char* refusal;  // nullptr: permitted
  };
  const char* tail = ". Choose a local model, or change the privacy mode in AI settings.";
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  for (const Case& c : {Case{PrivacyMode::Enhanced, ProviderType::Claude,
                             "Privacy mode is set to Enhanced, which does not permit Anthropic Claude"},
                        Case{PrivacyMode::Enhanced, ProviderType::OpenAi,
                             "Privacy mode is set to Enhanced, which does not permit OpenAI"},
                        Case{PrivacyMode::Strict, ProviderType::Bedrock,
                             "Privacy mode is set to Strict / Air-Gapped, which does not permit AWS Bedrock"},
                        Case{PrivacyMode::Strict, ProviderType::Managed,
                             "Privacy mode is set to Strict / Air-Gapped, which does not permit Quarivent AI"},
                        Case{PrivacyMode::Enhanced, ProviderType::Bedrock, nullptr},
                        Case{PrivacyMode::Enhanced, ProviderType::Managed, nullptr},
                        Case{PrivacyMode::Strict, ProviderType::Local, nullptr}}) {
    PrivacyMode_ mode(c.mode);
    // Without any credential: a refusal still reads as the privacy text.
    ProviderConfig empty;
    empty.provider_type = c.type;
    auto refusal = check_privacy_mode(c.type);
    if (c.refusal) {
      EXPECT_EQ(refusal, std::string(c.refusal) + tail);
      EXPECT_EQ(error_of(c.type, empty), std::string(c.refusal) + tail);
    } else {
      EXPECT_FALSE(refusal);
    }
  }
  PrivacyMode_ standard(PrivacyMode::Standard);
  for (ProviderType t : kProviderTypes) EXPECT_FALSE(check_privacy_mode(t));
  EXPECT_TRUE(server.requests().empty());
}

ChatReply fake_local(const ProviderConfig& config, const ProviderChatRequest& request) {
  ChatReply r;
  r.content = (config.model ? *config.model : "") + ":" + std::to_string(request.max_tokens);
  return r;
}

TEST(ChatDispatch, EachProviderGoesToItsOwnClientAndLocalToItsSeam) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  PrivacyMode_ standard(PrivacyMode::Standard);
  EXPECT_EQ(error_of(ProviderType::Local, ProviderConfig{}),
            "No local model selected. Download one or choose one in AI Settings (Local LLM), then try again.");
  set_local_chat(fake_local);
  EXPECT_EQ(chat_with_provider(ProviderType::Local, test::provider_config(ProviderType::Local, std::nullopt, "q"),
                               ProviderChatRequest{})
                .content,
            "q:4096");
  set_local_chat(nullptr);

  const char* paths[] = {"/v1/messages", "/v1/chat/completions", "/model/m/converse", "/v1/ai/chat"};
  const char* replies[] = {R"({"content":[]})", R"({"choices":[{"message":{"content":"x"}}]})", "{}",
                           R"({"content":"","tool_calls":[],"finish_reason":"stop"})"};
  for (std::size_t i = 0; i < 4; ++i) {
    server.queue({200, {}, {replies[i]}});
    ProviderConfig cfg = config_of(kRemotes[i].type, "s3cret");
    cfg.endpoint.reset();
    EXPECT_EQ(error_of(kRemotes[i].type, cfg), "");
    EXPECT_EQ(server.requests().back().target, paths[i]);
  }
  EXPECT_EQ(server.requests().size(), 4u) << "no retry";
}

TEST(ChatDispatch, TimeOutsEndCallsWithEachClientsFailureText) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ScopedEnv whole("QUARIVENT_HTTP_TIMEOUT_MS", "300");
  PrivacyMode_ standard(PrivacyMode::Standard);
  for (const Remote& r : kRemotes) {
    server.queue({200, {}, {"{}"}, std::chrono::milliseconds(1200)});
    ProviderConfig cfg = config_of(r.type, "s3cret");
    cfg.endpoint.reset();
    std::string e = error_of(r.type, cfg);
    EXPECT_EQ(e.rfind(r.failure_prefix, 0), 0u) << e;
    EXPECT_NE(e.find("timed out"), std::string::npos) << e;
  }
}

// A reply read whole is bounded whatever the provider; the text names the limit.
TEST(ChatDispatch, RepliesBeyondTheLimitFailNamingIt) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ScopedEnv limit("QUARIVENT_HTTP_MAX_REPLY_BYTES", "1000");
  PrivacyMode_ standard(PrivacyMode::Standard);
  for (const Remote& r : kRemotes) {
    for (int status : {200, 500}) {
      server.queue({status, {}, {"{\"content\":\"" + std::string(5000, 'x') + "\"}"}});
      ProviderConfig cfg = config_of(r.type, "s3cret");
      cfg.endpoint.reset();
      EXPECT_EQ(error_of(r.type, cfg), std::string(r.failure_prefix) +
                                           "the reply is larger than the limit of 1000 bytes, set by "
                                           "QUARIVENT_HTTP_MAX_REPLY_BYTES");
    }
  }
}

// A stream that never ends (keep-alive pings, or text without end) is
// stopped by the whole-call limit or the length limit.
TEST(ChatDispatch, StreamedRepliesEndAtTheirLimits) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  PrivacyMode_ standard(PrivacyMode::Standard);
  const std::string ping = ": ping\n\n";
  struct Case {
    const char* name;
    const char* env;
    const char* value;
    std::chrono::milliseconds pause;
    std::string message;
  };
  const Case cases[] = {
      {"endless pings", "QUARIVENT_STREAM_TIMEOUT_MS", "1500", std::chrono::milliseconds(50),
       "The reply stream was stopped at the limit of 1500 ms, set by QUARIVENT_STREAM_TIMEOUT_MS."},
      {"endless text", "QUARIVENT_STREAM_MAX_REPLY_BYTES", "100000", std::chrono::milliseconds(0),
       "The reply stream was stopped at the limit of 100000 bytes, set by QUARIVENT_STREAM_MAX_REPLY_BYTES."},
  };
  for (const Case& c : cases) {
    for (ProviderType type : {ProviderType::Claude, ProviderType::OpenAi}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(type)));
      ScopedEnv env(c.env, c.value);
      test::ScriptedReply reply{200, {{"content-type", "text/event-stream"}}, {ping}};
      reply.pause_between = c.pause;
      reply.repeat = 1'000'000;
      server.queue(reply);
      ProviderConfig cfg = config_of(type, "s3cret");
      cfg.endpoint.reset();
      ProviderChatRequest request;
      std::string error;
      try {
        stream_chat(type, cfg, request, [](const StreamChunk&) {});
      } catch (const ProviderError& e) {
        error = e.what();
      }
      EXPECT_EQ(error, c.message);
    }
  }
}

// A CR or LF in a credential would end its header and start others.
TEST(ChatDispatch, ControlCharactersInCredentialsAreRefusedWithoutEchoingThem) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  PrivacyMode_ standard(PrivacyMode::Standard);
  for (const Remote& r : kRemotes) {
    for (const char* secret : {"abc\r\nX-Injected: 1", "abc\ndef", "a\x01z"}) {
      ProviderConfig cfg = config_of(r.type, secret);
      cfg.endpoint.reset();
      if (r.type == ProviderType::Bedrock) cfg.access_key_id = SecretText("AKID");  // the token carries it
      std::string e = error_of(r.type, cfg);
      EXPECT_EQ(e.rfind(r.failure_prefix, 0), 0u) << e;
      EXPECT_NE(e.find("holds a character that a header value cannot carry"), std::string::npos) << e;
      EXPECT_EQ(e.find("abc"), std::string::npos) << e;
      EXPECT_EQ(e.find("X-Injected"), std::string::npos) << e;
    }
  }
  EXPECT_TRUE(server.requests().empty());
}

// No failure text carries a secret, whatever the server answers.
TEST(ChatDispatch, NoSecretInAnyFailureText) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  PrivacyMode_ standard(PrivacyMode::Standard);
  const std::string secret = "s3cret-Zq9";
  for (const Remote& r : kRemotes) {
    for (int status : {200, 400, 401, 402, 403, 429, 500, 529}) {
      server.queue({status, {}, {status == 200 ? "not json" : "refused"}});
      ProviderConfig cfg = config_of(r.type, secret);
      cfg.endpoint.reset();
      std::string e = error_of(r.type, cfg);
      EXPECT_FALSE(e.empty());
      EXPECT_EQ(e.find(secret), std::string::npos) << e;
    }
  }
}

TEST(ChatDispatch, ClientOverTlsTrustsOnlyTheConfiguredAuthority) {
  const test::TestAuthority tls;
  LoopbackServer server(tls.server_cert, tls.server_key);
  ASSERT_EQ(server.origin().rfind("https://", 0), 0u);
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ClaudeClient client(test::provider_config(ProviderType::Claude, "sk-ant-secret"));
  server.queue({200, {}, {R"({"content":[{"type":"text","text":"secure"}]})"}});
  {
    ScopedEnv ca("QUARIVENT_CA_BUNDLE", tls.ca);
    EXPECT_EQ(client.chat(ProviderChatRequest{}).content, "secure");
  }
  ScopedEnv other("QUARIVENT_CA_BUNDLE", tls.other);
  try {
    client.chat(ProviderChatRequest{});
    ADD_FAILURE() << "an untrusted certificate was accepted";
  } catch (const ProviderError& e) {
    std::string text = e.what();
    EXPECT_EQ(text.rfind("Claude API request failed: ", 0), 0u) << text;
    EXPECT_NE(text.find("certificate"), std::string::npos) << text;
  }
  EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace qv::ai
