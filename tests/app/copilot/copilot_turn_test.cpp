// One Copilot turn end to end: the real claude client against the scripted
// Anthropic-format service, a scripted turn tool service, and the checks made
// on the reply and on every request the model received.
#include "app/copilot/copilot_turn.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <mutex>

#include "app/copilot/groundwork/classifier_backoff.hpp"
#include "app/copilot/groundwork/intent_cache.hpp"
#include "app/chat/chat_dispatch.hpp"
#include "app/providers/provider_http.hpp"
#include "app/gating_plan/gating_plan.hpp"
#include "app/model/progress_event.hpp"
#include "app/copilot/scripted_tool_service.hpp"
#include "app/providers/settings.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fake_provider.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/scripted_plan_copilot.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using test::FakeProvider;
using test::FakeStep;
using test::FakeToolCall;
using test::ScopedEnv;
using test::SettingsScope;

// Answers tool calls from a queue of outcomes and records what it was given.
struct ToolScript {
  std::mutex m;
  std::deque<TurnToolOutcome> outcomes;
  std::vector<ToolCall> calls;
  std::vector<MovedGate> moved;
  int services_made = 0;
  int collects = 0;
};

class RecordingService final : public TurnToolService {
 public:
  explicit RecordingService(std::shared_ptr<ToolScript> s) : s_(std::move(s)) {}
  TurnToolOutcome execute(TurnGateContext&, const ToolCall& call) override {
    std::lock_guard<std::mutex> g(s_->m);
    s_->calls.push_back(call);
    if (s_->outcomes.empty()) return TurnToolOutcome{"Unknown tool: " + call.name, true, {}, false};
    TurnToolOutcome o = std::move(s_->outcomes.front());
    s_->outcomes.pop_front();
    return o;
  }
  std::vector<MovedGate> collect_pending_gate_calls(TurnGateContext&, std::vector<CopilotAction>&) override {
    std::lock_guard<std::mutex> g(s_->m);
    ++s_->collects;
    return s_->moved;
  }

 private:
  std::shared_ptr<ToolScript> s_;
};

TurnToolOutcome ok(std::string text, std::vector<CopilotAction> actions = {}) {
  return TurnToolOutcome{std::move(text), false, std::move(actions), false};
}
TurnToolOutcome failed(std::string text) { return TurnToolOutcome{std::move(text), true, {}, false}; }
TurnToolOutcome refused(std::string text, GateFailureKind kind, std::vector<std::string> missing = {}) {
  TurnToolOutcome o = failed(std::move(text));
  o.failure = kind;
  o.missing_channels = std::move(missing);
  return o;
}
TurnToolOutcome pending() { return TurnToolOutcome{"Those gates are already awaiting approval.", false, {}, true}; }

FakeStep calls(std::vector<FakeToolCall> c, std::string text = "") {
  FakeStep s = FakeStep::reply(std::move(text));
  s.tool_calls = std::move(c);
  return s;
}
FakeToolCall tc(std::string id, std::string name, Json input = Json::object()) {
  return FakeToolCall{std::move(id), std::move(name), std::move(input)};
}

std::vector<std::string> names_of(const std::vector<ToolDefinition>& tools) {
  std::vector<std::string> out;
  for (const auto& t : tools) out.push_back(t.name);
  return out;
}

const char* kWithFile = R"({"active_file_path":"/data/a.fcs","gates":[]})";
const char* kNoFile = R"({"gates":[]})";

class CopilotTurn : public ::testing::Test {
 protected:
  CopilotTurn()
      : fake_("sk-turn"),
        origin_("QUARIVENT_AI_ORIGIN_OVERRIDE", fake_.origin()),
        settings_(claude_active()),
        script_(std::make_shared<ToolScript>()) {
    set_turn_tool_service_factory([s = script_](const WorkspaceContext&) -> std::unique_ptr<TurnToolService> {
      std::lock_guard<std::mutex> g(s->m);
      ++s->services_made;
      return std::make_unique<RecordingService>(s);
    });
  }
  ~CopilotTurn() override { set_turn_tool_service_factory(nullptr); }

  static AiSettings claude_active() {
    AiSettings s = test::with_providers({test::provider_config(ProviderType::Claude, "sk-turn")});
    s.active_provider = ProviderType::Claude;
    return s;
  }

  static Json request(const std::string& user, const char* hint, const char* workspace = kWithFile) {
    Json r = Json::object();
    r["messages"] = Json::array({Json{{"role", "user"}, {"content", user}}});
    r["workspace_context"] = parse_json(workspace);
    if (hint) r["intent_hint"] = hint;
    return r;
  }

  // The command's reply, failing the test when the command fails.
  Json run(const Json& req) {
    CallResult r = test::call_command("ai_chat_with_tools", Json{{"request", req}});
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(fake_.failures().empty()) << fake_.failures().front();
    return r.value;
  }

  static std::vector<std::string> statuses(const Json& reply) {
    std::vector<std::string> out;
    for (const auto& e : reply["tool_executions"]) out.push_back(e["status"].get<std::string>());
    return out;
  }

  // Tool results the model saw in request `i`, in order.
  std::vector<std::string> tool_results_sent(std::size_t i) {
    std::vector<std::string> out;
    const Json messages = fake_.requests().at(i).json["messages"];
    for (const auto& m : messages) {
      if (!m["content"].is_array()) continue;
      for (const auto& b : m["content"]) {
        if (b["type"] == "tool_result") {
          const Json& c = b["content"];
          out.push_back(c.is_string() ? c.get<std::string>() : dump_json(c));
        }
      }
    }
    return out;
  }

