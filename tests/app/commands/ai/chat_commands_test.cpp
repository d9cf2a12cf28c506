#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "app/chat/chat_dispatch.hpp"
#include "app/providers/settings.hpp"
#include "core/error.hpp"
#include "core/log_line.hpp"
#include "core/ai/chat.hpp"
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

AiSettings active(ProviderType type, std::vector<ProviderConfig> providers, PrivacyMode mode = PrivacyMode::Standard) {
  AiSettings s = test::with_providers(std::move(providers), mode);
  s.active_provider = type;
  return s;
}

ProviderConfig bedrock_config(bool with_secret = true) {
  ProviderConfig p = test::provider_config(ProviderType::Bedrock, std::nullopt, "m");
  p.access_key_id = SecretText("AKIDEXAMPLE");
  if (with_secret) p.secret_access_key = SecretText("wJalrXUtnFEMI");
  p.recompute_flags();
  return p;
}

ProviderConfig local_config(std::optional<std::string> model, std::optional<std::string> endpoint) {
  ProviderConfig p = test::provider_config(ProviderType::Local, std::nullopt, std::move(model));
  p.endpoint = std::move(endpoint);
  return p;
}

ProviderConfig managed_config(const LoopbackServer& server) {
  ProviderConfig p = test::provider_config(ProviderType::Managed, "qv-cred", "claude-sonnet-5-5");
  p.endpoint = server.origin() + "/v1/ai";
  return p;
}

Json chat_request(bool include_tools = false, std::optional<std::string> system = "Be brief.") {
  Json r = Json::object();
  r["messages"] = parse_json(R"([{"role":"user","content":"Gate the lymphocytes."}])");
  r["system_prompt"] = system ? Json(*system) : Json(nullptr);
  r["include_tools"] = include_tools;
  return r;
}

std::pair<std::uint64_t, std::uint64_t> totals() {
  return ai_settings_state().with([](AiSettings& s) { return std::pair{s.total_input_tokens, s.total_output_tokens}; });
}

