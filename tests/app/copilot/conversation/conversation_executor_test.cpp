// The turn's gate-tool executor: the parent check of the gate-making tools,
// the pending gates in list_gates, the pending-name refusal, hostile calls,
// the proposal counter a turn starts from, and the production binding.
#include "app/copilot/conversation/conversation_executor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/copilot/proposals/pending_gates.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Hierarchy entry without a population. The event count and percentage are fixed filler, since the
// checks turn on ids, names and parents.
GateContextEntry gate(std::string id, std::string name, std::optional<std::string> parent = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.gate_type = "rectangle";
  g.parent_id = std::move(parent);
  g.event_count = 1000;
  g.percent_of_parent = 50.0;
  return g;
}

// The fixed id lets a test check that the outcome carries the id of the call it answers.
ToolCall call(std::string name, const char* args) { return ToolCall{"call-9", std::move(name), parse_json(args)}; }

// Puts a gate into the pending list without a tool call. The name that ends up pending can differ
// from the one written in the definition, because stamping avoids names already taken in w or in
// the list.
void add_pending(ConversationProposals& p, const char* definition, const WorkspaceContext& w) {
  Json d = parse_json(definition);
  stamp_pending_identity(d, p.pending, w.gates);
  register_pending_gate(p.pending, d, w.gates, nullptr);
}

// Closing advice shared by the two measuring tools. evaluate_gate closes with another sentence, so
// the advice is chosen per tool.
const char* kMeasureAdvice =
    "Nothing was computed. To measure for a gate under it, omit gate_id (whole file) or pass an EXISTING ancestor's "
    "gate_id, and say which population the numbers come from. The proposer tools (propose_singlet_gate, "
    "propose_scatter_gate, find_threshold) DO accept a pending gate as parent_gate_name.";

// Follows one state through three stages: nothing at all, pending gates without a hierarchy, and
// both together.
TEST(ConversationExecutor, ListGatesShowsThePendingGates) {
  WorkspaceContext w;
  ConversationProposals p;
  ConversationToolOutcome empty = execute_copilot_gate_tool(p, call("list_gates", "{}"), w);
  EXPECT_EQ(empty.text, "No gates defined yet. Use create_gate to add gates.");
  EXPECT_FALSE(empty.only_pending);

  // The two definitions cover both line formats: a polygon shows its two channels as "[0] vs [1]",
  // a range shows one channel, and a parent is added when there is one. The gates are listed in
  // the order they were proposed.
  add_pending(p, R"({"name": "Cells", "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1})", w);
  add_pending(p, R"({"name": "CD3+", "gate_type": "range", "x_parameter_index": 4, "parent_gate_name": "Cells"})", w);
  ConversationToolOutcome two = execute_copilot_gate_tool(p, call("list_gates", "{}"), w);
  EXPECT_FALSE(two.refused);
  EXPECT_EQ(two.text,
            "No gates in the hierarchy yet.\n\nPending the analyst's approval — proposed by you in this conversation, "
            "NOT in the hierarchy, cannot be evaluated, do not propose again:\n- Cells [" +
                p.pending[0].gate_id + "] (polygon on [0] vs [1])\n- CD3+ [" + p.pending[1].gate_id +
                "] (range on [4], parent: Cells)");

  // Once the hierarchy has a gate, its own listing comes first and the pending block follows after
  // a blank line. The sentence about an empty hierarchy has to disappear.
  w.gates = {gate("h1", "Lymphocytes")};
  ConversationToolOutcome with_hierarchy = execute_copilot_gate_tool(p, call("list_gates", "{}"), w);
  EXPECT_NE(with_hierarchy.text.find("Lymphocytes"), std::string::npos);
  EXPECT_NE(with_hierarchy.text.find("\n\nPending the analyst's approval"), std::string::npos);
  EXPECT_EQ(with_hierarchy.text.find("No gates in the hierarchy yet."), std::string::npos);
}

