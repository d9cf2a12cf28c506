#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "app/providers/settings.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScopedEnv;
using test::ScriptedReply;
using test::SettingsScope;

CallResult stream(const Json& request, const std::shared_ptr<test::RecordingChannel>& ch) {
  auto inv = std::make_shared<Invocation>();
  inv->command = "ai_chat_streaming";
  inv->payload = Json{{"request", request}, {"onChunk", Json{{"__channel__", 1}}}};
  inv->open_channel = [ch](const Json&) -> std::shared_ptr<Channel> { return ch; };
  auto p = std::make_shared<std::promise<CallResult>>();
  auto f = p->get_future();
  inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
  invoke(inv);
  return f.get();
}

Json request() {
  return parse_json(
      R"({"messages":[{"role":"user","content":"Gate it."}],"system_prompt":null,"include_tools":false})");
}

AiSettings active(ProviderConfig p, PrivacyMode mode = PrivacyMode::Standard) {
  ProviderType t = p.provider_type;
  AiSettings s = test::with_providers({std::move(p)}, mode);
  s.active_provider = t;
  return s;
}

std::string crlf(const std::string& lf) {
  std::string out;
  for (char c : lf) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

std::vector<std::string> bytes_of(const std::string& s) {
  std::vector<std::string> out;
  for (char c : s) out.emplace_back(1, c);
  return out;
}

ScriptedReply sse(std::vector<std::string> pieces) {
  return {200, {{"content-type", "text/event-stream"}}, std::move(pieces)};
}

Json expected(const std::string& name) {
  return parse_json(test::read_file(test::fixture("ai/streams/expected_chunks.json")))[name];
}

std::string stream_text(const std::string& name) { return test::read_file(test::fixture("ai/streams/" + name)); }

TEST(ChatStreaming, ReplayedProviderStreamsReachTheChannelWholeAndInOrder) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ProviderConfig ollama = test::provider_config(ProviderType::Local, std::nullopt, "qwen2.5:14b");
  ollama.endpoint = server.origin();
  struct Case {
    ProviderConfig config;
    const char* fixture;
    std::vector<ScriptedReply> before;  // replies the turn needs first
    const char* path;
    bool every_turn = true;  // false: learned once for the process
  } cases[] = {
      {test::provider_config(ProviderType::Claude, "sk-ant"), "claude.sse", {}, "/v1/messages"},
      {test::provider_config(ProviderType::Claude, "sk-ant"), "claude_error.sse", {}, "/v1/messages"},
      {test::provider_config(ProviderType::OpenAi, "sk-oa", "gpt-stream-cc"),
       "chat_completions.sse",
       {},
       "/v1/chat/completions"},
      {test::provider_config(ProviderType::OpenAi, "sk-oa", "gpt-stream-resp"),
       "responses.sse",
       {{400, {}, {R"({"error":{"message":"Use /v1/responses for function tools with this model."}})"}}},
       "/v1/responses",
       false},
      {ollama, "ollama.sse", {{200, {}, {R"({"models":[]})"}}}, "/v1/chat/completions"},
  };
  for (auto& c : cases) {
    SettingsScope scope(active(c.config));
    const std::string lf = stream_text(c.fixture);
    // Whole, byte by byte with CRLF line ends, and cut inside a character.
    std::size_t cut = lf.find("\xE2\x80\x94") + 1;
    bool first = true;
    for (auto pieces : {std::vector<std::string>{lf}, bytes_of(crlf(lf)),
                        std::vector<std::string>{lf.substr(0, cut), lf.substr(cut)}}) {
      if (first || c.every_turn) {
        for (auto& r : c.before) server.queue(r);
      }
      first = false;
      server.queue(sse(pieces));
      auto ch = std::make_shared<test::RecordingChannel>();
      CallResult r = stream(request(), ch);
      ASSERT_TRUE(r.ok) << c.fixture << ": " << r.error;
      EXPECT_TRUE(r.value.is_null());
      EXPECT_EQ(ch->items(), expected(c.fixture)) << c.fixture << " in " << pieces.size() << " pieces";
      auto last = server.requests().back();
      EXPECT_EQ(last.target, c.path);
      EXPECT_EQ(parse_json(last.body)["stream"], true) << c.fixture;
      EXPECT_FALSE(parse_json(last.body).contains("tools"));
    }
  }
}