TEST(AiChat, PreparationFailsInOrderBeforeAnyTraffic) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  auto claude = test::provider_config(ProviderType::Claude, "sk-ant");
  auto disabled = claude;
  disabled.enabled = false;
  auto empty_key = test::provider_config(ProviderType::OpenAi, "");
  struct Case {
    const char* name;
    AiSettings settings;
    Json request;
    std::string error;
  } cases[] = {
      {"no active provider", test::with_providers({claude}), chat_request(),
       "No AI provider configured. Open AI Settings to set up a provider."},
      {"no entry", active(ProviderType::OpenAi, {claude}), chat_request(),
       "Active provider is not properly configured"},
      {"disabled", active(ProviderType::Claude, {disabled}), chat_request(),
       "Active provider is not properly configured"},
      {"empty key", active(ProviderType::OpenAi, {empty_key}), chat_request(),
       "Active provider is not properly configured"},
      {"bedrock without its secret", active(ProviderType::Bedrock, {bedrock_config(false)}), chat_request(),
       "Active provider is not properly configured"},
      {"first entry of the type decides", active(ProviderType::Claude, {disabled, claude}), chat_request(),
       "Active provider is not properly configured"},
      {"privacy", active(ProviderType::Claude, {claude}, PrivacyMode::Enhanced), chat_request(),
       "Privacy mode is set to Enhanced, which does not permit Anthropic Claude. Choose a local model, or change the "
       "privacy mode in AI settings."},
  };
  for (const auto& c : cases) {
    SettingsScope scope(c.settings);
    EXPECT_EQ(test::call_error("ai_chat", Json{{"request", c.request}}), c.error) << c.name;
  }
  {
    SettingsScope scope(active(ProviderType::Claude, {claude}));
    EXPECT_NE(test::call_error("ai_chat", Json{{"request", parse_json(R"({"messages":[]})")}}), "");
    EXPECT_NE(test::call_error("ai_chat", Json{{"request", parse_json(R"({"messages":[],"include_tools":1})")}}), "");
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST(AiChat, AnswersWithEachProviderKindAndCountsUsageInMemory) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  struct Case {
    ProviderType type;
    ProviderConfig config;
    std::vector<ScriptedReply> replies;
    const char* path;
    const char* content;
    std::optional<TokenUsage> usage;
  } cases[] = {
      {ProviderType::Claude,
       test::provider_config(ProviderType::Claude, "sk-ant"),
       {{200, {}, {test::ai_fixture("claude_reply.json")}}},
       "/v1/messages",
       "Gating lymphocytes now.",
       TokenUsage{2095, 503}},
      {ProviderType::OpenAi,
       test::provider_config(ProviderType::OpenAi, "sk-oa", "gpt-chat-cmd"),
       {{200, {}, {test::ai_fixture("openai_chat_reply.json")}}},
       "/v1/chat/completions",
       "Two gates proposed.",
       TokenUsage{1117, 46}},
      {ProviderType::Bedrock,
       bedrock_config(),
       {{200, {}, {test::ai_fixture("bedrock_reply.json")}}},
       "/model/m/converse",
       "Here is the gate.",
       TokenUsage{30, 628}},
      {ProviderType::Managed,
       managed_config(server),
       {{200, {}, {test::ai_fixture("managed_reply.json")}}},
       "/v1/ai/chat",
       "Done.",
       TokenUsage{12, 3}},
      {ProviderType::Local,
       local_config("qwen2.5:14b", server.origin()),
       {{200, {}, {R"({"models":[]})"}},
        {200,
         {},
         {R"({"choices":[{"message":{"content":"Local answer"},"finish_reason":"stop"}],"usage":{"prompt_tokens":9,"completion_tokens":9}})"}}},
       "/v1/chat/completions",
       "Local answer",
       std::nullopt},
  };
  for (auto& c : cases) {
    SettingsScope scope(active(c.type, {c.config}));
    for (auto& r : c.replies) server.queue(r);
    auto before = totals();
    CallResult r = test::call_command("ai_chat", Json{{"request", chat_request()}});
    ASSERT_TRUE(r.ok) << provider_type_text(c.type) << ": " << r.error;
    EXPECT_EQ(r.value["content"], c.content);
    EXPECT_EQ(server.requests().back().target, c.path);
    auto after = totals();
    if (c.usage) {
      EXPECT_EQ(after.first - before.first, c.usage->input_tokens);
      EXPECT_EQ(after.second - before.second, c.usage->output_tokens);
    } else {
      EXPECT_EQ(after, before) << provider_type_text(c.type);
      EXPECT_TRUE(r.value["usage"].is_null());
    }
  }
}

TEST(AiChat, ToolCallsComeBackUnrun) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  SettingsScope scope(active(ProviderType::Managed, {managed_config(server)}));
  server.queue({200, {}, {test::ai_fixture("managed_reply.json")}});
  CallResult r = test::call_command("ai_chat", Json{{"request", chat_request(false, std::nullopt)}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value["finish_reason"], "tool_use");
  EXPECT_EQ(r.value["tool_calls"][1], parse_json(R"({"id":"c2","name":"create_gate","arguments":{"x":"FSC-A"}})"));
  Json sent = parse_json(server.requests().at(0).body);
  EXPECT_EQ(sent["tools"], Json::array());
  EXPECT_TRUE(sent["system_prompt"].is_null());
  EXPECT_EQ(sent["max_tokens"], 4096);
}