TEST(ConversationExecutor, MeasuringAPendingGateIsExplained) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w;
  w.active_file_path = (data / "fcs/instruments/Accuri - C6.fcs").string();
  // The second gate's id, "CD4+ T", is deliberately the same text as the name of a pending gate
  // below, so one gate_id can mean either.
  w.gates = {gate("h1", "Lymphocytes"), gate("CD4+ T", "Workspace gate")};
  ConversationProposals p;
  add_pending(p, R"({"name": "CD4+ T", "gate_type": "range", "x_parameter_index": 2})", w);
  add_pending(p, R"({"name": "Monocytes", "gate_type": "range", "x_parameter_index": 2})", w);
  ASSERT_EQ(p.pending[0].name, "CD4+ T");  // names are compared with names, not ids

  struct Case {
    const char* tool;
    const char* args;
    std::string advice;
  };
  // The gate_id is matched against pending names without regard to case or surrounding spaces. The
  // answer quotes the stored name, so "  monocytes " and "MONOCYTES" both come back as
  // 'Monocytes'.
  const Case cases[] = {
      {"get_statistics", R"({"gate_id": "  monocytes ", "parameter_index": 2})", kMeasureAdvice},
      {"analyze_distributions", R"({"gate_id": "MONOCYTES", "parameter_indices": [2]})", kMeasureAdvice},
      {"evaluate_gate", R"({"gate_id": "Monocytes"})",
       "Continue with the next distinct gate the user asked for, or finish your reply."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ConversationToolOutcome o = execute_copilot_gate_tool(p, call(c.tool, c.args), w);
    // The outcome is a refusal although the text calls it expected: the tool did not run, and
    // only_pending is kept for repeated proposals.
    EXPECT_TRUE(o.refused);
    EXPECT_FALSE(o.only_pending);
    EXPECT_EQ(o.text,
              "Error: 'Monocytes' is a gate you proposed in this conversation. It is pending the "
              "analyst's approval and is NOT in the hierarchy yet, so " +
                  std::string(c.tool) +
                  " cannot use it — this is expected, not a failure. It is already proposed; do not "
                  "propose it again. " +
                  c.advice);
  }
  // A text that is also a workspace gate's id keeps the executor's answer.
  ConversationToolOutcome kept = execute_copilot_gate_tool(p, call("evaluate_gate", R"({"gate_id": "CD4+ T"})"), w);
  // An id in the hierarchy takes precedence over a pending name, so this call is really evaluated
  // and reports the workspace gate.
  EXPECT_FALSE(kept.refused);
  EXPECT_NE(kept.text.find("Workspace gate"), std::string::npos) << kept.text;
  // A pending gate's id is left to the executor's own refusal.
  const std::string by_id = "{\"gate_id\": \"" + p.pending[1].gate_id + "\"}";
  ConversationToolOutcome id_only = execute_copilot_gate_tool(p, call("evaluate_gate", by_id.c_str()), w);
  EXPECT_EQ(id_only.text,
            "Error: Gate '" + p.pending[1].gate_id + "' not found. Use list_gates to see available gates.");
}

// Measured cuts and analysed pairs are the evidence kept for the rest of the turn. The test runs a
// failing call before a good one on the same state, so anything recorded too early would be seen.
TEST(ConversationExecutor, ValuesAreRecordedOnlyFromAnswersWithoutError) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w;
  w.active_file_path = (data / "fcs/instruments/Accuri - C6.fcs").string();
  ConversationProposals p;
  // The parameter index is valid and only the gate is unknown, so an implementation that recorded
  // cuts from the arguments alone would fail here.
  ConversationToolOutcome failed = execute_copilot_gate_tool(
      p, call("analyze_distributions", R"({"parameter_indices": [2], "gate_id": "nope"})"), w);
  ASSERT_TRUE(failed.refused) << failed.text;
  EXPECT_TRUE(p.evidence.measured_cuts.empty());

  ConversationToolOutcome ok =
      execute_copilot_gate_tool(p, call("analyze_distributions", R"({"parameter_indices": [2]})"), w);
  ASSERT_FALSE(ok.refused) << ok.text;
  // Cuts are filed under the parameter index, here 2. The single entry shows that the failed call
  // before it added nothing.
  ASSERT_EQ(p.evidence.measured_cuts.size(), 1u) << ok.text;
  EXPECT_FALSE(p.evidence.measured_cuts.at(2).empty());
  for (const MeasuredCut& c : p.evidence.measured_cuts.at(2)) EXPECT_EQ(c.source, CutSource::analysis);

  ConversationToolOutcome pair = execute_copilot_gate_tool(
      p, call("analyze_bivariate_distribution", R"({"x_parameter_index": 0, "y_parameter_index": 6})"), w);
  ASSERT_FALSE(pair.refused) << pair.text;
  // The pair is stored in both orders, so a later lookup finds it whichever channel is taken as x.
  EXPECT_TRUE(p.evidence.analysed_pairs.contains({0, 6}));
  EXPECT_TRUE(p.evidence.analysed_pairs.contains({6, 0}));
}

