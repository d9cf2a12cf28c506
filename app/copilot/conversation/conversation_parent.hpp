// The parent reference of a gate-making tool inside a Copilot turn, settled
// before the tool runs: a proposal id the model cites ("P3") becomes the
// pending gate made from it, and a name is looked up among the pending gates
// and then the hierarchy, refused when several gates answer to it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "core/json.hpp"

namespace qv::ai {

// A copy of the arguments; "parent_gate_id", then "parent_gate_name",
// naming an alias (ASCII case ignored, newest pair first) of a pending gate
// still present are rewritten to that gate's id and final name.
Json canonicalise_parent_aliases(const Json& arguments, std::span<const AliasPair> aliases,
                                 std::span<const PendingGate> pending);

// Rewrites the reference to the one gate it names (an id: hierarchy, then
// pending; a name: pending by final or requested name, then hierarchy) and
// answers nothing, or answers the ambiguity text when several gates answer
// to the name. A reference that matches nothing is left for the tool.
std::optional<std::string> resolve_conversation_parent(Json& arguments, std::span<const PendingGate> pending,
                                                       std::span<const GateContextEntry> hierarchy);

}  // namespace qv::ai
