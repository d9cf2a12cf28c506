// The propose_scatter_gate tool: a forward- against side-scatter polygon for
// intact cells (debris and saturated events left out) or the lymphocyte
// cluster, measured in a population and handed back as one proposal anchored
// at the forward-scatter debris cut.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/copilot/proposers/proposer_population.hpp"
#include "core/json.hpp"
#include "core/proposer/scatter_fit.hpp"

namespace qv::ai {

enum class ScatterTargetKind : std::uint8_t { cells, lymphocytes, leukocytes };

// The kind a "target" text asks for (trimmed, ASCII lower case), or none when
// scatter alone cannot find it.
std::optional<ScatterTargetKind> classify_scatter_target(std::string_view target);

// Never fails the call: every refusal is an outcome with failed set, no
// proposal and no proposal number used.
ProposerOutcome run_propose_scatter_gate(const Json& arguments, const ProposerPopulation& population,
                                         std::uint64_t& proposal_counter);

// The proposal and the text of a finished fit on channels x (forward scatter)
// and y; raises the counter once.
ProposerOutcome scatter_proposal_outcome(const proposer::ScatterFit& fit, ScatterTargetKind kind, std::size_t x,
                                         std::size_t y, const ProposerPopulation& population,
                                         std::uint64_t& proposal_counter);

}  // namespace qv::ai
