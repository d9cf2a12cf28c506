/*
 * Exercises the commands that start, inspect and feed a local Ollama server, and the one that
 * names the local back end. Most tests install a Local provider whose endpoint is that of a
 * FakeOllama, call a command through the dispatcher, then compare its value or error text and,
 * where it matters, the requests the fake logged. The fake's behaviour is set through its
 * FAKE_OLLAMA variables before the command that depends on them. The privacy tests change just the
 * endpoint's host and the mode, to show which requests may go out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/local_engine/ollama_server.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fake_ollama.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::FakeOllama;
using test::ScopedEnv;
using test::SettingsScope;

// Both values are optional because the back-end test needs a provider without an endpoint and, in
// one case, without a model.
ProviderConfig local(std::optional<std::string> endpoint, std::optional<std::string> model) {
  ProviderConfig p;
  p.provider_type = ProviderType::Local;
  p.endpoint = std::move(endpoint);
  p.model = std::move(model);
  return p;
}

// Five shapes of the capabilities field, which the status test maps to three answers: listed with
// tools gives yes, a list without it or an empty list gives no, and null or an absent field gives
// unknown.
const char* kModels =
    R"([{"name":"qwen2.5:7b","capabilities":["completion","tools"]},{"name":"plain:1b","capabilities":["completion"]},)"
    R"({"name":"empty:1b","capabilities":[]},{"name":"nulled:1b","capabilities":null},{"name":"silent:1b"}])";

// Shortens the wait between readiness probes, so that starting the fake does not slow the tests,
// and gives the fake its model list before any test body runs.
class OllamaCommands : public ::testing::Test {
 protected:
  OllamaCommands() { fake_.set("FAKE_OLLAMA_MODELS", kModels); }
  ScopedEnv poll_{"QUARIVENT_OLLAMA_POLL_MS", "50"};
  FakeOllama fake_;
};

TEST_F(OllamaCommands, StartsTheServerOnlyWhenItIsSilent) {
  SettingsScope s(test::with_providers({local(fake_.endpoint(), "qwen2.5:7b")}));
  CallResult first = test::call_command("ai_ollama_ensure_running", Json::object());
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.value, "Ollama started successfully");
  // The message alone could be returned without a launch, so the fake is asked as well.
  EXPECT_TRUE(fake_.server_started());
  CallResult second = test::call_command("ai_ollama_ensure_running", Json::object());
  EXPECT_EQ(second.value, "Ollama is already running");
  // The second call probed once and started nothing.
  EXPECT_EQ(fake_.requests().back().rfind("GET /api/tags", 0), 0u);
}

TEST_F(OllamaCommands, AServerThatNeverAnswersEndsAfterTwentyTries) {
  // Replaces the fixture's 50 ms for this test. Twenty pauses of 10 ms come to 200 ms, far less
  // than the delay set below, so the tries run out first. The error text speaks of 10 seconds
  // whatever the poll interval is.
  ScopedEnv fast("QUARIVENT_OLLAMA_POLL_MS", "10");
  fake_.set("FAKE_OLLAMA_DELAY_MS", "10000");
  SettingsScope s(test::with_providers({local(fake_.endpoint(), "qwen2.5:7b")}));
  EXPECT_EQ(test::call_error("ai_ollama_ensure_running", Json::object()),
            "Started Ollama but it did not become ready within 10 seconds. Check ollama logs for errors.");
}

TEST(OllamaNotInstalled, SaysSoAndReportsNoServer) {
  // The false makes a fake that is not installed. Starting and listing then fail, while the status
  // command succeeds and reports the absence as data.
  FakeOllama fake(false);
  SettingsScope s(test::with_providers({local(fake.endpoint(), "qwen2.5:7b")}));
  std::string e = test::call_error("ai_ollama_ensure_running", Json::object());
  EXPECT_EQ(e.rfind("Ollama is not installed. Download it from ", 0), 0u) << e;
  CallResult status = test::call_command("ai_ollama_status", Json::object());
  ASSERT_TRUE(status.ok) << status.error;
  EXPECT_EQ(dump_json(status.value),
            R"({"installed":false,"running":false,"models":[],"model_ready":false,"configured_model":"qwen2.5:7b"})");
  // The status above gives an empty model list in the same situation; the list command has no
  // field to say why it is empty, and fails instead.
  EXPECT_EQ(test::call_error("ai_list_local_models", Json::object()).rfind("Failed to connect to Ollama: ", 0), 0u);
}

TEST_F(OllamaCommands, StatusListsModelsWithTheirToolSupportWithoutStartingAnything) {
  SettingsScope s(test::with_providers({local(fake_.endpoint(), "qwen2.5:7b")}));
  CallResult stopped = test::call_command("ai_ollama_status", Json::object());
  ASSERT_TRUE(stopped.ok) << stopped.error;
  EXPECT_EQ(dump_json(stopped.value),
            R"({"installed":true,"running":false,"models":[],"model_ready":false,"configured_model":"qwen2.5:7b"})");
  // Must be checked before the fake is started by hand below, or it would prove nothing about the
  // status command.
  EXPECT_FALSE(fake_.server_started());

  fake_.start_server();
  CallResult running = test::call_command("ai_ollama_status", Json::object());
  ASSERT_TRUE(running.ok) << running.error;
  EXPECT_EQ(dump_json(running.value["models"]),
            R"([{"name":"qwen2.5:7b","tools":"yes"},{"name":"plain:1b","tools":"no"},{"name":"empty:1b","tools":"no"},)"
            R"({"name":"nulled:1b","tools":"unknown"},{"name":"silent:1b","tools":"unknown"}])");
  EXPECT_TRUE(running.value["model_ready"]);
  // Both commands must describe the models alike, so one is compared with the other and not with a
  // second copy of the text.
  EXPECT_EQ(dump_json(test::call_command("ai_list_local_models", Json::object()).value),
            dump_json(running.value["models"]));

  // A name short of the tag the server lists is not ready.
  SettingsScope untagged(test::with_providers({local(fake_.endpoint(), "qwen2.5")}));
  EXPECT_FALSE(test::call_command("ai_ollama_status", Json::object()).value["model_ready"]);
}

// Nothing in this test starts the fake, which begins stopped, so the pull command has to get the
// server running before it sends the pull.
TEST_F(OllamaCommands, PullsAModelAndReportsARefusalWithItsStatus) {
  SettingsScope s(test::with_providers({local(fake_.endpoint(), "qwen2.5:7b")}));
  CallResult pulled = test::call_command("ai_ollama_pull_model", Json{{"modelName", "tiny:1b"}});
  ASSERT_TRUE(pulled.ok) << pulled.error;
  EXPECT_EQ(pulled.value, "Model 'tiny:1b' is ready");
  bool sent = false;
  // The whole log is searched because other requests can come before or after the pull. With
  // stream set to false, Ollama sends one reply at the end and not a series of progress lines.
  for (const auto& line : fake_.requests()) sent |= line == R"(POST /api/pull {"name":"tiny:1b","stream":false})";
  EXPECT_TRUE(sent);
  EXPECT_EQ(dump_json(test::call_command("ai_list_local_models", Json::object()).value.back()),
            R"({"name":"tiny:1b","tools":"no"})");

  // A second fake with its own endpoint, so the refusal does not touch the first one. The new
  // scope takes over from the outer one until the test ends.
  FakeOllama refusing;
  refusing.set("FAKE_OLLAMA_PULL_STATUS", "500");
  SettingsScope r(test::with_providers({local(refusing.endpoint(), "qwen2.5:7b")}));
  EXPECT_EQ(test::call_error("ai_ollama_pull_model", Json{{"modelName", "tiny:1b"}}),
            "Ollama pull error (500 Internal Server Error): pull refused");
}

// A host on the local network still counts as another machine. The same text is expected from each
// command, status included, although status otherwise reports a server it cannot reach as not
// running.
TEST(OllamaPrivacy, StrictModeRefusesEveryRequestToAnotherMachine) {
  const std::string remote = "http://192.168.1.5:11434";
  SettingsScope s(test::with_providers({local(remote, "qwen2.5:7b")}, PrivacyMode::Strict));
  const std::string refusal = "Privacy mode is Strict / Air-Gapped, and the local AI endpoint " + remote +
                              " is not on this machine, so this request would leave it. Use the built-in engine or "
                              "an Ollama on localhost, or change the privacy mode in AI settings.";
  for (const char* cmd : {"ai_ollama_ensure_running", "ai_ollama_status", "ai_list_local_models"}) {
    EXPECT_EQ(test::call_error(cmd, Json::object()), refusal) << cmd;
  }
  EXPECT_EQ(test::call_error("ai_ollama_pull_model", Json{{"modelName", "x"}}), refusal);
  // Naming the back end sends nothing, so it still answers.
  EXPECT_EQ(test::call_command("ai_local_backend", Json::object()).value, "ollama");
}

TEST(OllamaPrivacy, StrictModeStillReachesAServerOnThisMachine) {
  FakeOllama fake;
  fake.start_server();
  // The host is in capitals to show that the check for this machine ignores case. The fake is
  // already started, so the answer expected is the one for a running server.
  SettingsScope s(
      test::with_providers({local("http://LOCALHOST:" + std::to_string(fake.port()), "x")}, PrivacyMode::Strict));
  EXPECT_EQ(test::call_command("ai_ollama_ensure_running", Json::object()).value, "Ollama is already running");
}

TEST(OllamaCommandsWithoutProvider, NeedALocalProviderExceptTheBackEndName) {
  SettingsScope s(test::with_providers({}));
  for (const char* cmd : {"ai_ollama_ensure_running", "ai_ollama_status", "ai_list_local_models"}) {
    EXPECT_EQ(test::call_error(cmd, Json::object()), "Local provider not configured") << cmd;
  }
  // With no local provider at all the back end is reported as unset, not as an error, unlike the
  // commands tested above.
  EXPECT_EQ(test::call_command("ai_local_backend", Json::object()).value, "unset");
}

// A model that is the path of an existing gguf file selects the built-in engine, and a name such
// as qwen2.5:7b selects Ollama. A gguf path with no file behind it is unset and is not taken for
// an Ollama name.
TEST(LocalBackend, FollowsTheModelTextAndTheFile) {
  test::TempDir dir;
  std::string gguf = (dir.path() / "m.gguf").string();
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // loop. One character is enough, since its presence decides and not its content.
  std::ofstream(gguf) << "x";
  struct Case {
    std::optional<std::string> model;
    const char* backend;
  };
  for (const auto& c : std::vector<Case>{{gguf, "builtin"},
                                         {std::string("qwen2.5:7b"), "ollama"},
                                         {std::string(""), "unset"},
                                         {std::nullopt, "unset"},
                                         {(dir.path() / "gone.gguf").string(), "unset"}}) {
    SettingsScope s(test::with_providers({local(std::nullopt, c.model)}));
    EXPECT_EQ(test::call_command("ai_local_backend", Json::object()).value, c.backend) << c.model.value_or("<none>");
  }
}

}  // namespace
}  // namespace qv::ai
