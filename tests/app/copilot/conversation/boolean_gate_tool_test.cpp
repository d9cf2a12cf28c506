// create_boolean_gate in a turn: the operation and operand rules, operands
// settled like parents, the combination key, the common parent, the
// population and the result texts.
#include "app/copilot/conversation/boolean_gate_tool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/copilot/conversation/conversation_executor.hpp"
#include "app/copilot/proposals/pending_gates.hpp"

namespace qv::ai {
namespace {

// One-dimensional population over a channel index and its bounds. The tests later compare the
// operands of a proposed gate with these same GateSpec values, so a proposal has to carry each
// source population on unchanged.
GateSpec range_on(std::uint64_t channel, double lo, double hi) {
  GateSpec::Range r;
  r.param_index = channel;
  r.min = lo;
  r.max = hi;
  return GateSpec(r);
}

// A population of std::nullopt makes a gate that can be named and placed but brings no region of
// its own. The parent may be std::nullopt or an empty text, and the tests expect both to mean the
// top level.
GateContextEntry gate(std::string id, std::string name, std::optional<std::string> parent,
                      std::optional<GateSpec> population) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.gate_type = "range";
  g.parent_id = std::move(parent);
  g.population_gate = std::move(population);
  return g;
}

// Each entry serves a case. h2 and h3 share the parent h1 and all three have populations, so a
// combination inside the parent can be formed. h4 and h5 share one name under different parents,
// which makes that name ambiguous. h6 lies at the top level. h7 already holds the default name of
// an "or" over h2 and h3, which forces a numbered name.
WorkspaceContext workspace() {
  WorkspaceContext w;
  // The population checks reach h1, h2 and h3 by position, as w.gates[0] to w.gates[2], so further
  // entries belong at the end.
  w.gates = {gate("h1", "Lymphocytes", std::nullopt, range_on(0, 0, 10)),
             gate("h2", "CD3+", "h1", range_on(3, 1, 2)),
             gate("h3", "CD19+", "h1", range_on(4, 1, 2)),
             gate("h4", "Twin", "h1", std::nullopt),
             gate("h5", "Twin", "", std::nullopt),
             gate("h6", "Monocytes", "", range_on(1, 5, 6)),
             gate("h7", "CD3+ OR CD19+", "h1", std::nullopt)};
  return w;
}

// Goes through the turn's dispatcher rather than the tool itself. The state p is changed in place,
// so successive calls with one p behave like successive calls of one turn.
ConversationToolOutcome run(ConversationProposals& p, const WorkspaceContext& w, const std::string& args) {
  return execute_copilot_gate_tool(p, ToolCall{"b-1", "create_boolean_gate", parse_json(args)}, w);
}

TEST(BooleanGateTool, RefusalsLeaveTheStateAsItWas) {
  const WorkspaceContext w = workspace();
  ConversationProposals p;
  // One gate is pending beforehand, so an untouched state has size 1. A refusal that emptied the
  // list would then fail the test just like one that added to it.
  Json pending_def = parse_json(R"({"name": "Blasts", "gate_type": "range", "x_parameter_index": 2})");
  // Stamping has to come first: it settles the id and a free name against the pending and
  // workspace gates, and registering then stores the stamped definition.
  stamp_pending_identity(pending_def, p.pending, w.gates);
  register_pending_gate(p.pending, pending_def, w.gates, nullptr);
  struct Case {
    const char* args;
    std::string text;
  };
  // The operation is trimmed and lower-cased before it is judged and quoted, so " And " is
  // reported as "and". A plain text in place of the operand array does not count as an operand
  // list. Duplicates are found on settled gates, not on spelling: "h2" with " h2 " and "h2" with
  // "CD3+" both end on h2 twice. The ambiguity text is the one used for parents, with
  // operand_gate_ids as the argument to correct.
  const Case cases[] = {
      {R"({"operation": "xor", "operand_gate_ids": ["h2", "h3"]})",
       R"(Nothing was proposed: operation must be "and", "or" or "not".)"},
      {R"({"operand_gate_ids": ["h2", "h3"]})", R"(Nothing was proposed: operation must be "and", "or" or "not".)"},
      {R"({"operation": " And ", "operand_gate_ids": ["h2"]})",
       R"(Nothing was proposed: "and" takes two or more operand_gate_ids.)"},
      {R"({"operation": "or", "operand_gate_ids": "h2"})",
       R"(Nothing was proposed: "or" takes two or more operand_gate_ids.)"},
      {R"({"operation": "not", "operand_gate_ids": ["h2", "h3"]})",
       R"(Nothing was proposed: "not" takes exactly one operand (the population to exclude, inside its parent).)"},
      {R"({"operation": "and", "operand_gate_ids": ["h2", " h2 "]})",
       "Nothing was proposed: 'CD3+' is named twice as an operand."},
      {R"({"operation": "and", "operand_gate_ids": ["h2", "CD3+"]})",
       "Nothing was proposed: 'CD3+' is named twice as an operand."},
      {R"({"operation": "and", "operand_gate_ids": ["h2", "nowhere"]})",
       "Nothing was proposed: 'nowhere' is not the id of an existing gate or of one proposed in this conversation. "
       "Ids are in list_gates and in each create_gate result."},
      {R"({"operation": "and", "operand_gate_ids": ["h2", "Twin"]})",
       "Nothing was done: the parent 'Twin' is ambiguous — 2 gates answer to that name: 'Twin' [h4] (existing, under "
       "'Lymphocytes'); 'Twin' [h5] (existing, under the top level). Pass the intended parent's id as "
       "operand_gate_ids (ids are in list_gates and in every create_gate result)."},
  };
  // All cases run on the same p, so a change left behind by one refusal would also show in the
  // size check of the cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ConversationToolOutcome o = run(p, w, c.args);
    EXPECT_TRUE(o.refused);
    EXPECT_FALSE(o.only_pending);
    EXPECT_TRUE(o.actions.empty());
    EXPECT_EQ(o.call_id, "b-1");
    EXPECT_EQ(o.text, c.text);
    EXPECT_EQ(p.pending.size(), 1u);
  }
}