TEST(LocalChat, OllamaTurnBodyAndFailures) {
  LoopbackServer server;
  const std::string tags = R"({"models":[{"name":"qwen2.5:14b"}]})";
  SettingsScope scope(active(ProviderType::Local, {local_config("qwen2.5:14b", server.origin())}));
  server.queue({200, {}, {tags}});
  server.queue({200, {}, {R"({"choices":[{"message":{"content":"ok"}}]})"}});
  Json req = chat_request();
  req["messages"] = parse_json(R"([{"role":"user","content":"a"},{"role":"user","content":"b"}])");
  ASSERT_TRUE(test::call_command("ai_chat", Json{{"request", req}}).ok);
  auto sent = server.requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].method, "GET");
  EXPECT_EQ(sent[0].target, "/api/tags");
  EXPECT_EQ(sent[1].header("content-type"), "application/json");
  EXPECT_EQ(parse_json(sent[1].body), parse_json(R"({"messages":[{"content":"Be brief.\n\na\n\nb","role":"user"}],
                                                     "model":"qwen2.5:14b","stream":false})"));

  struct Case {
    int status;
    const char* body;
    std::string error;
  } cases[] = {
      {400, R"({"error":"registry.ollama.ai/library/gemma:2b does not support tools"})",
       "qwen2.5:14b cannot call tools, so the assistant can talk but cannot do anything \u2014 it drives the app by "
       "calling tools (creating gates, reading statistics, running auto-gating).\n\nChoose a tool-capable model in "
       "AI Settings. Models without tool support are marked there. If none of your installed models qualify, pull "
       "one \u2014 for example:\n\n    ollama pull qwen2.5:14b"},
      {404, R"({"error":"model not found"})", R"(Ollama error (404 Not Found): {"error":"model not found"})"},
      {400, "bad", "Ollama error (400 Bad Request): bad"},
      {200, "not json", "Failed to parse Ollama response: error decoding response body"},
  };
  for (const auto& c : cases) {
    server.queue({200, {}, {tags}});
    server.queue({c.status, {}, {c.body}});
    EXPECT_EQ(test::call_error("ai_chat", Json{{"request", chat_request()}}), c.error) << c.status;
  }

  // Ollama was reached: a reply over the limit is no connection failure.
  ScopedEnv limit("QUARIVENT_HTTP_MAX_REPLY_BYTES", "1000");
  server.queue({200, {}, {tags}});
  server.queue({200, {}, {R"({"choices":[{"message":{"content":")" + std::string(5000, 'x') + R"("}}]})"}});
  EXPECT_EQ(test::call_error("ai_chat", Json{{"request", chat_request()}}),
            "Ollama answered, but its reply could not be received: the reply is larger than the limit of 1000 bytes, "
            "set by QUARIVENT_HTTP_MAX_REPLY_BYTES.");
}

TEST(LocalChat, ConfigurationChecksInOrder) {
  test::TempDir dir;
  const std::string gguf = (dir.path() / "model.GGUF").string();
  std::ofstream(gguf) << "GGUF";
  const std::string missing = (dir.path() / "gone.gguf").string();
  const std::string strict_refusal =
      "Privacy mode is Strict / Air-Gapped, and the local AI endpoint http://192.168.1.5:11434 is not on this "
      "machine, so this request would leave it. Use the built-in engine or an Ollama on localhost, or change the "
      "privacy mode in AI settings.";
  struct Case {
    std::optional<std::string> model;
    std::optional<std::string> endpoint;
    PrivacyMode mode;
    std::string error;
  } cases[] = {
      {"   ", std::nullopt, PrivacyMode::Standard,
       "No local model selected. Download one or choose one in AI Settings (Local LLM), then try again."},
      {std::nullopt, std::nullopt, PrivacyMode::Standard,
       "No local model selected. Download one or choose one in AI Settings (Local LLM), then try again."},
      {"qwen2.5:14b", "http://192.168.1.5:11434", PrivacyMode::Strict, strict_refusal},
      {missing, "http://192.168.1.5:11434", PrivacyMode::Strict,
       "The selected built-in model file is missing: " + missing +
           ". It may have been deleted or moved. Download it again or choose another model in AI Settings."},
      {gguf, std::nullopt, PrivacyMode::Strict,
       "GGUF model selected but llama-server is not installed. Download it from the Local AI settings, or switch "
       "to Ollama mode."},
  };
  ScopedEnv path("PATH", dir.path().string());                // no "which", so no Ollama is started
  ScopedEnv data("QUARIVENT_DATA_DIR", dir.path().string());  // an engine folder without the program
  for (const auto& c : cases) {
    SettingsScope scope(active(ProviderType::Local, {local_config(c.model, c.endpoint)}, c.mode));
    EXPECT_EQ(test::call_error("ai_chat", Json{{"request", chat_request()}}), c.error) << c.model.value_or("none");
  }
  // A silent server without the program: the not-installed text.
  LoopbackServer server;
  server.queue({503, {}, {"starting"}});
  SettingsScope scope(active(ProviderType::Local, {local_config(gguf + " ", server.origin())}));
  EXPECT_EQ(test::call_error("ai_chat", Json{{"request", chat_request()}}),
            "Ollama is not installed. Download it from https://ollama.com and install it, then try again.");
}

