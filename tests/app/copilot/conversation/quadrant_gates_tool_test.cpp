// create_quadrant_gates in a turn on the MACSQuant file: a set from a
// find_threshold quadrant proposal, the same set answered as pending, the
// refusals of proposals, axes, data range, typed crosshairs and names
// (repeated names included), and taken names renamed.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/conversation/proposer_dispatch.hpp"
#include "app/copilot/conversation/quadrant_gates_tool.hpp"
#include "app/session/population.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

constexpr const char* kMacsQuant = "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs";

ConversationToolOutcome quadrants(ConversationProposals& turn, const WorkspaceContext& w, const Json& arguments) {
  return create_quadrant_gates_in_conversation(turn, ToolCall{"q-1", "create_quadrant_gates", arguments}, w);
}

struct MacsQuantTurn : ::testing::Test {
  void SetUp() override {
    const auto data = test::shared_data_dir();
    ASSERT_TRUE(data) << "shared data not found: " << test::shared_data_searched();
    w.active_file_path = (*data / kMacsQuant).string();
    const ConversationToolOutcome q = dispatch_proposer_tool(
        turn,
        ToolCall{"t", "find_threshold", parse_json(R"({"marker": "CD4", "y_marker": "CD8", "whole_file": true})")}, w);
    ASSERT_FALSE(q.refused) << q.text;
    const ConversationToolOutcome one = dispatch_proposer_tool(
        turn, ToolCall{"t", "find_threshold", parse_json(R"({"marker": "CD3", "whole_file": true})")}, w);
    ASSERT_FALSE(one.refused) << one.text;
    ASSERT_EQ(turn.proposals.size(), 6u);
  }
  WorkspaceContext w;
  ConversationProposals turn;
};

TEST_F(MacsQuantTurn, SetFromAProposalThenAlreadyPending) {
  const ConversationToolOutcome o = quadrants(turn, w, parse_json(R"({"from_proposal": " p2 "})"));
  ASSERT_FALSE(o.refused) << o.text;
  EXPECT_FALSE(o.only_pending);
  ASSERT_EQ(o.actions.size(), 1u);
  const Json& set = std::get<CreateGateAction>(o.actions[0]).definition;
  EXPECT_EQ(set["name"], "CD4 vs CD8 quadrants");
  EXPECT_EQ(set["gate_type"], "quadrant");
  EXPECT_EQ(set["x_parameter_index"], 8u);
  EXPECT_EQ(set["y_parameter_index"], 4u);
  EXPECT_EQ(set["names"], Json::parse(R"(["CD4+ CD8+", "CD4- CD8+", "CD4- CD8-", "CD4+ CD8-"])"));
  EXPECT_EQ(set["computed_by"], "find_threshold");
  EXPECT_TRUE(set.contains("provenance"));
  EXPECT_FALSE(set.contains("parent_gate_name"));
  EXPECT_EQ(set["coordinates"]["center_x"].get<double>(), turn.proposals[1].cuts[0].value);
  EXPECT_EQ(set["quadrant_group_id"].get<std::string>().size(), 36u);
  ASSERT_EQ(turn.pending.size(), 4u);
  for (std::size_t q = 0; q < 4; ++q) {
    EXPECT_EQ(set["gate_ids"][q], turn.pending[q].gate_id);
    EXPECT_EQ(set["names"][q], turn.pending[q].name);
  }
  EXPECT_EQ(o.text.rfind("Quadrant set proposed on [8] FL6-A vs [4] FL2-A, crosshair at (", 0), 0u) << o.text;
  EXPECT_NE(o.text.find(": upper-right 'CD4+ CD8+' = " + turn.pending[0].gate_id + ", upper-left 'CD4- CD8+' = "),
            std::string::npos)
      << o.text;
  EXPECT_EQ(o.text.find("Renamed"), std::string::npos);

  // The same crosshair from another quadrant's id, other names: one set.
  const ConversationToolOutcome again =
      quadrants(turn, w, parse_json(R"({"from_proposal": "P3", "names": ["a", "b", "c", "d"]})"));
  EXPECT_FALSE(again.refused);
  EXPECT_TRUE(again.only_pending);
  EXPECT_TRUE(again.actions.empty());
  EXPECT_EQ(again.text,
            "Not proposed again: this quadrant set is already pending the analyst's approval (its upper-right "
            "quadrant is 'CD4+ CD8+' [" +
                turn.pending[0].gate_id +
                "]). Continue with the next distinct gate the user asked for, or finish your reply.");
  EXPECT_EQ(turn.pending.size(), 4u);
}

