// The built-in engine's turn, plain and streamed, against the stand-in
// engine program: the request it receives, the retry after a tool call it
// could not read, the launch's key, and the texts of the failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/chat/chat_stream.hpp"
#include "app/chat/local_chat.hpp"
#include "app/providers/provider_http.hpp"
#include "app/local_engine/engine_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::EngineFolder;

ProviderConfig builtin_config(const EngineFolder& f) {
  ProviderConfig p = test::provider_config(ProviderType::Local, std::nullopt, f.model().string());
  return p;
}

ProviderChatRequest chat_request(bool with_tools) {
  ProviderChatRequest r;
  r.messages.push_back(ChatMessage{ChatRole::User, "Gate the lymphocytes.", {}, {}, {}});
  r.system_prompt = "Be brief.";
  if (with_tools) {
    r.tools.push_back({"create_gate", "Creates a gate.", parse_json(R"({"type":"object","properties":{}})")});
  }
  return r;
}

std::vector<EngineFolder::Request> chat_requests(const EngineFolder& f) {
  std::vector<EngineFolder::Request> out;
  for (auto& r : f.requests()) {
    if (r.path == "/v1/chat/completions") out.push_back(r);
  }
  return out;
}

std::string launch_key() {
  EngineHandle h = current_engine();
  return h ? engine_endpoint(*h).api_key : "";
}

TEST(BuiltinChat, PlainTurnSendsTheEngineBodyWithTheLaunchKey) {
  EngineFolder f;
  test::SettingsScope scope(test::with_providers({builtin_config(f)}));
  ChatReply reply = local_chat(builtin_config(f), chat_request(true));
  EXPECT_EQ(reply.content, "Hello from the local engine.");
  ASSERT_TRUE(reply.usage);
  EXPECT_EQ(reply.usage->input_tokens, 12u);

  auto sent = chat_requests(f);
  ASSERT_EQ(sent.size(), 1u);
  Json body = parse_json(sent[0].body);
  EXPECT_EQ(body["model"], "local");
  EXPECT_EQ(body["stream"], false);
  EXPECT_EQ(body["tools"][0]["function"]["name"], "create_gate");
  EXPECT_EQ(body["tools"][0]["type"], "function");
  // The first attempt leaves the choice to the model, and no limit is sent.
  EXPECT_FALSE(body.contains("tool_choice"));
  EXPECT_FALSE(body.contains("max_tokens"));
  // This model's template takes no system message: the text goes before the user's.
  EXPECT_FALSE(body.contains("temperature"));
  EXPECT_EQ(body["messages"][0]["role"], "user");

  // Every request of the launch, health checks included, carries its key.
  const std::string key = launch_key();
  ASSERT_FALSE(key.empty());
  ASSERT_FALSE(f.requests().empty());
  for (const auto& r : f.requests()) EXPECT_EQ(r.authorization, "Bearer " + key) << r.path;
}

TEST(BuiltinChat, ToolCallTheEngineCannotReadIsRetriedOnceRequiringATool) {
  EngineFolder f;
  test::SettingsScope scope(test::with_providers({builtin_config(f)}));
  f.mode("tool_parse_error=1");
  ChatReply reply = local_chat(builtin_config(f), chat_request(true));
  EXPECT_EQ(reply.content, "Hello from the local engine.");
  auto sent = chat_requests(f);
  ASSERT_EQ(sent.size(), 2u);
  Json first = parse_json(sent[0].body), second = parse_json(sent[1].body);
  EXPECT_FALSE(first.contains("tool_choice"));
  EXPECT_EQ(second["tool_choice"], "required");
  // Apart from the choice, the retry is the same request.
  second.erase("tool_choice");
  EXPECT_EQ(first, second);
  const std::string key = launch_key();
  for (const auto& r : sent) EXPECT_EQ(r.authorization, "Bearer " + key);
}

TEST(BuiltinChat, SecondUnreadableToolCallEndsTheTurnWithoutAThirdAttempt) {
  EngineFolder f;
  test::SettingsScope scope(test::with_providers({builtin_config(f)}));
  f.mode("tool_parse_error=5");
  try {
    local_chat(builtin_config(f), chat_request(true));
    ADD_FAILURE() << "the turn succeeded";
  } catch (const ProviderError& e) {
    EXPECT_EQ(std::string(e.what()),
              "The local model produced a tool call this engine could not read, twice. Some models can only "
              "request one action at a time. Try asking for one population at a time, or switch to the "
              "recommended model in AI Settings, which is the one measured against this application.");
  }
  EXPECT_EQ(chat_requests(f).size(), 2u);
}

