// A deterministic, seed-driven random subset of event indices (selection
// sampling driven by SplitMix64), for fits that should see fewer events than
// a file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// Every index 0 … total − 1 when target ≥ total; otherwise exactly `target`
// distinct indices in increasing order. One draw per visited candidate t:
// t is taken when needed > remaining × u, u = (z >> 11) × 2^−53.
std::vector<std::size_t> subsample_event_indices(std::size_t total, std::size_t target, std::uint64_t seed);

}  // namespace qv
