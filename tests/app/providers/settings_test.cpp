// The settings records, file form, readiness rule and the settings and
// credential commands in this process, over a credential store held in memory.
#include "app/providers/settings.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "app/providers/credential_store.hpp"
#include "app/providers/settings_file.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// A store in memory that records what was asked of it and can be made to fail.
class MemoryStore final : public CredentialBackend {
 public:
  // Keys have the form "<provider>.<field>", as in "claude.api_key". Tests seed and inspect this
  // map directly, which leaves no entry in `log`.
  std::map<std::string, std::string> items;
  // Calls are logged before `fail` is looked at, so an empty log proves that the store was not
  // asked at all, not merely that it refused.
  std::vector<std::string> log;
  bool fail = false;
  std::string name() const override { return "Test Store"; }
  std::optional<StoreFailure> set(const std::string& account, std::string_view secret) override {
    log.push_back("set " + account);
    if (fail) return StoreFailure{StoreFailure::Kind::Other, "store is broken"};
    items[account] = std::string(secret);
    return std::nullopt;
  }
  std::variant<std::optional<SecretText>, StoreFailure> get(const std::string& account) override {
    log.push_back("get " + account);
    if (fail) return StoreFailure{StoreFailure::Kind::AccessRefused, "locked"};
    auto it = items.find(account);
    // An unknown account is a successful answer holding an empty optional. It must stay distinct
    // from the StoreFailure alternative, which means that the store could not answer.
    if (it == items.end()) return std::optional<SecretText>{};
    return std::optional<SecretText>(SecretText(it->second));
  }
  std::optional<StoreFailure> remove(const std::string& account) override {
    log.push_back("delete " + account);
    if (fail) return StoreFailure{StoreFailure::Kind::Other, "store is broken"};
    // Erasing an account that was never stored does nothing and still reports success, so a caller
    // may delete every possible account without checking first.
    items.erase(account);
    return std::nullopt;
  }
};

// Gives each test its own data folder, an empty store and default settings. The settings state and
// the installed store belong to the whole process, so SetUp must replace both or a test would see
// what the previous one left. TearDown only takes back the environment variable.
class AiSettingsCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QUARIVENT_DATA_DIR", dir.path().c_str(), 1);
    // The fixture shares ownership with the installed store, so a test can seed it, break it or
    // read its log while the commands use it.
    store = std::make_shared<MemoryStore>();
    detail::replace_credential_store({store, ""});
    ai_settings_state().with([](AiSettings& s) { s = default_ai_settings(); });
  }
  void TearDown() override { ::unsetenv("QUARIVENT_DATA_DIR"); }

  fs::path file() const { return dir / "ai_settings.json"; }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a command reads it. Binary mode keeps the bytes as given for the later comparisons.
  void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  // Returns a reference into `reply`, which must outlive the use of it. A type that is not listed
  // gives a shared null value; it is static because a reference to a plain local would dangle.
  static const Json& provider(const Json& reply, const std::string& type) {
    for (const auto& p : reply["providers"]) {
      if (p["provider_type"] == type) return p;
    }
    static const Json none;
    return none;
  }

  test::TempDir dir;
  std::shared_ptr<MemoryStore> store;
};

