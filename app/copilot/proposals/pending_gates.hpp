// The pending set of a Copilot turn: how a proposed gate's definition gets
// its id and unique name, how it becomes a PendingGate record with its
// summary, ancestry, role and population, and the look-ups the gate tools
// make on the pending gates and the hierarchy (the population a parent
// stands for, the deepest quality-control gate, the model-gate filter).
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// On an object: a new "gate_id" (replacing any), "name" made unique against
// the hierarchy's and the pending gates' names, and "requested_name" set to
// the name asked for when that was taken, else removed. Throws
// GateIdUnavailable before changing anything when no id can be made.
void stamp_pending_identity(Json& definition, std::span<const PendingGate> pending,
                            std::span<const GateContextEntry> hierarchy);

// "{name}{ [id]} ({type}{ on [x]{ vs [y]}}{, parent: P})".
std::string pending_gate_summary(const Json& definition, const std::string& name);

// Appends the record of `definition`. `channels` is the active file's
// table, absent when no file is open (the role is then "other"). Throws
// GateIdUnavailable, leaving `pending` as it was, when the definition has no
// text "gate_id" and no id can be made.
void register_pending_gate(std::vector<PendingGate>& pending, const Json& definition,
                           std::span<const GateContextEntry> hierarchy, const std::vector<ChannelLabel>* channels);

// Where a gate's parent reference leads: the population it stands for and
// the words the tools use for it; `unresolved` holds the reference text
// that matched no gate (then the other fields are empty).
struct ParentPopulation {
  std::optional<std::string> parent_name;
  std::optional<std::string> parent_id;
  std::optional<GateSpec> population;
  std::string label;
  std::optional<std::string> unresolved;
};

ParentPopulation resolve_parent_population(std::span<const PendingGate> pending, const Json& arguments,
                                           std::span<const GateContextEntry> hierarchy);

// The name of the gate a marker gate goes under when no parent is named:
// the pending quality-control gate with the longest ancestry (the later on
// a tie), else the hierarchy's uniquely named one with the longest ancestry,
// then the larger event count, then the later.
std::optional<std::string> deepest_quality_control_gate(std::span<const PendingGate> pending,
                                                        const std::vector<ChannelLabel>& channels,
                                                        std::span<const GateContextEntry> hierarchy);

// The model gate a create_gate action proposes, kept unless a gate of its
// name (lower-cased) is pending; a dropped one is listed with its parent
// name in `dropped` and by name in `dropped_names`. Other actions are kept.
bool keep_unless_pending(const std::set<std::string>& names,
                         std::vector<std::pair<std::string, std::optional<std::string>>>& dropped,
                         std::vector<std::string>& dropped_names, const CopilotAction& action);

}  // namespace qv::ai