TEST_F(MacsQuantTurn, RefusalsLeaveTheTurnAsItWas) {
  const PopulationColumns cols = load_population_columns(*w.active_file_path, {8, 4}, std::nullopt, std::nullopt);
  const double x_min = *std::min_element(cols.columns[0].begin(), cols.columns[0].end());
  Json at_min{{"x_parameter_index", 8}, {"y_parameter_index", 4}, {"center_x", x_min}, {"center_y", 10}};
  // A crosshair well inside both marker axes, near no measured cut.
  std::vector<double> xs = cols.columns[0], ys = cols.columns[1];
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  const Json typed_inside{{"x_parameter_index", 8},
                          {"y_parameter_index", 4},
                          {"center_x", xs[xs.size() * 97 / 100]},
                          {"center_y", ys[ys.size() * 97 / 100]}};
  struct Case {
    Json arguments;
    std::string text;  // the start of the refusal
  };
  const std::vector<Case> cases = {
      {parse_json(R"({"from_proposal": "P99"})"),
       "Nothing was proposed: 'P99' is not a proposal from this conversation. Call find_threshold with marker and "
       "y_marker first; any of the four quadrant proposals it returns gives the crosshair."},
      {parse_json(R"({"from_proposal": "p5"})"),
       "Nothing was proposed: P5 is a single cut, not a crosshair. Call find_threshold with marker and y_marker (two "
       "markers) and pass one of its quadrant proposals."},
      {parse_json(R"({"from_proposal": "P1", "parent_gate_name": "Lymphocytes"})"),
       "Nothing was proposed: proposal P1 was measured in the whole file, not in 'Lymphocytes'. Call find_threshold "
       "again inside that parent and pass the new id."},
      {parse_json(R"({"x_parameter_index": 3, "center_x": 1, "center_y": 1})"),
       "Nothing was proposed: give x_parameter_index, y_parameter_index, center_x and center_y (data units), or "
       "from_proposal with a find_threshold quadrant proposal id."},
      {parse_json(R"({"x_parameter_index": 3, "y_parameter_index": 3, "center_x": 1, "center_y": 1})"),
       "Nothing was proposed: the axes must be two different parameters from list_parameters (0-9)."},
      {at_min, "Nothing was proposed: center_x "},
      {typed_inside,
       "The gate was NOT created: its coordinates were not computed by a tool in this conversation.\n  - channel [8] "},
      {parse_json(R"({"from_proposal": "P1", "names": ["A", "B", "  ", "D"]})"),
       "Nothing was proposed: names must be four non-empty names"},
      {parse_json(R"({"from_proposal": "P1", "names": ["A", "B", "C", "D", "E"]})"),
       "Nothing was proposed: names must be four non-empty names"},
      // Four equal names would give four pending gates one name.
      {parse_json(R"({"from_proposal": "P1", "names": ["T", "T", "t ", "T"]})"),
       "Nothing was proposed: names must be four non-empty names"},
      {parse_json(R"({"from_proposal": "P1", "names": ["CD3+ CD4+", "b", "c", "d"]})"),
       "Nothing was proposed: the name 'CD3+ CD4+' claims CD3 but these quadrants are on [8] FL6-A vs [4] FL2-A and "
       "their parents do not select it. Name each quadrant for its own axes, or omit names."},
  };
  for (const Case& c : cases) {
    const ConversationToolOutcome o = quadrants(turn, w, c.arguments);
    EXPECT_TRUE(o.refused) << c.arguments.dump();
    EXPECT_EQ(o.text.rfind(c.text, 0), 0u) << c.arguments.dump() << "\n" << o.text;
    EXPECT_TRUE(o.actions.empty());
    EXPECT_TRUE(turn.pending.empty());
  }
  const ConversationToolOutcome typed = quadrants(turn, w, cases[6].arguments);
  EXPECT_NE(typed.text.find("\nA crosshair typed by hand is not accepted on a marker axis. Call find_threshold "
                            "with {\"parameter_index\": 8, \"y_parameter_index\": 4} (inside the parent), then "
                            "create_quadrant_gates with {\"from_proposal\": \"<any of its four ids>\"}."),
            std::string::npos)
      << typed.text;
  WorkspaceContext no_file;
  EXPECT_EQ(quadrants(turn, no_file, parse_json(R"({"from_proposal": "P1"})")).text,
            "Nothing was proposed: no FCS file is loaded, or it cannot be read.");
}