TEST(BooleanGateTool, ProposesUnderTheOperandsParent) {
  const WorkspaceContext w = workspace();
  ConversationProposals p;
  // A number and a blank text are skipped; the default name is taken.
  ConversationToolOutcome o = run(p, w, R"({"operation": " OR ", "operand_gate_ids": ["h2", 7, "  ", "CD19+"]})");
  ASSERT_FALSE(o.refused) << o.text;
  ASSERT_EQ(o.actions.size(), 1u);
  ASSERT_EQ(p.pending.size(), 1u);
  // This refers into the vector, and the "and" call at the end of the test appends to it, which
  // can move the elements. Use g only before that call and p.pending[...] after it.
  const PendingGate& g = p.pending[0];
  const Json& d = std::get<CreateGateAction>(o.actions[0]).definition;
  // The default name joins the operand names with the upper-case operation, giving "CD3+ OR
  // CD19+". h7 has that name already, so the gate gets " (2)" and requested_name keeps the text
  // without the suffix.
  EXPECT_EQ(d["name"], "CD3+ OR CD19+ (2)");
  EXPECT_EQ(d["requested_name"], "CD3+ OR CD19+");
  EXPECT_EQ(d["operation"], "or");
  // The second operand was passed as the name "CD19+", yet the definition records the id h3:
  // references are settled before they are stored.
  EXPECT_EQ(d["operand_gate_ids"], Json::array({"h2", "h3"}));
  EXPECT_EQ(d["operand_names"], Json::array({"CD3+", "CD19+"}));
  EXPECT_EQ(d["parent_gate_id"], "h1");
  EXPECT_EQ(d["parent_gate_name"], "Lymphocytes");
  EXPECT_EQ(d["gate_id"], g.gate_id);
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  // Iteration has to give the keys in ascending order, which fixes the order of members in the
  // serialised definition.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(o.text, "Boolean gate 'CD3+ OR CD19+ (2)' (OR of 'CD3+', 'CD19+') proposed with id " + g.gate_id +
                        ", placed under the operands' parent 'Lymphocytes'. It is PENDING the analyst's "
                        "approval, so list_gates will not show it yet. A child may use parent_gate_id '" +
                        g.gate_id +
                        "'. Do not propose it again. A gate named 'CD3+ OR CD19+' already exists, so this one "
                        "is named 'CD3+ OR CD19+ (2)'.");

  // The key consists of the kind, the lower-case operation and the sorted operand ids. The gate's
  // name is not part of it, so neither a new name nor another operand order makes a combination
  // new.
  EXPECT_EQ(g.signature, "boolean:or:h2,h3");
  EXPECT_TRUE(g.axes.empty());
  ASSERT_TRUE(g.definition);
  // The population is the combination cut down to the parent: And(Or(h2, h3), h1). Operand 0 is
  // the combination and operand 1 is the population of h1. h1 has no parent itself, so nothing
  // further is added.
  const auto& within = g.definition->as<GateSpec::Boolean>();
  EXPECT_EQ(within.operation, BooleanOperation::And);
  ASSERT_EQ(within.operands.size(), 2u);
  EXPECT_EQ(within.operands[1], *w.gates[0].population_gate);
  const auto& either = within.operands[0].as<GateSpec::Boolean>();
  EXPECT_EQ(either.operation, BooleanOperation::Or);
  EXPECT_EQ(either.operands, (std::vector<GateSpec>{*w.gates[1].population_gate, *w.gates[2].population_gate}));

  // The same combination in the other order is already pending; "and" is new.
  ConversationToolOutcome again =
      run(p, w, R"({"operation": "or", "operand_gate_ids": ["h3", "h2"], "name": "Other"})");
  // A repeated combination is neither a refusal nor a proposal: refused stays false, only_pending
  // is set and no action goes out. Callers have to tell the three outcomes apart by these fields.
  EXPECT_FALSE(again.refused);
  EXPECT_TRUE(again.only_pending);
  EXPECT_TRUE(again.actions.empty());
  EXPECT_EQ(again.text, "Not proposed again: 'CD3+ OR CD19+ (2)' [" + g.gate_id +
                            "] already combines these gates this way and is pending the analyst's approval.");
  EXPECT_EQ(p.pending.size(), 1u);
  // The operation is part of the key, so the same two gates under "and" make a second proposal.
  // The default name follows the order of the call, h3 before h2, while the key sorts them.
  ConversationToolOutcome both = run(p, w, R"({"operation": "and", "operand_gate_ids": ["h3", "h2"]})");
  EXPECT_FALSE(both.refused);
  EXPECT_EQ(p.pending.size(), 2u);
  EXPECT_EQ(p.pending[1].name, "CD19+ AND CD3+");
}

