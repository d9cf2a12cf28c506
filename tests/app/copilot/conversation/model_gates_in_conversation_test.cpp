// apply_model_gates in a turn, with PX-9 run on the simulated file: the
// gates registered with ids a child uses, a second call answered as already
// pending, a pending parent dropped with its child re-attached, taken names
// renamed and listed, the refused population, and the bounded re-attachment.
#include <gtest/gtest.h>

#include "app/copilot/conversation/model_gates_in_conversation.hpp"
#include "app/model/px9_stores.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// The default arguments ask for one population, for which the tests expect two gates, a parent and
// its child. The fixed call id lets a test check that the outcome carries it back.
ToolCall model_call(const char* arguments = R"({"populations": ["CD4-T"]})") {
  return ToolCall{"call-9", "apply_model_gates", parse_json(arguments)};
}

// The reference points into the action, so the outcome holding it must stay alive. std::get throws
// if the action is not a gate creation.
const Json& definition_of(const CopilotAction& a) { return std::get<CreateGateAction>(a).definition; }

// The prediction cache is reached through a global accessor and outlives a single test, so it is
// emptied on both sides: before, so that no earlier prediction is reused, and after, so that none
// is left for other tests in the process.
class ModelGatesInConversation : public ::testing::Test {
 protected:
  void SetUp() override {
    *px9_prediction_cache().lock() = Px9PredictionCache{};
    workspace.active_file_path = test::fixture("px9/sim_golden.fcs").string();
  }
  void TearDown() override { *px9_prediction_cache().lock() = Px9PredictionCache{}; }
  WorkspaceContext workspace;
};

// Both calls use the same turn; the second must change neither the pending gates nor the evidence.
TEST_F(ModelGatesInConversation, RegistersThenAnswersAlreadyPending) {
  ConversationProposals turn;
  const ConversationToolOutcome o = apply_model_gates_in_conversation(turn, model_call(), workspace);
  ASSERT_FALSE(o.refused) << o.text;
  EXPECT_FALSE(o.only_pending);
  EXPECT_EQ(o.call_id, "call-9");
  ASSERT_EQ(o.actions.size(), 2u) << o.text;
  ASSERT_EQ(turn.pending.size(), 2u);
  // The parent comes first in both the actions and the pending list, so its id is already known
  // when the child refers to it.
  const Json& parent = definition_of(o.actions[0]);
  const Json& child = definition_of(o.actions[1]);
  // The names are read from the result, so the checks below do not depend on what the model calls
  // its gates.
  const std::string parent_name = parent["name"].get<std::string>();
  EXPECT_EQ(parent["gate_id"], turn.pending[0].gate_id);
  EXPECT_EQ(child["gate_id"], turn.pending[1].gate_id);
  EXPECT_EQ(child["parent_gate_id"], turn.pending[0].gate_id);
  EXPECT_EQ(child["parent_gate_name"], parent_name);
  EXPECT_NE(o.text.find("\nGate ids (a child names its parent by parent_gate_id; create_boolean_gate takes them "
                        "as operands): '" +
                        parent_name + "' = " + turn.pending[0].gate_id + ", '" + child["name"].get<std::string>() +
                        "' = " + turn.pending[1].gate_id + "."),
            std::string::npos)
      << o.text;
  // No gates existed before this call, so no name was taken and the rename note must be absent.
  EXPECT_EQ(o.text.find("Renamed because"), std::string::npos);
  // One cut marked as coming from px9, on whichever channel, is enough; it shows that the model's
  // boundaries were entered in the turn's evidence.
  bool model_values = false;
  for (const auto& [channel, values] : turn.evidence.measured_cuts)
    for (const MeasuredCut& v : values) model_values |= v.source == CutSource::px9;
  EXPECT_TRUE(model_values);

  // A copy, not a reference, so that cuts added by the second call would show up in the comparison
  // at the end.
  const auto values_before = turn.evidence.measured_cuts;
  const ConversationToolOutcome again = apply_model_gates_in_conversation(turn, model_call(), workspace);
  EXPECT_FALSE(again.refused);
  // The repeat is reported through only_pending with no actions, not as a refusal.
  EXPECT_TRUE(again.only_pending);
  EXPECT_TRUE(again.actions.empty());
  EXPECT_EQ(again.text, "Not proposed again: PX-9's gates (" + parent_name + ", " + child["name"].get<std::string>() +
                            ") are already pending the analyst's approval from earlier in this conversation. "
                            "Do not call apply_model_gates again; continue with anything else the user asked "
                            "for, or finish your reply.");
  EXPECT_EQ(turn.pending.size(), 2u);
  EXPECT_EQ(turn.evidence.measured_cuts, values_before);
}

