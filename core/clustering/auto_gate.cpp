/*
 * Turns a two-column event sample into labelled ellipse gates, one per cluster that received
 * events. Each of the three entry points scales the sample, drops rows that are not finite, runs
 * its clustering on the rest and spreads the labels back over the full sample with −1 in the gaps.
 * K-means and DBSCAN then measure their ellipses from the members' raw values, while the mixture
 * converts its fitted means and covariances back to data units. The row list kept beside the
 * scaled values links a fit's labels to sample rows, so the two must stay in step.
 */
#include "core/clustering/auto_gate.hpp"

#include <cmath>
#include <numbers>

#include "core/analysis/thinning.hpp"
#include "core/clustering/dbscan.hpp"
#include "core/clustering/gmm.hpp"
#include "core/clustering/kmeans.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

Json number(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

// Entry t of rows names the sample row whose scaled pair sits at xy[2t] and xy[2t + 1]; a fit's
// label t belongs to that same row.
struct FitRows {
  std::vector<std::size_t> rows;  // sample rows that take part
  std::vector<double> xy;         // their scaled values, row-major n × 2
};

// Finiteness is tested after scaling, so a row whose scaled value overflows is dropped too.
FitRows fit_rows_of(const TwoParameterSample& sample) {
  FitRows f;
  const std::vector<double> scaled = min_max_unit_scale(sample);
  f.rows = finite_rows(scaled);
  f.xy.reserve(f.rows.size() * 2);
  for (std::size_t r : f.rows) {
    f.xy.push_back(scaled[2 * r]);
    f.xy.push_back(scaled[2 * r + 1]);
  }
  return f;
}

// Labels of the whole sample: the fit's labels on its rows, −1 elsewhere.
std::vector<std::int32_t> spread_labels(const FitRows& f, const std::vector<std::int32_t>& fit_labels, std::size_t n) {
  std::vector<std::int32_t> labels(n, -1);
  if (fit_labels.size() != f.rows.size()) return labels;  // an empty fit (k = 0)
  for (std::size_t t = 0; t < f.rows.size(); ++t) labels[f.rows[t]] = fit_labels[t];
  return labels;
}

// The label counts from 1 and follows the cluster number, not the gate's place in the list: if
// cluster 1 is empty, the gates read 1, 3 and so on. Here m is the member count and n the whole
// sample, which must not be 0.
ClusterEllipseGate gate_for(const char* prefix, std::size_t c, std::uint64_t xi, std::uint64_t yi, double cx, double cy,
                            double var_x, double var_y, double cov, std::size_t m, std::size_t n) {
  ClusterEllipseGate g;
  g.label = std::string(prefix) + std::to_string(c + 1);
  g.x_param_index = xi;
  g.y_param_index = yi;
  g.center_x = cx;
  g.center_y = cy;
  const EllipseAxes e = ellipse_from_covariance(var_x, var_y, cov);
  g.radius_x = e.radius_x;
  g.radius_y = e.radius_y;
  g.rotation = e.rotation;
  g.event_count = m;
  g.percent = static_cast<double>(m) / static_cast<double>(n) * 100.0;
  return g;
}

// Gates whose ellipses come from the members' raw values (k-means, DBSCAN).
std::vector<ClusterEllipseGate> member_gates(const char* prefix, const TwoParameterSample& s,
                                             const std::vector<std::int32_t>& labels, std::size_t k, std::uint64_t xi,
                                             std::uint64_t yi) {
  // Per cluster, in row order as a walk over each cluster's members adds them.
  std::vector<std::size_t> count(k, 0);
  std::vector<double> sx(k, 0.0), sy(k, 0.0), vxx(k, 0.0), vyy(k, 0.0), vxy(k, 0.0);
  const std::size_t n = std::min(labels.size(), s.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t l = labels[i];
    // Skips noise and left-out rows, and keeps a label of k or more from indexing past the
    // per-cluster sums.
    if (l < 0 || static_cast<std::size_t>(l) >= k) continue;
    const auto c = static_cast<std::size_t>(l);
    ++count[c];
    sx[c] += s.x[i];
    sy[c] += s.y[i];
  }
  std::vector<double> mx(k), my(k);
  for (std::size_t c = 0; c < k; ++c) {
    const double dm = static_cast<double>(count[c]);
    // An empty cluster gives 0/0 here; that NaN is never used, because no row carries its label
    // and the gate loop passes over it.
    mx[c] = sx[c] / dm;
    my[c] = sy[c] / dm;
  }
  // The spread needs a second pass because deviations are taken from the finished means.
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t l = labels[i];
    if (l < 0 || static_cast<std::size_t>(l) >= k) continue;
    const auto c = static_cast<std::size_t>(l);
    const double dx = s.x[i] - mx[c], dy = s.y[i] - my[c];
    vxx[c] += dx * dx;
    vyy[c] += dy * dy;
    vxy[c] += dx * dy;
  }
  std::vector<ClusterEllipseGate> gates;
  for (std::size_t c = 0; c < k; ++c) {
    if (count[c] == 0) continue;
    // Dividing by the count, not count − 1, lets a single-member cluster give zero variance and
    // zero radii instead of 0/0.
    const double dm = static_cast<double>(count[c]);
    gates.push_back(
        gate_for(prefix, c, xi, yi, mx[c], my[c], vxx[c] / dm, vyy[c] / dm, vxy[c] / dm, count[c], s.size()));
  }
  return gates;
}

}  // namespace

