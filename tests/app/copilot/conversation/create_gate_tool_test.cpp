// create_gate in a turn on the MACSQuant file, as one scenario of calls:
// proposals used by id and chosen automatically, the measured-in rule,
// placement under the quality-control and CD3+ gates, pending and hierarchy
// duplicates, redo, hand-typed marker boundaries, and the two populations
// that share a parent's markers or differ only in CCR7 kept apart.
#include <gtest/gtest.h>

#include "app/copilot/conversation/create_gate_tool.hpp"
#include "app/copilot/conversation/proposer_dispatch.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// The path is relative to the shared data directory. The tests rely on this file's channel order:
// parameter 3 must be FL1-A, the channel named in the hand-typed refusal.
constexpr const char* kMacsQuant = "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs";

// GoogleTest builds a new fixture for each TEST_F, so every test here starts with an empty turn
// and its first proposal is P1.
struct CreateGateTurn : ::testing::Test {
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, and it also returns before the
    // empty optional would be dereferenced below.
    const auto data = test::shared_data_dir();
    ASSERT_TRUE(data) << "shared data not found: " << test::shared_data_searched();
    w.active_file_path = (*data / kMacsQuant).string();
  }
  // Stores its proposals in the same turn that create() reads, which is how an id such as P1
  // becomes usable. The check is EXPECT because ASSERT macros need a function returning void;
  // after a failure the test therefore goes on.
  ConversationToolOutcome propose(const char* tool, const char* arguments) {
    ConversationToolOutcome o = dispatch_proposer_tool(turn, ToolCall{"p", tool, parse_json(arguments)}, w);
    EXPECT_FALSE(o.refused) << o.text;
    return o;
  }
  // Does not look at refused, since many callers expect a refusal and check the text themselves.
  ConversationToolOutcome create(const Json& arguments) {
    return create_gate_in_conversation(turn, ToolCall{"c-1", "create_gate", arguments}, w);
  }
  // Returns a reference into the outcome, so the outcome must be a named object that outlives its
  // use. at(0) throws when there is no action and std::get throws when the action is of another
  // kind, so callers check refused first.
  static const Json& definition(const ConversationToolOutcome& o) {
    return std::get<CreateGateAction>(o.actions.at(0)).definition;
  }
  // The scenario test leaves w.gates empty, so every parent it finds comes from turn.pending.
  WorkspaceContext w;
  ConversationProposals turn;
};

