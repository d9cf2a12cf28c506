// Auto-gating on two parameters: a sample of (x, y) events is unit-scaled,
// clustered by k-means, a Gaussian mixture or DBSCAN, and every cluster that
// received events becomes a labelled ellipse gate with its event count.
// Rows whose x or y is not finite take no part in a fit; percentages stay
// over all sampled events, so the share left out shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace qv {

struct ClusterEllipseGate {
  std::string label;
  std::uint64_t x_param_index = 0;
  std::uint64_t y_param_index = 0;
  double center_x = 0.0;
  double center_y = 0.0;
  double radius_x = 0.0;  // major axis, two standard deviations, data units
  double radius_y = 0.0;
  double rotation = 0.0;  // radians from the x axis
  std::uint64_t event_count = 0;
  double percent = 0.0;  // of the sampled events
};

struct AutoGateResult {
  std::vector<ClusterEllipseGate> gates;     // cluster order; clusters without events left out
  std::uint64_t n_clusters = 0;              // clusters formed, empty ones included
  std::optional<std::uint64_t> noise_count;  // DBSCAN only
  std::optional<double> noise_percent;
};

// {"gates": [...], "n_clusters", then for DBSCAN "noise_count", "noise_percent"};
// non-finite numbers as null.
Json auto_gate_result_json(const AutoGateResult& r);

struct EllipseAxes {
  double radius_x = 0.0, radius_y = 0.0, rotation = 0.0;
};

// Eigenvalues of [[var_x, cov], [cov, var_y]]: radii 2·√λ, rotation of the
// major axis (0 or π/2 when |cov| ≤ 1e-10).
EllipseAxes ellipse_from_covariance(double var_x, double var_y, double cov);

// Unit scaling of both axes: offsets and ranges from the finite values of
// all the file's events, ranges at least 1e-10.
struct UnitScaling {
  double x_min = 0.0, y_min = 0.0;
  double r_x = 1e-10, r_y = 1e-10;
};
UnitScaling unit_scaling_for(std::span<const double> all_x, std::span<const double> all_y);

// The smallest and largest finite values of a column (both 0 when it has
// none): all a column gives its axis's scaling, so a caller can keep it.
struct FiniteExtent {
  double lo = 0.0, hi = 0.0;
};
FiniteExtent finite_extent(std::span<const double> values);
UnitScaling unit_scaling_from(FiniteExtent x, FiniteExtent y);

// The raw (x, y) rows chosen for clustering, in event order, with the
// scaling of the whole file.
struct TwoParameterSample {
  std::vector<double> x, y;
  UnitScaling scaling;
  std::size_t size() const { return x.size(); }
};

// Evenly spaced events of two whole columns (all of them when max_events is 0
// or not below the count), with the scaling of the whole columns.
TwoParameterSample sample_two_columns(std::span<const double> all_x, std::span<const double> all_y,
                                      std::uint64_t max_events);
// The same with the columns' scaling already known.
TwoParameterSample sample_two_columns(std::span<const double> all_x, std::span<const double> all_y,
                                      std::uint64_t max_events, const UnitScaling& scaling);

// Row-major n × 2 scaled rows ((x − x_min)/r_x, (y − y_min)/r_y).
std::vector<double> min_max_unit_scale(const TwoParameterSample& sample);

// Indices, increasing, whose label equals `cluster`.
std::vector<std::size_t> indices_with_cluster_label(std::span<const std::int32_t> labels, std::int32_t cluster);

// The rows of a row-major n × 2 buffer whose two values are both finite.
std::vector<std::size_t> finite_rows(std::span<const double> xy);

AutoGateResult auto_gate_kmeans(const TwoParameterSample& sample, std::uint64_t x_index, std::uint64_t y_index,
                                std::size_t n_clusters);
AutoGateResult auto_gate_gmm(const TwoParameterSample& sample, std::uint64_t x_index, std::uint64_t y_index,
                             std::size_t n_components);
AutoGateResult auto_gate_dbscan(const TwoParameterSample& sample, std::uint64_t x_index, std::uint64_t y_index,
                                double eps, std::size_t min_samples);

}  // namespace qv