// Loops over the route table instead of a written list of tools, so a route added there is held to
// the same parent check.
TEST(ConversationExecutor, ParentCheckOfTheGateMakingTools) {
  WorkspaceContext w;
  w.gates = {gate("h1", "Cells"), gate("h2", "Singlets", "h1")};
  ConversationProposals p;
  // h2 is already called "Singlets", so the pending gate becomes "Singlets (2)" but still answers
  // to the name it asked for. That leaves two gates for the parent reference "Singlets".
  add_pending(p, R"({"name": "Singlets", "gate_type": "range", "x_parameter_index": 0})", w);
  ASSERT_EQ(p.pending[0].name, "Singlets (2)");
  const std::vector<PendingGate> before = p.pending;
  // "Singlets" is pending by its requested name and in the hierarchy.
  for (const GateToolRoute& route : gate_tool_routes()) {
    SCOPED_TRACE(std::string(route.name));
    // One argument object serves each route. Its operands and operation are valid for
    // create_boolean_gate, so there the ambiguous parent is the reason left for refusing.
    ConversationToolOutcome o =
        execute_copilot_gate_tool(p, call(std::string(route.name), R"({"name": "CD4+", "operand_gate_ids": ["h1", "h2"],
                                            "operation": "and", "parent_gate_name": "Singlets"})"),
                                  w);
    EXPECT_TRUE(o.refused);
    EXPECT_FALSE(o.only_pending);
    EXPECT_TRUE(o.actions.empty());
    EXPECT_EQ(o.call_id, "call-9");
    EXPECT_EQ(o.text.rfind("Nothing was done: the parent 'Singlets' is ambiguous — 2 gates answer", 0), 0u) << o.text;
  }
  EXPECT_EQ(p.pending.size(), before.size());
  // The workspace-change tools skip it: delete_gate answers for itself.
  ConversationToolOutcome del =
      execute_copilot_gate_tool(p, call("delete_gate", R"({"gate_id": "h2", "parent_gate_name": "Singlets"})"), w);
  // The same ambiguous parent name is passed here, yet the call goes through and yields its one
  // action, since delete_gate identifies its target by gate_id.
  EXPECT_FALSE(del.refused) << del.text;
  ASSERT_EQ(del.actions.size(), 1u);
}

TEST(ConversationExecutor, HostileCallsNeverCrashAndChangeNothing) {
  WorkspaceContext w;
  // h2 and h3 name each other as parent. A walk up the ancestors that did not watch for repeats
  // would never end.
  w.gates = {gate("h1", "Cells"), gate("h2", "Loop", "h3"), gate("h3", "Loop 2", "h2")};
  ConversationProposals p;
  // Hanging a pending gate under the loop makes the pending side meet it as well, already while
  // the gate is registered.
  add_pending(p, R"({"name": "A", "gate_type": "range", "x_parameter_index": 0, "parent_gate_id": "h2"})", w);
  const std::size_t n = p.pending.size();
  std::string many = R"({"operation": "or", "operand_gate_ids": [)";
  // These ids, "0" to "9999", match no gate, so the long list has to be answered as a failure
  // rather than as a proposal.
  for (int i = 0; i < 10000; ++i) many += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  many += "]}";
  // The first four are valid JSON but not objects. The next three are objects whose fields have
  // the wrong type: a number, an array or an object where text is expected.
  const std::vector<std::string> hostile_args{"null",
                                              "[]",
                                              "7",
                                              "\"text\"",
                                              R"({"parent_gate_id": 5})",
                                              R"({"parent_gate_id": ["h1"], "parent_gate_name": {"a": 1}})",
                                              R"({"gate_id": 3})",
                                              many};
  std::vector<std::string> names;
  for (const GateToolRoute& r : gate_tool_routes()) names.emplace_back(r.name);
  // Besides the gate-making routes this adds listing, measuring and deleting tools, an empty name
  // and an unknown one, so the dispatcher's fallback is covered too.
  for (const char* other : {"list_gates", "get_statistics", "evaluate_gate", "delete_gate", "", "no_such_tool"})
    names.emplace_back(other);
  // Each tool meets each argument text on one shared state. Every pair has to produce some text,
  // and a stray registration in any of them shows in the final size.
  for (const std::string& name : names) {
    for (const std::string& args : hostile_args) {
      SCOPED_TRACE(name + " " + args.substr(0, 60));
      ConversationToolOutcome o = execute_copilot_gate_tool(p, ToolCall{"x", name, parse_json(args)}, w);
      EXPECT_FALSE(o.text.empty());
      EXPECT_FALSE(o.only_pending);
    }
  }
  EXPECT_EQ(p.pending.size(), n);
}