// The steps form a chain: each relies on the proposal ids and pending gates left by the earlier
// ones. An extra proposer call in the middle would shift every later id, and an extra gate would
// shift the counts, which go from 1 to 4 to 5.
TEST_F(CreateGateTurn, ScenarioOfProposalsPlacementAndDuplicates) {
  // Runs before any proposer, so the refusal has no ids to list and names the tools to call
  // instead.
  const ConversationToolOutcome none = create(parse_json(R"({"from_proposal": "P1"})"));
  EXPECT_TRUE(none.refused);
  EXPECT_EQ(none.text,
            "The gate was NOT created: 'P1' is not a proposal from this conversation. No proposals yet: call "
            "propose_singlet_gate, propose_scatter_gate or find_threshold first.");

  propose("propose_scatter_gate", "{}");                                  // P1 Cells
  // whole_file fixes the population outright. Both the 'Lymphocytes' refusal and the automatic
  // placement of CD3+ below depend on P2 carrying no parent.
  propose("find_threshold", R"({"marker": "CD3", "whole_file": true})");  // P2 CD3+, P3 CD3-

  // The id is given with spaces and in lower case to show that it is trimmed and matched without
  // regard to case.
  const ConversationToolOutcome cells = create(parse_json(R"({"from_proposal": " p1 ", "name": "Cells"})"));
  ASSERT_FALSE(cells.refused) << cells.text;
  EXPECT_FALSE(cells.only_pending);
  EXPECT_EQ(cells.call_id, "c-1");
  EXPECT_EQ(definition(cells)["computed_by"], "propose_scatter_gate");
  ASSERT_EQ(turn.pending.size(), 1u);
  EXPECT_EQ(definition(cells)["gate_id"], turn.pending[0].gate_id);
  ASSERT_EQ(turn.alias_pairs.size(), 1u);
  // The alias links the proposal to the registered gate and holds the id as issued, 'P1', not the
  // ' p1 ' that was typed.
  EXPECT_EQ(turn.alias_pairs[0], (AliasPair{"P1", turn.pending[0].gate_id}));

  // A repeat is not an error: refused stays false and only_pending is what tells the caller that
  // nothing new was made.
  const ConversationToolOutcome again = create(parse_json(R"({"from_proposal": "P1", "name": "Cells"})"));
  EXPECT_FALSE(again.refused);
  EXPECT_TRUE(again.only_pending);
  // rfind with position 0 can match only at the start of the string, so comparing its result with
  // 0 is a prefix test.
  EXPECT_EQ(again.text.rfind("Not proposed again: the identical gate is already pending the analyst's approval "
                             "as 'Cells' from earlier in this conversation.",
                             0),
            0u)
      << again.text;
  EXPECT_NE(again.text.find("Pending now: 'Cells'."), std::string::npos);

  struct Refusal {
    const char* arguments;
    const char* text;
  };
  // Neither call may register anything. The second names a parent for a proposal measured in the
  // whole file; its refusal gives the exact arguments for measuring again in that parent.
  for (const Refusal& r : std::vector<Refusal>{
           {R"({"from_proposal": "P9"})",
            "The gate was NOT created: 'P9' is not a proposal from this conversation. Proposals: P1 (Cells), P2 "
            "(CD3+), P3 (CD3-)."},
           {R"({"from_proposal": "P2", "parent_gate_name": "Lymphocytes"})",
            "The gate was NOT created: proposal P2 was measured in the whole file, not in 'Lymphocytes', so its "
            "boundaries describe another population. Call find_threshold again with {\"parent_gate_name\": "
            "\"Lymphocytes\"} and create_gate from the new id."},
       }) {
    const ConversationToolOutcome o = create(parse_json(r.arguments));
    EXPECT_TRUE(o.refused);
    EXPECT_EQ(o.text, r.text);
    EXPECT_EQ(turn.pending.size(), 1u);
  }

  // A name only: the newest find_threshold proposal marking CD3 positive, placed under the pending Cells gate.
  const ConversationToolOutcome cd3 = create(parse_json(R"({"name": "CD3+"})"));
  ASSERT_FALSE(cd3.refused) << cd3.text;
  // P2 was measured in the whole file and still goes under Cells, because this call names no
  // parent. Naming a different one, as with 'Lymphocytes' above, is what gets refused.
  EXPECT_EQ(definition(cd3)["parent_gate_name"], "Cells");
  EXPECT_NE(cd3.text.find("\nPlaced under 'Cells': a marker gate belongs under the deepest quality-control gate "
                          "(scatter, then singlets, then viability). Name a different parent_gate_name only if "
                          "the user asked for another hierarchy."),
            std::string::npos)
      << cd3.text;
  // P2 and P3 come from the same CD3 call; the plus sign in the name 'CD3+' selects the positive
  // half, P2.
  const std::string auto_note =
      "\nThe call gave no coordinates, so proposal P2 was used. Next time pass {\"from_proposal\": \"P2\"}.";
  // Notes in the order queued: the choice, then the placement.
  EXPECT_LT(cd3.text.find(auto_note), cd3.text.find("\nPlaced under 'Cells'"));

  // CD4 measured inside CD3+ by default keeps that parent, with no note.
  propose("find_threshold", R"({"marker": "CD4"})");  // P4 CD4+, P5 CD4-
  // P4 already holds CD3+ as its parent because that gate was pending when CD4 was measured.
  // Creating CD3+ later in the scenario would change the population P4 was measured in.
  const ConversationToolOutcome inside = create(parse_json(R"({"from_proposal": "P4"})"));
  ASSERT_FALSE(inside.refused) << inside.text;
  EXPECT_EQ(definition(inside)["parent_gate_name"], "CD3+");
  EXPECT_EQ(inside.text.find("Placed under"), std::string::npos);
  // A CD8 cut of the whole file created without a parent: the T-cell rule puts it under CD3+.
  propose("find_threshold", R"({"marker": "CD8", "whole_file": true})");  // P6 CD8+, P7 CD8-
  // P6 is the CD8+ cut, so the outcome called cd4 holds a CD8 gate. It has no parent of its own,
  // and unlike the CD3 cut it is placed under CD3+ and not under Cells.
  const ConversationToolOutcome cd4 = create(parse_json(R"({"from_proposal": "P6"})"));
  ASSERT_FALSE(cd4.refused) << cd4.text;
  EXPECT_EQ(definition(cd4)["parent_gate_name"], "CD3+");
  EXPECT_NE(cd4.text.find("\nPlaced under 'CD3+': a T-cell subset belongs under the CD3+ gate."), std::string::npos)
      << cd4.text;
  // The four are Cells, CD3+, CD4+ and CD8+.
  ASSERT_EQ(turn.pending.size(), 4u);

  // A hand-typed marker cut is refused with the find_threshold hint.
  const ConversationToolOutcome typed = create(parse_json(
      R"({"name": "CD45+", "gate_type": "range", "x_parameter_index": 3, "coordinates": {"min": 777.7, "max": 5000}, "parent_gate_name": "CD3+"})"));
  // No tool in this turn returned 777.7, and the hand-typed guard is still at its default here.
  EXPECT_TRUE(typed.refused);
  EXPECT_EQ(typed.text.rfind("The gate was NOT created: its coordinates were not computed by a tool in this "
                             "conversation.\n  - channel [3] FL1-A",
                             0),
            0u)
      << typed.text;
  // The hint reuses the refused call's own channel index and parent, 3 and CD3+, so the suggested
  // find_threshold call can be made as it stands.
  EXPECT_NE(typed.text.find("\nBoundaries typed by hand are not accepted for marker or singlet gates: they "
                            "cannot be checked against the data. Call find_threshold with {\"parameter_index\": "
                            "3, \"parent_gate_name\": \"CD3+\"}, then create_gate with"),
            std::string::npos)
      << typed.text;
  EXPECT_EQ(turn.pending.size(), 4u);

  // A proposal measured in CD3+, named with its parent in other letter case: accepted, under the gate itself.
  const ConversationToolOutcome cased = create(parse_json(R"({"from_proposal": "P5", "parent_gate_name": "cd3+"})"));
  // P5 is the CD4- half of the call that gave P4, so it is a new gate and not a repeat of the
  // pending CD4+.
  ASSERT_FALSE(cased.refused) << cased.text;
  EXPECT_EQ(definition(cased)["parent_gate_name"], "CD3+");
  // A from_proposal that is not text is ignored: the call's own arguments are prepared.
  const ConversationToolOutcome numbered = create(parse_json(R"({"from_proposal": 4, "name": "CD4+"})"));
  EXPECT_TRUE(numbered.refused);
  // Only the unknown-id wording is ruled out; the test leaves open which other reason the refusal
  // gives.
  EXPECT_EQ(numbered.text.find("is not a proposal"), std::string::npos) << numbered.text;
  // CD4- made the fifth gate, and the refused numeric call added none.
  ASSERT_EQ(turn.pending.size(), 5u);

  // Redo: the same gate again takes over the pending gate's id and name.
  turn.redo_asked = true;
  // Copied before the call, so the comparison is with the id the gate had before the redo.
  const std::string cells_id = turn.pending[0].gate_id;
  // The arguments are those of the earlier repeat that was answered as already pending; redo_asked
  // alone turns the answer into a replacement.
  const ConversationToolOutcome redo = create(parse_json(R"({"from_proposal": "P1", "name": "Cells"})"));
  ASSERT_FALSE(redo.refused) << redo.text;
  EXPECT_EQ(definition(redo)["gate_id"], cells_id);
  EXPECT_EQ(definition(redo)["replaces"], "Cells");
  EXPECT_NE(redo.text.find("\nProposed as a REPLACEMENT for 'Cells', as the user asked: the earlier gate stays "
                           "until the analyst removes it."),
            std::string::npos);
  // The count stays at 5 because the replacement reuses the pending entry instead of adding a
  // sixth.
  EXPECT_EQ(turn.pending.size(), 5u);
}

