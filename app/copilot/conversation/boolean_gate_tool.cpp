/*
 * Builds a pending boolean gate from one tool call in stages. The operation and the operand count
 * are checked first, then each operand text is settled to an Operand, whether its gate is in the
 * hierarchy or still pending. The sorted operand ids form a signature that catches a repeated
 * request. Only after the last refusal is the definition stamped and registered, so a call that
 * fails a check leaves no half-made gate behind. The JSON definition goes out as the action for
 * approval, while the combined GateSpec stays on the pending record, where later calls can use it
 * as an operand or parent.
 */
#include "app/copilot/conversation/boolean_gate_tool.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/conversation/conversation_parent.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Holds copies of what the later steps need, so they need not know whether the gate came from the
// workspace or from the pending list.
struct Operand {
  std::string id;
  std::string name;
  // Empty means the top level, and it takes part as a value of its own when the operands' parents
  // are compared.
  std::optional<std::string> parent;
  // Empty when the source gate carries no population; one such operand leaves the whole
  // combination without one.
  std::optional<GateSpec> population;
};

ConversationToolOutcome refusal(const ToolCall& call, std::string text) {
  ConversationToolOutcome o;
  o.call_id = call.id;
  o.text = std::move(text);
  o.refused = true;
  return o;
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ascii_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, because an empty string matches at every position and
// the loop would not end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Clones the spec because the operands' populations are later moved into the combination; the
// workspace and the pending gates must keep their own.
std::optional<GateSpec> copy_of(const std::optional<GateSpec>& g) {
  if (!g) return std::nullopt;
  return clone_gate_spec(*g);
}

const GateContextEntry* hierarchy_gate(const WorkspaceContext& w, std::string_view id) {
  for (const GateContextEntry& g : w.gates)
    if (g.id == id) return &g;
  return nullptr;
}

// The pointer aims into the pending vector, so it must not be used after another gate is
// registered.
const PendingGate* pending_gate(const ConversationProposals& p, std::string_view id) {
  for (const PendingGate& g : p.pending)
    if (g.gate_id == id) return &g;
  return nullptr;
}

// Matches exact lower-case words; the caller trims and lower-cases first, so " AND " arrives here
// as "and".
std::optional<BooleanOperation> operation_of(std::string_view op) {
  if (op == "and") return BooleanOperation::And;
  if (op == "or") return BooleanOperation::Or;
  if (op == "not") return BooleanOperation::Not;
  return std::nullopt;
}

std::string joined(const std::vector<Operand>& operands, std::string_view separator, bool quoted) {
  std::string out;
  for (const Operand& o : operands) {
    if (!out.empty()) out += separator;
    out += quoted ? "'" + o.name + "'" : o.name;
  }
  return out;
}

}  // namespace