  FakeProvider fake_;
  ScopedEnv origin_;
  SettingsScope settings_;
  std::shared_ptr<ToolScript> script_;
};

TEST_F(CopilotTurn, AMinimalRequestAnswersWithTheSevenKeysInOrderAndTheDefaults) {
  fake_.push(FakeStep::reply("Hello there."));
  Json req = request("Gate the lymphocytes", "action");
  Json reply = run(req);
  std::vector<std::string> keys;
  for (auto it = reply.begin(); it != reply.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"content", "tool_executions", "actions", "usage", "moved_gates",
                                            "unmatched_numbers", "intent"}));
  EXPECT_EQ(reply["content"], "Hello there.");
  EXPECT_EQ(dump_json(reply["usage"]), R"({"input_tokens":10,"output_tokens":5})");
  EXPECT_EQ(dump_json(reply["intent"]), R"({"intent":"action","source":"hint","latency_ms":0})");
  ASSERT_EQ(fake_.requests().size(), 1u);
  const Json body = fake_.requests()[0].json;
  EXPECT_EQ(body["max_tokens"], 4096);
  EXPECT_EQ(fake_.requests()[0].tool_names(), names_of(build_tool_catalogue()));
  // The same request as an array of six values.
  fake_.push(FakeStep::reply("Again."));
  Json arr = Json::array({req["messages"], nullptr, req["workspace_context"], 100, nullptr, nullptr});
  CallResult r = test::call_command("ai_chat_with_tools", Json{{"request", arr}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(fake_.requests().back().json["max_tokens"], 100);
  // Every ending asks the service once, and each turn has its own service.
  EXPECT_EQ(script_->services_made, 2);
  EXPECT_EQ(script_->collects, 2);
}

TEST_F(CopilotTurn, ToolsAndTurnTextFollowTheIntent) {
  const std::vector<std::string> read_only = names_of(filter_read_only_tools(build_tool_catalogue(), {}));
  std::vector<std::string> data_tools =
      names_of(filter_read_only_tools(build_tool_catalogue(), {"predict_populations"}));
  ASSERT_NE(std::find(data_tools.begin(), data_tools.end(), "predict_populations"), data_tools.end());
  struct Case {
    const char* hint;
    const char* workspace;
    bool read_only;
    std::vector<std::string> tools;
    const char* turn_text;
  };
  const std::vector<Case> cases{
      {"chat", kWithFile, false, {}, "The user's message is conversational."},
      {"question", kWithFile, false, read_only, "The user asked a general question."},
      {"question", kNoFile, false, {}, "The user asked a general question."},
      {"data_question", kWithFile, false, data_tools, "The user asked about their data."},
      {"action", kWithFile, false, names_of(build_tool_catalogue()), nullptr},
      {"action", kWithFile, true, names_of(build_read_only_tools()), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hint) + (c.read_only ? " tutor" : "") + (c.workspace == kNoFile ? " no file" : ""));
    fake_.load_script(Json{{"api_key", "sk-turn"}, {"steps", Json::array()}});
    fake_.push(FakeStep::reply("Fine."));
    Json req = request("Tell me something", c.hint, c.workspace);
    req["read_only"] = c.read_only;
    Json reply = run(req);
    ASSERT_EQ(fake_.requests().size(), 1u);
    EXPECT_EQ(fake_.requests()[0].tool_names(), c.tools);
    const std::string system = fake_.requests()[0].system();
    EXPECT_NE(system.find("Current Workspace State"), std::string::npos);
    if (c.turn_text) {
      EXPECT_NE(system.find(std::string("\n\n## This turn\n") + c.turn_text), std::string::npos) << system;
    } else {
      EXPECT_EQ(system.find("## This turn"), std::string::npos);
    }
  }
}

// build_figure in a turn: the channel table is read from the active bead
// control, a call the checks refuse comes back to the model as an error
// without reaching the page or the gate tools, and the turn goes on.
TEST_F(CopilotTurn, RefusedFigureCallsAreErrorsTheModelSees) {
  const auto data = test::shared_data_dir();
  ASSERT_TRUE(data) << "the shared data folder is missing: " << test::shared_data_searched();
  Json files = Json::array();
  for (const char* name : {"Compensation Controls_Blue B Stained Control_005.fcs",
                           "Compensation Controls_Green A Stained Control_006.fcs"}) {
    files.push_back(Json{{"name", name}, {"path", (*data / "fcs" / "compensation" / name).string()}});
  }
  Json workspace = Json{{"active_file_path", files[0]["path"]}, {"gates", Json::array()}, {"open_files", files}};
  fake_.push(
      calls({tc("f1", "build_figure",
                Json{{"measure", "MFI"}, {"compare_by", "files"}, {"parameter", "[6]"}, {"test", "chi2"}}),
             tc("f2", "build_figure", Json{{"measure", "MFI"}, {"compare_by", "files"}, {"parameter", "[99]"}})}));
  fake_.push(FakeStep::reply("I could not draw that."));
  Json reply =
      run(request("Plot the MFI of channel 6 with a chi-squared test", "action", dump_json(workspace).c_str()));
  ASSERT_EQ(reply["tool_executions"].size(), 2u);
  const Json& chi2 = reply["tool_executions"][0];
  EXPECT_EQ(chi2["result"],
            "Error: test \"chi2\" is not one of t_test, mann_whitney, anova, kruskal_wallis, paired_t, wilcoxon");
  EXPECT_EQ(chi2["is_error"], true);
  const std::string index = reply["tool_executions"][1]["result"].get<std::string>();
  EXPECT_TRUE(index.starts_with("Error: there is no parameter [99]. Parameters: [0] ")) << index;
  EXPECT_EQ(reply["tool_executions"][1]["is_error"], true);
  EXPECT_TRUE(script_->calls.empty());
  ASSERT_EQ(fake_.requests().size(), 2u);
  EXPECT_EQ(tool_results_sent(1), (std::vector<std::string>{chi2["result"].get<std::string>(), index}));
  EXPECT_EQ(reply["content"], "I could not draw that.");
}