TEST(ChatStreaming, WholeRepliesGoOutAsOneTextAndOneDoneChunk) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  ProviderConfig managed = test::provider_config(ProviderType::Managed, "qv", "m");
  managed.endpoint = server.origin() + "/v1/ai";
  ProviderConfig bedrock = test::provider_config(ProviderType::Bedrock, std::nullopt, "m");
  bedrock.access_key_id = SecretText("AKID");
  bedrock.secret_access_key = SecretText("secret");
  struct Case {
    ProviderConfig config;
    const char* reply;
    const char* chunks;
  } cases[] = {
      {managed, R"({"content":"","tool_calls":[],"finish_reason":"stop"})",
       R"([{"type":"text","text":""},{"type":"done","usage":null}])"},
      {bedrock, R"({"output":{"message":{"role":"assistant","content":[{"text":"Gate set."}]}},"stopReason":"end_turn",
                   "usage":{"inputTokens":3,"outputTokens":4}})",
       R"([{"type":"text","text":"Gate set."},{"type":"done","usage":{"input_tokens":3,"output_tokens":4}}])"},
  };
  for (auto& c : cases) {
    SettingsScope scope(active(c.config));
    server.queue({200, {}, {c.reply}});
    auto ch = std::make_shared<test::RecordingChannel>();
    CallResult r = stream(request(), ch);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ch->items(), parse_json(c.chunks));
  }
}

TEST(ChatStreaming, FailuresEndTheCommandAfterTheChunksAlreadySent) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  SettingsScope scope(active(test::provider_config(ProviderType::Claude, "sk-ant")));
  const std::string text = stream_text("claude.sse");
  {
    server.queue({529, {}, {R"({"type":"error","error":{"type":"overloaded_error"}})"}});
    auto ch = std::make_shared<test::RecordingChannel>();
    CallResult r = stream(request(), ch);
    EXPECT_EQ(r.error,
              R"(Claude API error (529 <unknown status code>): {"type":"error","error":{"type":"overloaded_error"}})");
    EXPECT_EQ(ch->items(), Json::array());
  }
  {
    // A receiver that is gone ends the turn at once.
    server.queue(sse({text}));
    auto ch = std::make_shared<test::RecordingChannel>(1);
    CallResult r = stream(request(), ch);
    EXPECT_EQ(r.error, "Channel send error: page closed");
    EXPECT_EQ(ch->items().size(), 1u);
  }
  {
    // An event that never ends is refused before it fills memory.
    std::string first = text.substr(0, text.find("event: content_block_start", text.find("ping")));
    std::vector<std::string> pieces{first, "event: content_block_delta\ndata: "};
    std::string filler(1 << 20, 'x');
    for (int i = 0; i < 17; ++i) pieces.push_back(filler);
    server.queue(sse(pieces));
    auto ch = std::make_shared<test::RecordingChannel>();
    CallResult r = stream(request(), ch);
    EXPECT_EQ(r.error, "Stream read error: an event of the stream is longer than 16 MiB");
    EXPECT_EQ(ch->items(),
              parse_json(R"([{"type":"text","text":"CD4⁺ T cells — "},{"type":"text","text":"gated 🧪"}])"));
  }
  {
    SettingsScope refused(active(test::provider_config(ProviderType::Claude, "sk-ant"), PrivacyMode::Strict));
    std::size_t before = server.requests().size();
    auto ch = std::make_shared<test::RecordingChannel>();
    EXPECT_NE(stream(request(), ch).error.find("does not permit Anthropic Claude"), std::string::npos);
    EXPECT_EQ(server.requests().size(), before);
  }
}

}  // namespace
}  // namespace qv::ai