TEST_F(MacsQuantTurn, NamesAgainstAxesParentsAndTakenNames) {
  // Under a pending CD3+ gate (named in other letter case) a CD3 name is allowed.
  const auto file = active_file_channels(w);
  Json cd3 = turn.proposals[4].arguments;
  register_pending_gate(turn.pending, cd3, w.gates, &file->channels);
  const ConversationToolOutcome inside = dispatch_proposer_tool(
      turn,
      ToolCall{"t", "find_threshold",
               parse_json(R"({"marker": "CD4", "y_marker": "CD8", "parent_gate_name": "CD3+"})")},
      w);
  ASSERT_FALSE(inside.refused) << inside.text;
  const std::string id = turn.proposals.back().id;
  GateContextEntry taken;
  taken.id = "w1";
  taken.name = "CD3+ CD4+";
  w.gates.push_back(taken);
  const ConversationToolOutcome o =
      quadrants(turn, w,
                Json{{"from_proposal", id},
                     {"parent_gate_name", "cd3+"},
                     {"names", Json::array({"CD3+ CD4+", "CD4- CD8+", "CD4- CD8-", "CD4+ CD8-"})}});
  ASSERT_FALSE(o.refused) << o.text;
  const Json& set = std::get<CreateGateAction>(o.actions[0]).definition;
  EXPECT_EQ(set["parent_gate_name"], "CD3+");
  EXPECT_EQ(set["names"][0], "CD3+ CD4+ (2)");
  EXPECT_NE(o.text.find(", under 'CD3+': "), std::string::npos) << o.text;
  EXPECT_NE(o.text.find(" Renamed because a gate of that name already exists: 'CD3+ CD4+' is named 'CD3+ "
                        "CD4+ (2)'."),
            std::string::npos)
      << o.text;
  ASSERT_EQ(turn.pending.size(), 5u);
  EXPECT_EQ(turn.pending[1].requested_name, "CD3+ CD4+");

  // Scatter axes take a typed crosshair; names given as one text are ignored.
  const ConversationToolOutcome scatter = quadrants(
      turn, w,
      parse_json(
          R"({"x_parameter_index": 1, "y_parameter_index": 2, "center_x": 20000, "center_y": 20000, "names": "X"})"));
  ASSERT_FALSE(scatter.refused) << scatter.text;
  const Json& s = std::get<CreateGateAction>(scatter.actions[0]).definition;
  EXPECT_EQ(s["name"], "FSC-A vs SSC-A quadrants");
  EXPECT_EQ(s["names"], Json::parse(R"(["Q1: UR", "Q2: UL", "Q3: LL", "Q4: LR"])"));
  EXPECT_FALSE(s.contains("computed_by"));
}

}  // namespace
}  // namespace qv::ai
