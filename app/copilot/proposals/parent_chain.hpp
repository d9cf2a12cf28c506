// The parent a new gate names and that parent's chain of ancestors, looked up
// first among the gates proposed earlier in the conversation (still waiting
// for approval) and then in the workspace; and the small helpers with which
// a quadrant set checks that its proposal was measured in the parent the
// call names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/proposals/conversation_tool_outcome.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv::ai {

// One ancestor: name, axis channels, and the workspace record's axes text
// (none for a pending gate's own link).
using ChainLink = AncestorEntry;

// The chain of the parent named by "parent_gate_id" / "parent_gate_name",
// nearest first; empty when neither is given. A workspace gate's id wins over
// a pending gate's; a name (or an id that matched nothing) picks the newest
// pending gate of that name; the rest is resolve_parent_gate's, unresolved
// text included. A pending gate's chain is its own link followed by the
// chain it stored.
ParentResolution resolve_parent_chain(std::span<const PendingGate> pending, const Json& arguments,
                                      std::span<const GateContextEntry> workspace);

// The parent the call names and the population its events form (the gate
// and its ancestors), searched as resolve_parent_chain does; none when the
// call names no parent or it matches nothing.
struct CallParent {
  std::string name;
  std::optional<GateSpec> population;  // none: no definition known
};
std::optional<CallParent> resolve_call_parent(std::span<const PendingGate> pending, const Json& arguments,
                                              std::span<const GateContextEntry> workspace);

// The first text of the same length equal to `name` with ASCII letters
// compared without case.
std::optional<std::string> find_name_ignoring_case(const std::optional<std::string>& name,
                                                   std::span<const std::string> list);

// The name, or "the whole file".
std::string measured_in_label(const std::optional<std::string>& name);

// Refused, no actions, only_pending cleared.
ConversationToolOutcome quadrant_refusal_outcome(const std::string& call_id, const std::string& text);

}  // namespace qv::ai
