/*
 * Checks how gate names and channel labels are turned into meaning: whether a name stands for
 * unwanted events, which kind of quality control a gate does, which category it belongs to, and
 * which gate holds the CD3 cells. The tests share one constant channel table and refer to its rows
 * by position. Name and channels are judged together, so the same channels can give different
 * answers under different names. The CD3 look-up builds on this, as it weighs the category of
 * pending gates and the axes of workspace gates.
 */
#include "app/copilot/proposals/gate_vocabulary.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

// Tests use positions in this table: 0 is FSC-A, 2 is SSC-A, 3 is CD4, 5 is 7-AAD, 7 is Viability
// and 8 is CD3. Adding a row anywhere but at the end shifts the expected results.
const std::vector<ChannelLabel> kChannels{{"FSC-A", ""},    {"FSC-H", ""},      {"SSC-A", ""}, {"FL1-A", "CD4"},
                                          {"FL2-A", "CD8"}, {"FL3-A", "7-AAD"}, {"Time", ""},  {"FL4-A", "Viability"},
                                          {"FL5-A", "CD3"}, {"FSC-W", ""}};

TEST(GateVocabulary, ExclusionNames) {
  struct Case {
    const char* name;
    bool excluded;
  };
  // Case does not matter, and a word that turns the meaning round cancels the match, before it
  // ("non-debris") or after it ("Dead excluded", "Debris-free"). "Live/Dead" names both sides and
  // does not count either.
  for (const Case& c : std::vector<Case>{{"Dead cells", true},
                                         {"Debris", true},
                                         {"Doublets", true},
                                         {"Beads", true},
                                         {"DOUBLETS", true},
                                         {"Aggregates", true},
                                         {"Live", false},
                                         {"Dead excluded", false},
                                         {"non-debris", false},
                                         {"non debris", false},
                                         {"Debris-free", false},
                                         {"Debris removed", false},
                                         {"Live/Dead", false},
                                         {"Singlets", false},
                                         {"Viable", false},
                                         {"Dead minus", false},
                                         {"CD4", false}}) {
    EXPECT_EQ(is_exclusion_population_name(c.name), c.excluded) << c.name;
  }
}

TEST(GateVocabulary, QualityControlKindsAndCategories) {
  using K = std::optional<QcKind>;
  struct Case {
    const char* name;
    std::vector<std::uint64_t> channels;
    K kind;
  };
  // The channels pick the kind: forward against side scatter is scatter, two forward-scatter pulse
  // measures such as {0, 1} or {1, 9} are singlet, and a viability channel wins even beside a
  // marker, as in {3, 5}. An exclusion name cancels the kind. No channels, or a position outside
  // the table such as 42, gives none.
  for (const Case& c : std::vector<Case>{
           {"Cells", {0, 2}, QcKind::scatter},
           {"Dead cells", {0, 2}, std::nullopt},
           {"Anything", {0, 1}, QcKind::singlet},
           {"FSC pulse", {1, 9}, QcKind::singlet},
           {"Doublets", {0, 1}, std::nullopt},
           {"Live", {7}, QcKind::viability},
           {"Live", {5}, QcKind::viability},
           {"Live", {3, 5}, QcKind::viability},
           {"CD4+", {3}, std::nullopt},
           {"Cells", {}, std::nullopt},
           {"Cells", {0, 42}, std::nullopt},
       }) {
    EXPECT_EQ(qc_kind_by_channels(c.name, c.channels, kChannels), c.kind) << c.name;
  }

  struct Category {
    Json arguments;
    GateCategory category;
  };
  // One marker axis is enough: CD8 at 4 with Time at 6 still gives marker, although the name is a
  // number. "Debris" on the CD4 channel gives other, because the exclusion name outweighs the
  // marker.
  for (const Category& c : std::vector<Category>{
           {{{"name", "Cells"}, {"x_parameter_index", 0}, {"y_parameter_index", 2}}, GateCategory::quality_control},
           {{{"name", "Dead cells"}, {"x_parameter_index", 0}, {"y_parameter_index", 2}}, GateCategory::other},
           {{{"name", "CD4+"}, {"x_parameter_index", 3}}, GateCategory::marker},
           {{{"name", "CD4+"}, {"x_parameter_index", 0}}, GateCategory::other},
           {{{"name", "CD4+"}}, GateCategory::other},
           {{{"name", 7}, {"x_parameter_index", 4}, {"y_parameter_index", 6}}, GateCategory::marker},
           {{{"name", "Debris"}, {"x_parameter_index", 3}}, GateCategory::other},
       }) {
    EXPECT_EQ(gate_category(c.arguments, kChannels), c.category) << c.arguments.dump();
  }
  GateContextEntry g;
  g.name = "Cells";
  // The CD4 axis that follows the scatter pair does not turn the gate into a marker gate.
  g.axis_indices = std::vector<std::uint64_t>{0, 2, 3};
  EXPECT_EQ(workspace_gate_category(g, kChannels), GateCategory::quality_control);
  g.axis_indices = std::vector<std::uint64_t>{3};
  EXPECT_EQ(workspace_gate_category(g, kChannels), GateCategory::marker);
  // Unset axes count as unknown, so the name alone does not earn a category.
  g.axis_indices.reset();
  EXPECT_EQ(workspace_gate_category(g, kChannels), GateCategory::other);
}

TEST(GateVocabulary, Cd3Gate) {
  EXPECT_TRUE(is_cd3_gate_name("CD3+ T cells"));
  // A negative second marker is accepted, while a positive one, as in "CD3+CD4+", narrows the gate
  // to a subset and is refused.
  EXPECT_TRUE(is_cd3_gate_name("CD3+CD4-"));
  EXPECT_FALSE(is_cd3_gate_name("CD3+CD4+"));
  EXPECT_FALSE(is_cd3_gate_name("CD4+ T cells"));
  EXPECT_FALSE(is_cd3_gate_name("Lymphocytes"));

  auto ws = [](std::string id, std::string name, std::vector<std::uint64_t> axes) {
    GateContextEntry g;
    g.id = std::move(id);
    g.name = std::move(name);
    g.axis_indices = std::move(axes);
    return g;
  };
  // Gates a and b share a name and c lies on scatter channels, which leaves d as the one usable
  // answer. Its CD3 axis at 8 counts although a scatter axis stands beside it.
  std::vector<GateContextEntry> workspace{ws("a", "CD3+", {8}), ws("b", "CD3+", {8}), ws("c", "CD3+ T", {0, 2}),
                                          ws("d", "CD3 T cells", {8, 2})};
  EXPECT_EQ(find_cd3_gate({}, kChannels, workspace), "CD3 T cells");

  PendingGate marker;
  marker.name = "CD3+ pending";
  marker.category = GateCategory::marker;
  // The copy has a CD3 name but the quality-control category. It stands later in the list and
  // still must not be chosen over the marker gate.
  PendingGate scatter = marker;
  scatter.name = "CD3 scatter";
  scatter.category = GateCategory::quality_control;
  std::vector<PendingGate> pending{marker, scatter};
  // A fitting pending gate is preferred to a fitting workspace gate.
  EXPECT_EQ(find_cd3_gate(pending, kChannels, workspace), "CD3+ pending");
  EXPECT_EQ(find_cd3_gate({}, kChannels, std::vector<GateContextEntry>(workspace.begin(), workspace.begin() + 3)),
            std::nullopt);
}

}  // namespace
}  // namespace qv::ai