TEST(AiTestProvider, SuccessSentencesAndTheTestRequest) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  auto openai = test::provider_config(ProviderType::OpenAi, "sk-oa", "gpt-test-cmd");
  openai.enabled = false;  // a disabled entry is tested like an enabled one
  struct Case {
    ProviderType type;
    ProviderConfig config;
    std::vector<ScriptedReply> replies;
    std::string sentence;
  } cases[] = {
      {ProviderType::Claude,
       test::provider_config(ProviderType::Claude, "sk-ant"),
       {{200,
         {},
         {R"({"content":[{"type":"text","text":"Connected"}],"usage":{"input_tokens":1,"output_tokens":1}})"}}},
       "Claude connected: Connected"},
      {ProviderType::OpenAi,
       openai,
       {{200, {}, {R"({"choices":[{"message":{"content":"  Connected.\n"},"finish_reason":"stop"}]})"}}},
       "OpenAI connected: Connected."},
      {ProviderType::Bedrock,
       bedrock_config(),
       {{200, {}, {R"({"output":{"message":{"role":"assistant","content":[]}},"stopReason":"end_turn"})"}}},
       "Bedrock connected: "},
      {ProviderType::Local,
       local_config("llama3.1:8b", server.origin()),
       {{200, {}, {R"({"models":[]})"}},
        {200, {}, {R"({"choices":[{"message":{"content":"\u2003connected\u2003"}}]})"}}},
       "Ollama connected: connected"},
      {ProviderType::Managed,
       managed_config(server),
       {{200, {}, {R"({"active":true,"tier":"Team","extra":1})"}}},
       "Quarivent AI connected (Team). Unlimited"},
  };
  for (auto& c : cases) {
    SettingsScope scope(test::with_providers({c.config}));
    for (auto& r : c.replies) server.queue(r);
    auto before = totals();
    CallResult r = test::call_command("ai_test_provider", Json{{"providerType", provider_type_text(c.type)}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, c.sentence);
    EXPECT_EQ(totals(), before);
    auto last = server.requests().back();
    if (c.type == ProviderType::Managed) {
      EXPECT_EQ(last.method, "GET");
      EXPECT_EQ(last.target, "/v1/ai/status");
      EXPECT_EQ(last.header("authorization"), "Bearer qv-cred");
    } else {
      EXPECT_NE(last.body.find("Say 'connected' in one word."), std::string::npos) << last.body;
    }
  }
  const auto claude_body = parse_json(server.requests().at(0).body);
  EXPECT_EQ(claude_body["max_tokens"], 10);
  EXPECT_FALSE(claude_body.contains("system"));
  EXPECT_FALSE(claude_body.contains("tools"));
}