TEST_F(CopilotTurn, DeniedCallsInTwoRepliesEndWithOneLastCallWithoutTools) {
  // Chat: a catalogue name is not available, an unknown name meets the budget of 0.
  fake_.push(calls({tc("a", "list_gates"), tc("b", "frobnicate")}));
  fake_.push(calls({tc("c", "get_statistics")}));
  FakeStep last = FakeStep::reply("From what I know, 87.3% is typical.");
  last.tools = std::vector<std::string>{};
  fake_.push(last);
  Json reply = run(request("hello, are you there?", "chat"));

  EXPECT_EQ(reply["content"], "From what I know, 87.3% is typical.");
  EXPECT_EQ(statuses(reply), (std::vector<std::string>{"not_run", "not_run", "not_run"}));
  EXPECT_EQ(reply["tool_executions"][0]["result"], std::string(kNotAvailableText));
  EXPECT_EQ(reply["tool_executions"][1]["result"], std::string(kBudgetSpentText));
  for (const auto& e : reply["tool_executions"]) {
    EXPECT_EQ(e["is_error"], false);
    EXPECT_TRUE(e["duration_ms"].is_number_unsigned());
  }
  EXPECT_TRUE(script_->calls.empty());
  EXPECT_EQ(dump_json(reply["unmatched_numbers"]), R"(["87.3%"])");
  ASSERT_EQ(fake_.requests().size(), 3u);
  EXPECT_EQ(tool_results_sent(1),
            (std::vector<std::string>{std::string(kNotAvailableText), std::string(kBudgetSpentText)}));
  // The last call: the request's own messages, nothing of this turn, and no stopped results in the digest.
  const Json msgs = fake_.requests()[2].json["messages"];
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(fake_.requests()[2].last_user_text(),
            "hello, are you there?\n\n(Data already looked up for this message:\n\nAnswer now from this data, "
            "briefly. No tools are available.)");
  EXPECT_EQ(dump_json(reply["usage"]), R"({"input_tokens":30,"output_tokens":15})");
}

TEST_F(CopilotTurn, AQuestionSpendsItsBudgetAndTheDigestCutsEachResult) {
  const std::string long_result(2000, 'x');
  script_->outcomes = {ok("Gates: none."), ok(long_result)};
  fake_.push(calls({tc("1", "list_gates"), tc("2", "get_statistics"), tc("3", "list_parameters")}));
  fake_.push(calls({tc("4", "evaluate_gate")}));
  fake_.push(FakeStep::reply(""));  // blank: the iteration notice
  Json reply = run(request("What is a gate?", "question"));

  EXPECT_EQ(statuses(reply), (std::vector<std::string>{"ran", "ran", "not_run", "not_run"}));
  EXPECT_EQ(reply["tool_executions"][2]["result"], std::string(kBudgetSpentText));
  EXPECT_EQ(reply["content"], iteration_limit_notice(2, 0));
  EXPECT_EQ(reply["content"].get<std::string>().find(" action(s)"), std::string::npos);
  ASSERT_EQ(fake_.requests().size(), 3u);
  EXPECT_EQ(fake_.requests()[2].last_user_text(),
            "What is a gate?\n\n(Data already looked up for this message:\n\n[list_gates]\nGates: none.\n\n"
            "[get_statistics]\n" +
                std::string(1500, 'x') + "\n\nAnswer now from this data, briefly. No tools are available.)");
  EXPECT_FALSE(fake_.requests()[2].json.contains("tools"));
  // The blank last call's usage is not added.
  EXPECT_EQ(dump_json(reply["usage"]), R"({"input_tokens":20,"output_tokens":10})");
}

TEST_F(CopilotTurn, DataQuestionsMayPredictPopulationsQuestionsMayNot) {
  script_->outcomes = {ok("Predicted: lymphocytes.")};
  fake_.push(calls({tc("1", "predict_populations")}));
  fake_.push(FakeStep::reply("Done."));
  Json reply = run(request("what populations are in my data?", "data_question"));
  EXPECT_EQ(statuses(reply), (std::vector<std::string>{"ran"}));

  fake_.push(calls({tc("1", "predict_populations")}));
  fake_.push(FakeStep::reply("Done."));
  reply = run(request("what is a population?", "question"));
  EXPECT_EQ(statuses(reply), (std::vector<std::string>{"not_run"}));
  EXPECT_EQ(reply["tool_executions"][0]["result"], std::string(kNotAvailableText));
}

TEST_F(CopilotTurn, IterationLimits) {
  // 0: no model call at all.
  Json req = request("Gate everything", "action");
  req["max_iterations"] = 0;
  Json reply = run(req);
  EXPECT_EQ(reply["content"], iteration_limit_notice(0, 0));
  EXPECT_TRUE(fake_.requests().empty());

  // N: N calls, each answered by tools, then the notice with N and the actions proposed.
  for (int i = 0; i < 3; ++i) {
    fake_.push(calls({tc("c" + std::to_string(i), "rename_gate", Json{{"gate_id", "g1"}, {"new_name", "T"}})}));
    script_->outcomes.push_back(ok("Proposed.", {RenameGateAction{"g1", "T"}}));
  }
  req["max_iterations"] = 3;
  reply = run(req);
  EXPECT_EQ(fake_.requests().size(), 3u);
  EXPECT_EQ(reply["content"], iteration_limit_notice(3, 3));
  EXPECT_NE(reply["content"].get<std::string>().find("The 3 action(s) I proposed along the way"), std::string::npos);
  EXPECT_EQ(reply["actions"].size(), 3u);
  EXPECT_TRUE(reply["unmatched_numbers"].empty());
}

