// The JSON pieces of a proposal: record numbers rounded for the model, the
// common fields of a proposal's argument object, the vertex list of a
// polygon, the provenance object and rectangle of a threshold proposal, the
// wording of how a threshold was found, and the create_gate hint.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/copilot/proposals/proposal_records.hpp"
#include "app/copilot/proposers/proposer_population.hpp"
#include "core/json.hpp"
#include "core/proposer/threshold_search.hpp"

namespace qv::ai {

// One decimal at |v| ≥ 100, else four, halves away from zero; null when the
// result is not finite.
Json json_rounded_number(double v);

// "name", "gate_type", "x_parameter_index", "y_parameter_index" (with a y)
// and one parent key ("parent_gate_name", else "parent_gate_id").
Json proposal_arguments(const std::string& name, const std::string& gate_type, std::uint64_t x,
                        std::optional<std::uint64_t> y, const ProposerPopulation& population);

// {"vertices": [[x, y], ...]}, each number json_rounded_number.
Json vertices_coordinates(const std::vector<std::pair<double, double>>& points);

struct RectangleBounds {
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

Json rectangle_proposal(const std::string& name, std::uint64_t x, std::uint64_t y, const ProposerPopulation& population,
                        const RectangleBounds& bounds, const std::string& confidence);

// The provenance object of a data-driven threshold proposal; `measured_in`
// is the population gate's name, none for the whole file.
Json threshold_provenance(const proposer::ThresholdFinding& finding, const std::optional<std::string>& measured_in,
                          const std::vector<ProposalCut>& cuts, double cofactor);

// The population's name when a gate restricts it, else none.
std::optional<std::string> measured_in_name(const ProposerPopulation& population);

// One phrase saying how the cut was found, by the finding's method.
std::string method_phrase(const proposer::ThresholdFinding& finding);

// "To propose it, call create_gate with {"from_proposal": ..., "name": ...}.
// Do not retype the coordinates.", the values written as JSON strings and the
// parent named only by name.
std::string create_gate_hint(const std::string& id, const std::string& name, const ProposerPopulation& population);

}  // namespace qv::ai