TEST(AiTestProvider, Failures) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  auto managed = managed_config(server);
  struct Case {
    const char* name;
    AiSettings settings;
    const char* type;
    std::vector<ScriptedReply> replies;
    std::string error;
  } cases[] = {
      {"no entry", test::with_providers({}), "claude", {}, "Provider Claude not configured"},
      {"privacy before traffic",
       test::with_providers({test::provider_config(ProviderType::Claude, "k")}, PrivacyMode::Enhanced),
       "claude",
       {},
       "Privacy mode is set to Enhanced, which does not permit Anthropic Claude. Choose a local model, or change "
       "the privacy mode in AI settings."},
      {"no key",
       test::with_providers({test::provider_config(ProviderType::OpenAi, std::nullopt)}),
       "openai",
       {},
       "OpenAI API key not configured"},
      {"no local model",
       test::with_providers({local_config(std::nullopt, std::nullopt)}),
       "local",
       {},
       "No local model selected. Choose one under Built-in or Ollama, then test again."},
      {"strict mode keeps the test prompt on this machine",
       test::with_providers({local_config("llama3.1:8b", "http://192.168.1.5:11434")}, PrivacyMode::Strict),
       "local",
       {},
       "Privacy mode is Strict / Air-Gapped, and the local AI endpoint http://192.168.1.5:11434 is not on this "
       "machine, so this request would leave it. Use the built-in engine or an Ollama on localhost, or change the "
       "privacy mode in AI settings."},
      {"tokens remaining",
       test::with_providers({managed}),
       "managed",
       {{200, {}, {R"({"active":true,"tier":"Pro","tokens_remaining":5})"}}},
       ""},
      {"negative count",
       test::with_providers({managed}),
       "managed",
       {{200, {}, {R"({"active":true,"tier":"Pro","tokens_remaining":-5})"}}},
       "Invalid response from Quarivent AI service: "},
      {"fractional count",
       test::with_providers({managed}),
       "managed",
       {{200, {}, {R"({"active":true,"tier":"Pro","tokens_remaining":1.5})"}}},
       "Invalid response from Quarivent AI service: "},
      {"missing tier",
       test::with_providers({managed}),
       "managed",
       {{200, {}, {R"({"active":true})"}}},
       "Invalid response from Quarivent AI service: missing field `tier`"},
      {"inactive",
       test::with_providers({managed}),
       "managed",
       {{200, {}, {R"({"active":false,"tier":"Pro"})"}}},
       "Your Quarivent AI account is not active."},
      {"refused",
       test::with_providers({managed}),
       "managed",
       {{401, {}, {"no"}}},
       "Quarivent AI service answered 401 Unauthorized. Check the service credential in AI settings."},
  };
  for (auto& c : cases) {
    SettingsScope scope(c.settings);
    std::size_t sent_before = server.requests().size();
    for (auto& r : c.replies) server.queue(r);
    CallResult r = test::call_command("ai_test_provider", Json{{"providerType", c.type}});
    if (c.error.empty()) {
      ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
      EXPECT_EQ(r.value, "Quarivent AI connected (Pro). 5 tokens remaining");
      continue;
    }
    ASSERT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.name << ": " << r.error;
    if (c.replies.empty()) {
      EXPECT_EQ(server.requests().size(), sent_before) << c.name;
    }
  }
}

TEST(AiChat, QuariventInvokeRunsATurnAsTheAnalystWould) {
  LoopbackServer server;
  test::TempDir data;
  server.queue({200, {}, {test::ai_fixture("claude_reply.json")}});
  server.queue({200, {}, {R"({"models":[]})"}});
  server.queue({200, {}, {R"({"choices":[{"message":{"content":"From Ollama"}}]})"}});
  auto settings = [&](const char* provider, const std::string& extra) {
    return std::string(R"({"settings":{"active_provider":")") + provider +
           R"(","session_only_keys":true,"providers":[)" + extra + "]}}";
  };
  auto r = test::run_invoke_sequence(
      {{"ai_save_settings", settings("claude", R"({"provider_type":"claude","enabled":true})")},
       {"ai_set_credential", R"({"providerType":"claude","field":"api_key","value":"sk-ant-invoke"})"},
       {"ai_chat", R"({"request":{"messages":[{"role":"user","content":"Gate."}],"include_tools":false}})"},
       {"ai_get_status", "{}"},
       {"ai_save_settings",
        settings("local", R"({"provider_type":"local","enabled":true,"model":"qwen2.5:14b","endpoint":")" +
                              server.origin() + R"("})")},
       {"ai_chat", R"({"request":[[{"role":"user","content":"Gate."}],null,false]})"}},
      {{"QUARIVENT_DATA_DIR", data.path().string()},
       {"QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin()},
       {"QUARIVENT_CREDENTIAL_STORE", "file"}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<Json> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(parse_json(r.out.substr(start, nl - start)));
  }
  ASSERT_EQ(lines.size(), 6u) << r.out;
  EXPECT_EQ(lines[2]["content"], "Gating lymphocytes now.");
  EXPECT_EQ(lines[3]["total_input_tokens"], 2095);
  EXPECT_EQ(lines[5]["content"], "From Ollama");
  EXPECT_EQ(server.requests().at(0).header("x-api-key"), "sk-ant-invoke");
}