// Compares the whole text with a stored golden text, so key order, spacing and escaping all count,
// not just the parsed values.
TEST(AiSettingsFile, WrittenFormEqualsPythonsJsonDumps) {
  Json golden = parse_json(test::read_file(test::fixture("ai/settings_file_golden.json")));
  AiSettings mixed;
  mixed.active_provider = ProviderType::Bedrock;
  mixed.privacy_mode = PrivacyMode::Enhanced;
  ProviderConfig claude;
  claude.provider_type = ProviderType::Claude;
  claude.enabled = true;
  // Quotes, a newline, a tab, a control byte and letters outside ASCII each take a different path
  // through string escaping.
  claude.model = "modèle \"q\"\n\t\x01 é";
  // This secret and the two Bedrock ones below all contain "never", so the single search after the
  // comparison covers all three.
  claude.api_key = SecretText("sk-never-written");
  ProviderConfig bedrock;
  bedrock.provider_type = ProviderType::Bedrock;
  bedrock.enabled = true;
  bedrock.model = "arn:aws:bedrock:eu-west-1::x/ü";
  bedrock.region = "eu-west-1";
  bedrock.access_key_id = SecretText("AKIA-never");
  bedrock.secret_access_key = SecretText("never-either");
  ProviderConfig local;
  local.provider_type = ProviderType::Local;
  local.model = "/models/模型.gguf";
  local.endpoint = "http://127.0.0.1:11434";
  mixed.providers = {claude, bedrock, local};
  // The secrets were assigned to the fields directly, so the derived flags have to be brought up
  // to date before the text is made.
  for (auto& p : mixed.providers) p.recompute_flags();
  mixed.session_only_keys = true;
  // This is 2^64 - 1, the largest unsigned 64-bit value. Passing it through a double or a signed
  // integer on the way to the text would change the digits.
  mixed.total_input_tokens = 18446744073709551615ull;
  mixed.total_output_tokens = 7;
  std::string text = settings_file_text(mixed);
  EXPECT_EQ(text, golden["mixed"].get<std::string>());
  EXPECT_EQ(text.find("never"), std::string::npos);

  AiSettings empty;
  empty.privacy_mode = PrivacyMode::Strict;
  EXPECT_EQ(settings_file_text(empty), golden["empty"].get<std::string>());
}