// The first turn serves only to learn the two gate names and to obtain a real pending record. The
// second turn is then seeded with the parent alone, so one model gate is already pending and the
// other is not.
TEST_F(ModelGatesInConversation, PendingParentDroppedTakenNameRenamed) {
  ConversationProposals first;
  const ConversationToolOutcome o = apply_model_gates_in_conversation(first, model_call(), workspace);
  ASSERT_EQ(o.actions.size(), 2u) << o.text;
  const std::string parent_name = definition_of(o.actions[0])["name"].get<std::string>();
  const std::string child_name = definition_of(o.actions[1])["name"].get<std::string>();

  // The parent pending under another letter case; the child's name taken in the hierarchy.
  ConversationProposals turn;
  turn.pending.push_back(first.pending[0]);
  // The name gains spaces at both ends while its letters stay the same, so the match with the
  // model's parent gate has to ignore the padding.
  turn.pending[0].name = "  " + parent_name + " ";
  GateContextEntry taken;
  taken.id = "w1";
  taken.name = child_name;
  // This gate is in the hierarchy and not pending, so the clash leads to a new name where the
  // pending parent leads to a dropped gate.
  workspace.gates.push_back(taken);
  const ConversationToolOutcome r = apply_model_gates_in_conversation(turn, model_call(), workspace);
  ASSERT_FALSE(r.refused) << r.text;
  // Only the child is proposed, since the parent is recognised as pending.
  ASSERT_EQ(r.actions.size(), 1u) << r.text;
  const Json& child = definition_of(r.actions[0]);
  EXPECT_FALSE(child.contains("parent_gate_name")) << child.dump();  // the dropped parent had none
  EXPECT_EQ(child["name"], child_name + " (2)");
  // The name originally wanted is kept beside the new one, so the link between the two is not
  // lost.
  EXPECT_EQ(child["requested_name"], child_name);
  EXPECT_NE(r.text.find("\nAlready pending, not proposed again: " + parent_name +
                        " (a step below it is placed under its parent instead; the counts above include "
                        "PX-9's own polygon for it)."),
            std::string::npos)
      << r.text;
  EXPECT_NE(r.text.find("\nRenamed because a gate of that name already exists: '" + child_name + "' is named '" +
                        child_name + " (2)'. Refer to them by these names or their ids."),
            std::string::npos)
      << r.text;
  // The two entries are the seeded parent and the renamed child.
  EXPECT_EQ(turn.pending.size(), 2u);
}

// These arguments replace the default ones altogether. The spaces around ' Ghost ' are trimmed
// before the lookup, as the quoted name in the refusal shows.
TEST_F(ModelGatesInConversation, UnresolvedPopulationIsRefused) {
  ConversationProposals turn;
  const ConversationToolOutcome o =
      apply_model_gates_in_conversation(turn, model_call(R"({"parent_gate_name": " Ghost "})"), workspace);
  EXPECT_TRUE(o.refused);
  EXPECT_EQ(o.text,
            "Not placed: parent 'Ghost' is neither a gate proposed earlier in this conversation nor exactly one "
            "existing gate. Omit parent_gate_name, or use the exact name.");
  EXPECT_TRUE(turn.pending.empty());
  // The refusal must leave no cuts behind either, or later calls in the turn would find evidence
  // for gates that were never placed.
  EXPECT_TRUE(turn.evidence.measured_cuts.empty());
}

// Calls the helper directly on small definitions, so neither a file nor the model is needed.
TEST(ModelGatesReattach, NearestKeptAncestorBounded) {
  using Dropped = std::vector<std::pair<std::string, std::optional<std::string>>>;
  // Each dropped pair is a gate's name and its parent's name, with nullopt for a gate without a
  // parent. An empty want means that the child must end with no parent key at all.
  struct Case {
    Dropped dropped;
    std::optional<std::string> want;
  };
  // In the cycle the child starts at B and goes to Y, back to B and to Y again, where the bound
  // stops it; without a bound it would never end.
  const std::vector<Case> cases = {
      {{{"B", "A"}}, "A"},                      // A > B > C, B pending
      {{{"B", "A"}, {"A", std::nullopt}}, {}},  // A pending too: removed after two rounds
      {{{"X", "Y"}}, "Y"},                      // not a dropped parent: kept
      {{{"B", "Y"}, {"Y", "B"}}, "Y"},          // a cycle ends after three replacements
      {{{"B", "A"}, {"B", "Z"}}, "A"},          // the first record counts
  };
  for (const Case& c : cases) {
    Json d{{"name", "C"}, {"parent_gate_name", "B"}};
    // The first case setup is changed for X: the child's parent is Y, which appears in the list
    // only as the parent of X. It must stay, because records are looked up by the dropped gate's
    // name.
    if (c.dropped.front().first == "X") d["parent_gate_name"] = "Y";
    reattach_to_kept_ancestor(d, c.dropped);
    if (c.want)
      EXPECT_EQ(d.value("parent_gate_name", "<none>"), *c.want);
    else
      EXPECT_FALSE(d.contains("parent_gate_name"));
  }
}

}  // namespace
}  // namespace qv::ai