// Here the match is against w.gates and not turn.pending. The existing entry has only an id and a
// name, so name and parent decide: 'cells' equals 'Cells' without regard to case, and neither has
// a parent.
TEST_F(CreateGateTurn, HierarchyDuplicateIsNotProposedAgain) {
  GateContextEntry cells;
  cells.id = "w1";
  cells.name = "Cells";
  w.gates.push_back(cells);
  propose("propose_scatter_gate", "{}");
  const ConversationToolOutcome o = create(parse_json(R"({"from_proposal": "P1", "name": "cells"})"));
  EXPECT_FALSE(o.refused);
  EXPECT_TRUE(o.only_pending);
  EXPECT_EQ(o.text,
            "Not proposed again: a gate with this name under the same parent is already in the hierarchy as 'Cells' "
            "(gate id w1). Use it as the parent of the next gate (parent_gate_id \"w1\"), or move on to the next "
            "distinct gate the user asked for, or finish your reply. If the user wants it redone, they can say so and "
            "a replacement will be proposed.");
  EXPECT_TRUE(turn.pending.empty());
}

// Differently named gates without markers of their own under one CD3+ gate,
// and names that differ only in CCR7, are distinct populations.
TEST_F(CreateGateTurn, DistinctPopulationsAreNotDuplicates) {
  propose("find_threshold", R"({"marker": "CD3", "whole_file": true})");
  // This gives the rectangles below a pending CD3+ gate to name as their parent.
  ASSERT_FALSE(create(parse_json(R"({"from_proposal": "P1"})")).refused);
  // With the guard on, hand-typed marker boundaries are refused, as in the scenario above. Turning
  // it off lets these invented coordinates reach the duplicate check.
  turn.hand_typed_guard = false;
  // Each gate gets its own x_min, so a duplicate found below is due to its name and not to
  // identical geometry.
  auto rectangle = [](const char* name, double x_min) {
    return Json{{"name", name},
                {"gate_type", "rectangle"},
                {"x_parameter_index", 3},
                {"y_parameter_index", 4},
                {"parent_gate_name", "CD3+"},
                {"coordinates", Json{{"x_min", x_min}, {"x_max", 3000}, {"y_min", 1}, {"y_max", 3000}}}};
  };
  struct Step {
    const char* name;
    double x_min;
    bool proposed;
  };
  // Order matters, since each name is compared with the gates already pending. 'CD45+ CCR7-'
  // differs from 'CD45+ CCR7+' only in the sign of CCR7 and is kept, while 'CCR7- CD45+' has the
  // same words as the fourth gate in another order and is a duplicate even with x_min 50.
  for (const Step& s : std::vector<Step>{{"Naive", 10, true},
                                         {"Memory", 20, true},
                                         {"CD45+ CCR7+", 30, true},
                                         {"CD45+ CCR7-", 40, true},
                                         {"CCR7- CD45+", 50, false}}) {
    const ConversationToolOutcome o = create(rectangle(s.name, s.x_min));
    EXPECT_EQ(o.only_pending, !s.proposed) << s.name << ": " << o.text;
    if (s.proposed) {
      EXPECT_FALSE(o.refused) << s.name << ": " << o.text;
    } else {
      EXPECT_EQ(o.text.rfind("Not proposed again: the same marker population is already pending the analyst's "
                             "approval as 'CD45+ CCR7-'",
                             0),
                0u)
          << o.text;
    }
  }
  // CD3+ and the four accepted rectangles; the fifth rectangle was not registered.
  EXPECT_EQ(turn.pending.size(), 5u);
  // CD45RA+ is left out of the result, and the lower-case cxcr5+ comes back in upper case.
  EXPECT_EQ(other_marker_words("CD45RA+ CCR7- cxcr5+"), (std::vector<std::string>{"CCR7-", "CXCR5+"}));
}

}  // namespace
}  // namespace qv::ai