TEST(AiSettingsFile, ReadFormFillsDefaultsIgnoresFlagsAndRefusesBadValues) {
  AiSettings none = read_ai_settings(parse_json("{}"));
  // A missing `providers` key gives the five default entries, while an explicit empty list,
  // checked below, stays empty. The positions are fixed too: index 2 has the Bedrock region and
  // index 4 the managed model.
  ASSERT_EQ(none.providers.size(), 5u);
  EXPECT_EQ(*none.providers[2].region, "us-east-1");
  EXPECT_EQ(*none.providers[4].model, kManagedDefaultModel);
  EXPECT_TRUE(read_ai_settings(parse_json(R"({"providers": []})")).providers.empty());
  AiSettings flags = read_ai_settings(
      parse_json(R"({"providers": [{"provider_type": "claude", "enabled": true, "has_api_key": true, "x": 1}]})"));
  // The text claims a key but carries none. The flag has to follow the secret actually held, so
  // the claim is dropped, and the unknown key "x" is passed over without an error.
  EXPECT_FALSE(flags.providers[0].has_api_key);

  struct Case {
    const char* json;
    const char* error;
  } bad[] = {
      {R"({"providers": [{"provider_type": "gemini", "enabled": true}]})",
       "unknown variant `gemini`, expected one of `claude`, `openai`, `bedrock`, `local`, `managed`"},
      {R"({"providers": [{"provider_type": "claude"}]})", "missing field `enabled`"},
      {R"({"privacy_mode": "Strict"})", "unknown variant `Strict`, expected one of `standard`, `enhanced`, `strict`"},
      {R"({"privacy_mode": null})", "invalid type: null, expected enum PrivacyMode"},
      {R"({"total_input_tokens": -1})", "invalid value: integer `-1`, expected u64"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.json);
    try {
      read_ai_settings(parse_json(c.json));
      // Reached only when the reader returned without throwing. An exception of another type
      // passes the handler below and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const JsonError& e) {
      // These messages carry no position. The load command's warning has the same wording with the
      // line and column added, as the test of unparseable files shows.
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

TEST(AiSettingsState, ReadinessFollowsTheFirstConfigurationOfTheActiveType) {
  // Builds settings with one provider, which is also the active one. The key goes into all three
  // secret fields, so one argument serves providers that need an API key and Bedrock, which needs
  // a pair. No key leaves the fields unset, whereas "" sets a secret that is empty.
  auto with = [](ProviderType t, bool enabled, std::optional<std::string> key, std::optional<std::string> model) {
    AiSettings s;
    ProviderConfig p;
    p.provider_type = t;
    p.enabled = enabled;
    if (key) {
      p.api_key = SecretText(*key);
      p.access_key_id = SecretText(*key);
      p.secret_access_key = SecretText(*key);
    }
    p.model = model;
    s.providers.push_back(p);
    s.active_provider = t;
    return s;
  };
  EXPECT_FALSE(active_provider_ready(default_ai_settings()));
  // A local provider needs neither key nor model. In the next line an empty key counts as no key,
  // and after that Bedrock is ready without a model.
  EXPECT_TRUE(active_provider_ready(with(ProviderType::Local, true, std::nullopt, std::nullopt)));
  EXPECT_FALSE(active_provider_ready(with(ProviderType::Claude, true, "", "m")));
  EXPECT_TRUE(active_provider_ready(with(ProviderType::Bedrock, true, "k", std::nullopt)));
  EXPECT_FALSE(active_provider_ready(with(ProviderType::Claude, false, "k", "m")));
  // The first OpenAI entry is disabled and the second is enabled with a key. A search for any
  // usable entry would wrongly answer ready here.
  AiSettings two = with(ProviderType::OpenAi, false, "k", "m");
  two.providers.push_back(with(ProviderType::OpenAi, true, "k", "m").providers[0]);
  EXPECT_FALSE(active_provider_ready(two));  // only the first of a type counts
  AiSettings missing = with(ProviderType::Claude, true, "k", "m");
  // The active type has no entry in the list at all, which must answer not ready rather than fall
  // back to the usable Claude entry.
  missing.active_provider = ProviderType::Managed;
  EXPECT_FALSE(active_provider_ready(missing));
}

// `check_privacy_mode` gives the refusal text, or nothing when the provider is permitted. Standard
// permits every type, Enhanced refuses Claude and OpenAI but lets Bedrock and the managed provider
// through, and Strict refuses the managed one too while a local model still passes.
TEST_F(AiSettingsCommands, PrivacyModePermitsProvidersByTheTable) {
  using T = ProviderType;
  const char* refused_enhanced =
      "Privacy mode is set to Enhanced, which does not permit Anthropic Claude. Choose a local model, or change the "
      "privacy mode in AI settings.";
  for (T t : kProviderTypes) EXPECT_FALSE(check_privacy_mode(t).has_value());
  ai_settings_state().with([](AiSettings& s) { s.privacy_mode = PrivacyMode::Enhanced; });
  EXPECT_EQ(check_privacy_mode(T::Claude), refused_enhanced);
  EXPECT_TRUE(check_privacy_mode(T::OpenAi).has_value());
  EXPECT_FALSE(check_privacy_mode(T::Bedrock).has_value());
  EXPECT_FALSE(check_privacy_mode(T::Managed).has_value());
  ai_settings_state().with([](AiSettings& s) { s.privacy_mode = PrivacyMode::Strict; });
  EXPECT_EQ(check_privacy_mode(T::Managed),
            "Privacy mode is set to Strict / Air-Gapped, which does not permit Quarivent AI. Choose a local model, or "
            "change the privacy mode in AI settings.");
  EXPECT_FALSE(check_privacy_mode(T::Local).has_value());
}

// The first check compares the whole dumped reply, so it also fixes the order of the keys and that
// unset values appear as null instead of being left out.
TEST_F(AiSettingsCommands, StatusReportsProviderModelAndTotals) {
  EXPECT_EQ(dump_json(test::call_ok("ai_get_status", Json::object())),
            R"({"is_ready":false,"active_provider":null,"active_model":null,"privacy_mode":"standard",)"
            R"("total_input_tokens":0,"total_output_tokens":0})");
  ai_settings_state().with([](AiSettings& s) {
    s.active_provider = ProviderType::Claude;
    s.providers[0].enabled = true;
    s.providers[0].api_key = SecretText("k");
    // An empty model does not stop the provider from being ready, and the reply gives it as "" and
    // not as null, which stands for no model set.
    s.providers[0].model = "";
    s.total_output_tokens = 5;
  });
  Json st = test::call_ok("ai_get_status", Json::object());
  EXPECT_EQ(st["is_ready"], true);
  EXPECT_EQ(st["active_model"], "");
  EXPECT_EQ(st["total_output_tokens"], 5);
}

TEST_F(AiSettingsCommands, LoadWithoutFileGivesDefaultsAndWritesNothing) {
  Json r = test::call_ok("ai_load_settings", Json::object());
  EXPECT_EQ(r["providers"].size(), 5u);
  EXPECT_EQ(provider(r, "local")["endpoint"], kDefaultOllamaEndpoint);
  // Loading alone must not create the file; the defaults exist only in memory until something is
  // saved.
  EXPECT_FALSE(fs::exists(file()));
}

// The column is where the reader stood once it had taken in the offending part. In `
// "privacy_mode": "loose"` the value fills columns 19 to 25, so 25 is reported. Trailing text is
// reported ahead of bad values: `{"privacy_mode": 1} x` complains about the x in column 21, not
// about the number.
TEST_F(AiSettingsCommands, UnparseableFileGivesDefaultsAndStaysUntouched) {
  // Every refusal names what the reader met and where it stood: an empty or
  // cut-short text (never "trailing characters"), trailing text, a missing
  // field, an unknown word and a repeated key alike.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"",
       "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal at line 1 "
       "column 1"},
      {R"({"privacy_mode": "strict")",
       "syntax error while parsing object - unexpected end of input; expected '}' at line 1 column 26"},
      {R"({"providers": [{"provider_type": "claude"}]})", "missing field `enabled` at line 1 column 42"},
      {R"({"privacy_mode": 1} x)", "trailing characters at line 1 column 21"},
      {R"({"providers": [{"provider_type": "gpt", "enabled": true}]})",
       "unknown variant `gpt`, expected one of `claude`, `openai`, `bedrock`, `local`, `managed` at line 1 column 38"},
      {R"({"session_only_keys": true, "session_only_keys": false})",
       "duplicate field `session_only_keys` at line 1 column 47"},
      {"{\n  \"privacy_mode\": \"loose\"\n}",
       "unknown variant `loose`, expected one of `standard`, `enhanced`, `strict` at line 2 column 25"},
      {"{\n  \"total_input_tokens\": -3\n}", "invalid value: integer `-3`, expected u64 at line 2 column 26"},
      {"true", "invalid type: boolean `true`, expected struct AiSettings at line 1 column 4"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    write(text);
    // Capturing starts just before the load and ends right after it, so each case sees its own
    // warning and nothing from the case before.
    testing::internal::CaptureStderr();
    Json r = test::call_ok("ai_load_settings", Json::object());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r["providers"].size(), 5u);
    EXPECT_EQ(test::read_file(file()), text);
    EXPECT_EQ(err.rfind("WARNING: Failed to parse ai_settings.json: ", 0), 0u) << err;
    EXPECT_EQ(err, "WARNING: Failed to parse ai_settings.json: " + message + ". Using defaults.\n");
  }
}

// Claude's key stands in the file, OpenAI's only in the store, and Bedrock has none. One load has
// to move the first, leave the second as it is and then rewrite the file without secrets.
TEST_F(AiSettingsCommands, MigrationMovesPlainKeysAndKeepsStoredOnesTheFileLeavesEmpty) {
  store->items["openai.api_key"] = "sk-stored-openai";
  write(R"({"active_provider": "claude", "providers": [
    {"provider_type": "claude", "enabled": true, "api_key": "sk-plain-claude", "model": "c"},
    {"provider_type": "openai", "enabled": true, "model": "o"},
    {"provider_type": "bedrock", "enabled": false, "model": "anthropic.claude-3-5-sonnet-20241022-v2:0"}]})");
  Json r = test::call_ok("ai_load_settings", Json::object());
  EXPECT_EQ(store->items["claude.api_key"], "sk-plain-claude");
  // The file has no OpenAI key. Had the load copied that absence into the store, the only copy of
  // the key would be lost.
  EXPECT_EQ(store->items["openai.api_key"], "sk-stored-openai");
  EXPECT_EQ(provider(r, "claude")["has_api_key"], true);
  EXPECT_EQ(provider(r, "openai")["has_api_key"], true);
  EXPECT_EQ(provider(r, "openai")["model"], "o");
  // The Bedrock model named in the file comes back as null, while OpenAI's "o" above is kept.
  EXPECT_TRUE(provider(r, "bedrock")["model"].is_null());
  std::string text = test::read_file(file());
  // Both the migrated key and the one already stored begin with "sk-", so this search shows that
  // neither was written. Only the flag remains.
  EXPECT_EQ(text.find("sk-"), std::string::npos);
  EXPECT_NE(text.find("\"has_api_key\": true"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(file().c_str(), &st), 0);
  // The test wrote the file with an ordinary stream and the umask's mode, so 0600 can only come
  // from the rewrite during migration.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(test::call_ok("ai_get_status", Json::object())["is_ready"].get<bool>());
}

