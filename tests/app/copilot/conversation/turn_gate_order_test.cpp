// The end of a turn: marker gates proposed without a parent move under the
// deepest pending quality-control gate, and the actions are ordered parents
// and operands first.
#include "app/copilot/conversation/turn_gate_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ai {
namespace {

PendingGate pending_gate(std::string id, std::string name, GateCategory role, std::size_t depth) {
  PendingGate p;
  p.gate_id = std::move(id);
  p.name = std::move(name);
  p.category = role;
  for (std::size_t i = 0; i < depth; ++i) p.ancestry.push_back(AncestorEntry{i == 0 ? "Cells" : "Root", {}, {}});
  return p;
}

CopilotAction create(const char* definition) { return CreateGateAction{parse_json(definition)}; }

std::vector<std::string> order_of(const std::vector<CopilotAction>& actions) {
  std::vector<std::string> out;
  for (const CopilotAction& a : actions) {
    if (const auto* c = std::get_if<CreateGateAction>(&a)) {
      out.push_back(c->definition.is_object() && c->definition.contains("name") ? c->definition["name"].dump()
                                                                                : std::string("?"));
    } else {
      out.push_back("other");
    }
  }
  return out;
}

ConversationProposals turn_with_qc_gates() {
  ConversationProposals p;
  p.pending = {pending_gate("g-cells0000000", "Cells", GateCategory::quality_control, 0),
               pending_gate("g-single000000", "Singlets", GateCategory::quality_control, 1),
               pending_gate("g-cd190000000", "CD19+", GateCategory::marker, 0),
               pending_gate("g-cd300000000", "CD3+", GateCategory::marker, 0),
               pending_gate("g-cd450000000", "CD45+ all events", GateCategory::marker, 0),
               pending_gate("g-cells2000000", "Cells", GateCategory::marker, 0)};
  return p;
}

TEST(TurnGateOrder, MarkerGatesWithoutParentMoveUnderTheDeepestQualityControlGate) {
  ConversationProposals p = turn_with_qc_gates();
  std::vector<CopilotAction> actions{create(R"({"name": "CD19+"})"),
                                     create(R"({"name": "CD3+", "parent_gate_name": "Cells"})"),
                                     create(R"({"name": "CD45+ all events"})"),
                                     create(R"({"name": "Singlets", "parent_gate_name": "Cells"})"),
                                     create(R"({"name": "Cells"})"),
                                     create(R"({"name": "Monocytes"})")};
  const std::vector<MovedGate> moved = place_and_order_turn_gates(p, actions);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].gate, "CD19+");
  EXPECT_EQ(moved[0].parent, "Singlets");
  bool found = false;
  for (const CopilotAction& a : actions) {
    const Json& d = std::get<CreateGateAction>(a).definition;
    if (d["name"] != "CD19+") continue;
    found = true;
    EXPECT_EQ(d["parent_gate_name"], "Singlets");
    EXPECT_EQ(d["parent_gate_id"], "g-single000000");
  }
  EXPECT_TRUE(found);

  ConversationProposals top = turn_with_qc_gates();
  top.top_level_asked = true;
  std::vector<CopilotAction> again{create(R"({"name": "CD19+"})")};
  EXPECT_TRUE(place_and_order_turn_gates(top, again).empty());
  EXPECT_FALSE(std::get<CreateGateAction>(again[0]).definition.contains("parent_gate_name"));

  ConversationProposals no_qc;
  no_qc.pending = {pending_gate("g-cd190000000", "CD19+", GateCategory::marker, 0)};
  std::vector<CopilotAction> alone{create(R"({"name": "CD19+"})")};
  EXPECT_TRUE(place_and_order_turn_gates(no_qc, alone).empty());
}

TEST(TurnGateOrder, GatesComeAfterWhatTheyName) {
  ConversationProposals p;
  struct Case {
    std::vector<const char*> definitions;  // nullptr: an axes change
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {{R"({"name": "Child", "parent_gate_name": "Parent"})", nullptr, R"({"name": "Parent"})"},
       {"other", "\"Parent\"", "\"Child\""}},
      {{R"({"name": "Both", "operand_gate_ids": ["g-a", 7, "g-b"]})", R"({"name": "A", "gate_id": "g-a"})",
        R"({"name": "B", "gate_id": "g-b"})"},
       {"\"A\"", "\"B\"", "\"Both\""}},
      // A cycle falls back to the first remaining action.
      {{R"({"name": "X", "parent_gate_name": "Y"})", R"({"name": "Y", "parent_gate_name": "X"})"}, {"\"X\"", "\"Y\""}},
      // The id wins over the name; quadrants give their ids and names.
      {{R"({"name": "Q child", "parent_gate_id": "g-q2", "parent_gate_name": "nothing"})",
        R"({"name": "Quads", "gate_ids": ["g-q1", "g-q2"], "names": ["Q1", "Q2"]})"},
       {"\"Quads\"", "\"Q child\""}},
      // A gate naming itself does not wait for itself.
      {{R"({"name": "Self", "parent_gate_name": "Self"})", R"({"name": "Other"})"}, {"\"Self\"", "\"Other\""}},
      {{"[1]", R"({"name": "Under", "parent_gate_name": "Unnamed Gate"})"}, {"?", "\"Under\""}},
  };
  for (const Case& c : cases) {
    std::vector<CopilotAction> actions;
    for (const char* d : c.definitions) {
      if (d) {
        actions.push_back(create(d));
      } else {
        actions.push_back(SetPlotParametersAction{1, 2});
      }
    }
    SCOPED_TRACE(c.order.back());
    place_and_order_turn_gates(p, actions);
    EXPECT_EQ(order_of(actions), c.order);
  }
}

}  // namespace
}  // namespace qv::ai