namespace qv::ai {
namespace {

// The counterpart of the CD45+ case above: the same guard refuses the gate, but the hint must name
// propose_singlet_gate instead of find_threshold.
TEST(CreateGateTurnSinglets, TypedSingletPolygonIsRefusedWithTheSingletHint) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w;
  w.active_file_path = (data / "fcs/instruments/Accuri - C6.fcs").string();
  ConversationProposals turn;
  const Json typed = parse_json(
      R"({"name": "Singlets", "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 6, "parent_gate_name": "Cells",
          "coordinates": {"vertices": [[1000, 800], [900000, 700000], [900000, 900000], [1000, 1200]]}})");
  // The scatter gate is created first so that the turn already has a pending gate before the
  // polygon naming 'Cells' as its parent is tried.
  ASSERT_FALSE(dispatch_proposer_tool(turn, ToolCall{"p", "propose_scatter_gate", Json::object()}, w).refused);
  ASSERT_FALSE(
      create_gate_in_conversation(turn, ToolCall{"c", "create_gate", parse_json(R"({"from_proposal": "P1"})")}, w)
          .refused);
  const ConversationToolOutcome o = create_gate_in_conversation(turn, ToolCall{"c", "create_gate", typed}, w);
  EXPECT_TRUE(o.refused);
  EXPECT_EQ(o.text.rfind("The gate was NOT created: its coordinates were not computed by a tool in this "
                         "conversation.\n  - ",
                         0),
            0u)
      << o.text;
  const std::string hint =
      "\nBoundaries typed by hand are not accepted for marker or singlet gates: they cannot be checked against the "
      "data. Call propose_singlet_gate with {\"parent_gate_name\": \"Cells\"}, then create_gate with "
      "{\"from_proposal\": "
      "\"<the id it returns>\", \"name\": \"Singlets\"}.";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
  // substr would throw instead of reporting a failed check.
  ASSERT_GE(o.text.size(), hint.size());
  EXPECT_EQ(o.text.substr(o.text.size() - hint.size()), hint) << o.text;
  // Only the scatter gate is pending; the refused polygon left no entry.
  EXPECT_EQ(turn.pending.size(), 1u);
}

}  // namespace
}  // namespace qv::ai
