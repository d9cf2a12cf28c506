// The two records of a Copilot turn's gate proposals: a gate a proposer tool
// computed from the data (GateProposal, "P1", "P2", ...) and a gate waiting
// for the analyst's approval (PendingGate, "g-" and 12 hex digits), their
// identifiers, the argument object of a quadrant, the parent writer, and the
// JSON form of both records (every field is rebuilt from the history).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv::ai {

// One measured cut: channel index and value in data units.
struct ProposalCut {
  std::uint64_t parameter = 0;
  double value = 0;
  bool operator==(const ProposalCut&) const = default;
};

struct GateProposal {
  std::string id;           // "P{n}"
  std::vector<ProposalCut> cuts;
  std::string computed_by;  // the proposer tool
  Json arguments = Json::object();  // the create_gate argument object
  bool operator==(const GateProposal&) const = default;
};

enum class GateCategory : std::uint8_t { quality_control = 0, marker = 1, other = 2 };

struct PendingGate {
  std::string gate_id;
  std::string name;
  std::string requested_name;
  Json arguments = Json::object();
  std::optional<GateSpec> definition;
  GateCategory category = GateCategory::other;
  std::string signature;
};

// Increases the counter and answers "P" and its new value.
std::string next_proposal_id(std::uint64_t& counter);

// "g-" and the first 12 hex digits of a fresh random version-4 UUID.
std::string new_pending_gate_id();

// Four new_pending_gate_id, in quadrant order.
std::array<std::string, 4> new_quadrant_gate_ids();

// A fresh version-4 UUID, 36 characters with hyphens.
std::string new_quadrant_group_id();

// The argument object of one quadrant of a set; a centre that is not finite
// is null; the call's parent keys are copied whatever their JSON type.
Json quadrant_gate_arguments(std::uint64_t x, std::uint64_t y, double center_x, double center_y,
                             const Json& call_arguments, std::uint64_t quadrant_index, const std::string& name);

// On an object: "parent_gate_id" then "parent_gate_name", replacing earlier
// values; anything else is left alone.
void set_parent_reference(Json& arguments, const std::string& parent_id, const std::string& parent_name);

// JSON forms; the readers throw the JSON reader's errors on a malformed
// record.
Json gate_proposal_json(const GateProposal& p);
GateProposal read_gate_proposal(const Json& v);
Json pending_gate_json(const PendingGate& g);
PendingGate read_pending_gate(const Json& v);

}  // namespace qv::ai
