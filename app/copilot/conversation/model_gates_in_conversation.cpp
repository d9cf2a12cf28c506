/*
 * Runs the PX-9 model tool in a chosen population and proposes the gates it returns, except those
 * already pending. Gates below a skipped one are first moved to an ancestor that is kept. Each
 * remaining gate is then tied to its parent, stamped and registered in turn on a copy of the
 * pending list, so that later gates see the earlier ones. The copy and the model's evidence reach
 * the shared ConversationProposals only at the end, and earlier returns leave it unchanged.
 */
#include "app/copilot/conversation/model_gates_in_conversation.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/proposals/conversation_evidence.hpp"
#include "app/copilot/conversation/conversation_parent.hpp"
#include "app/copilot/proposals/gate_lookups.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/tools/model_gates_tool.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// The executor's outcome of a tool result.
ConversationToolOutcome outcome_of(ToolResult r, bool only_pending) {
  return ConversationToolOutcome{std::move(r.tool_call_id), std::move(r.text), r.is_error, std::move(r.actions),
                                 only_pending};
}

using DroppedGates = std::vector<std::pair<std::string, std::optional<std::string>>>;

std::string joined(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& s : items) {
    if (!out.empty()) out += separator;
    out += s;
  }
  return out;
}

// Ties the name the model used to the id and name the gate received, because children in the same
// batch still refer to their parent by the model's name.
struct BatchEntry {
  std::string requested, gate_id, final_name;
};

}  // namespace

// Follows the dropped records upwards until the parent is a kept gate or none is left. With
// "Singlets" dropped under "Lymphocytes" and "Lymphocytes" dropped without a parent, a gate under
// "Singlets" moves to "Lymphocytes" in the first round and loses its parent in the second. The
// limit on rounds ends the loop even if the records refer to each other in a circle.
void reattach_to_kept_ancestor(Json& definition, const DroppedGates& dropped) {
  if (!definition.is_object()) return;
  for (std::size_t round = 0; round <= dropped.size(); ++round) {
    const auto it = definition.find("parent_gate_name");
    if (it == definition.end() || !it->is_string()) return;
    const std::string parent = it->get<std::string>();
    const auto record = std::find_if(dropped.begin(), dropped.end(), [&](const auto& d) { return d.first == parent; });
    if (record == dropped.end()) return;
    if (!record->second) {
      definition.erase("parent_gate_name");
      return;
    }
    definition["parent_gate_name"] = *record->second;
  }
}

