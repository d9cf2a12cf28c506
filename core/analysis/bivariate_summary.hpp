// The joint distribution of two channels of a population in data units:
// percentiles of each axis, correlation, covariance and principal axis of the
// central sample, a residual-trimmed least-squares trend with its residual
// band, and the densest cells of a coarse 10 × 10 grid. Numbers only; the
// text written for the model is built from them elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

struct PercentileSummary {
  double min = 0, p1 = 0, p5 = 0, p25 = 0, p50 = 0, p75 = 0, p95 = 0, p99 = 0, max = 0;
};

// Percentiles at p · (n − 1) of an ascending list (at least one value).
PercentileSummary percentile_summary(std::span<const double> sorted);

struct DenseCell {
  double x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0;
  double percent = 0;  // share of the analysed events, 0 … 100
};

struct DenseCells {
  std::vector<DenseCell> cells;  // densest first, at most five
  double outside_percent = 0;
};

struct CovarianceSummary {
  std::uint64_t count = 0;
  double cov_xy = 0, angle = 0, sd_major = 0, sd_minor = 0;
};

struct TrendSummary {
  double slope = 0, intercept = 0;
  std::uint64_t fit_count = 0;
  double res_p5 = 0, res_p25 = 0, res_p50 = 0, res_p75 = 0, res_p95 = 0;
  std::array<std::pair<double, double>, 4> band{};
};

struct BivariateSummary {
  std::uint64_t analyzed = 0, finite = 0, non_finite = 0;
  bool sampled = false;
  PercentileSummary x, y;
  std::optional<double> pearson;
  std::optional<CovarianceSummary> covariance;
  std::optional<TrendSummary> trend;
  std::variant<DenseCells, std::string> cells;    // or why there is no grid
  std::vector<std::pair<double, double>> sample;  // the analysed pairs, event order
};

inline constexpr std::size_t kBivariateMaxPairs = 50000;

// The summary, or a refusal text (unpaired lengths, no events, fewer than 10
// finite pairs).
std::variant<BivariateSummary, std::string> summarize_bivariate_geometry(std::span<const double> xs,
                                                                         std::span<const double> ys);

}  // namespace qv