TEST_F(CopilotTurn, AnAnswerEndsTheTurnWhateverCallsCameWithIt) {
  FakeStep other = calls({tc("1", "list_gates")}, "Here is my answer.");
  other.stop_reason = "end_turn";
  fake_.push(other);
  Json reply = run(request("Gate the T cells", "action"));
  EXPECT_EQ(reply["content"], "Here is my answer.");
  EXPECT_TRUE(reply["tool_executions"].empty());

  FakeStep no_calls = FakeStep::reply("Nothing to call.");
  no_calls.stop_reason = "tool_use";
  fake_.push(no_calls);
  reply = run(request("Gate the B cells", "action"));
  EXPECT_EQ(reply["content"], "Nothing to call.");
  EXPECT_TRUE(script_->calls.empty());
}

// The budgets the loop counts are the numbers the model is told.
TEST(CopilotTurnText, BudgetsStandInTheTurnText) {
  EXPECT_EQ(turn_text_for(IntentKind::Question),
            "\n\n## This turn\nThe user asked a general question. Answer it from your expertise; look at their data "
            "only if that makes the answer specific (at most 2 read-only calls). Tools that change the workspace "
            "are not available; do not propose gates.");
  EXPECT_EQ(turn_text_for(IntentKind::DataQuestion),
            "\n\n## This turn\nThe user asked about their data. Call only the read-only tools you need (at most 4 "
            "calls), then answer. Tools that change the workspace are not available this turn; if a change would "
            "help, offer it in one sentence.");
  EXPECT_EQ(kQuestionCallBudget, 2u);
  EXPECT_EQ(kDataQuestionCallBudget, 4u);
  EXPECT_EQ(turn_text_for(IntentKind::Action), "");
}

