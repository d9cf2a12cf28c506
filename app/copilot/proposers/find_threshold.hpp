// The find_threshold tool: the positive/negative cut of one marker channel
// measured in a population, as two range proposals ('{m}+' above, '{m}-'
// below); with side scatter as second axis the cut among the low-side-scatter
// events as two rectangles; with a second marker the four quadrants.
#pragma once

#include <cstdint>

#include "app/copilot/proposers/proposer_population.hpp"
#include "core/json.hpp"

namespace qv::ai {

// Never fails the call: every refusal is an outcome with failed set, no
// proposals and no proposal number used.
ProposerOutcome run_find_threshold(const Json& arguments, const ProposerPopulation& population,
                                   std::uint64_t& proposal_counter);

// The line on PX-9's own cut of channel x for the remembered prediction of
// the population's file ("" when there is nothing to say).
std::string px9_threshold_note(const ProposerPopulation& population, std::size_t x);

}  // namespace qv::ai