// With the store failing, the file holds the only lasting copy of the key. Rewriting it without
// the key would lose it after this run, so the file must stay as it was and a later load can try
// again.
TEST_F(AiSettingsCommands, FailedMigrationLeavesTheFileByteForByteAndUsesTheKeyForThisRun) {
  store->fail = true;
  const std::string text = R"({"providers": [{"provider_type": "claude", "enabled": true, "api_key": "sk-x"}]})";
  write(text);
  Json r = test::call_ok("ai_load_settings", Json::object());
  EXPECT_EQ(test::read_file(file()), text);
  EXPECT_EQ(provider(r, "claude")["has_api_key"], true);
}

// In session-only mode a key found in the file is neither used nor stored. Claude loses its key,
// its enabled flag and its model, and no provider stays active. The local entry is disabled too
// but keeps its model path.
TEST_F(AiSettingsCommands, SessionOnlyFileWithPlainKeyIsClearedAndRewritten) {
  write(R"({"active_provider": "claude", "session_only_keys": true, "providers": [
    {"provider_type": "claude", "enabled": true, "api_key": "sk-x", "model": "c"},
    {"provider_type": "local", "enabled": true, "model": "/m.gguf"}]})");
  Json r = test::call_ok("ai_load_settings", Json::object());
  EXPECT_TRUE(r["active_provider"].is_null());
  EXPECT_EQ(provider(r, "claude")["enabled"], false);
  EXPECT_TRUE(provider(r, "claude")["model"].is_null());
  EXPECT_EQ(provider(r, "local")["enabled"], false);
  EXPECT_EQ(provider(r, "local")["model"], "/m.gguf");
  // An empty log means that the store was not even read, which is stricter than finding nothing
  // written.
  EXPECT_TRUE(store->log.empty());
  EXPECT_EQ(test::read_file(file()).find("sk-x"), std::string::npos);
}

