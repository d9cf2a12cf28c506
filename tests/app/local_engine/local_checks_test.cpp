/*
 * Checks the decisions made about a local model before it is used: whether an endpoint is this
 * machine, whether strict privacy refuses it, and which backend a model name selects. The loopback
 * rule is tested first by hand-picked URLs and then against recorded answers from another parser.
 * The privacy check takes its provider from the argument but its mode from the settings, so a
 * scope must be in place before each call. Backend selection also looks at the disk, which is why
 * that test creates a real file.
 */
#include "app/local_engine/local_checks.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/local_engine/ollama_server.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

TEST(LocalChecks, OnlyTheseHostsAreThisMachine) {
  struct Case {
    const char* url;
    bool loopback;
  } cases[] = {
      {"http://localhost:11434", true},
      {"http://LocalHost:11434", true},
      {"http://127.0.0.2:11434", true},
      {"http://127.0.0.1", true},
      {"http://[::1]:11434", true},
      {"https://localhost/x", true},
      {"http://192.168.1.5:11434", false},
      {"http://0.0.0.0:11434", false},
      {"http://[::ffff:127.0.0.1]:1", false},
      {"localhost:11434", false},
      {"", false},
      {"http://128.0.0.1", false},
      {"http://localhost.example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_loopback_endpoint(c.url), c.loopback) << c.url;
}

// The WHATWG parser's answers (tools/reference/loopback_whatwg.mjs): where
// the two parsers disagree, this side may only refuse.
TEST(LocalChecks, NeverCallsLoopbackWhatTheWhatwgParserCallsRemote) {
  Json rows = parse_json(test::read_file(test::fixture("ai/loopback_whatwg.json")));
  // Without a minimum size, an empty fixture would pass with nothing compared.
  ASSERT_GT(rows.size(), 20u);
  for (const auto& row : rows) {
    std::string url = row["url"];
    bool ours = is_loopback_endpoint(url);
    if (ours) {
      EXPECT_TRUE(row["loopback"].get<bool>()) << url;
    }
    // The plain spellings of this machine are taken in both parsers.
    static const std::set<std::string> plain = {"http://localhost:11434", "http://LOCALHOST:11434", "http://127.0.0.2",
                                                "http://[::1]:11434", "http://127.0.0.1:11434"};
    // The check above is one-sided, so a function that always answered false would satisfy it.
    // These spellings close that gap.
    if (plain.count(url)) {
      EXPECT_TRUE(ours) << url;
    }
  }
}

// An absent endpoint passes in strict mode, but an empty one is refused, so the two must not be
// merged. A GGUF model passes even beside a remote endpoint, because the model path decides first.
TEST(LocalChecks, StrictModeRefusesOnlyARemoteOllamaEndpoint) {
  auto config = [](std::optional<std::string> model, std::optional<std::string> endpoint) {
    ProviderConfig p = test::provider_config(ProviderType::Local, std::nullopt, std::move(model));
    p.endpoint = std::move(endpoint);
    return p;
  };
  struct Case {
    PrivacyMode mode;
    ProviderConfig config;
    bool refused;
  } cases[] = {
      {PrivacyMode::Strict, config("qwen2.5:14b", std::nullopt), false},
      {PrivacyMode::Strict, config("qwen2.5:14b", "http://LOCALHOST:11434"), false},
      {PrivacyMode::Strict, config("qwen2.5:14b", "http://192.168.1.5:11434"), true},
      {PrivacyMode::Strict, config("qwen2.5:14b", ""), true},
      {PrivacyMode::Strict, config("/m/model.GGUF", "http://192.168.1.5:11434"), false},
      {PrivacyMode::Enhanced, config("qwen2.5:14b", "http://192.168.1.5:11434"), false},
      {PrivacyMode::Standard, config("qwen2.5:14b", "http://192.168.1.5:11434"), false},
  };
  for (const auto& c : cases) {
    // The scope lasts for one iteration, so one row's mode does not carry over to the next.
    test::SettingsScope scope(test::with_providers({}, c.mode));
    auto r = check_local_endpoint_privacy(c.config);
    EXPECT_EQ(r.has_value(), c.refused) << c.config.endpoint.value_or("none");
    if (r) {
      EXPECT_NE(r->find(*c.config.endpoint + " is not on this machine"), std::string::npos) << *r;
    }
  }
}

TEST(LocalChecks, GgufPathsAndTheBackendTheModelSelects) {
  EXPECT_TRUE(is_gguf_path("a.GGUF"));
  EXPECT_FALSE(is_gguf_path("a.gguf "));
  EXPECT_FALSE(is_gguf_path("gguf"));
  test::TempDir dir;
  const std::string file = (dir.path() / "m.gguf").string();
  { std::ofstream(file) << "x"; }
  auto backend = [](std::optional<std::string> model) {
    return local_backend_of(test::provider_config(ProviderType::Local, std::nullopt, std::move(model)));
  };
  EXPECT_EQ(backend(file), LocalBackend::Builtin);
  // A .gguf path with no file behind it is Unset; it must not fall through to Ollama as if it were
  // a model name.
  EXPECT_EQ(backend((dir.path() / "gone.gguf").string()), LocalBackend::Unset);
  EXPECT_EQ(backend("qwen2.5:7b"), LocalBackend::Ollama);
  EXPECT_EQ(backend(""), LocalBackend::Unset);
  EXPECT_EQ(backend(std::nullopt), LocalBackend::Unset);
}

}  // namespace
}  // namespace qv::ai
