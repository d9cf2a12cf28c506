// ai_suggest_gates end to end: the real claude client against the scripted
// Anthropic-format service, the real tool executor and the real checks, on a
// written file or a path that cannot be read.
#include "app/commands/ai/suggest_gates.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <utility>

#include "app/copilot/copilot_turn.hpp"
#include "app/chat/chat_dispatch.hpp"
#include "app/providers/provider_http.hpp"
#include "app/providers/settings.hpp"
#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fake_provider.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::FakeProvider;
using test::FakeStep;
using test::FakeToolCall;
using test::ScopedEnv;
using test::SettingsScope;

// with_providers leaves the active type unset, which the configuration test relies on for its "No
// AI provider configured." case, so it is set here.
AiSettings claude(std::vector<ProviderConfig> providers = {test::provider_config(ProviderType::Claude, "sk-gates")}) {
  AiSettings s = test::with_providers(std::move(providers));
  s.active_provider = ProviderType::Claude;
  return s;
}

// Returns copies of both counters, so a test can take one reading before the call and compare it
// with a later one.
std::pair<std::uint64_t, std::uint64_t> totals() {
  return ai_settings_state().with([](AiSettings& s) { return std::pair{s.total_input_tokens, s.total_output_tokens}; });
}

// Text and tool calls travel in the same reply, which lets a test check that text beside a call is
// not taken for the final answer.
FakeStep with_calls(std::vector<FakeToolCall> calls, std::string text = "") {
  FakeStep s = FakeStep::reply(std::move(text));
  s.tool_calls = std::move(calls);
  return s;
}

// Cells encloses all the events the fixture writes, and Far starts at 800000, where there are
// none. The coordinates are out of order, one parent is the string "null" and the first rationale
// is missing, so the expected result also shows how each of these is put right.
const char* kBlock = R"(Measured.
```json
{"gates": [
  {"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
   "coordinates": {"y_max": 3000, "x_min": 900, "x_max": 6000, "y_min": 400}, "parent_gate_name": "null"},
  {"name": "Far", "gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 800000, "max": 900000},
   "parent_gate_name": "Cells", "rationale": "far out"}
]}
```
)";

// The order of the members matters: origin_ is built from fake_, so fake_ must be declared first.
// Destruction runs backwards, which removes the settings and the override before the fake they
// point to.
class SuggestGates : public ::testing::Test {
 protected:
  SuggestGates() : fake_("sk-gates"), origin_("QUARIVENT_AI_ORIGIN_OVERRIDE", fake_.origin()), settings_(claude()) {
    test::FcsSpec spec;
    spec.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3 FITC"}};
    // FSC-A runs from 1000 to 3990 and SSC-A from 500 to 1995, so the rectangle of kBlock, 900 to
    // 6000 by 400 to 3000, holds all 300 events.
    for (int i = 0; i < 300; ++i) spec.events.push_back({1000.0 + i * 10, 500.0 + i * 5, 50.0 + i});
    path_ = test::write_fcs(dir_ / "s.fcs", spec).string();
  }

  // Without a path the fixture's file is used. The same path goes in as the file to gate and as
  // the active file of the workspace, so the two agree.
  Json request(const std::string& instruction, std::optional<std::string> path = std::nullopt) const {
    const std::string p = path.value_or(path_);
    return Json{{"request", Json{{"instruction", instruction},
                                 {"file_path", p},
                                 {"workspace_context", Json{{"active_file_path", p}, {"gates", Json::array()}}}}}};
  }

  test::TempDir dir_;
  std::string path_;
  FakeProvider fake_;
  ScopedEnv origin_;
  SettingsScope settings_;
};