// The stop checks read the outcome's kind and missing markers, never its
// text: the texts here are placeholders.
TEST_F(CopilotTurn, RepeatedGateTroubleStopsTheTurnWithItsNotice) {
  const TurnToolOutcome disjoint = refused("Refused.", GateFailureKind::DisjointFromData);
  const TurnToolOutcome panel = refused("Refused.", GateFailureKind::PanelMismatch);
  const TurnToolOutcome typed = refused("Refused.", GateFailureKind::TypedByHand);
  struct Case {
    const char* name;
    std::vector<TurnToolOutcome> outcomes;
    std::string notice;  // empty: the model's answer
  };
  const std::vector<Case> cases{
      {"three of one kind",
       {disjoint, disjoint, disjoint},
       stop_notice_text(RepeatedGateFailures{3, GateFailureKind::DisjointFromData}, 0)},
      {"three typed by hand",
       {typed, typed, typed},
       stop_notice_text(RepeatedGateFailures{3, GateFailureKind::TypedByHand}, 0)},
      {"a success between", {disjoint, disjoint, ok("Proposed."), disjoint}, ""},
      {"mixed kinds",
       {disjoint, panel, disjoint},
       stop_notice_text(RepeatedGateFailures{3, GateFailureKind::Mixed}, 0)},
      {"failures of no kind",
       {failed("Oops."), failed("Oops."), failed("Oops.")},
       stop_notice_text(RepeatedGateFailures{3, GateFailureKind::Mixed}, 0)},
      {"a text that only looks like a kind",
       {failed("The gate was NOT created: its name or channels do not match this panel."),
        failed("The gate was NOT created: its name or channels do not match this panel."),
        failed("The gate was NOT created: its name or channels do not match this panel.")},
       stop_notice_text(RepeatedGateFailures{3, GateFailureKind::Mixed}, 0)},
      {"two missing-channel reports",
       {refused("Refused.", GateFailureKind::PanelMismatch, {"CD19", "CD20"}),
        refused("Refused.", GateFailureKind::PanelMismatch, {"CD20", "CD56"})},
       stop_notice_text(MissingChannels{{"CD19", "CD20", "CD56"}}, 0)},
      {"a missing-marker line in the text alone",
       {failed("Not measured on its own in this file: CD19."), failed("Not measured on its own in this file: CD19."),
        failed("Not measured on its own in this file: CD19.")},
       stop_notice_text(RepeatedGateFailures{3, GateFailureKind::Mixed}, 0)},
      {"three re-proposals", {pending(), pending(), pending()}, stop_notice_text(RepeatedPending{3}, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.load_script(Json{{"api_key", "sk-turn"}, {"steps", Json::array()}});
    script_->outcomes.assign(c.outcomes.begin(), c.outcomes.end());
    for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
      fake_.push(calls({tc("g" + std::to_string(i), "create_gate", Json{{"name", "B cells"}})}));
    }
    fake_.push(FakeStep::reply("All placed."));
    Json reply = run(request("Gate the B cells", "action"));
    EXPECT_EQ(reply["content"], c.notice.empty() ? std::string("All placed.") : c.notice);
    EXPECT_EQ(fake_.requests().size(), c.outcomes.size() + (c.notice.empty() ? 1 : 0));
  }
  EXPECT_EQ(stop_notice_text(MissingChannels{{"CD19", "CD20", "CD56"}}, 0).substr(0, 55),
            "This file has no separate CD19, CD20 or CD56 channels, ");
}

TEST_F(CopilotTurn, ProviderErrorsFailTheTurnWithTheClientsTextAndLeaveTheTotals) {
  struct Case {
    const char* name;
    FakeStep step;
  };
  FakeStep unreadable = FakeStep::reply("");
  unreadable.raw_body = "{not json";
  const std::vector<Case> cases{
      {"401", FakeStep::error(401, "authentication_error", "invalid x-api-key")},
      {"429", FakeStep::error(429, "rate_limit_error", "Number of request tokens has exceeded your rate limit.")},
      {"500", FakeStep::error(500, "api_error", "Internal server error")},
      {"529", FakeStep::error(529, "overloaded_error", "Overloaded")},
      {"unreadable body", unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The client's own text for the step, through the plain chat command.
    fake_.push(c.step);
    const std::string expected = test::call_error(
        "ai_chat", Json{{"request", Json{{"messages", Json::array({Json{{"role", "user"}, {"content", "x"}}})},
                                         {"include_tools", false}}}});
    ASSERT_FALSE(expected.empty());
    const auto before =
        ai_settings_state().with([](AiSettings& s) { return std::pair(s.total_input_tokens, s.total_output_tokens); });
    // A first reply with a tool call, then the failing one: nothing gathered reaches the page.
    script_->outcomes = {ok("Proposed.", {RenameGateAction{"g", "n"}})};
    fake_.push(calls({tc("1", "rename_gate")}));
    fake_.push(c.step);
    CallResult r = test::call_command("ai_chat_with_tools", Json{{"request", request("Rename it", "action")}});
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error, expected);
    const auto after =
        ai_settings_state().with([](AiSettings& s) { return std::pair(s.total_input_tokens, s.total_output_tokens); });
    EXPECT_EQ(before, after);
  }
}

// A connection cut in the middle of the reply body fails the turn with the
// client's own text, as a plain chat call reports it.
TEST(CopilotTurnTransport, ACutConnectionFailsTheTurnWithTheClientsText) {
  test::LoopbackServer server;
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin());
  AiSettings s = test::with_providers({test::provider_config(ProviderType::Claude, "sk-cut")});
  s.active_provider = ProviderType::Claude;
  SettingsScope scope(s);
  const std::string half = R"({"content":[{"type":"text","text":"Half an ans)";
  test::ScriptedReply cut{200, {{"content-type", "application/json"}}, {half}};
  cut.content_length = half.size() + 100;  // the connection closes before the announced end
  server.queue(cut);
  const std::string expected = test::call_error(
      "ai_chat", Json{{"request", Json{{"messages", Json::array({Json{{"role", "user"}, {"content", "x"}}})},
                                       {"include_tools", false}}}});
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected.find("not JSON"), std::string::npos) << expected;

  server.queue(
      {200, {{"content-type", "application/json"}}, {test::fake_message_body(calls({tc("1", "list_gates")}))}});
  server.queue(cut);
  Json req = parse_json(R"({"messages":[{"role":"user","content":"List my gates"}],"workspace_context":{"gates":[]},)"
                        R"("intent_hint":"action"})");
  EXPECT_EQ(test::call_error("ai_chat_with_tools", Json{{"request", req}}), expected);
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(CopilotTurn, MalformedCallsAreRecordedAsSentAndTheTurnGoesOn) {
  const std::vector<FakeToolCall> odd{
      tc("1", "evaluate_gate", Json{{"gate_id", 7}}),                                // wrong type
      tc("2", "evaluate_gate", Json::object()),                                      // missing key
      tc("3", "evaluate_gate", parse_json(R"({"a":{"b":{"c":{"d":[[[[1]]]]}}}})")),  // deep
      tc("4", "Evaluate_Gate", Json::object()),                                      // case changed: unknown
      tc("5", "", Json::object()),                                                   // empty name
      tc("5", "no_such_tool", Json{{"x", nullptr}}),                                 // unknown, repeated id
      tc("6", "evaluate_gate", Json::array({1, "two"})),                             // input not an object
  };
  fake_.push(calls(odd));
  fake_.push(FakeStep::reply("I could not do that."));
  Json reply = run(request("Evaluate the gate", "action"));
  EXPECT_EQ(reply["content"], "I could not do that.");
  ASSERT_EQ(reply["tool_executions"].size(), odd.size());
  ASSERT_EQ(script_->calls.size(), odd.size());
  for (std::size_t i = 0; i < odd.size(); ++i) {
    EXPECT_EQ(reply["tool_executions"][i]["tool_name"], odd[i].name);
    EXPECT_EQ(dump_json(reply["tool_executions"][i]["arguments"]), dump_json(sorted_keys(odd[i].input)));
    EXPECT_EQ(reply["tool_executions"][i]["result"], "Unknown tool: " + odd[i].name);
    EXPECT_EQ(script_->calls[i].id, odd[i].id);
  }
  EXPECT_EQ(statuses(reply), (std::vector<std::string>(odd.size(), "failed")));
  // The second request: the model's calls as one assistant message, then
  // their results in call order, each naming its call.
  const Json msgs = fake_.requests().at(1).json["messages"];
  ASSERT_GE(msgs.size(), 3u);
  EXPECT_EQ(msgs[1]["role"], "assistant");
  std::vector<std::string> use_ids, result_ids;
  for (const auto& b : msgs[1]["content"]) {
    if (b["type"] == "tool_use") use_ids.push_back(b["id"].get<std::string>());
  }
  for (std::size_t i = 2; i < msgs.size(); ++i) {
    EXPECT_EQ(msgs[i]["role"], "user");
    for (const auto& b : msgs[i]["content"]) {
      if (b["type"] == "tool_result") result_ids.push_back(b["tool_use_id"].get<std::string>());
    }
  }
  EXPECT_EQ(use_ids, (std::vector<std::string>{"1", "2", "3", "4", "5", "5", "6"}));
  EXPECT_EQ(result_ids, use_ids);
  EXPECT_EQ(tool_results_sent(1).size(), odd.size());
}

