/*
 * Runs the ai_name_populations command against a scripted provider and checks both what is sent
 * and what comes back. In most tests a FakeProvider is built, the origin override points the
 * client at it, a SettingsScope installs the provider settings, and a FakeStep is queued before
 * the command is called. The assertions then look at the returned value, the requests the fake
 * recorded and the token totals in the shared settings state. One test calls the reply reader
 * directly, and the last goes through a sequence of invoked commands with a data folder of its
 * own.
 */
#include "app/commands/ai/name_populations.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "app/providers/settings.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fake_provider.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::FakeProvider;
using test::FakeStep;
using test::ScopedEnv;
using test::SettingsScope;

// The active type is given apart from the list, so a test can activate a type that has no entry,
// as ConfigurationTexts does with OpenAi over a list holding just a Claude entry.
AiSettings active(ProviderType type, std::vector<ProviderConfig> providers, PrivacyMode mode = PrivacyMode::Standard) {
  AiSettings s;
  s.active_provider = type;
  s.privacy_mode = mode;
  s.providers = std::move(providers);
  return s;
}

// g2 leaves out its counts and axes, so the prompt has to fall back: events 0, 0.0% and a question
// mark for the axes. The 62.44 of g1 has one decimal more than the prompt prints, which makes the
// rounding to 62.4 visible.
const char* kContext = R"({
  "active_file_path": "/data/donor1.fcs",
  "gates": [
    {"id": "g1", "name": "Lymphocytes", "gate_type": "polygon", "event_count": 41230, "percent_of_parent": 62.44,
     "axes": "FSC-A vs SSC-A", "origin": "drawn by hand"},
    {"id": "g2", "name": "Q2", "gate_type": "quadrant", "parent_id": "g1"}
  ]
})";

// Just the ids vary; both gates are in the context whichever ids are asked for.
Json request(Json gate_ids) {
  return Json{{"request", Json{{"file_path", "/data/donor1.fcs"},
                               {"gate_ids", std::move(gate_ids)},
                               {"workspace_context", parse_json(kContext)}}}};
}

TEST(NamePopulations, OneCallWithoutToolsAndTheAnswerRead) {
  FakeProvider fake("sk-name");
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  SettingsScope scope(active(ProviderType::Claude, {test::provider_config(ProviderType::Claude, "sk-name", "m1")}));
  // The array sits inside prose and a code fence. Its second entry has an id that was not asked
  // for and a key the result has no place for: the id comes through as given, and the extra key is
  // dropped.
  FakeStep step = FakeStep::reply(
      "Here you go:\n```json\n[{\"gate_id\": \"g1\", \"suggested_name\": \"Lymphocytes\", \"rationale\": \"low SSC\"},"
      " {\"gate_id\": \"zz\", \"suggested_name\": \"CD4+ T\", \"rationale\": \"Q2\", \"extra\": 1}]\n```\nDone.");
  step.usage = {{120, 30}};
  fake.push(step);

  // The ids are out of workspace order, with g2 twice and one that no gate has. The prompt must
  // follow this list: Q2, Lymphocytes, Q2, with nothing for the unknown id.
  CallResult r = test::call_command("ai_name_populations", request(Json::array({"g2", "nope", "g1", "g2"})));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(dump_json(r.value), R"([{"gate_id":"g1","suggested_name":"Lymphocytes","rationale":"low SSC"},)"
                                R"({"gate_id":"zz","suggested_name":"CD4+ T","rationale":"Q2"}])");

  auto reqs = fake.requests();
  ASSERT_EQ(reqs.size(), 1u);
  const Json& body = reqs[0].json;
  EXPECT_EQ(body["max_tokens"], 2048);
  EXPECT_FALSE(body.contains("tools"));
  // Comparing with the prompt function alone would follow any edit to its text, so the fixed
  // length is there to catch an edit that changes the size.
  EXPECT_EQ(reqs[0].system().size(), 209u);
  EXPECT_EQ(reqs[0].system(), population_naming_system_prompt());
  ASSERT_EQ(body["messages"].size(), 1u);
  EXPECT_EQ(body["messages"][0]["role"], "user");
  // Two lists of gates appear here in different orders: the first follows the requested ids,
  // repeats included, and the workspace block follows the context, g1 before g2. The file path is
  // cut to its last part.
  EXPECT_EQ(reqs[0].last_user_text(),
            "Name these populations based on their characteristics:\n"
            "- Gate 'Q2' [g2]: type=quadrant, events=0, 0.0% of parent\n"
            "- Gate 'Lymphocytes' [g1]: type=polygon, events=41230, 62.4% of parent\n"
            "- Gate 'Q2' [g2]: type=quadrant, events=0, 0.0% of parent\n\n"
            "You are the Quarivent AI Copilot \u2014 an expert flow cytometry analysis assistant.\n\n"
            "## Current Workspace State\n"
            "Active file: donor1.fcs\n"
            "Current gates:\n"
            "  - Lymphocytes [g1] (polygon on FSC-A vs SSC-A, parent: root, events: 41230, 62.4%, made by: drawn by "
            "hand)\n"
            "  - Q2 [g2] (quadrant on ?, parent: g1, events: 0, 0.0%)\n"
            "Compensation: not applied; data tools return raw values.\n\n"
            "Respond with ONLY a JSON array:\n```json\n[\n  {\"gate_id\": \"...\", \"suggested_name\": \"...\", "
            "\"rationale\": \"...\"}\n]\n```");
  // The totals are compared as absolute numbers, which works because the scope installed settings
  // freshly built by active(), with both counters at zero. The one reply adds its 120 and 30.
  auto totals =
      ai_settings_state().with([](AiSettings& s) { return std::pair(s.total_input_tokens, s.total_output_tokens); });
  EXPECT_EQ(totals, (std::pair<std::uint64_t, std::uint64_t>{120, 30}));
  EXPECT_TRUE(fake.failures().empty());
}