Json auto_gate_result_json(const AutoGateResult& r) {
  Json gates = Json::array();
  for (const auto& g : r.gates) {
    Json o = Json::object();
    o["label"] = g.label;
    o["x_param_index"] = g.x_param_index;
    o["y_param_index"] = g.y_param_index;
    o["center_x"] = number(g.center_x);
    o["center_y"] = number(g.center_y);
    o["radius_x"] = number(g.radius_x);
    o["radius_y"] = number(g.radius_y);
    o["rotation"] = number(g.rotation);
    o["event_count"] = g.event_count;
    o["percent"] = number(g.percent);
    gates.push_back(std::move(o));
  }
  Json out = Json::object();
  out["gates"] = std::move(gates);
  out["n_clusters"] = r.n_clusters;
  if (r.noise_count) out["noise_count"] = *r.noise_count;
  if (r.noise_percent) out["noise_percent"] = number(*r.noise_percent);
  return out;
}

// The half-sum h plus and minus the root s gives the two eigenvalues. With both variances 2 and
// cov 1, h = 2 and s = 1, so the eigenvalues are 3 and 1, the radii about 3.46 and 2, and the
// rotation π/4.
EllipseAxes ellipse_from_covariance(double var_x, double var_y, double cov) {
  const double h = (var_x + var_y) / 2.0;
  // Equals ((var_x − var_y)/2)² + cov², which cannot be negative, but rounding in this form can
  // take it just below zero; the next line then uses 0.
  const double under = (var_x + var_y) * (var_x + var_y) * 0.25 + (cov * cov - var_x * var_y);
  const double s = std::sqrt(under > 0.0 ? under : 0.0);
  const double l1 = h + s, l2 = h - s;
  EllipseAxes e;
  // (cov, l1 − var_x) points along the major axis. Near zero covariance both parts can vanish and
  // leave no direction, so the larger variance picks the axis.
  if (std::fabs(cov) > 1e-10) {
    e.rotation = std::atan2(l1 - var_x, cov);
  } else {
    e.rotation = var_x >= var_y ? 0.0 : std::numbers::pi / 2.0;
  }
  e.radius_x = 2.0 * std::sqrt(l1 > 0.0 ? l1 : 0.0);
  // Members lying on a line have a smaller eigenvalue of 0, which rounding may turn slightly
  // negative; the test avoids the root of a negative number.
  e.radius_y = 2.0 * std::sqrt(l2 > 0.0 ? l2 : 0.0);
  return e;
}

FiniteExtent finite_extent(std::span<const double> values) {
  bool any = false;
  FiniteExtent e;
  for (double x : values) {
    if (!std::isfinite(x)) continue;
    // The first finite value replaces both initial zeros, so a column running from 5 to 9 gets lo
    // = 5, not 0.
    if (!any || x < e.lo) e.lo = x;
    if (!any || x > e.hi) e.hi = x;
    any = true;
  }
  return e;
}

UnitScaling unit_scaling_from(FiniteExtent x, FiniteExtent y) {
  auto span_of = [](FiniteExtent e) {
    const double span = e.hi - e.lo;
    // A constant column has span 0; the floor makes its scaled values 0 rather than 0/0.
    return span > 1e-10 ? span : 1e-10;
  };
  UnitScaling s;
  s.x_min = x.lo;
  s.r_x = span_of(x);
  s.y_min = y.lo;
  s.r_y = span_of(y);
  return s;
}

UnitScaling unit_scaling_for(std::span<const double> all_x, std::span<const double> all_y) {
  return unit_scaling_from(finite_extent(all_x), finite_extent(all_y));
}

// Indices are drawn from all_x's length alone, so all_y must be at least as long.
TwoParameterSample sample_two_columns(std::span<const double> all_x, std::span<const double> all_y,
                                      std::uint64_t max_events, const UnitScaling& scaling) {
  TwoParameterSample s;
  s.scaling = scaling;
  // Both columns in one pass: the same rows as gather_by_indices over
  // evenly_spaced_indices(all_x.size(), max_events).
  const auto idx = evenly_spaced_indices(all_x.size(), max_events);
  // Sized before the loop so that each thread writes only its own slots and needs no lock.
  s.x.resize(idx.size());
  s.y.resize(idx.size());
  parallel_for(idx.size(), 65536, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) {
      s.x[i] = all_x[idx[i]];
      s.y[i] = all_y[idx[i]];
    }
  });
  return s;
}

TwoParameterSample sample_two_columns(std::span<const double> all_x, std::span<const double> all_y,
                                      std::uint64_t max_events) {
  return sample_two_columns(all_x, all_y, max_events, unit_scaling_for(all_x, all_y));
}

