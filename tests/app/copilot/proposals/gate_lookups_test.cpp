/*
 * Feeds small in-memory lists of workspace gates and pending gates to the look-up helpers and
 * checks the names, definitions and text lines that come back. The first test covers choosing a
 * name that is still free, the second finding gates, definitions and markers by id or position,
 * the third turning resolved operands into a Boolean definition, and the last the lines that
 * report a quadrant set. Each test builds its own lists, so no state passes between them.
 * Workspace and pending gates come from two separate builders because the helpers take them as
 * separate lists.
 */
#include "app/copilot/proposals/gate_lookups.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

using S = std::vector<std::string>;

GateContextEntry ws(std::string id, std::string name, std::optional<GateSpec> definition = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.population_gate = std::move(definition);
  return g;
}

PendingGate pending(std::string id, std::string name, std::optional<GateSpec> definition = std::nullopt) {
  PendingGate g;
  g.gate_id = std::move(id);
  g.name = std::move(name);
  g.definition = std::move(definition);
  return g;
}

// The bounds are fixed, so two ranges differ in their channel alone. Comparing a result with
// range(2) therefore shows which gate the definition came from.
GateSpec range(std::uint64_t c) { return GateSpec{GateSpec::Range{c, 1, 2}}; }

TEST(GateLookups, NamesTakenAndMadeUnique) {
  EXPECT_EQ(requested_gate_name(Json{{"name", "  CD4+  "}}), "CD4+");
  // A blank name, a name that is not a string, a missing key and arguments that are not an object
  // all fall back to the same name.
  for (const Json& a : {Json{{"name", "   "}}, Json{{"name", 4}}, Json::object(), Json::array()}) {
    EXPECT_EQ(requested_gate_name(a), "Unnamed Gate") << a.dump();
  }
  const std::vector<GateContextEntry> workspace{ws("a", "A"), ws("b", "B")};
  const std::vector<PendingGate> pend{pending("g-1", "C")};
  // Workspace names come first in the result although the pending list is the first argument.
  EXPECT_EQ(taken_gate_names(pend, workspace), (S{"A", "B", "C"}));

  const S taken{"CD4+", "CD4+ (2)", "Cells"};
  // "CD4+" and "CD4+ (2)" are both taken, so the request moves on to "(3)". The match is
  // case-sensitive: "cells" stays while "Cells" becomes "Cells (2)". An empty name stays empty,
  // and the repeated "CD4+" gets the same answer both times.
  EXPECT_EQ(unique_gate_names(S{"CD4+", "CD8+", "", "cells", "CD4+", "Cells"}, taken),
            (S{"CD4+ (3)", "CD8+", "", "cells", "CD4+ (3)", "Cells (2)"}));
  // A new name never takes a name asked for in the same batch.
  EXPECT_EQ(unique_gate_names(S{"Q", "Q (2)"}, S{"Q"}), (S{"Q (3)", "Q (2)"}));
  // Repeats within one batch are left alone when nothing else holds the name.
  EXPECT_EQ(unique_gate_names(S{"X", "X"}, S{}), (S{"X", "X"}));
  EXPECT_EQ(make_unique_gate_name(Json{{"name", " C "}}, pend, workspace), "C (2)");
  EXPECT_EQ(make_unique_gate_name(Json::object(), pend, workspace), "Unnamed Gate");
}

