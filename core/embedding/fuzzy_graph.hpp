// The weighted neighbour graph of an embedding: per-row smoothing values
// (ρ, the first positive neighbour distance, and σ found by bisection), and
// the symmetric fuzzy union of the directed memberships as a list of
// directed edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/embedding/knn.hpp"

namespace qv {

struct SmoothingValues {
  std::vector<double> rho, sigma;
};

// ρ_i = first positive distance (0 when none); σ_i by at most 64 bisection
// steps towards Σ f_j = log2 k within 1e-5, no lower bound on σ.
SmoothingValues smooth_knn_distances(const NeighbourTable& knn);

struct EdgeList {
  std::vector<std::uint32_t> edge_heads, edge_tails;
  std::vector<double> edge_weights;
  std::size_t size() const { return edge_heads.size(); }
};

// For each unordered pair in the order first met (row by row, neighbours in
// list order): w = a + b − ab of the two directed memberships, stored as
// (smaller → larger, w) then (larger → smaller, w) when w > 0.
EdgeList fuzzy_edges(const NeighbourTable& knn, const SmoothingValues& s);

}  // namespace qv