// Three spaces count as no key, but " key " has text between its spaces and counts as one. The
// test applies to secrets read back from the store, not just to those being entered.
TEST_F(AiSettingsCommands, StoredBlankSecretCountsAsAbsent) {
  store->items["claude.api_key"] = "   ";
  store->items["managed.api_key"] = " key ";
  Json r = test::call_ok("ai_load_settings", Json::object());
  EXPECT_EQ(provider(r, "claude")["has_api_key"], false);
  EXPECT_EQ(provider(r, "managed")["has_api_key"], true);
}

TEST_F(AiSettingsCommands, SetCredentialFollowsTheEnableRulesAndStoresExactly) {
  // Field names are matched with case, as are provider names in the next check, where "Claude" is
  // refused although "claude" is known.
  EXPECT_EQ(call_error("ai_set_credential", {{"providerType", "claude"}, {"field", "API_KEY"}, {"value", "k"}}),
            "Unknown credential field: API_KEY");
  EXPECT_EQ(call_error("ai_set_credential", {{"providerType", "Claude"}, {"field", "api_key"}}),
            "invalid args `providerType` for command `ai_set_credential`: unknown variant `Claude`, expected one "
            "of `claude`, `openai`, `bedrock`, `local`, `managed`");
  EXPECT_EQ(call_error("ai_set_credential", {{"field", "api_key"}}),
            "invalid args `providerType` for command `ai_set_credential`: command ai_set_credential missing "
            "required key providerType");

  Json r =
      test::call_ok("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "  sk-a  "}});
  // The surrounding spaces are stored as entered. Only the test for a blank value ignores spaces;
  // the secret itself is not trimmed.
  EXPECT_EQ(store->items["claude.api_key"], "  sk-a  ");
  EXPECT_EQ(provider(r, "claude")["enabled"], true);
  // Spaces, an empty text and null all mean delete. Each round first sets a key, so the provider
  // really goes from enabled to disabled and there is an account to remove.
  for (Json clear : {Json("   "), Json(""), Json(nullptr)}) {
    test::call_ok("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "sk-b"}});
    r = test::call_ok("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", clear}});
    EXPECT_EQ(provider(r, "claude")["enabled"], false);
    EXPECT_EQ(provider(r, "claude")["has_api_key"], false);
    EXPECT_EQ(store->items.count("claude.api_key"), 0u);
  }

  // Bedrock needs the pair: after the access key id alone it stays disabled, and only the secret
  // access key enables it. A local provider, further down, is enabled without any value because it
  // needs no key.
  r = test::call_ok("ai_set_credential", {{"providerType", "bedrock"}, {"field", "access_key_id"}, {"value", "AKIA"}});
  EXPECT_EQ(provider(r, "bedrock")["enabled"], false);
  r = test::call_ok("ai_set_credential", {{"providerType", "bedrock"}, {"field", "secret_access_key"}, {"value", "s"}});
  EXPECT_EQ(provider(r, "bedrock")["enabled"], true);
  r = test::call_ok("ai_set_credential", {{"providerType", "local"}, {"field", "api_key"}});
  EXPECT_EQ(provider(r, "local")["enabled"], true);

  // Takes the Claude entry out of the state. The command must refuse then, and not add a new entry
  // for the type it was given.
  ai_settings_state().with([](AiSettings& s) { s.providers.erase(s.providers.begin()); });
  EXPECT_EQ(call_error("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "k"}}),
            "Provider Claude not configured");
}

TEST_F(AiSettingsCommands, SessionOnlyKeysNeverReachTheStore) {
  ai_settings_state().with([](AiSettings& s) { s.session_only_keys = true; });
  Json r = test::call_ok("ai_set_credential", {{"providerType", "openai"}, {"field", "api_key"}, {"value", "sk-o"}});
  EXPECT_TRUE(store->log.empty());
  EXPECT_EQ(provider(r, "openai")["has_api_key"], true);
  // The flag in the file tells of the key held in memory. It is harmless to a later start, since
  // the reader ignores stored flags.
  EXPECT_NE(test::read_file(file()).find("\"has_api_key\": true"), std::string::npos);
}

TEST_F(AiSettingsCommands, SaveKeepsTheRunsSecretsAndTurningSessionOnlyOnDeletesAllTwenty) {
  test::call_ok("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "sk-real"}});
  Json settings = test::call_ok("ai_load_settings", Json::object());
  // The page may send a secret back with the settings. The save must keep the one already held, or
  // a page could overwrite a key without the credential command.
  settings["providers"][0]["api_key"] = "sk-from-page";
  test::call_ok("ai_save_settings", {{"settings", settings}});
  EXPECT_TRUE(ai_settings_state().with([](AiSettings& s) { return s.providers[0].api_key->reveal() == "sk-real"; }));

  // Drops the entries left by setting and loading above, so that the count covers only the save
  // that follows.
  store->log.clear();
  settings["session_only_keys"] = true;
  test::call_ok("ai_save_settings", {{"settings", settings}});
  // Five providers with four secret fields each make 20 deletions, including accounts that were
  // never stored. They go provider by provider: index 5 is 1 * 4 + 1, the second field of the
  // second provider.
  ASSERT_EQ(store->log.size(), 20u);
  EXPECT_EQ(store->log.front(), "delete claude.api_key");
  EXPECT_EQ(store->log[5], "delete openai.access_key_id");
  EXPECT_EQ(store->log.back(), "delete managed.session_token");
  EXPECT_TRUE(store->items.empty());
  // Turning session-only on empties the store but not the memory, so the key goes on working until
  // the run ends.
  EXPECT_TRUE(ai_settings_state().with([](AiSettings& s) { return s.providers[0].has_api_key; }));

  EXPECT_EQ(call_error("ai_save_settings", {{"settings", {{"privacy_mode", "x"}}}}),
            "invalid args `settings` for command `ai_save_settings`: unknown variant `x`, expected one of "
            "`standard`, `enhanced`, `strict`");
}

// The file cannot give a session-only key back, so a second load has to carry it over from memory.
// Otherwise Claude would come back without its key, no longer ready, just because the settings
// were read again.
TEST_F(AiSettingsCommands, ReadingTheSettingsAgainKeepsThisRunsSessionOnlyKeys) {
  ai_settings_state().with([](AiSettings& s) { s.session_only_keys = true; });
  test::call_ok("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "sk-session"}});
  Json settings = test::call_ok("ai_load_settings", Json::object());
  EXPECT_EQ(provider(settings, "claude")["has_api_key"], true);
  settings["providers"][0]["model"] = "c";
  settings["active_provider"] = "claude";
  test::call_ok("ai_save_settings", {{"settings", settings}});

  Json again = test::call_ok("ai_load_settings", Json::object());  // a reloaded page reads them once more
  EXPECT_EQ(provider(again, "claude")["has_api_key"], true);
  EXPECT_EQ(provider(again, "claude")["model"], "c");
  EXPECT_TRUE(ai_settings_state().with([](AiSettings& s) { return active_provider_ready(s); }));
  EXPECT_TRUE(store->log.empty());
  EXPECT_EQ(test::read_file(file()).find("sk-session"), std::string::npos);
}

TEST_F(AiSettingsCommands, ClearAllKeysForgetsEverySecretButKeepsOtherSettings) {
  test::call_ok("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "sk-1"}});
  ai_settings_state().with([](AiSettings& s) {
    s.active_provider = ProviderType::Claude;
    s.providers[0].model = "c";
  });
  // Set only now, so the key above did reach the store. The deletions then fail, yet the command
  // must succeed and forget the keys in memory.
  store->fail = true;  // failures are warnings only
  Json r = test::call_ok("ai_clear_all_keys", Json::object());
  EXPECT_TRUE(r["active_provider"].is_null());
  for (const auto& p : r["providers"]) {
    EXPECT_EQ(p["enabled"], false);
    EXPECT_EQ(p["has_api_key"], false);
  }
  EXPECT_TRUE(provider(r, "claude")["model"].is_null());
  // The region is no secret and stays, while the model chosen for Claude is cleared together with
  // its key.
  EXPECT_EQ(provider(r, "bedrock")["region"], "us-east-1");
}

TEST_F(AiSettingsCommands, StorageReportsTheInstalledStore) {
  EXPECT_EQ(dump_json(test::call_ok("ai_credential_storage", Json::object())),
            R"({"available":true,"backend":"Test Store","detail":null})");
  // Takes the store away and gives a reason, which the reply below works into its detail text. The
  // backend then has a fixed name, as there is no store to ask for one.
  detail::replace_credential_store({nullptr, "no session bus"});
  EXPECT_EQ(dump_json(test::call_ok("ai_credential_storage", Json::object())),
            R"({"available":false,"backend":"Secret Service","detail":"Secret Service is not available: no )"
            R"(session bus. Turn on session-only keys to enter credentials for this run without storing them."})");
  EXPECT_EQ(call_error("ai_set_credential", {{"providerType", "claude"}, {"field", "api_key"}, {"value", "k"}}),
            "No OS credential store is available on this system (Secret Service). Turn on session-only keys to "
            "enter credentials for this run.");
}

TEST(SecretText, CopiesMovesAndReplacementsLeaveNoBytesBehind) {
  // Long enough to be kept on the heap and not inside the string object. Pointer and capacity are
  // taken before the cleanse, so the loop covers the whole original buffer, including spare bytes
  // past the text.
  std::string buf = "sk-secret-value-long-enough-to-leave-sso";
  const char* data = buf.data();
  std::size_t cap = buf.capacity();
  cleanse_string(buf);
  for (std::size_t i = 0; i < cap; ++i) EXPECT_EQ(data[i], '\0');

  SecretText a("short");
  SecretText b(std::move(a));
  // A text this short sits inside the string object, where a move copies the bytes. The source
  // therefore has to be emptied explicitly for no second copy to remain.
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.reveal(), "short");
  SecretText c("another");
  c = b;
  EXPECT_EQ(c.reveal(), "short");
  EXPECT_TRUE(SecretText(" \t").blank());
  EXPECT_FALSE(SecretText(" x ").blank());
}

}  // namespace
}  // namespace qv::ai