ConversationToolOutcome create_boolean_gate_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                            const WorkspaceContext& workspace) {
  const Json& args = call.arguments;
  const std::optional<std::string> op_text = text_argument(args, "operation");
  // A missing operation becomes an empty string, which operation_of turns away, so missing and
  // unknown words share one refusal.
  const std::string op = op_text ? ascii_lower(trim_unicode(*op_text)) : std::string();
  const std::optional<BooleanOperation> operation = operation_of(op);
  if (!operation) return refusal(call, "Nothing was proposed: operation must be \"and\", \"or\" or \"not\".");

  std::vector<std::string> texts;
  // An absent or non-array list leaves `texts` empty, and the count check below then refuses the
  // call.
  if (const Json* list = tool_argument(args, "operand_gate_ids"); list && list->is_array()) {
    for (const std::string& t : text_elements(*list)) {
      const std::string_view trimmed = trim_unicode(t);
      // Blank entries are dropped before counting: "and" over ["g-1", " "] has one operand and is
      // refused.
      if (!trimmed.empty()) texts.emplace_back(trimmed);
    }
  }
  if (*operation == BooleanOperation::Not) {
    if (texts.size() != 1)
      return refusal(call,
                     "Nothing was proposed: \"not\" takes exactly one operand (the population to exclude, inside its "
                     "parent).");
  } else if (texts.size() < 2) {
    return refusal(call, "Nothing was proposed: \"" + op + "\" takes two or more operand_gate_ids.");
  }

  // A workspace id settles on its own gate, as the parent resolution would;
  // indexing them keeps a long operand list linear.
  std::unordered_map<std::string_view, const GateContextEntry*> by_id;
  // try_emplace keeps the first gate if an id occurs twice. The keys are views of the workspace's
  // own strings, which outlive this map.
  for (const GateContextEntry& g : workspace.gates) by_id.try_emplace(g.id, &g);
  std::vector<Operand> operands;
  operands.reserve(texts.size());
  std::unordered_set<std::string> seen;
  for (const std::string& text : texts) {
    const GateContextEntry* g = nullptr;
    std::string id = text;
    if (auto it = by_id.find(text); it != by_id.end()) {
      g = it->second;
    } else {
      // The text is wrapped as a parent reference so that operands follow the same lookup rules as
      // parents, including pending ids, final names and requested names.
      Json settled = Json::object();
      settled["parent_gate_id"] = text;
      if (std::optional<std::string> ambiguous =
              resolve_conversation_parent(settled, proposals.pending, workspace.gates)) {
        // The resolver words its advice for a parent, so the argument name is changed to the one
        // this tool takes.
        replace_all(*ambiguous, "parent_gate_id", "operand_gate_ids");
        return refusal(call, std::move(*ambiguous));
      }
      // A text the resolver cannot match stays in place, fails both lookups below and is quoted in
      // the refusal.
      id = text_argument(settled, "parent_gate_id").value_or("");
      if (auto found = by_id.find(id); found != by_id.end()) g = found->second;
    }
    Operand o;
    if (g) {
      // An empty parent id is turned into no parent, so such a gate counts as having the same
      // parent as other top-level gates.
      o = Operand{g->id, g->name, (g->parent_id && !g->parent_id->empty()) ? g->parent_id : std::nullopt,
                  copy_of(g->population_gate)};
    } else if (const PendingGate* p = pending_gate(proposals, id)) {
      o = Operand{p->gate_id, p->name, p->parent_gate_id, copy_of(p->definition)};
    } else {
      return refusal(call, "Nothing was proposed: '" + id +
                               "' is not the id of an existing gate or of one proposed in this conversation. Ids are "
                               "in list_gates and in each create_gate result.");
    }
    // Compares settled ids, not the texts given, so one gate cited once by id and once by name is
    // still caught.
    if (!seen.insert(o.id).second)
      return refusal(call, "Nothing was proposed: '" + o.name + "' is named twice as an operand.");
    operands.push_back(std::move(o));
  }

  std::string asked;
  if (std::optional<std::string> n = text_argument(args, "name")) asked = std::string(trim_unicode(*n));
  if (asked.empty()) {
    asked = *operation == BooleanOperation::Not
                ? "NOT " + operands.front().name
                : joined(operands, *operation == BooleanOperation::And ? " AND " : " OR ", false);
  }

  // Sorting makes the signature independent of operand order: "and" over g2, g1 and over g1, g2
  // both give "boolean:and:g1,g2". The asked name is not part of it, so the same combination under
  // a new name is also a repeat.
  std::vector<std::string> sorted_ids;
  for (const Operand& o : operands) sorted_ids.push_back(o.id);
  std::sort(sorted_ids.begin(), sorted_ids.end());
  std::string key = "boolean:" + op + ":";
  for (std::size_t i = 0; i < sorted_ids.size(); ++i) key += (i ? "," : "") + sorted_ids[i];
  for (const PendingGate& g : proposals.pending) {
    if (g.signature != key) continue;
    ConversationToolOutcome o;
    o.call_id = call.id;
    o.text = "Not proposed again: '" + g.name + "' [" + g.gate_id +
             "] already combines these gates this way and is pending the analyst's approval.";
    o.only_pending = true;
    return o;
  }

  // One distinct value means a shared parent. Operands under X and at the top level give two
  // values, so the gate has no common parent and goes to the top level.
  std::set<std::optional<std::string>> parents;
  for (const Operand& o : operands) parents.insert(o.parent);
  const std::optional<std::string> common = parents.size() == 1 ? *parents.begin() : std::nullopt;

  Json definition = Json::object();
  definition["name"] = asked;
  definition["gate_type"] = "boolean";
  definition["operation"] = op;
  Json ids = Json::array();
  Json names = Json::array();
  for (const Operand& o : operands) {
    ids.push_back(o.id);
    names.push_back(o.name);
  }
  definition["operand_gate_ids"] = std::move(ids);
  definition["operand_names"] = std::move(names);
  stamp_pending_identity(definition, proposals.pending, workspace.gates);

  std::optional<GateSpec> parent_population;
  if (common) {
    definition["parent_gate_id"] = *common;
    if (const GateContextEntry* g = hierarchy_gate(workspace, *common)) {
      definition["parent_gate_name"] = g->name;
      parent_population = copy_of(g->population_gate);
    } else if (const PendingGate* p = pending_gate(proposals, *common)) {
      definition["parent_gate_name"] = p->name;
      parent_population = copy_of(p->definition);
    }
  }

  std::optional<GateSpec> population;
  // Combined only when every operand has a population, since leaving one out would select
  // different events.
  if (std::all_of(operands.begin(), operands.end(), [](const Operand& o) { return o.population.has_value(); })) {
    GateSpec::Boolean combined;
    combined.operation = *operation;
    for (Operand& o : operands) combined.operands.push_back(std::move(*o.population));
    population = GateSpec(std::move(combined));
    // The parent must be intersected in, above all for "not": NOT B alone also takes events
    // outside the parent P, while (NOT B) AND P keeps to P.
    if (parent_population) {
      GateSpec::Boolean within;
      within.operation = BooleanOperation::And;
      within.operands.push_back(std::move(*population));
      within.operands.push_back(std::move(*parent_population));
      population = GateSpec(std::move(within));
    }
  }

  definition = sorted_keys(definition);
  const std::optional<ActiveFileChannels> file = active_file_channels(workspace);
  register_pending_gate(proposals.pending, definition, workspace.gates, file ? &file->channels : nullptr);
  // Registration appends, so the new record is the last one. The signature set here is what the
  // repeat check above compares in later calls.
  PendingGate& record = proposals.pending.back();
  record.signature = key;
  record.axes.clear();
  record.definition = std::move(population);

  // Read back from the definition because the final name can differ from the one asked for.
  const std::string final_name = text_argument(definition, "name").value_or(asked);
  const std::string gate_id = text_argument(definition, "gate_id").value_or("");
  std::string placement;
  if (std::optional<std::string> parent_name = text_argument(definition, "parent_gate_name")) {
    placement = ", placed under the operands' parent '" + *parent_name + "'";
  } else if (*operation == BooleanOperation::Not) {
    placement = ", at the top level (NOT is taken against all events)";
  } else {
    placement = ", at the top level";
  }
  ConversationToolOutcome out;
  out.call_id = call.id;
  out.text = "Boolean gate '" + final_name + "' (" + ascii_upper(op) + " of " + joined(operands, ", ", true) +
             ") proposed with id " + gate_id + placement +
             ". It is PENDING the analyst's approval, so list_gates will not show it yet. A child may use "
             "parent_gate_id '" +
             gate_id + "'. Do not propose it again.";
  if (std::optional<std::string> requested = text_argument(definition, "requested_name"))
    out.text += " A gate named '" + *requested + "' already exists, so this one is named '" + final_name + "'.";
  // Moved last, after the reply has taken its texts from the definition.
  out.actions.emplace_back(CreateGateAction{std::move(definition)});
  return out;
}

}  // namespace qv::ai
