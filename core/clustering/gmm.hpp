// Gaussian mixture with full covariance matrices fitted by
// expectation-maximisation, seeded like k-means++ with Lcg64. Deterministic
// for a given seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/clustering/kmeans.hpp"
#include "core/clustering/matrix_view.hpp"

namespace qv {

struct GmmConfig {
  std::size_t n_components = 0;
  std::size_t max_iterations = 100;
  double tolerance = 0.0001;  // on the change of the total log-likelihood
  std::uint64_t seed = 42;
  // False keeps two-dimensional rows off the vector paths, so tests can
  // check that both give the same bits.
  bool vector_rows = true;
};

struct GaussianComponent {
  std::vector<double> mean;        // d
  std::vector<double> covariance;  // d × d, row-major
  double weight = 0.0;
};

struct GmmFit {
  std::vector<std::int32_t> labels;
  std::vector<std::size_t> sizes;
  std::size_t n_components = 0;
  std::optional<std::vector<double>> centres;  // k × d, row-major
  std::vector<double> weights;
  std::vector<std::vector<double>> means;
  std::vector<std::vector<double>> variances;    // diagonals
  std::vector<std::vector<double>> covariances;  // d × d each, row by row
  double log_likelihood = 0.0;                   // total over the rows
  std::size_t n_samples = 0;
  std::size_t n_features = 0;
};

struct MixtureComponents {
  std::vector<std::int32_t> labels;
  std::vector<GaussianComponent> components;
};

// Seeding and the EM loop. Empty when rows or k is 0.
MixtureComponents fit_mixture_components(const GmmConfig& config, const MatrixView& x);

// The expectation step over all rows: `responsibilities` becomes rows × k
// (row-major) and the total log-likelihood is returned. One and two
// dimensions use the closed forms (a two-dimensional determinant is raised
// to 1e-300); three or more use the full covariance through its Cholesky
// factor, a pivot below 1e-300 raised to 1e-300.
double score_mixture(const MatrixView& x, const std::vector<GaussianComponent>& components,
                     std::vector<double>& responsibilities);

GmmFit fit_gaussian_mixture(const GmmConfig& config, const MatrixView& x);
ClusteringResult gaussian_mixture_clusters(const GmmConfig& config, const MatrixView& x);

}  // namespace qv
