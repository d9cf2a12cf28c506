// Clustering every event of a file into populations on several parameters at
// once: a seeded sample is standardised and fitted (k-means or a Gaussian
// mixture), then every event goes to its nearest centre and the clusters are
// coded as a label column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fcs/fcs_file.hpp"

namespace qv {

enum class ClusterAlgorithm { KMeans, GaussianMixture };

// "k-means" / "Gaussian mixture".
const char* cluster_algorithm_name(ClusterAlgorithm a);

struct ClusterJob {
  std::vector<std::size_t> parameters;
  ClusterAlgorithm algorithm = ClusterAlgorithm::KMeans;
  std::uint64_t k = 12;
  std::uint64_t seed = 42;
  std::uint64_t max_fit_points = 20'000;
};

struct ClusterOutcome {
  std::vector<std::uint32_t> codes;
  std::vector<std::string> names;
  std::string source;
};

// Throws CoreError (Clustering or Gating) with the message of the first check
// that fails.
ClusterOutcome cluster_populations(const FcsFile& file, const ClusterJob& job);

// "clusters-" and 16 hex digits of SipHash-1-3 over the request as given.
std::string cluster_set_id(const std::string& fcs_path, const ClusterJob& job);

}  // namespace qv
