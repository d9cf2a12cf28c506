// The four quadrant proposals of two marker channels: each axis's cut from its
// own threshold search, the events counted per quadrant, one shared
// provenance ("quadrants", both axes) and the combined confidence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/copilot/proposers/proposer_population.hpp"

namespace qv::ai {

// Proposals in the order lower right, upper left, upper right, lower left.
ProposerOutcome propose_quadrants(const ProposerPopulation& population, std::uint64_t& proposal_counter, std::size_t x,
                                  std::size_t y);

// Events of the common prefix per quadrant, in proposal order (x > cx and
// not y > cy, not x > cx and y > cy, both above, neither); NaN is never above.
std::array<std::uint64_t, 4> count_quadrants(std::span<const double> xs, std::span<const double> ys, double cx,
                                             double cy);

// The lower of two confidence words ("high" > "moderate" > any other); on a
// tie the first.
std::string combined_confidence(const std::string& x, const std::string& y);

}  // namespace qv::ai