// A server that echoes the request's headers in its error body: neither the
// key in use nor one replaced earlier in the session reaches the answer, in
// any form the body holds it.
TEST(AiChat, NoHeldKeyInAnAnswerWhateverTheServerEchoes) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  const std::string earlier = "sk-ant-api03-earlier/key+1";
  const std::string current = "sk-ant-api03-current/key+2";
  { SettingsScope replaced(active(ProviderType::Claude, {test::provider_config(ProviderType::Claude, earlier)})); }
  SettingsScope scope(active(ProviderType::Claude, {test::provider_config(ProviderType::Claude, current)}));
  const std::string echoed = "{\"error\":{\"message\":\"headers: x-api-key: " + current +
                             "; old sk-ant-api03-earlier\\/key+1; q=sk-ant-api03-current%2Fkey%2B2; "
                             "\\u0073k-ant-api03-earlier/key+1\"}}";
  for (const char* command : {"ai_chat", "ai_chat_streaming"}) {
    SCOPED_TRACE(command);
    test::ScriptedReply reply{401, {}, {echoed}};
    server.queue(reply);
    std::string error;
    if (std::string(command) == "ai_chat") {
      error = test::call_error("ai_chat", Json{{"request", chat_request()}});
    } else {
      auto ch = std::make_shared<test::RecordingChannel>();
      error = test::call_with_channel("ai_chat_streaming", Json{{"request", chat_request()}}, "onChunk", ch).error;
    }
    EXPECT_NE(error.find("<redacted-key>"), std::string::npos) << error;
    EXPECT_EQ(error.find("key+"), std::string::npos) << error;
    EXPECT_EQ(error.find("earlier"), std::string::npos) << error;
    EXPECT_EQ(error.find("current"), std::string::npos) << error;
  }
}

// A body that hands a provider's failure text, as the client gives it, to a
// named event and to every kind of log line.
std::string g_echo_key;
Json echo_failure_everywhere(Args& a) {
  ProviderChatRequest request;
  request.messages = {ChatMessage{ChatRole::User, "hi", {}, {}, {}}};
  std::string raw;
  try {
    chat_with_provider(ProviderType::Claude, test::provider_config(ProviderType::Claude, g_echo_key), request);
  } catch (const std::exception& e) {
    raw = e.what();
  }
  if (auto* events = a.events()) events->emit("test-peer-failure", Json{{"error", raw}, {raw, 1}});
  core_warning(raw);
  log_line(raw);
  try {
    throw std::runtime_error(raw);
  } catch (...) {
    report_ignored_exception("echo");
  }
  return Json{{"raw_carried_key", raw.find(g_echo_key) != std::string::npos}};
}
const CommandRegistration reg_echo{"test_echo_failure_everywhere", Completion::Task, echo_failure_everywhere};

TEST(AiChat, NoHeldKeyInAnEventOrALogLineWhateverTheServerEchoes) {
  LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  g_echo_key = "sk-ant-api03-events/and+logs";
  server.queue(ScriptedReply{
      401,
      {},
      {"{\"error\":{\"message\":\"headers: x-api-key: " + g_echo_key + "; q=sk-ant-api03-events%2Fand%2Blogs\"}}"}});
  auto events = std::make_shared<test::RecordingEvents>();
  auto inv = std::make_shared<Invocation>();
  inv->command = "test_echo_failure_everywhere";
  inv->events = events;
  auto done = std::make_shared<std::promise<CallResult>>();
  auto answer = done->get_future();
  inv->resolve = [done](CallResult r) { done->set_value(std::move(r)); };
  testing::internal::CaptureStderr();
  invoke(inv);
  const CallResult r = answer.get();
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r.ok) << r.error;
  // The client's own text carried the key: the server echoed it.
  EXPECT_EQ(r.value, (Json{{"raw_carried_key", true}}));
  const std::string sent = dump_json(events->events());
  EXPECT_NE(sent.find("test-peer-failure"), std::string::npos) << sent;
  for (const std::string& text : {sent, log}) {
    EXPECT_NE(text.find("<redacted-key>"), std::string::npos) << text;
    EXPECT_EQ(text.find("and+logs"), std::string::npos) << text;
    EXPECT_EQ(text.find("and%2Blogs"), std::string::npos) << text;
  }
  EXPECT_NE(log.find("[quarivent-core] WARNING: "), std::string::npos) << log;
  EXPECT_NE(log.find("[quarivent] echo failed; ignored: "), std::string::npos) << log;
}

}  // namespace
}  // namespace qv::ai