ConversationToolOutcome apply_model_gates_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                          const WorkspaceContext& workspace) {
  const std::optional<ActiveFileChannels> file = active_file_channels(workspace);

  std::optional<std::string> population_name;
  if (std::optional<std::string> named = text_argument(call.arguments, "parent_gate_name")) {
    const std::string_view trimmed = trim_unicode(*named);
    if (!trimmed.empty()) population_name = std::string(trimmed);
  }
  // A blank or missing name falls back to the deepest quality-control gate. If there is none, or
  // no active file, the model tool is called without a population.
  if (!population_name && file)
    population_name = deepest_quality_control_gate(proposals.pending, file->channels, workspace.gates);

  std::optional<GateSpec> population;
  if (population_name) {
    ParentPopulation parent =
        resolve_parent_population(proposals.pending, Json{{"parent_gate_name", *population_name}}, workspace.gates);
    if (parent.unresolved)
      return outcome_of(ToolResult{call.id,
                                   "Not placed: parent '" + *population_name +
                                       "' is neither a gate proposed earlier in this conversation nor exactly "
                                       "one existing gate. Omit parent_gate_name, or use the exact name.",
                                   true,
                                   {}},
                        false);
    population = std::move(parent.population);
  }

  Px9ToolOutcome model = run_px9_model_tool(population_name, population, call, workspace.active_file_path);
  if (model.is_error) return outcome_of(ToolResult{call.id, std::move(model.text), true, {}}, false);

  // Compared by name_key, so a model gate counts as pending because of its name, whatever its
  // boundaries are.
  std::set<std::string> pending_names;
  for (const PendingGate& g : proposals.pending) pending_names.insert(g.name_key);
  DroppedGates dropped;
  std::vector<std::string> dropped_names;
  std::vector<CopilotAction> actions;
  for (Json& arguments : model.gate_arguments) {
    CopilotAction action = CreateGateAction{std::move(arguments)};
    if (keep_unless_pending(pending_names, dropped, dropped_names, action)) actions.push_back(std::move(action));
  }
  // A separate pass after the split: every dropped gate has to be on record first, or a child
  // handled before its parent would keep a parent that is not proposed.
  for (CopilotAction& a : actions)
    if (auto* create = std::get_if<CreateGateAction>(&a)) reattach_to_kept_ancestor(create->definition, dropped);

  ToolResult result{call.id, std::move(model.text), false, {}};
  // Only when all gates were dropped. A model result with no gates at all goes on and keeps the
  // model's own text.
  if (actions.empty() && !dropped.empty()) {
    result.text = "Not proposed again: PX-9's gates (" + joined(dropped_names, ", ") +
                  ") are already pending the analyst's approval from earlier in this conversation. Do not call "
                  "apply_model_gates again; continue with anything else the user asked for, or finish your reply.";
    return outcome_of(std::move(result), true);
  }
  if (!dropped.empty())
    result.text += "\nAlready pending, not proposed again: " + joined(dropped_names, ", ") +
                   " (a step below it is placed under its parent instead; the counts above include PX-9's own "
                   "polygon for it).";

  // Registered on a copy: a gate id that cannot be made leaves the turn as it was.
  std::vector<PendingGate> pending = proposals.pending;
  std::vector<BatchEntry> batch;
  for (CopilotAction& a : actions) {
    auto* create = std::get_if<CreateGateAction>(&a);
    if (!create) continue;
    Json& definition = create->definition;
    BatchEntry entry;
    entry.requested = requested_gate_name(definition);
    const std::optional<std::string> parent = text_argument(definition, "parent_gate_name");
    // A parent from this batch is found by its requested name and replaced by its id and final
    // name, so a child still lands correctly if the parent was renamed. This works only for
    // parents that come earlier in the list; other references go to resolve_conversation_parent.
    const auto earlier =
        std::find_if(batch.begin(), batch.end(), [&](const BatchEntry& b) { return parent && b.requested == *parent; });
    if (earlier != batch.end()) {
      definition["parent_gate_id"] = earlier->gate_id;
      definition["parent_gate_name"] = earlier->final_name;
    } else {
      (void)resolve_conversation_parent(definition, pending, workspace.gates);
    }
    // The parent is written before this, and registration follows at once, so that the next gate's
    // id and name are chosen with this one in the list.
    stamp_pending_identity(definition, pending, workspace.gates);
    entry.gate_id = text_argument(definition, "gate_id").value_or("");
    entry.final_name = requested_gate_name(definition);
    register_pending_gate(pending, definition, workspace.gates, file ? &file->channels : nullptr);
    batch.push_back(std::move(entry));
  }

  if (!batch.empty()) {
    std::vector<std::string> ids, renamed;
    for (const BatchEntry& b : batch) {
      ids.push_back("'" + b.final_name + "' = " + b.gate_id);
      // Reported because the model may otherwise go on using a name that now belongs to another
      // gate.
      if (b.requested != b.final_name) renamed.push_back("'" + b.requested + "' is named '" + b.final_name + "'");
    }
    result.text +=
        "\nGate ids (a child names its parent by parent_gate_id; create_boolean_gate takes them as "
        "operands): " +
        joined(ids, ", ") + ".";
    if (!renamed.empty())
      result.text += "\nRenamed because a gate of that name already exists: " + joined(renamed, ", ") +
                     ". Refer to them by these names or their ids.";
  }
  // Evidence for the typed-boundary check in create_gate, recorded only once the batch has been
  // registered without failure.
  record_model_values(proposals.evidence, workspace.active_file_path.value_or(""));
  proposals.pending = std::move(pending);
  result.actions = std::move(actions);
  return outcome_of(std::move(result), false);
}

}  // namespace qv::ai