// The checks address pending gates by position, so the order of calls matters: 0 is Mixed, 1 is
// NOT Monocytes, 2 is the "or" of those two, 3 and 4 are the gates inside Mixed, and the last is
// their "and".
TEST(BooleanGateTool, TopLevelAndPendingOperands) {
  const WorkspaceContext w = workspace();
  ConversationProposals p;
  // h2 lies under h1 and h6 at the top level. They share no parent, so the new gate is placed at
  // the top and its definition has no parent_gate_id at all.
  ConversationToolOutcome mixed =
      run(p, w, R"({"operation": "and", "operand_gate_ids": ["h2", "h6"], "name": " Mixed "})");
  ASSERT_FALSE(mixed.refused) << mixed.text;
  const Json& md = std::get<CreateGateAction>(mixed.actions[0]).definition;
  EXPECT_FALSE(md.contains("parent_gate_id"));
  EXPECT_EQ(md["name"], "Mixed");
  EXPECT_NE(mixed.text.find("proposed with id " + p.pending[0].gate_id + ", at the top level. It is PENDING"),
            std::string::npos)
      << mixed.text;
  // Without a parent the population is the bare combination.
  EXPECT_EQ(p.pending[0].definition->as<GateSpec::Boolean>().operation, BooleanOperation::And);
  EXPECT_EQ(p.pending[0].definition->as<GateSpec::Boolean>().operands.size(), 2u);

  // A top-level "not" has no parent to be taken inside, so the text has to say that it counts
  // against all events.
  ConversationToolOutcome negated = run(p, w, R"({"operation": "NOT", "operand_gate_ids": ["Monocytes"]})");
  ASSERT_FALSE(negated.refused) << negated.text;
  EXPECT_EQ(p.pending[1].name, "NOT Monocytes");
  EXPECT_EQ(negated.text.find("Boolean gate 'NOT Monocytes' (NOT of 'Monocytes') proposed with id " +
                              p.pending[1].gate_id + ", at the top level (NOT is taken against all events)."),
            0u)
      << negated.text;

  // A pending gate by its name; its parent is a hierarchy gate without a
  // population, so the population cannot be formed.
  ConversationToolOutcome nested = run(p, w, R"({"operation": "or", "operand_gate_ids": ["Mixed", "NOT Monocytes"]})");
  ASSERT_FALSE(nested.refused) << nested.text;
  const Json& nd = std::get<CreateGateAction>(nested.actions[0]).definition;
  // Operands given by the names of pending gates are stored as the generated ids. Both gates are
  // at the top level, so the result is too.
  EXPECT_EQ(nd["operand_gate_ids"], Json::array({p.pending[0].gate_id, p.pending[1].gate_id}));
  EXPECT_FALSE(nd.contains("parent_gate_id"));
  // Both pending operands have a definition of their own, so the new population holds exactly
  // those two and no parent around them.
  ASSERT_TRUE(p.pending[2].definition);
  EXPECT_EQ(p.pending[2].definition->as<GateSpec::Boolean>().operands.size(), 2u);

  // Under a pending parent: a gate made inside a pending gate.
  Json child = parse_json(R"({"name": "Inside", "gate_type": "range", "x_parameter_index": 2,
                              "coordinates": {"min": 0, "max": 1}})");
  child["parent_gate_id"] = p.pending[0].gate_id;
  child["parent_gate_name"] = "Mixed";
  stamp_pending_identity(child, p.pending, w.gates);
  register_pending_gate(p.pending, child, w.gates, nullptr);
  // The copy is taken after the first child was stamped, so it starts with that child's identity.
  // Stamping again has to give it its own id, or the two operands below would count as one gate
  // named twice.
  Json sibling = child;
  sibling["name"] = "Inside too";
  stamp_pending_identity(sibling, p.pending, w.gates);
  register_pending_gate(p.pending, sibling, w.gates, nullptr);
  ConversationToolOutcome under = run(p, w,
                                      "{\"operation\": \"and\", \"operand_gate_ids\": [\"" + p.pending[3].gate_id +
                                          "\", \"" + p.pending[4].gate_id + "\"]}");
  ASSERT_FALSE(under.refused) << under.text;
  const Json& ud = std::get<CreateGateAction>(under.actions[0]).definition;
  EXPECT_EQ(ud["parent_gate_id"], p.pending[0].gate_id);
  EXPECT_EQ(ud["parent_gate_name"], "Mixed");
  EXPECT_NE(under.text.find(", placed under the operands' parent 'Mixed'"), std::string::npos);
  // Mixed is itself at the top level, so the chain of ancestors holds one entry.
  ASSERT_EQ(p.pending.back().ancestry.size(), 1u);
  EXPECT_EQ(p.pending.back().ancestry[0].name, "Mixed");
}

