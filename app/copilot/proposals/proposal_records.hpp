// The two records of a Copilot turn's gate proposals: a gate a proposer tool
// computed from the data (GateProposal, "P1", "P2", ...) and a gate waiting
// for the analyst's approval (PendingGate, "g-" and 12 hex digits), their
// identifiers, the argument object of a quadrant, the parent writer, and the
// JSON form of both records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <stdexcept>

#include "app/copilot/groundwork/parent_resolution.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"
#include "core/markers/mentions.hpp"

namespace qv::ai {

// One measured cut: channel index and value in data units.
struct ProposalCut {
  std::uint64_t parameter = 0;
  double value = 0;
  bool operator==(const ProposalCut&) const = default;
};

struct GateProposal {
  std::string id;  // "P{n}"
  std::vector<ProposalCut> cuts;
  std::string computed_by;          // the proposer tool
  Json arguments = Json::object();  // the create_gate argument object
  bool operator==(const GateProposal&) const = default;
};

enum class GateCategory : std::uint8_t { quality_control = 0, marker = 1, other = 2 };

// A gate proposed in this turn and awaiting the analyst's approval. The
// definition (`arguments`) is what leaves for the page as a create_gate
// action; `definition` is the population it selects, ancestors included.
struct PendingGate {
  std::string gate_id;
  std::string name;                           // final, unique; "Unnamed Gate" for a blank one
  std::string name_key;                       // `name` fully lower-cased
  std::string requested_key;                  // the requested name trimmed and lower-cased, else name_key
  std::string signature;                      // gate_signature_text of the definition
  std::string summary;                        // the one line list_gates shows
  std::vector<std::uint64_t> axes;            // "x_parameter_index", then "y_parameter_index"
  Ancestry ancestry;                          // the parent first; empty at the top level
  std::optional<std::string> requested_name;  // the name asked for when it was taken
  std::optional<std::string> parent_gate_id;
  Json arguments = Json::object();
  std::optional<GateSpec> definition;
  std::vector<MarkerMention> marker_tokens;  // of the name and every ancestor's name
  GateCategory category = GateCategory::other;
};

// Increases the counter and answers "P" and its new value.
std::string next_proposal_id(std::uint64_t& counter);

// The system's random source could not give the bytes of a new id; no
// predictable id is ever made in its place.
class GateIdUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "g-" and the first 12 hex digits of a fresh version-4 UUID made from
// getrandom(2) bytes; throws GateIdUnavailable when those cannot be had.
std::string new_pending_gate_id();

// Four new_pending_gate_id, in quadrant order.
std::array<std::string, 4> new_quadrant_gate_ids();

// A fresh version-4 UUID, 36 characters with hyphens.
std::string new_quadrant_group_id();

// The argument object of one quadrant of a set; a centre that is not finite
// is null; the call's parent keys are copied whatever their JSON type.
Json quadrant_definition(std::uint64_t x, std::uint64_t y, double center_x, double center_y, const Json& call_arguments,
                         std::uint64_t quadrant_index, const std::string& name);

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