TEST(ConversationProposalsStart, CountsAfterEveryEarlierProposalId) {
  // Expected result is 12: the highest id counts, not the latest, as P9 comes after P12. The
  // twenty-digit number does not fit 64 bits and is passed over instead of wrapping. In PP3, P4x
  // and 3P5 a letter or digit touches the id, so they are no ids.
  std::vector<ChatMessage> messages{
      {ChatRole::User, "Gate P2 for me, and CD4 at 1500", {}, {}, {}},
      {ChatRole::Assistant,
       "I measured P7 and P12; P99999999999999999999 is no id; PP3, P4x and 3P5 neither.",
       {},
       {},
       {}},
      {ChatRole::Tool, "Proposal P9: cut at 412.", std::string("t1"), {}, {}},
  };
  RequestAnalysis request;
  request.names_root = true;
  request.has_cues = true;
  request.asks_redo = true;
  request.typed_numbers = {TypedNumber{{"cd4", "at"}, std::nullopt, 1500}};
  const ConversationProposals p = start_conversation_proposals(request, messages);
  EXPECT_EQ(p.proposal_counter, 12u);
  // A separate copy is needed because p is const and the call advances the counter it is given: 12
  // becomes 13 and yields "P13".
  std::uint64_t counter = p.proposal_counter;
  EXPECT_EQ(next_proposal_id(counter), "P13");
  // The first three flags come from the request analysis. hand_typed_guard does not, as the empty
  // request below also starts with it set.
  EXPECT_TRUE(p.top_level_asked && p.method_cues && p.redo_asked && p.hand_typed_guard);
  EXPECT_EQ(p.evidence.user_numbers, request.typed_numbers);
  // Earlier messages influence the counter alone. Ids named in them bring back no pending gate,
  // proposal, alias or measurement.
  EXPECT_TRUE(p.pending.empty() && p.proposals.empty() && p.alias_pairs.empty() && p.evidence.measured_cuts.empty() &&
              p.evidence.analysed_pairs.empty());

  const ConversationProposals fresh = start_conversation_proposals(RequestAnalysis{}, {});
  EXPECT_EQ(fresh.proposal_counter, 0u);
  EXPECT_TRUE(fresh.hand_typed_guard);
  EXPECT_FALSE(fresh.top_level_asked || fresh.method_cues || fresh.redo_asked);
}

TEST(ConversationExecutor, IsTheProductionBindingOfTheTurn) {
  WorkspaceContext w;
  auto service = make_turn_tool_service(w);
  TurnGateContext context;
  // The gate is put straight into the context's state. Finding it in the service's answer shows
  // that the service works on that state and not on one of its own.
  add_pending(context.proposals, R"({"name": "Cells", "gate_type": "range", "x_parameter_index": 0})", w);
  TurnToolOutcome o = service->execute(context, ToolCall{"c", "list_gates", Json::object()});
  EXPECT_NE(o.result.find("- Cells ["), std::string::npos) << o.result;
  // B names A as its parent but comes first. The service has to move A ahead of B, so that a
  // parent exists by the time its child is created.
  std::vector<CopilotAction> actions{CreateGateAction{Json{{"name", "B"}, {"parent_gate_name", "A"}}},
                                     CreateGateAction{Json{{"name", "A"}}}};
  EXPECT_TRUE(service->collect_pending_gate_calls(context, actions).empty());
  EXPECT_EQ(std::get<CreateGateAction>(actions[0]).definition["name"], "A");
}

}  // namespace
}  // namespace qv::ai
