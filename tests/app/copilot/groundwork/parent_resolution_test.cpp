/*
 * Checks how a tool call's parent gate reference is read from JSON, matched against the known
 * gates and expanded into the chain of ancestors. Gate lists are built by a small helper, passed
 * to the resolver or straight to the ancestry walk, and the results are compared mostly by name,
 * nearest gate first. A reference that is absent and one that matches nothing are kept apart: the
 * first gives an empty chain, the second also carries the text that failed.
 */
#include "app/copilot/groundwork/parent_resolution.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ai {
namespace {

// The trailing arguments default to absent, so a test spells out just the links and axes it
// depends on.
GateContextEntry gate(std::string id, std::string name, std::optional<std::string> parent = std::nullopt,
                      std::optional<std::vector<std::uint64_t>> axes = std::nullopt,
                      std::optional<std::string> axes_text = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.parent_id = std::move(parent);
  g.axis_indices = std::move(axes);
  g.axes = std::move(axes_text);
  return g;
}

std::vector<std::string> names(const Ancestry& a) {
  std::vector<std::string> out;
  for (const auto& e : a) out.push_back(e.name);
  return out;
}

TEST(ParentResolution, ReferencesAreTrimmedTextsAndBlankMeansAbsent) {
  ParentReference r =
      read_parent_reference(parse_json(R"({"parent_gate_id": "  g-1 ", "parent_gate_name": "\tT cells\n"})"));
  EXPECT_EQ(r.id, "g-1");
  EXPECT_EQ(r.name, "T cells");
  // A number is not converted to text: 7 counts as no id, just as a name made up of blanks counts
  // as no name.
  r = read_parent_reference(parse_json(R"({"parent_gate_id": 7, "parent_gate_name": "   "})"));
  EXPECT_FALSE(r.id);
  EXPECT_FALSE(r.name);
  // An array holding the key as an element is not an object with that key, so both fields stay
  // empty.
  r = read_parent_reference(parse_json(R"(["parent_gate_id", "x"])"));
  EXPECT_FALSE(r.id);
  EXPECT_FALSE(r.name);
}

TEST(ParentResolution, IdsFirstThenUniqueExactNames) {
  // The list holds the awkward neighbours: two gates sharing a name, one whose name starts with a
  // blank, and one whose id is another gate's name. " Spaced" can't be reached by name, because
  // the reference is trimmed to "Spaced" while the gate's name is compared as it stands.
  const std::vector<GateContextEntry> gates = {
      gate("g-1", "Lymphocytes", std::nullopt, std::vector<std::uint64_t>{0, 1}, "FSC-A vs SSC-A"),
      gate("g-2", "T cells", "g-1", std::vector<std::uint64_t>{3}),
      gate("g-3", "Twin"),
      gate("g-4", "Twin"),
      gate("g-5", " Spaced"),
      gate("Lymphocytes", "Named like a gate"),
  };
  struct Case {
    const char* args;
    std::optional<std::vector<std::string>> chain;  // none: unresolved
    std::string unresolved;
  } cases[] = {
      {R"({})", std::vector<std::string>{}, ""},
      {R"({"parent_gate_id": "   "})", std::vector<std::string>{}, ""},
      {R"({"parent_gate_name": ""})", std::vector<std::string>{}, ""},
      {R"({"parent_gate_id": 2})", std::vector<std::string>{}, ""},
      {R"({"parent_gate_id": "g-2"})", std::vector<std::string>{"T cells", "Lymphocytes"}, ""},
      // An id that matches wins over a name naming another gate.
      {R"({"parent_gate_id": "g-2", "parent_gate_name": "Twin"})", std::vector<std::string>{"T cells", "Lymphocytes"},
       ""},
      // An unmatched id is tried as a name.
      {R"({"parent_gate_id": "T cells"})", std::vector<std::string>{"T cells", "Lymphocytes"}, ""},
      {R"({"parent_gate_id": "Twin"})", std::nullopt, "Twin"},
      {R"({"parent_gate_id": "nope", "parent_gate_name": "Twin"})", std::nullopt, "Twin"},
      {R"({"parent_gate_name": "lymphocytes"})", std::nullopt, "lymphocytes"},
      {R"({"parent_gate_name": " Spaced"})", std::nullopt, "Spaced"},
      {R"({"parent_gate_name": " T cells "})", std::vector<std::string>{"T cells", "Lymphocytes"}, ""},
      // An id equal to another gate's name still matches the id.
      {R"({"parent_gate_id": "Lymphocytes"})", std::vector<std::string>{"Named like a gate"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParentResolution r = resolve_parent_gate(parse_json(c.args), gates);
    // An empty chain is still a value here: it means no parent was asked for, so nothing may be
    // reported as unresolved.
    if (c.chain) {
      EXPECT_FALSE(r.unresolved);
      EXPECT_EQ(names(r.ancestry), *c.chain);
    } else {
      EXPECT_EQ(r.unresolved, c.unresolved);
      EXPECT_TRUE(r.ancestry.empty());
    }
  }
  // The starting gate comes first and its parent after it. Axes text that the gate lacks stays
  // absent in the entry.
  const Ancestry a = resolve_parent_gate(parse_json(R"({"parent_gate_id": "g-2"})"), gates).ancestry;
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], (AncestorEntry{"T cells", {3}, std::nullopt}));
  EXPECT_EQ(a[1], (AncestorEntry{"Lymphocytes", {0, 1}, "FSC-A vs SSC-A"}));
}

TEST(ParentResolution, AncestryStopsAtACycleOrADanglingParent) {
  // Each gate names the other as parent. From "a" the walk takes A, then B, and ends when B leads
  // back to "a", so no gate appears twice.
  const std::vector<GateContextEntry> cycle = {gate("a", "A", "b"), gate("b", "B", "a")};
  EXPECT_EQ(names(gate_ancestry(cycle[0], cycle)), (std::vector<std::string>{"A", "B"}));
  const std::vector<GateContextEntry> self = {gate("a", "A", "a")};
  EXPECT_EQ(names(gate_ancestry(self[0], self)), (std::vector<std::string>{"A"}));
  // No gate has the id "gone", so the chain from C ends after A and keeps what was found.
  const std::vector<GateContextEntry> dangling = {gate("a", "A", "gone"), gate("c", "C", "a")};
  EXPECT_EQ(names(gate_ancestry(dangling[1], dangling)), (std::vector<std::string>{"C", "A"}));
  // The first gate of a repeated id is the parent taken.
  const std::vector<GateContextEntry> repeated = {gate("c", "C", "p"), gate("p", "First"), gate("p", "Second")};
  EXPECT_EQ(names(gate_ancestry(repeated[0], repeated)), (std::vector<std::string>{"C", "First"}));
}

}  // namespace
}  // namespace qv::ai
