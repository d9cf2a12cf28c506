/*
 * Checks how the parent named in a call's arguments is found and turned into a chain of ancestors,
 * nearest first. An id or name is looked up among the pending gates and the workspace gates, and
 * the result is either the chain or the text that could not be resolved. A second look-up returns
 * the parent's name and population instead of its chain. The last test covers small helpers used
 * with quadrants: a name match, a label and a refusal.
 */
#include "app/copilot/proposals/parent_chain.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

GateContextEntry ws(std::string id, std::string name, std::optional<std::string> parent = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.parent_id = std::move(parent);
  // These axes and their text are what a workspace gate passes on to its link in the chain.
  g.axis_indices = std::vector<std::uint64_t>{0, 1};
  g.axes = "FSC-A vs SSC-A";
  return g;
}

PendingGate pending(std::string id, std::string name, Ancestry chain) {
  PendingGate g;
  g.gate_id = std::move(id);
  g.name = std::move(name);
  // The axes differ from those of the workspace builder, and no axis text is set. A link made from
  // a pending gate can so be told from one made from a workspace gate.
  g.axes = {0, 3};
  g.ancestry = std::move(chain);
  g.definition = GateSpec{GateSpec::Range{3, 1, 2}};
  return g;
}

std::vector<std::string> names(const ParentResolution& r) {
  std::vector<std::string> out;
  for (const ChainLink& l : r.ancestry) out.push_back(l.name);
  return out;
}

using S = std::vector<std::string>;

TEST(ParentChain, ResolvedPendingThenWorkspace) {
  // "Dup" belongs to two workspace gates, so that name cannot be resolved.
  const std::vector<GateContextEntry> workspace{ws("w-cells", "Cells"), ws("w-sing", "Singlets", "w-cells"),
                                                ws("w-dup", "Dup"), ws("w-dup2", "Dup")};
  const Ancestry under_cells{{"Cells", {0, 1}, std::string("FSC-A vs SSC-A")}};
  // One pending gate carries the id of a workspace gate but the name "Clash", so the name in the
  // result shows which list answered.
  const std::vector<PendingGate> pend{pending("g-old", "Singlets", under_cells), pending("w-sing", "Clash", {}),
                                      pending("g-new", "Singlets", under_cells)};

  struct Case {
    Json arguments;
    S chain;
    // Holds the requested text when the parent is not found or is ambiguous. It stays empty when
    // no parent was asked for, and blank strings count as not asking.
    std::optional<std::string> unresolved;
  };
  const std::vector<Case> cases = {
      {Json::object(), {}, std::nullopt},
      {Json{{"parent_gate_id", "  "}, {"parent_gate_name", ""}}, {}, std::nullopt},
      // A workspace id wins over a pending gate with the same id.
      {Json{{"parent_gate_id", "w-sing"}}, {"Singlets", "Cells"}, std::nullopt},
      {Json{{"parent_gate_id", "g-old"}}, {"Singlets", "Cells"}, std::nullopt},
      // The newer of two pending gates of one name.
      {Json{{"parent_gate_name", "Singlets"}}, {"Singlets", "Cells"}, std::nullopt},
      // An id that matched nothing is tried as a pending gate's name.
      {Json{{"parent_gate_id", "Clash"}}, {"Clash"}, std::nullopt},
      {Json{{"parent_gate_name", "Cells"}}, {"Cells"}, std::nullopt},
      {Json{{"parent_gate_name", "Dup"}}, {}, std::string("Dup")},
      {Json{{"parent_gate_name", "Nowhere"}}, {}, std::string("Nowhere")},
  };
  for (const Case& c : cases) {
    ParentResolution r = resolve_parent_chain(pend, c.arguments, workspace);
    EXPECT_EQ(names(r), c.chain) << c.arguments.dump();
    EXPECT_EQ(r.unresolved, c.unresolved) << c.arguments.dump();
  }

  ParentResolution newest = resolve_parent_chain(pend, Json{{"parent_gate_name", "Singlets"}}, workspace);
  ASSERT_EQ(newest.ancestry.size(), 2u);
  // The parent's own link comes first, followed by the ancestry stored in its record.
  EXPECT_EQ(newest.ancestry[0], (ChainLink{"Singlets", {0, 3}, std::nullopt}));
  EXPECT_EQ(newest.ancestry[1], under_cells[0]);

  // Without pending gates an id goes to the workspace resolution, which tries it as a name.
  EXPECT_EQ(names(resolve_parent_chain({}, Json{{"parent_gate_id", "Cells"}}, workspace)), S{"Cells"});
}

TEST(ParentChain, CallParentPopulation) {
  std::vector<GateContextEntry> workspace{ws("w-cells", "Cells")};
  // This range differs from the one that pending() sets, so a population taken from the wrong list
  // would not compare equal.
  workspace[0].population_gate = GateSpec{GateSpec::Range{0, 5, 6}};
  const std::vector<PendingGate> pend{pending("g-1", "Singlets", {})};
  auto parent = resolve_call_parent(pend, Json{{"parent_gate_name", "Singlets"}}, workspace);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->name, "Singlets");
  // The population is the definition stored in the pending record, used as it stands.
  EXPECT_EQ(parent->population, pend[0].definition);
  parent = resolve_call_parent(pend, Json{{"parent_gate_id", "w-cells"}}, workspace);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->population, workspace[0].population_gate);
  // No parent asked for and a parent that is not found both give an empty result here; unlike the
  // chain, it does not tell the two apart.
  EXPECT_FALSE(resolve_call_parent(pend, Json::object(), workspace));
  EXPECT_FALSE(resolve_call_parent(pend, Json{{"parent_gate_name", "Else"}}, workspace));
}

TEST(ParentChain, QuadrantHelpers) {
  const S list{"CD3", "CD3+ T Cells"};
  // The answer has the spelling of the list, not that of the request. The whole name must match,
  // so "CD3+" finds neither "CD3" nor "CD3+ T Cells".
  EXPECT_EQ(find_name_ignoring_case(std::string("cd3+ t cells"), list), "CD3+ T Cells");
  EXPECT_EQ(find_name_ignoring_case(std::string("CD3+"), list), std::nullopt);
  EXPECT_EQ(find_name_ignoring_case(std::nullopt, list), std::nullopt);
  // Without a parent name the figures refer to every event in the file.
  EXPECT_EQ(measured_in_label(std::nullopt), "the whole file");
  EXPECT_EQ(measured_in_label(std::string("Singlets")), "Singlets");
  // A refusal carries the call's id and the text, is marked as refused and has no actions to
  // apply.
  ConversationToolOutcome o = quadrant_refusal_outcome("call-7", "Nothing was proposed");
  EXPECT_EQ(o.call_id, "call-7");
  EXPECT_EQ(o.text, "Nothing was proposed");
  EXPECT_TRUE(o.refused);
  EXPECT_TRUE(o.actions.empty());
  EXPECT_FALSE(o.only_pending);
}

}  // namespace
}  // namespace qv::ai