TEST(GateLookups, GatesById) {
  // The id "x" occurs twice, and "y" has a definition in the pending list only.
  const std::vector<GateContextEntry> workspace{ws("x", "First", range(1)), ws("y", "Bare"), ws("x", "Second")};
  const std::vector<PendingGate> pend{pending("y", "Pending y", range(2)), pending("z", "Pending z", range(3))};

  auto first = next_gate_with_id(workspace, 0, "x");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->first->name, "First");
  // The second member of the result is the position to go on from. Passing it back reaches the
  // next gate with the same id instead of finding the first one again.
  auto second = next_gate_with_id(workspace, first->second, "x");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->first->name, "Second");
  EXPECT_FALSE(next_gate_with_id(workspace, second->second, "x"));

  EXPECT_EQ(pending_gate_name_by_id(std::nullopt, pend, "z"), "Pending z");
  // A name that was already found is returned without regard to the pending list.
  EXPECT_EQ(pending_gate_name_by_id(std::string("Found"), pend, "z"), "Found");
  EXPECT_EQ(pending_gate_name_by_id(std::nullopt, pend, "Z"), std::nullopt);

  EXPECT_EQ(gate_definition_by_id(std::string("x"), workspace, pend), range(1));
  EXPECT_EQ(gate_definition_by_id(std::string("y"), workspace, pend), range(2));  // the workspace gate has none
  EXPECT_EQ(gate_definition_by_id(std::string("z"), workspace, pend), range(3));
  EXPECT_EQ(gate_definition_by_id(std::nullopt, workspace, pend), std::nullopt);
  EXPECT_EQ(gate_definition_by_id(std::string("q"), workspace, pend), std::nullopt);

  const std::vector<ChannelLabel> channels{{"FL1-A", "CD4"}, {"FSC-A", ""}};
  EXPECT_EQ(channel_marker_at(channels, 0), "CD4");
  // An empty label and a position past the end both mean that there is no marker.
  EXPECT_EQ(channel_marker_at(channels, 1), std::nullopt);
  EXPECT_EQ(channel_marker_at(channels, 5), std::nullopt);
  const S defaults{"Q1", "Q2"};
  EXPECT_EQ(name_or_default(std::nullopt, defaults, 1), "Q2");
  EXPECT_EQ(name_or_default(std::string("Mine"), defaults, 1), "Mine");
}

TEST(GateLookups, BooleanDefinitions) {
  // Operand ids are trimmed; blank entries and the number 3 are dropped.
  EXPECT_EQ(read_operand_ids(Json{{"operand_gate_ids", {" a ", "", 3, "b", "  "}}}), (S{"a", "b"}));
  EXPECT_EQ(read_operand_ids(Json{{"operand_gate_ids", "a"}}), S{});

  const GateSpec x = range(1), y = range(2), p = range(0);
  const std::vector<ResolvedOperand> both{{"gx", "X", x}, {"gy", "Y", y}};
  EXPECT_EQ(operand_ids(both), (S{"gx", "gy"}));
  auto defs = operand_definitions(both);
  ASSERT_TRUE(defs);

  GateSpec::Boolean inner{BooleanOperation::Or, {x, y}};
  // With a parent, the combination becomes the second operand of an And whose first operand is the
  // parent.
  GateSpec::Boolean outer{BooleanOperation::And, {p, GateSpec{inner}}};
  EXPECT_EQ(boolean_definition("or", *defs, p), GateSpec{outer});
  EXPECT_EQ(boolean_definition("or", *defs, std::nullopt), GateSpec{inner});
  GateSpec::Boolean negation{BooleanOperation::Not, {x}};
  EXPECT_EQ(boolean_definition("not", {x}, std::nullopt), GateSpec{negation});
  // Without operands there is no definition, even when a parent is given.
  EXPECT_EQ(boolean_definition("and", {}, p), std::nullopt);

  const std::vector<ResolvedOperand> missing{{"gx", "X", x}, {"gy", "Y", std::nullopt}};
  EXPECT_EQ(operand_definitions(missing), std::nullopt);
  // The flag in the fourth field lets an operand without a definition be left out. Without it, one
  // such operand leaves the whole list without a result.
  const std::vector<ResolvedOperand> skipped{{"gx", "X", x}, {"gy", "Y", std::nullopt, true}};
  EXPECT_EQ(operand_definitions(skipped), (std::vector<GateSpec>{x}));
}

TEST(GateLookups, QuadrantSetLines) {
  const S names{"CD4+CD8+", "CD4-CD8+", "CD4-CD8-", "CD4+CD8-"};
  const S ids{"g-1", "g-2", "g-3", "g-4"};
  // The position alone decides the corner: upper-right, upper-left, lower-left, lower-right. Names
  // and ids must be passed in that order.
  EXPECT_EQ(quadrant_assignment_lines(names, ids), (S{"upper-right 'CD4+CD8+' = g-1", "upper-left 'CD4-CD8+' = g-2",
                                                      "lower-left 'CD4-CD8-' = g-3", "lower-right 'CD4+CD8-' = g-4"}));
  EXPECT_EQ(name_change_lines(names, names), S{});
  S given = names;
  given[2] = "CD4-CD8- (2)";
  EXPECT_EQ(name_change_lines(names, given), (S{"'CD4-CD8-' is named 'CD4-CD8- (2)'"}));
}

}  // namespace
}  // namespace qv::ai
