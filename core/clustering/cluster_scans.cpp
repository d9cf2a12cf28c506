/*
 * Fits the same sample with a rising number of clusters and reports one score per number, to help
 * choose it. The mixture scan works on unit-scaled rows, runs its fits in parallel and suggests
 * the number with the lowest score. The k-means scan works on raw values, one fit after another,
 * and leaves the choice to the caller. Both drop rows that are not finite before fitting.
 */
#include "core/clustering/cluster_scans.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/clustering/kmeans.hpp"
#include "core/clustering/seeding.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

std::vector<double> finite_scaled_rows(const TwoParameterSample& sample) {
  const std::vector<double> scaled = min_max_unit_scale(sample);
  std::vector<double> xy;
  for (std::size_t r : finite_rows(scaled)) {
    xy.push_back(scaled[2 * r]);
    xy.push_back(scaled[2 * r + 1]);
  }
  return xy;
}

// The elbow's k-means works in data units: the raw (or compensated) values.
std::vector<double> finite_raw_rows(const TwoParameterSample& sample) {
  std::vector<double> xy;
  xy.reserve(2 * sample.size());
  for (std::size_t r = 0; r < sample.size(); ++r)
    if (std::isfinite(sample.x[r]) && std::isfinite(sample.y[r])) {
      xy.push_back(sample.x[r]);
      xy.push_back(sample.y[r]);
    }
  return xy;
}

}  // namespace

// The penalty p counts free parameters: 2 components in 2 dimensions give 2 × (3 + 2 + 1) − 1 =
// 11, the last 1 because the weights sum to 1.
double gmm_bic(const GmmFit& fit) {
  const double c = static_cast<double>(fit.n_components), n = static_cast<double>(fit.n_samples);
  if (fit.n_components == 0 || fit.n_samples == 0) return std::numeric_limits<double>::infinity();
  const double d = static_cast<double>(fit.n_features);
  const double p = c * (d * (d + 1.0) / 2.0 + d + 1.0) - 1.0;
  return p * std::log(n) - 2.0 * fit.log_likelihood;
}

GmmBicResult gmm_bic_scan(const TwoParameterSample& sample, std::size_t max_k) {
  // A request for 0 scans one component, and a request for 25 stops at 10.
  const std::size_t K = std::clamp<std::size_t>(max_k, 1, 10);
  const std::vector<double> xy = finite_scaled_rows(sample);
  const MatrixView view = MatrixView::row_major(xy.data(), xy.size() / 2, 2);
  // The fits are independent of each other: side by side, largest first so
  // the longest does not start last; each fit's own sums keep their fixed
  // chunks, so the figures are those of fitting one after another.
  std::vector<double> bics(K);
  parallel_for(K, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) {
      // Index 0 takes the largest fit; each k writes only its own slot, so the threads share no
      // result.
      const std::size_t k = K - i;
      GmmConfig cfg;
      cfg.n_components = k;
      cfg.max_iterations = 100;
      cfg.tolerance = 0.0001;
      cfg.seed = 42;
      bics[k - 1] = gmm_bic(fit_gaussian_mixture(cfg, view));
    }
  });
  GmmBicResult scan;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t k = 1; k <= K; ++k) {
    const double bic = bics[k - 1];
    scan.points.push_back({k, bic});
    // The strict comparison keeps the smaller k on a tie. Infinite or NaN scores never win, so if
    // all are such the suggestion stays at its default of 1.
    if (bic < best) {
      best = bic;
      scan.suggested_k = k;
    }
  }
  return scan;
}

std::optional<std::vector<ElbowPoint>> elbow_scan(const TwoParameterSample& sample, std::size_t max_k) {
  const std::size_t K = std::clamp<std::size_t>(max_k, 2, 10);
  const std::vector<double> xy = finite_raw_rows(sample);
  const std::size_t n = xy.size() / 2;
  const MatrixView view = MatrixView::row_major(xy.data(), n, 2);
  std::vector<ElbowPoint> points;
  for (std::size_t k = 1; k <= K; ++k) {
    KMeansConfig cfg;
    cfg.seed = 42;
    cfg.k = k;
    cfg.max_iterations = 300;
    cfg.tolerance = 0.0001;
    const ClusteringResult fit = fit_kmeans(cfg, view);
    // One fit without centres discards the whole scan, including points already gathered.
    if (!fit.centres) return std::nullopt;
    double inertia = 0.0;
    // Each row's label picks its centre directly, so the fit must have labelled all n rows.
    for (std::size_t i = 0; i < n; ++i)
      inertia += squared_distance(&xy[2 * i], &(*fit.centres)[2 * static_cast<std::size_t>(fit.labels[i])], 2);
    points.push_back({k, inertia});
  }
  return points;
}

}  // namespace qv
