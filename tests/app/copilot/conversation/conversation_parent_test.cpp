// Parent references inside a turn: proposal aliases, then pending gates and
// the hierarchy, with the ambiguity refusal word for word.
#include "app/copilot/conversation/conversation_parent.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qv::ai {
namespace {

// The gate type stays unset because settling a parent depends on id, name and place alone.
GateContextEntry gate(std::string id, std::string name, std::optional<std::string> parent = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.parent_id = std::move(parent);
  return g;
}

// Fills the fields directly instead of stamping them, which keeps the ids fixed and lets the
// refusal texts be compared word for word. requested is given when the final name differs from the
// one asked for.
PendingGate pending_gate(std::string id, std::string name, std::optional<std::string> requested = std::nullopt) {
  PendingGate p;
  p.gate_id = std::move(id);
  p.name = std::move(name);
  p.requested_name = std::move(requested);
  return p;
}

TEST(ConversationParent, ProposalAliasesNameTheirPendingGate) {
  std::vector<PendingGate> pending{pending_gate("g-aaaaaaaaaaaa", "Singlets")};
  // P3 is paired twice and the later pair counts. The earlier one points to a gate that is not
  // pending, so taking the first match would settle nothing.
  std::vector<AliasPair> aliases{{"P3", "g-old000000000"}, {"P3", "g-aaaaaaaaaaaa"}};

  // The alias is matched after trimming and without regard to case, so " p3 " is P3. The pending
  // gate's id replaces it, its name is added, and unrelated fields such as name stay.
  Json by_id = canonicalise_parent_aliases(Json{{"parent_gate_id", " p3 "}, {"name", "CD4"}}, aliases, pending);
  EXPECT_EQ(by_id, (Json{{"parent_gate_id", "g-aaaaaaaaaaaa"}, {"name", "CD4"}, {"parent_gate_name", "Singlets"}}));
  // An alias in the name field is settled as well, and the id is filled in although the call had
  // none.
  Json by_name = canonicalise_parent_aliases(Json{{"parent_gate_name", "P3"}}, aliases, pending);
  EXPECT_EQ(by_name["parent_gate_id"], "g-aaaaaaaaaaaa");

  // Withdrawn: the newest pair names a gate that is gone, so nothing changes.
  const Json asked{{"parent_gate_id", "P3"}};
  EXPECT_EQ(canonicalise_parent_aliases(asked, aliases, {}), asked);
  // Not an alias, not text, not an object.
  for (const Json& a : {Json{{"parent_gate_id", "P4"}}, Json{{"parent_gate_id", 3}}, Json("P3"), Json(nullptr)}) {
    SCOPED_TRACE(dump_json(a));
    EXPECT_EQ(canonicalise_parent_aliases(a, aliases, pending), a);
  }
}

TEST(ConversationParent, ReferencesSettleOnOneGate) {
  const std::vector<GateContextEntry> hierarchy{gate("h1", "Cells"), gate("h2", "Singlets", "h1"),
                                                gate("h3", "Monocytes")};
  const std::vector<PendingGate> pending{pending_gate("g-111111111111", "Singlets"),
                                         pending_gate("g-222222222222", "CD4+ (2)", "CD4+")};
  struct Case {
    // The case with "CD4+ (2)" uses the delimiter j because its text contains a closing bracket
    // followed by a quote, which would end a plain raw string.
    const char* arguments;
    const char* id;  // nullptr: unchanged
    const char* name;
  };
  // "Singlets" belongs to both h2 and a pending gate, but an id that matches settles the matter,
  // and a contradicting name is overwritten: h3 with "Singlets" becomes "Monocytes". A pending
  // gate answers to its final name and to the one asked for. A name in the id field is accepted if
  // it fits one gate.
  const Case cases[] = {
      {R"({"parent_gate_id": "h3", "parent_gate_name": "Singlets"})", "h3", "Monocytes"},
      {R"({"parent_gate_id": "g-111111111111"})", "g-111111111111", "Singlets"},
      {R"({"parent_gate_name": "CD4+"})", "g-222222222222", "CD4+ (2)"},
      {R"j({"parent_gate_name": "CD4+ (2)"})j", "g-222222222222", "CD4+ (2)"},
      {R"({"parent_gate_id": "Monocytes"})", "h3", "Monocytes"},
      {R"({"parent_gate_name": "Nowhere"})", nullptr, nullptr},
      {R"({"parent_gate_name": "   "})", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    Json a = parse_json(c.arguments);
    const Json before = a;
    // std::nullopt means no objection, not that a gate was found. An unknown or blank reference
    // returns it too and leaves the arguments as they were.
    EXPECT_EQ(resolve_conversation_parent(a, pending, hierarchy), std::nullopt);
    if (!c.id) {
      EXPECT_EQ(a, before);
      continue;
    }
    EXPECT_EQ(a["parent_gate_id"], c.id);
    EXPECT_EQ(a["parent_gate_name"], c.name);
  }
}

TEST(ConversationParent, AmbiguousNamesAreRefused) {
  // Unlike the hierarchy of the previous test, this one has its own "CD4+". It collides with the
  // name the pending "CD4+ (2)" asked for, so a name that settled there is ambiguous here.
  const std::vector<GateContextEntry> hierarchy{gate("h1", "Cells"), gate("h2", "Singlets", "h1"), gate("h4", "CD4+")};
  const std::vector<PendingGate> pending{pending_gate("g-111111111111", "Singlets"),
                                         pending_gate("g-222222222222", "CD4+ (2)", "CD4+")};
  Json a{{"parent_gate_name", "Singlets"}};
  // Pending gates are listed before existing ones, each with its id, so the caller can choose.
  EXPECT_EQ(resolve_conversation_parent(a, pending, hierarchy),
            "Nothing was done: the parent 'Singlets' is ambiguous — 2 gates answer to that name: 'Singlets' "
            "[g-111111111111] (proposed in this conversation); 'Singlets' [h2] (existing, under 'Cells'). Pass the "
            "intended parent's id as parent_gate_id (ids are in list_gates and in every create_gate result).");
  // A refusal must not leave a half-settled parent behind in the arguments.
  EXPECT_EQ(a, (Json{{"parent_gate_name", "Singlets"}}));
  Json b{{"parent_gate_name", "CD4+"}};
  EXPECT_EQ(resolve_conversation_parent(b, pending, hierarchy),
            "Nothing was done: the parent 'CD4+' is ambiguous — 2 gates answer to that name: 'CD4+ (2)' "
            "[g-222222222222] (proposed in this conversation, asked for as 'CD4+'); 'CD4+' [h4] (existing, under the "
            "top level). Pass the intended parent's id as parent_gate_id (ids are in list_gates and in every "
            "create_gate result).");
}

}  // namespace
}  // namespace qv::ai