TEST_F(SuggestGates, OneFinalReplyIsReadAndChecked) {
  FakeStep s = FakeStep::reply(kBlock);
  s.usage = {{120, 30}};
  fake_.push(s);
  // The totals are shared state, so the test measures what this call adds and does not count on a
  // starting value.
  const auto before = totals();
  CallResult r = test::call_command("ai_suggest_gates", request("  Gate the cells  "));
  ASSERT_TRUE(r.ok) << r.error;
  // Cells comes back with its parent as a real null, an empty rationale and its coordinates in key
  // order. Far is withheld for its geometry, because its range lies far above the highest FSC-A
  // value of 3990. The explanation keeps the reply whole, code block included.
  EXPECT_EQ(dump_json(r.value),
            dump_json(Json{{"explanation", kBlock},
                           {"suggestions", Json::array({parse_json(
                                               R"({"name":"Cells","gate_type":"rectangle","x_parameter_index":0,
                                                   "y_parameter_index":1,"coordinates":{"x_max":6000,"x_min":900,
                                                   "y_max":3000,"y_min":400},"parent_gate_name":null,
                                                   "rationale":""})")})},
                           {"withheld", Json::array({Json{{"name", "Far"}, {"reason", "geometry"}}})},
                           {"tool_executions", Json::array()},
                           {"usage", Json{{"input_tokens", 120}, {"output_tokens", 30}}}}));
  EXPECT_EQ(totals(), (std::pair<std::uint64_t, std::uint64_t>{before.first + 120, before.second + 30}));

  const std::vector<test::FakeRequest> requests = fake_.requests();
  ASSERT_EQ(requests.size(), 1u);
  const test::FakeRequest& q = requests[0];
  EXPECT_EQ(q.last_user_text(), "  Gate the cells  ");  // sent unchanged
  EXPECT_EQ(q.json["max_tokens"], 4096);
  const std::string system = q.system();
  EXPECT_TRUE(system.starts_with(std::string(gate_suggestion_instructions()))) << system.substr(0, 200);
  // The instructions must end in a blank line, because the default prompt is appended directly
  // behind them.
  EXPECT_TRUE(gate_suggestion_instructions().ends_with("  ]\n}\n```\n\n"));
  // Skips the instructions by their length and compares the stretch that follows with the default
  // prompt; whatever comes after it is not looked at here.
  EXPECT_EQ(system.substr(gate_suggestion_instructions().size(), kDefaultCopilotPrompt.size()), kDefaultCopilotPrompt);
  std::vector<std::string> offered;
  for (const ToolDefinition& t : build_tool_catalogue()) offered.push_back(t.name);
  // The fixed count makes a tool added to or removed from the catalogue show up here, which the
  // comparison of names below would not do, since both sides would change together.
  EXPECT_EQ(offered.size(), 27u);
  EXPECT_EQ(q.tool_names(), offered);
}

// Replies that end the loop, and what is checked of each.
TEST_F(SuggestGates, ToolLoopsAndTheRepliesThatEndThem) {
  // list_parameters runs, a workspace-changing call fails as refused, an
  // unknown tool fails; the results go back whole.
  fake_.push(with_calls({{"t1", "list_parameters", Json::object()},
                         {"t2", "delete_gate", Json{{"gate_id", "nope"}}},
                         {"t3", "no_such_tool", Json::object()}},
                        "Looking."));
  FakeStep empty_calls = FakeStep::reply("```json\n[]\n```");
  empty_calls.stop_reason = "tool_use";  // tool_use without calls is final
  fake_.push(empty_calls);
  CallResult r = test::call_command("ai_suggest_gates", request("Gate"));
  ASSERT_TRUE(r.ok) << r.error;
  const Json& x = r.value["tool_executions"];
  // One record per call, in the order the model made them. The refused and the unknown call do not
  // stop the turn or keep the others from being recorded.
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(x[0]["tool_name"], "list_parameters");
  EXPECT_EQ(x[0]["status"], "ran");
  EXPECT_EQ(x[1]["status"], "refused");
  EXPECT_EQ(x[2]["status"], "failed");
  EXPECT_TRUE(x[0]["result"].get<std::string>().find("FSC-A") != std::string::npos);
  ASSERT_EQ(fake_.requests().size(), 2u);
  const std::string second = fake_.requests()[1].body;
  // Each result is dumped as a JSON string before the search, because the request body is raw JSON
  // and holds it with quotes and newlines escaped.
  for (const Json& e : x) EXPECT_NE(second.find(Json(e["result"]).dump()), std::string::npos) << e["tool_name"];
  EXPECT_EQ(r.value["explanation"], "```json\n[]\n```");
  EXPECT_TRUE(r.value["suggestions"].empty());
  // Two replies were used, each with the fake's own usage of 10 in and 5 out, and the turn adds
  // them up.
  EXPECT_EQ(r.value["usage"], (Json{{"input_tokens", 20}, {"output_tokens", 10}}));

  // A max_tokens cut: checked like a final answer; the cut block yields nothing.
  FakeStep cut = FakeStep::reply("```json\n{\"gates\": [{\"name\": \"Cells\", \"gate_type\"");
  cut.stop_reason = "max_tokens";
  fake_.push(cut);
  r = test::call_command("ai_suggest_gates", request("Gate"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value["suggestions"].empty());
  // The gate cut off in mid-entry is not reported as withheld either: a block that cannot be
  // parsed names no gates.
  EXPECT_TRUE(r.value["withheld"].empty());
  EXPECT_EQ(r.value["explanation"], "```json\n{\"gates\": [{\"name\": \"Cells\", \"gate_type\"");
}

TEST_F(SuggestGates, TheTenthToolReplyStillRunsThenTheStopText) {
  for (int i = 0; i < 10; ++i) {
    // Each reply carries a block that would give a suggestion if it were read as an answer. The
    // empty lists below show that it is not read when the turn ends at the step limit.
    fake_.push(with_calls({{"c" + std::to_string(i), "list_parameters", Json::object()}}, kBlock));
  }
  const auto before = totals();
  CallResult r = test::call_command("ai_suggest_gates", request("Gate"));
  ASSERT_TRUE(r.ok) << r.error;
  // There is no eleventh request, yet ten tool executions are recorded, so the tools of the tenth
  // reply were run even though their results are never sent.
  EXPECT_EQ(fake_.requests().size(), 10u);
  EXPECT_EQ(r.value["tool_executions"].size(), 10u);
  EXPECT_EQ(r.value["explanation"],
            "I stopped after 10 steps without finishing that request.\n\nAsk me to continue, or try a narrower "
            "request \u2014 one population at a time is usually enough to finish.");
  EXPECT_TRUE(r.value["suggestions"].empty());
  EXPECT_TRUE(r.value["withheld"].empty());
  // Ten replies at 10 in and 5 out make 100 and 50: tokens count although the request was not
  // finished.
  EXPECT_EQ(totals(), (std::pair<std::uint64_t, std::uint64_t>{before.first + 100, before.second + 50}));
  EXPECT_TRUE(fake_.failures().empty());
}

TEST_F(SuggestGates, AnUnreadableFileWithholdsEverySuggestion) {
  fake_.push(FakeStep::reply(kBlock));
  // The path lies in the test's own folder but is never written. The command still succeeds,
  // because the model's answer can be read without the file.
  CallResult r = test::call_command("ai_suggest_gates", request("Gate", (dir_ / "gone.fcs").string()));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value["suggestions"].empty());
  // Far gets the same reason as Cells here and not "geometry", since without events neither can be
  // checked.
  EXPECT_EQ(r.value["withheld"], parse_json(R"([{"name":"Cells","reason":"unverifiable"},
                                                {"name":"Far","reason":"unverifiable"}])"));
}

TEST_F(SuggestGates, AFailedCallFailsTheCommandAndAddsNothing) {
  fake_.push(with_calls({{"t1", "list_parameters", Json::object()}}));
  fake_.push(FakeStep::error(500, "api_error", "overloaded"));
  const auto before = totals();
  CallResult r = test::call_command("ai_suggest_gates", request("Gate"));
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.error.find("overloaded"), std::string::npos) << r.error;
  // The first reply was answered and had a usage, but the totals do not move: tokens are added
  // when the turn completes, not reply by reply.
  EXPECT_EQ(totals(), before);
}

TEST(SuggestGatesConfiguration, ProviderChecksAndRequestReading) {
  ProviderConfig disabled = test::provider_config(ProviderType::Claude, "sk-a");
  disabled.enabled = false;
  ProviderConfig bedrock_half = test::provider_config(ProviderType::Bedrock, std::nullopt);
  bedrock_half.access_key_id = SecretText("AKIA");
  // The secret is present but empty, which must count the same as a missing one.
  bedrock_half.secret_access_key = SecretText("");
  bedrock_half.recompute_flags();
  AiSettings none = test::with_providers({test::provider_config(ProviderType::Claude, "sk-a")});
  // The first Claude entry is the one that counts, so an enabled entry behind a disabled one does
  // not rescue the call.
  AiSettings second_enabled = claude({disabled, test::provider_config(ProviderType::Claude, "sk-b")});
  AiSettings bedrock = test::with_providers({bedrock_half});
  bedrock.active_provider = ProviderType::Bedrock;
  const Json req = Json{
      {"request",
       Json{{"instruction", "x"}, {"file_path", "/d/a.fcs"}, {"workspace_context", Json{{"gates", Json::array()}}}}}};
  for (const auto& [settings, message] :
       std::vector<std::pair<AiSettings, std::string>>{{none, "No AI provider configured."},
                                                       {second_enabled, "Active provider is not properly configured"},
                                                       {bedrock, "Active provider is not properly configured"}}) {
    SettingsScope scope(settings);
    EXPECT_EQ(test::call_error("ai_suggest_gates", req), message);
  }

  // A working provider is installed so that the missing file_path is the one thing wrong with the
  // call.
  SettingsScope scope(claude());
  EXPECT_NE(test::call_error("ai_suggest_gates",
                             Json{{"request", Json{{"instruction", "x"}, {"workspace_context", Json::object()}}}})
                .find("missing field `file_path`"),
            std::string::npos);
  // A key of the request given twice fails the call before anything runs;
  // inside the workspace context a repeated key keeps its last value.
  const test::InvokeResult repeated = test::run_invoke(
      "ai_suggest_gates",
      R"({"request": {"instruction": "x", "instruction": "y", "file_path": "/d/a.fcs", "workspace_context": {"gates": []}}})");
  // The payload goes in as raw text because a Json object cannot hold the same key twice; the
  // repeat would be gone before the reader saw it.
  EXPECT_EQ(repeated.exit_code, 1);
  EXPECT_EQ(repeated.err, "invalid args `request` for command `ai_suggest_gates`: duplicate field `instruction`\n");
  const test::InvokeResult in_context = test::run_invoke(
      "ai_suggest_gates",
      R"({"request": {"instruction": "x", "file_path": "/d/a.fcs", "workspace_context": {"gates": 5, "gates": []}}})");
  EXPECT_EQ(in_context.exit_code, 1);
  // Getting as far as the provider check shows that the arguments were accepted: the 5 was
  // replaced by the later empty list. The claude() settings of this test do not apply to the
  // invoked command.
  EXPECT_EQ(in_context.err, "No AI provider configured.\n");
  // The request can also be given as an array, read by position: instruction, file path, workspace
  // context. The spaces around the instruction are kept.
  AiGateSuggestionRequest q = json::read<AiGateSuggestionRequest>(
      parse_json(R"([" a ", "/d/a.fcs", {"active_file_path": "/d/a.fcs", "gates": []}])"));
  EXPECT_EQ(q.instruction, " a ");
  EXPECT_EQ(q.file_path, "/d/a.fcs");
}

// The local engine's context-window message ends a later call with the
// notice (the first call's executions kept), and fails a first call.
std::atomic<int> g_calls{0};
// Stands in for the local engine. The counter is outside the function so that a test can choose
// where to begin: from 0 the first call asks for a tool and reports 7 and 3 tokens and the next
// one throws; from 1 it throws at once.
ChatReply one_tool_then_full(const ProviderConfig&, const ProviderChatRequest&) {
  if (g_calls++ == 0) {
    ChatReply r;
    r.finish_reason = FinishReason::ToolUse;
    r.tool_calls.push_back(ToolCall{"1", "list_parameters", Json::object()});
    r.usage = TokenUsage{7, 3};
    return r;
  }
  throw ProviderError(
      "This conversation has grown longer than the local model's context window (8192 tokens). Start a new chat.");
}

TEST(SuggestGatesLocal, TheContextWindowNoticeOnlyAfterTheFirstCall) {
  AiSettings s = test::with_providers({test::provider_config(ProviderType::Local, std::nullopt)});
  s.active_provider = ProviderType::Local;
  SettingsScope scope(s);
  const Json req = Json{
      {"request",
       Json{{"instruction", "x"}, {"file_path", "/d/a.fcs"}, {"workspace_context", Json{{"gates", Json::array()}}}}}};
  g_calls = 0;
  // Puts the function in place of the local chat for the whole process, so it must be taken out
  // again before the test ends.
  set_local_chat(one_tool_then_full);
  const auto before = totals();
  CallResult later = test::call_command("ai_suggest_gates", req);
  // Skips the tool reply, so the very first call of this turn meets the full context window.
  g_calls = 1;
  CallResult first = test::call_command("ai_suggest_gates", req);
  // Done before the assertions, because a failing ASSERT returns from the test at once and would
  // leave the replacement in place for later tests.
  set_local_chat(nullptr);
  ASSERT_TRUE(later.ok) << later.error;
  EXPECT_EQ(later.value["explanation"], context_window_notice(0));
  EXPECT_EQ(later.value["tool_executions"].size(), 1u);
  // These are the tokens of the tool reply alone; the call that threw reported none.
  EXPECT_EQ(later.value["usage"], (Json{{"input_tokens", 7}, {"output_tokens", 3}}));
  ASSERT_FALSE(first.ok);
  EXPECT_TRUE(first.error.starts_with("This conversation has grown longer")) << first.error;
  // Two commands ran, but the totals rise by 7 and 3 once: the turn that ended in the notice
  // counts as completed, and the one that failed adds nothing.
  EXPECT_EQ(totals(), (std::pair<std::uint64_t, std::uint64_t>{before.first + 7, before.second + 3}));
}

}  // namespace
}  // namespace qv::ai