TEST(NamePopulations, NoMatchingGatesStillCallsAndUnreportedUsageAddsNothing) {
  FakeProvider fake("sk-name");
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  SettingsScope scope(active(ProviderType::Claude, {test::provider_config(ProviderType::Claude, "sk-name")}));
  // There are brackets in the reply, but what stands between them is not JSON. That must give an
  // empty list and a successful call, not an error.
  FakeStep step = FakeStep::reply("No populations [sorry].");
  // A reply from FakeStep::reply carries a usage of its own, so it has to be cleared to play a
  // provider that reports none.
  step.usage.reset();
  fake.push(step);
  CallResult r = test::call_command("ai_name_populations", request(Json::array()));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value, Json::array());
  ASSERT_EQ(fake.requests().size(), 1u);
  // rfind with position 0 is a prefix test. The three newlines are the one ending the heading,
  // then an empty gate list, then the two that close the list.
  EXPECT_EQ(
      fake.requests()[0].last_user_text().rfind("Name these populations based on their characteristics:\n\n\n", 0), 0u);
  auto totals = ai_settings_state().with([](AiSettings& s) { return s.total_input_tokens + s.total_output_tokens; });
  EXPECT_EQ(totals, 0u);
}

TEST(NamePopulations, ProviderFailuresPassThrough) {
  FakeProvider fake("sk-name");
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  // The fake expects sk-name, so this key is turned away with the provider's own words. No step is
  // queued, since no answer is needed.
  SettingsScope scope(active(ProviderType::Claude, {test::provider_config(ProviderType::Claude, "sk-wrong")}));
  std::string err = test::call_error("ai_name_populations", request(Json::array({"g1"})));
  EXPECT_NE(err.find("invalid x-api-key"), std::string::npos) << err;
  EXPECT_EQ(ai_settings_state().with([](AiSettings& s) { return s.total_input_tokens; }), 0u);
}

// Each case has one thing wrong with its settings, and the exact text is compared because it is
// what the caller gets to see.
TEST(NamePopulations, ConfigurationTexts) {
  ProviderConfig claude = test::provider_config(ProviderType::Claude, "sk-x");
  ProviderConfig disabled = claude;
  disabled.enabled = false;
  ProviderConfig keyless = test::provider_config(ProviderType::Claude, std::nullopt);
  // An empty key counts as no key, so this entry fails in the same way as the keyless one.
  ProviderConfig empty_key = test::provider_config(ProviderType::OpenAi, "");
  ProviderConfig bedrock_half = test::provider_config(ProviderType::Bedrock, std::nullopt);
  // The access key id alone does not make a usable Bedrock entry. It is written straight into the
  // field, so the flags have to be recomputed afterwards.
  bedrock_half.access_key_id = SecretText("AKIA");
  bedrock_half.recompute_flags();
  ProviderConfig managed = test::provider_config(ProviderType::Managed, "sk-m");

  // The provider here is complete, but no active type is chosen, which has a message of its own.
  AiSettings none;
  none.providers = {claude};
  struct Case {
    AiSettings settings;
    std::string message;
  };
  // In the case with two Claude entries the disabled one comes first and decides the outcome; the
  // enabled one behind it is not used instead. The managed entry has a key, so its refusal comes
  // from the privacy mode alone.
  const Case cases[] = {
      {none, "No AI provider configured."},
      {active(ProviderType::OpenAi, {claude}), "Active provider is not properly configured"},
      {active(ProviderType::Claude, {disabled, claude}), "Active provider is not properly configured"},
      {active(ProviderType::Claude, {keyless}), "Active provider is not properly configured"},
      {active(ProviderType::OpenAi, {empty_key}), "Active provider is not properly configured"},
      {active(ProviderType::Bedrock, {bedrock_half}), "Active provider is not properly configured"},
      {active(ProviderType::Managed, {managed}, PrivacyMode::Strict),
       "Privacy mode is set to Strict / Air-Gapped, which does not permit Quarivent AI. Choose a local model, or "
       "change the privacy mode in AI settings."},
  };
  for (const auto& c : cases) {
    SettingsScope scope(c.settings);
    EXPECT_EQ(test::call_error("ai_name_populations", request(Json::array({"g1"}))), c.message) << c.message;
  }
  // The local provider needs no credential: the call goes on to the engine.
  ProviderConfig local;
  local.provider_type = ProviderType::Local;
  local.enabled = true;
  SettingsScope scope(active(ProviderType::Local, {local}));
  std::string err = test::call_error("ai_name_populations", request(Json::array({"g1"})));
  // What the engine answers without a model is not pinned here, just that the error is a different
  // one from the configuration check.
  EXPECT_NE(err, "Active provider is not properly configured");
}