TEST_F(CopilotTurn, TheGuardKeepsComputedNumbersAndListsTheRest) {
  script_->outcomes = {ok("CD4 T cells: 12.5% of lymphocytes.")};
  fake_.push(calls({tc("1", "get_statistics")}));
  fake_.push(FakeStep::reply("CD4 T cells are 12.5% of lymphocytes and 87.3% of all T cells."));
  Json reply = run(request("How many CD4 T cells?", "data_question"));
  EXPECT_EQ(dump_json(reply["unmatched_numbers"]), R"(["87.3%"])");
  EXPECT_EQ(tool_results_sent(1), (std::vector<std::string>{"CD4 T cells: 12.5% of lymphocytes."}));
}

TEST_F(CopilotTurn, TheClassifiersUsageCountsAndTheTotalsGrowByTheTurn) {
  // An earlier verdict on the same message would answer from the cache.
  detail::reset_intent_cache();
  detail::reset_classifier_backoff();
  FakeStep verdict = FakeStep::reply(R"({"intent":"data_question","confidence":0.9})");
  verdict.usage = std::pair<std::uint64_t, std::uint64_t>{7, 3};
  fake_.push_classifier(verdict);
  fake_.push(FakeStep::reply("Answered."));
  const auto before = ai_settings_state().with([](AiSettings& s) { return s.total_input_tokens; });
  Json reply = run(request("Could you compare the spread of my two samples on CD3 for me?", nullptr));
  ASSERT_EQ(fake_.requests().size(), 2u) << reply.dump();
  EXPECT_EQ(reply["intent"]["source"], "model");
  EXPECT_EQ(dump_json(reply["usage"]), R"({"input_tokens":17,"output_tokens":8})");
  const auto after = ai_settings_state().with([](AiSettings& s) { return s.total_input_tokens; });
  EXPECT_EQ(after - before, 17u);
}

TEST_F(CopilotTurn, ThePlanComesFirstAndItsActionsOnlyInActionTurns) {
  struct Seen {
    IntentKind intent;
    std::size_t tools;
    bool cues;
    std::optional<std::string> request_id;
  };
  std::vector<Seen> seen;
  GatingPlanBuilder old = set_gating_plan_builder([&seen](const GatingPlanInput& in) -> std::optional<GatingPlan> {
    seen.push_back({in.intent, in.turn_tools.size(), in.gate_context.request.has_cues, in.request_id});
    GatingPlan p;
    p.tool_executions.push_back({"predict_populations", Json{{"file", "a.fcs"}}, "Found lymphocytes.", false});
    p.actions.push_back(CreateGateAction{Json{{"name", "Lymphocytes"}}});
    p.prompt_section = "\n\n## Gating plan\nLymphocytes first.";
    return p;
  });
  fake_.push(FakeStep::reply("Plan proposed."));
  Json req = request("Gate the lymphocytes", "action");
  req["request_id"] = "turn-7";
  Json reply = run(req);
  ASSERT_EQ(reply["tool_executions"].size(), 1u);
  EXPECT_TRUE(reply["tool_executions"][0]["duration_ms"].is_null());
  EXPECT_EQ(reply["tool_executions"][0]["status"], "ran");
  EXPECT_EQ(dump_json(reply["actions"]), R"([{"type":"create_gate","definition":{"name":"Lymphocytes"}}])");
  EXPECT_NE(fake_.requests()[0].system().find("## Gating plan\nLymphocytes first."), std::string::npos);

  fake_.push(FakeStep::reply("Plan mentioned."));
  reply = run(request("what are lymphocytes?", "question"));
  EXPECT_EQ(reply["tool_executions"].size(), 1u);
  EXPECT_TRUE(reply["actions"].empty());
  set_gating_plan_builder(std::move(old));
  // The plan sees the turn's intent, tools and request analysis, once per turn.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].intent, IntentKind::Action);
  EXPECT_EQ(seen[0].tools, build_tool_catalogue().size());
  EXPECT_TRUE(seen[0].cues);
  EXPECT_EQ(seen[0].request_id, "turn-7");
  EXPECT_EQ(seen[1].intent, IntentKind::Question);
  EXPECT_FALSE(seen[1].request_id);
}

// Every workspace-changing tool proposes an action; only action turns
// outside Tutor mode keep them. No turn writes into the data folder or
// raises an event.
class Events : public EventSink {
 public:
  void emit(std::string_view event, const Json&) override {
    std::lock_guard<std::mutex> g(m);
    names.emplace_back(event);
  }
  std::mutex m;
  std::vector<std::string> names;
};

std::map<std::string, std::pair<std::uintmax_t, std::size_t>> tree_of(const std::filesystem::path& root) {
  std::map<std::string, std::pair<std::uintmax_t, std::size_t>> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string rel = std::filesystem::relative(e.path(), root).string();
    if (e.is_regular_file()) {
      out[rel] = {e.file_size(), std::hash<std::string>{}(test::read_file(e.path()))};
    } else {
      out[rel] = {0, 0};
    }
  }
  return out;
}

