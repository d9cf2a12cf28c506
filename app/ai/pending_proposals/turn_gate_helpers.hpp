// Interim stand-ins for the turn's shared gate helpers (taken and unique
// names, the role of a definition, the parent's ancestry through pending
// gates), kept in their own namespace until the shared versions are bound;
// the role reads pulse pairs, scatter and fluorescence channels only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/ai/copilot_records.hpp"
#include "app/ai/parent_resolution.hpp"
#include "app/ai/pending_proposals/proposal_records.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai::interim {

std::vector<std::string> taken_gate_names(std::span<const PendingGate> pending,
                                          std::span<const GateContextEntry> hierarchy);
std::vector<std::string> unique_gate_names(const std::vector<std::string>& asked,
                                           const std::vector<std::string>& taken);
GateCategory gate_role_of_definition(const Json& definition, const std::vector<ChannelLabel>& channels);
GateCategory hierarchy_gate_role(const GateContextEntry& gate, const std::vector<ChannelLabel>& channels);
ParentResolution parent_ancestry_in_conversation(std::span<const PendingGate> pending, const Json& arguments,
                                                 std::span<const GateContextEntry> hierarchy);

}  // namespace qv::ai::interim