TEST(NamePopulations, TheAnswerIsReadWholeOrNotAtAll) {
  const std::string one = R"({"gate_id": "g1", "suggested_name": "T cells", "rationale": "CD3+"})";
  struct Case {
    std::string reply;
    std::size_t count;
  };
  // The counts fit a reader that takes everything from the first opening bracket to the last
  // closing one. So an earlier [g1] or a second array spoils the whole reply, while prose without
  // brackets does no harm. One entry with a missing or wrongly typed field gives an empty result,
  // not a shorter one.
  const Case cases[] = {
      {"```json\n[" + one + "]\n```", 1},
      {"Sure. [" + one + ", " + one + "] Hope that helps.", 2},
      {"[]", 0},
      {"For [g1] see below:\n[" + one + "]", 0},
      {"no brackets at all", 0},
      {"] backwards [", 0},
      {"[" + one + "] and also [" + one + "]", 0},
      {R"([{"gate_id": "g1", "suggested_name": "T"}])", 0},
      {R"([{"gate_id": "g1", "suggested_name": 5, "rationale": "r"}])", 0},
      // A key the model wrote twice keeps its last value; the answer stands.
      {R"([{"gate_id": "g1", "gate_id": "g2", "suggested_name": "T", "rationale": "r"}])", 1},
      {"[\"just text\"]", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(read_population_names(c.reply).size(), c.count) << c.reply;
  // A count of 1 does not tell which of the two ids won, so the same reply is read again to look
  // at the value.
  const auto repeated =
      read_population_names(R"([{"gate_id": "g1", "gate_id": "g2", "suggested_name": "T", "rationale": "r"}])");
  ASSERT_EQ(repeated.size(), 1u);
  EXPECT_EQ(repeated[0].gate_id, "g2");
}

TEST(NamePopulations, RealSettingsCommandsInAFreshDataFolder) {
  test::TempDir data;
  FakeProvider fake("sk-through-commands");
  fake.push(FakeStep::reply(R"([{"gate_id": "g1", "suggested_name": "Lymphocytes", "rationale": "scatter"}])"));
  // The order matters: the first save creates the entry that the credential is then stored for,
  // and the second save enables it and gives the model again. Status comes last so that it sees
  // the tokens of the naming call.
  auto r = test::run_invoke_sequence(
      {{"ai_save_settings",
        R"({"settings": {"active_provider": "claude", "session_only_keys": true,
            "providers": [{"provider_type": "claude", "enabled": false, "model": "claude-test"}]}})"},
       {"ai_set_credential", R"({"providerType": "claude", "field": "api_key", "value": "sk-through-commands"})"},
       // A model is kept only once the provider has its key.
       {"ai_save_settings",
        R"({"settings": {"active_provider": "claude", "session_only_keys": true,
            "providers": [{"provider_type": "claude", "enabled": true, "model": "claude-test"}]}})"},
       {"ai_name_populations", request(Json::array({"g1"})).dump()},
       {"ai_get_status", "{}"}},
      {{"QUARIVENT_DATA_DIR", data.path().string()}, {"QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin()}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find(R"([{"gate_id":"g1","suggested_name":"Lymphocytes","rationale":"scatter"}])"), std::string::npos)
      << r.out;
  // The queued reply keeps the fake's own usage, which has 10 input tokens, so this shows that the
  // status command reads the totals the naming call added to.
  EXPECT_NE(r.out.find(R"("total_input_tokens":10)"), std::string::npos) << r.out;
  ASSERT_EQ(fake.requests().size(), 1u);
  // The model reaching the provider proves that the second save took effect.
  EXPECT_EQ(fake.requests()[0].json["model"], "claude-test");
}

}  // namespace
}  // namespace qv::ai