// Ten thousand operands that all resolve, over as many workspace gates: one
// gate whose key names every id, sorted; the same list again is pending.
TEST(BooleanGateTool, TenThousandOperands) {
  WorkspaceContext w;
  std::string args = R"({"operation": "or", "name": "All", "operand_gate_ids": [)";
  // Ids run against the loop: i = 0 makes w9999 named G0 and i = 9999 makes w0. The operands
  // therefore arrive in descending order and the key has to sort them.
  for (int i = 0; i < 10000; ++i) {
    w.gates.push_back(gate("w" + std::to_string(9999 - i), "G" + std::to_string(i), "root", range_on(0, i, i + 1)));
    args += (i ? ",\"" : "\"") + w.gates.back().id + "\"";
  }
  args += "]}";
  ConversationProposals p;
  ConversationToolOutcome o = run(p, w, args);
  ASSERT_FALSE(o.refused) << o.text.substr(0, 200);
  ASSERT_EQ(p.pending.size(), 1u);
  // The ids are sorted as text, not as numbers, so w1 is followed by w10, w100, w1000 and w1001
  // rather than by w2.
  EXPECT_EQ(p.pending[0].signature.rfind("boolean:or:w0,w1,w10,w100,w1000,w1001,", 0), 0u);
  // "root" is the shared parent id but no gate in the workspace has it, so the definition carries
  // the id and leaves out the name.
  EXPECT_EQ(std::get<CreateGateAction>(o.actions[0]).definition["parent_gate_id"], "root");
  EXPECT_FALSE(std::get<CreateGateAction>(o.actions[0]).definition.contains("parent_gate_name"));
  EXPECT_TRUE(run(p, w, args).only_pending);
}

}  // namespace
}  // namespace qv::ai
