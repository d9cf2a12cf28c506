// The propose_singlet_gate tool: the pulse pair of one detector (the pair
// the model named, else forward scatter area/height first, else an area/width
// pair), then a band around the singlet ridge (area against height) or an
// upper cut on the width, proposed as one "Singlets" polygon.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/copilot/proposers/proposer_population.hpp"
#include "core/json.hpp"

namespace qv::ai {

struct SingletPair {
  std::size_t x = 0, y = 0;
  bool width = false;   // y is the width channel of x's detector
  int orientation = 1;  // area/height path: +1 x area, −1 x height
};

// The pair and its path, or the refusal text.
std::variant<SingletPair, std::string> choose_singlet_pair(const Json& arguments,
                                                           const std::vector<ChannelLabel>& channels);

ProposerOutcome run_propose_singlet_gate(const Json& arguments, const ProposerPopulation& population,
                                         std::uint64_t& proposal_counter);

}  // namespace qv::ai