TEST_F(CopilotTurn, ActionsReachTheReplyOnlyInActionTurnsOutsideTutorMode) {
  test::TempDir data;
  std::filesystem::create_directories(data.path() / "flywheel");
  { std::ofstream(data.path() / "ai_settings.json") << "{}"; }
  ScopedEnv data_env("QUARIVENT_DATA_DIR", data.path().string());
  const auto tree = tree_of(data.path());

  struct Tool {
    const char* name;
    CopilotAction action;
  };
  const std::vector<Tool> tools{
      {"create_gate", CreateGateAction{Json{{"name", "T"}}}},
      {"create_quadrant_gates", CreateGateAction{Json{{"name", "Q1"}}}},
      {"create_boolean_gate", CreateGateAction{Json{{"name", "B"}}}},
      {"apply_model_gates", CreateGateAction{Json{{"name", "M"}}}},
      {"delete_gate", DeleteGateAction{"g1", true}},
      {"rename_gate", RenameGateAction{"g1", "New"}},
      {"set_transform", SetTransformAction{"x", "logicle"}},
      {"set_plot_parameters", SetPlotParametersAction{1, 2}},
      {"toggle_compensation", ToggleCompensationAction{std::nullopt}},
  };
  for (const char* hint : {"chat", "question", "data_question", "action"}) {
    for (bool tutor : {false, true}) {
      SCOPED_TRACE(std::string(hint) + (tutor ? " tutor" : ""));
      fake_.load_script(Json{{"api_key", "sk-turn"}, {"steps", Json::array()}});
      std::vector<FakeToolCall> c;
      script_->outcomes.clear();
      for (const Tool& t : tools) {
        c.push_back(tc(t.name, t.name));
        script_->outcomes.push_back(ok("Proposed.", {t.action}));
      }
      // A read-only tool whose service answer carries an action too.
      c.push_back(tc("ro", "list_gates"));
      script_->outcomes.push_back(ok("Gates: T.", {RenameGateAction{"g2", "x"}}));
      fake_.push(calls(c));
      fake_.push(FakeStep::reply("Done."));
      Json req = request("Do it", hint);
      req["read_only"] = tutor;
      auto events = std::make_shared<Events>();
      auto inv = std::make_shared<Invocation>();
      inv->command = "ai_chat_with_tools";
      inv->payload = Json{{"request", req}};
      inv->events = events;
      auto p = std::make_shared<std::promise<CallResult>>();
      auto f = p->get_future();
      inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
      invoke(inv);
      CallResult r = f.get();
      ASSERT_TRUE(r.ok) << r.error;
      const bool keeps = std::string(hint) == "action" && !tutor;
      const Json& actions = r.value["actions"];
      if (keeps) {
        ASSERT_EQ(actions.size(), tools.size() + 1);
        for (std::size_t i = 0; i < tools.size(); ++i) {
          EXPECT_EQ(dump_json(actions[i]), dump_json(copilot_action_json(tools[i].action)));
        }
      } else {
        EXPECT_TRUE(actions.empty()) << dump_json(actions);
      }
      if (tutor) {
        EXPECT_EQ(r.value["tool_executions"][0]["result"], std::string(kNotAvailableText));
      }
      EXPECT_TRUE(events->names.empty());
      EXPECT_EQ(tree_of(data.path()), tree);
    }
  }
}

TEST_F(CopilotTurn, SetupFailuresComeBeforeAnyModelCall) {
  {
    SettingsScope none(test::with_providers({}));
    EXPECT_EQ(test::call_error("ai_chat_with_tools", Json{{"request", request("hi", "chat")}}),
              "No AI provider configured. Open AI Settings to set up a provider.");
  }
  {
    AiSettings s = test::with_providers({test::provider_config(ProviderType::Claude, "")});
    s.active_provider = ProviderType::Claude;
    SettingsScope keyless(s);
    EXPECT_EQ(test::call_error("ai_chat_with_tools", Json{{"request", request("hi", "chat")}}),
              "Active provider is not properly configured");
  }
  Json bad = request("hi", "chat");
  bad.erase("workspace_context");
  EXPECT_NE(test::call_error("ai_chat_with_tools", Json{{"request", bad}}).find("missing field `workspace_context`"),
            std::string::npos);
  EXPECT_TRUE(fake_.requests().empty());
}

// The local engine's context-window message: a notice after the first call,
// the command's failure on it.
std::atomic<int> g_local_calls{0};
ChatReply local_turn(const ProviderConfig&, const ProviderChatRequest&) {
  if (g_local_calls++ == 0) {
    ChatReply r;
    r.finish_reason = FinishReason::ToolUse;
    r.tool_calls.push_back(ToolCall{"1", "rename_gate", Json::object()});
    return r;
  }
  throw ProviderError(
      "This conversation has grown longer than the local model's context window (8192 tokens). Start a new chat.");
}
ChatReply local_full(const ProviderConfig&, const ProviderChatRequest&) {
  throw ProviderError(
      "This conversation has grown longer than the local model's context window (8192 tokens). Start a new chat.");
}

TEST_F(CopilotTurn, TheContextWindowEndsALaterCallWithItsNotice) {
  AiSettings s = test::with_providers({test::provider_config(ProviderType::Local, std::nullopt)});
  s.active_provider = ProviderType::Local;
  SettingsScope local(s);
  script_->outcomes = {ok("Proposed.", {RenameGateAction{"g", "n"}})};
  g_local_calls = 0;
  set_local_chat(local_turn);
  CallResult r = test::call_command("ai_chat_with_tools", Json{{"request", request("Rename it", "action")}});
  set_local_chat(local_full);
  CallResult first = test::call_command("ai_chat_with_tools", Json{{"request", request("Rename it", "action")}});
  set_local_chat(nullptr);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value["content"], context_window_notice(1));
  EXPECT_EQ(r.value["actions"].size(), 1u);
  ASSERT_FALSE(first.ok);
  EXPECT_TRUE(first.error.starts_with("This conversation has grown longer"));
}