// With x_min = 10 and r_x = 40, an x of 30 becomes 0.5. A NaN stays NaN, which is how the later
// row filter finds it.
std::vector<double> min_max_unit_scale(const TwoParameterSample& sample) {
  const std::size_t n = sample.size();
  std::vector<double> out(2 * n);
  const UnitScaling& u = sample.scaling;
  for (std::size_t i = 0; i < n; ++i) {
    out[2 * i] = (sample.x[i] - u.x_min) / u.r_x;
    out[2 * i + 1] = (sample.y[i] - u.y_min) / u.r_y;
  }
  return out;
}

std::vector<std::size_t> indices_with_cluster_label(std::span<const std::int32_t> labels, std::int32_t cluster) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == cluster) out.push_back(i);
  return out;
}

std::vector<std::size_t> finite_rows(std::span<const double> xy) {
  std::vector<std::size_t> out;
  out.reserve(xy.size() / 2);
  for (std::size_t i = 0; i < xy.size() / 2; ++i)
    if (std::isfinite(xy[2 * i]) && std::isfinite(xy[2 * i + 1])) out.push_back(i);
  return out;
}

// The seed is fixed so that it does not vary between calls. Clusters are formed in scaled space,
// but the gates are measured on raw values.
AutoGateResult auto_gate_kmeans(const TwoParameterSample& sample, std::uint64_t x_index, std::uint64_t y_index,
                                std::size_t n_clusters) {
  const FitRows f = fit_rows_of(sample);
  KMeansConfig cfg;
  cfg.seed = 42;
  cfg.k = n_clusters;
  cfg.max_iterations = 300;
  cfg.tolerance = 0.0001;
  const ClusteringResult fit = fit_kmeans(cfg, MatrixView::row_major(f.xy.data(), f.rows.size(), 2));
  AutoGateResult r;
  r.n_clusters = fit.n_clusters;
  const auto labels = spread_labels(f, fit.labels, sample.size());
  r.gates = member_gates("Pop ", sample, labels, fit.n_clusters, x_index, y_index);
  return r;
}

AutoGateResult auto_gate_gmm(const TwoParameterSample& sample, std::uint64_t x_index, std::uint64_t y_index,
                             std::size_t n_components) {
  const FitRows f = fit_rows_of(sample);
  GmmConfig cfg;
  cfg.n_components = n_components;
  cfg.max_iterations = 100;
  cfg.tolerance = 0.0001;
  cfg.seed = 42;
  const GmmFit fit = fit_gaussian_mixture(cfg, MatrixView::row_major(f.xy.data(), f.rows.size(), 2));
  AutoGateResult r;
  r.n_clusters = fit.n_components;
  const auto labels = spread_labels(f, fit.labels, sample.size());
  const UnitScaling& u = sample.scaling;
  // Counts come from the assigned labels, not from the mixture's weights, so a component that won
  // no row gets no gate.
  std::vector<std::size_t> counts(fit.n_components, 0);
  for (std::int32_t l : labels)
    if (l >= 0 && static_cast<std::size_t>(l) < counts.size()) ++counts[static_cast<std::size_t>(l)];
  for (std::size_t c = 0; c < fit.n_components; ++c) {
    const std::size_t m = counts[c];
    if (m == 0) continue;
    const auto& mu = fit.means[c];
    const auto& cv = fit.covariances[c];
    // Undoes the scaling: means take range and offset, variances the squared range, the covariance
    // both ranges. With r_x = 100, a scaled variance of 0.01 becomes 100, a deviation of 10 data
    // units.
    r.gates.push_back(gate_for("Pop ", c, x_index, y_index, mu[0] * u.r_x + u.x_min, mu[1] * u.r_y + u.y_min,
                               cv[0] * (u.r_x * u.r_x), cv[3] * (u.r_y * u.r_y), cv[1] * u.r_x * u.r_y, m,
                               sample.size()));
  }
  return r;
}

// The distance eps applies to scaled coordinates, so 0.05 means 5% of each axis's range.
AutoGateResult auto_gate_dbscan(const TwoParameterSample& sample, std::uint64_t x_index, std::uint64_t y_index,
                                double eps, std::size_t min_samples) {
  const FitRows f = fit_rows_of(sample);
  const auto fit_labels = dbscan_labels(MatrixView::row_major(f.xy.data(), f.rows.size(), 2), eps, min_samples);
  std::int32_t k = 0;
  // Cluster numbers run from 0 without gaps, so the highest plus one is the count; it stays 0 when
  // every row is noise.
  for (std::int32_t l : fit_labels) k = std::max(k, l + 1);
  const auto labels = spread_labels(f, fit_labels, sample.size());
  AutoGateResult r;
  r.n_clusters = static_cast<std::uint64_t>(k);
  r.gates = member_gates("Cluster ", sample, labels, static_cast<std::size_t>(k), x_index, y_index);
  std::uint64_t noise = 0;
  // Rows left out of the fit also hold −1 and so count as noise.
  for (std::int32_t l : labels) noise += l == -1;
  r.noise_count = noise;
  r.noise_percent = sample.size() == 0 ? 0.0 : static_cast<double>(noise) / static_cast<double>(sample.size()) * 100.0;
  return r;
}

}  // namespace qv