TEST(BuiltinChat, StreamedTurnSendsTextPiecesAndOneDoneChunk) {
  EngineFolder f;
  test::SettingsScope scope(test::with_providers({builtin_config(f)}));
  std::vector<StreamChunk> chunks;
  stream_chat(ProviderType::Local, builtin_config(f), chat_request(true),
              [&](const StreamChunk& c) { chunks.push_back(c); });
  std::string text;
  int done = 0;
  for (const auto& c : chunks) {
    if (c.type == StreamChunk::Type::Text) text += c.text;
    if (c.type == StreamChunk::Type::Done) {
      ++done;
      EXPECT_FALSE(c.usage);
    }
  }
  EXPECT_EQ(text, "Hello from the local engine.");
  EXPECT_EQ(done, 1);
  ASSERT_FALSE(chunks.empty());
  EXPECT_EQ(chunks.back().type, StreamChunk::Type::Done);

  auto sent = chat_requests(f);
  ASSERT_EQ(sent.size(), 1u);
  Json body = parse_json(sent[0].body);
  EXPECT_EQ(body["stream"], true);
  EXPECT_FALSE(body.contains("tool_choice"));
  EXPECT_EQ(sent[0].authorization, "Bearer " + launch_key());
}

// An engine that dies in the middle of a reply fails the turn: the text so
// far has gone out, but no done chunk says the reply was whole.
TEST(BuiltinChat, AnEngineDyingMidReplyFailsTheTurn) {
  EngineFolder f;
  f.mode("die_mid_stream");
  test::SettingsScope scope(test::with_providers({builtin_config(f)}));
  std::vector<StreamChunk> chunks;
  std::string error = "no error";
  try {
    stream_chat(ProviderType::Local, builtin_config(f), chat_request(true),
                [&](const StreamChunk& c) { chunks.push_back(c); });
  } catch (const ProviderError& e) {
    error = e.what();
  }
  EXPECT_EQ(error.rfind("Stream read error: ", 0), 0u) << error;
  std::string text;
  for (const auto& c : chunks) {
    EXPECT_NE(c.type, StreamChunk::Type::Done);
    if (c.type == StreamChunk::Type::Text) text += c.text;
  }
  EXPECT_EQ(text, "Hello");
  stop_local_engine();
}

TEST(BuiltinChat, EngineFailuresGiveTheirTexts) {
  EngineFolder f;
  test::SettingsScope scope(test::with_providers({builtin_config(f)}));
  auto plain_error = [&] {
    try {
      local_chat(builtin_config(f), chat_request(false));
    } catch (const ProviderError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  auto stream_error = [&] {
    try {
      stream_chat(ProviderType::Local, builtin_config(f), chat_request(false), [](const StreamChunk&) {});
    } catch (const ProviderError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // An engine that cannot start: the start's message, unchanged, both ways.
  f.mode("exit=3");
  std::string start_failure = plain_error();
  EXPECT_NE(start_failure, "no error");
  EXPECT_EQ(stream_error(), start_failure);

  // An engine answering with an error status, without tools offered.
  stop_local_engine();
  f.mode("tool_parse_error=5");
  EXPECT_EQ(stream_error().rfind("llama-server error (500 Internal Server Error): {\"error\"", 0), 0u);
  EXPECT_EQ(plain_error().rfind("The local model produced a tool call this engine could not read, twice.", 0), 0u);

  // No engine program anywhere: the not-installed text, before any start.
  stop_local_engine();
  const std::size_t starts = f.starts().size();
  std::filesystem::remove(f.bin() / "llama-server");
  test::ScopedEnv path("PATH", (f.data() / "probe-bin").string());
  EXPECT_FALSE(llama_server_available());
  const std::string not_installed =
      "GGUF model selected but llama-server is not installed. Download it from the Local AI settings, or switch "
      "to Ollama mode.";
  EXPECT_EQ(plain_error(), not_installed);
  EXPECT_EQ(stream_error(), not_installed);
  EXPECT_EQ(f.starts().size(), starts);
}

TEST(BuiltinChat, QuariventInvokeAnswersFromTheEngine) {
  EngineFolder f;
  std::string model = f.model().string();
  std::string settings = R"({"settings":{"active_provider":"local","session_only_keys":true,"providers":[)"
                         R"({"provider_type":"local","enabled":true,"model":)" +
                         dump_json(Json(model)) + "}]}}";
  auto r = test::run_invoke_sequence(
      {{"ai_save_settings", settings},
       {"ai_chat", R"({"request":{"messages":[{"role":"user","content":"Gate."}],"include_tools":false}})"}},
      {{"QUARIVENT_ENGINE_POLL_MS", "50"}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto nl = r.out.find('\n');
  ASSERT_NE(nl, std::string::npos) << r.out;
  Json reply = parse_json(r.out.substr(nl + 1, r.out.find('\n', nl + 1) - nl - 1));
  EXPECT_EQ(reply["content"], "Hello from the local engine.") << r.out;
  auto sent = chat_requests(f);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].authorization.rfind("Bearer ", 0), 0u);
  EXPECT_GT(sent[0].authorization.size(), std::string("Bearer ").size());
}

}  // namespace
}  // namespace qv::ai