TEST(CopilotTestCommands, TheScriptedToolServiceAnswersThePageTestsTurns) {
  FakeProvider fake("sk-script");
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  AiSettings s = test::with_providers({test::provider_config(ProviderType::Claude, "sk-script")});
  s.active_provider = ProviderType::Claude;
  SettingsScope scope(s);
  register_copilot_test_commands();
  const Json script = parse_json(R"({"outcomes":[{"result":"Proposed deleting g1.","actions":[)"
                                 R"({"type":"delete_gate","gate_id":"g1","destructive":true}]}],)"
                                 R"("moved_gates":[{"gate":"CD4 T","parent":"T cells"}]})");
  ASSERT_EQ(test::call_error("copilot_test_tool_script", Json{{"script", script}}), "");
  EXPECT_EQ(test::call_error("copilot_test_tool_script", Json{{"script", Json{{"outcomes", Json::array({1})}}}})
                .rfind("invalid tool script: ", 0),
            0u);
  // The failed load left the earlier script in place.
  Json req = parse_json(R"({"messages":[{"role":"user","content":"Delete g1"}],"workspace_context":{"gates":[]},)"
                        R"("intent_hint":"action"})");
  for (int turn = 0; turn < 2; ++turn) {
    fake.push(calls({tc("d", "delete_gate", Json{{"gate_id", "g1"}})}));
    fake.push(FakeStep::reply("Awaiting your approval."));
  }
  CallResult r = test::call_command("ai_chat_with_tools", Json{{"request", req}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(dump_json(r.value["actions"]), R"([{"type":"delete_gate","gate_id":"g1","destructive":true}])");
  EXPECT_EQ(dump_json(r.value["moved_gates"]), R"([{"gate":"CD4 T","parent":"T cells"}])");
  EXPECT_EQ(r.value["tool_executions"][0]["status"], "ran");

  ASSERT_EQ(test::call_error("copilot_test_tool_script", Json{{"script", nullptr}}), "");
  r = test::call_command("ai_chat_with_tools", Json{{"request", req}});
  ASSERT_TRUE(r.ok) << r.error;
  // Back on the conversation's executor: the gate is not in the workspace.
  EXPECT_EQ(r.value["tool_executions"][0]["result"],
            "Error: Gate 'g1' not found. Use list_gates to see available gates.");
  EXPECT_EQ(r.value["tool_executions"][0]["status"], "refused");
  EXPECT_TRUE(r.value["actions"].empty());
}

// The installed plan step: silent while the plan's Copilot binding is
// missing; once bound, its calls go through the turn's own gate tools, its
// executions and actions lead the reply, its text ends the system prompt and
// a fresh prediction is framed by two progress events of the request.
class TurnBoundPlanCopilot : public plan_testing::ScriptedPlanCopilot {
 public:
  TurnBoundPlanCopilot(TurnToolService& tools, TurnGateContext& context) : tools_(tools), context_(context) {}
  TurnToolOutcome execute_gate_tool(const ToolCall& call) override { return tools_.execute(context_, call); }

 private:
  TurnToolService& tools_;
  TurnGateContext& context_;
};

class PayloadEvents : public EventSink {
 public:
  void emit(std::string_view event, const Json& payload) override {
    std::lock_guard<std::mutex> g(m);
    seen.push_back(std::string(event) + " " + dump_json(payload));
  }
  std::mutex m;
  std::vector<std::string> seen;
};

TEST_F(CopilotTurn, TheGatingPlanRunsThroughTheTurnsGateTools) {
  Json req = request("Gate the live cells", "action");
  req["request_id"] = "turn-9";
  fake_.push(FakeStep::reply("Nothing to gate."));
  Json reply = run(req);
  EXPECT_TRUE(reply["tool_executions"].empty()) << "an unbound plan makes no calls";

  PlanCopilotFactory old = set_plan_copilot_factory([](const GatingPlanInput& in) -> std::unique_ptr<PlanCopilot> {
    auto c = std::make_unique<TurnBoundPlanCopilot>(in.gate_tools, in.gate_context);
    c->channels = {{"FSC-A", ""}, {"SSC-A", ""}, {"FL1-A", "CD3 FITC"}};
    GatingRequest live;
    live.wants_live = true;
    c->request_override = live;
    return c;
  });
  script_->outcomes.push_back(ok("PX-9 could not run.\nDetails"));
  fake_.push(FakeStep::reply("No live gate."));
  auto events = std::make_shared<PayloadEvents>();
  auto inv = std::make_shared<Invocation>();
  inv->command = "ai_chat_with_tools";
  inv->payload = Json{{"request", req}};
  inv->events = events;
  auto p = std::make_shared<std::promise<CallResult>>();
  auto f = p->get_future();
  inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
  invoke(inv);
  CallResult r = f.get();
  set_plan_copilot_factory(std::move(old));
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(script_->calls.size(), 1u);
  EXPECT_EQ(script_->calls[0].id, "plan_1");
  EXPECT_EQ(script_->calls[0].name, "predict_populations");
  ASSERT_EQ(r.value["tool_executions"].size(), 1u);
  EXPECT_EQ(r.value["tool_executions"][0]["tool_name"], "predict_populations");
  EXPECT_EQ(events->seen,
            (std::vector<std::string>{R"j(copilot-px9-progress {"request_id":"turn-9","running":true})j",
                                      R"j(copilot-px9-progress {"request_id":"turn-9","running":false})j"}));
  const std::string system = fake_.requests().back().system();
  EXPECT_NE(system.find(
                "\n\n## Gating plan for this request\nQuarivent checked this request against the file and "
                "proposed NO gates.\n- PX-9 could not read this file: PX-9 could not run.\n- No viability dye channel "
                "was found in this file"),
            std::string::npos)
      << system;
}

}  // namespace
}  // namespace qv::ai
