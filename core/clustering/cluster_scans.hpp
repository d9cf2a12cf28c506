// Scans over the cluster count on a two-parameter sample: the Gaussian
// mixture's BIC for 1 … K components and the k-means inertia for 1 … K
// clusters, both on the unit-scaled finite rows that the auto-gate fits see.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/clustering/auto_gate.hpp"
#include "core/clustering/gmm.hpp"

namespace qv {

// p·ln(n) − 2·L with p = c·(d(d+1)/2 + d + 1) − 1; +∞ when c or n is 0.
double gmm_bic(const GmmFit& fit);

struct BicPoint {
  std::size_t k = 0;
  double bic = 0.0;
};
struct GmmBicResult {
  std::vector<BicPoint> points;
  std::size_t suggested_k = 1;  // lowest BIC, the smallest k on ties
};
// K = max_k clamped to 1..10.
GmmBicResult gmm_bic_scan(const TwoParameterSample& sample, std::size_t max_k);

struct ElbowPoint {
  std::size_t k = 0;
  double inertia = 0.0;  // in unit-scaled coordinates
};
// K = max_k clamped to 2..10; nothing when no centres could be computed
// (no finite row).
std::optional<std::vector<ElbowPoint>> elbow_scan(const TwoParameterSample& sample, std::size_t max_k);

}  // namespace qv
