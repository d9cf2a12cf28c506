// One-dimensional density tools shared by the gate proposers: the normalised
// asinh scale, interpolated percentiles, fixed-bin histograms, Gaussian
// smoothing, peak finding with merging of shallow dips, the first minimum
// between two peaks, a two-component Gaussian mixture with its separation
// index, finite scatter pairs and the forward-scatter debris cut. Pure
// functions: no state, no I/O. The constants are part of the behaviour (the
// model quotes the proposals they produce).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace qv::proposer {

// u = asinh(x / c) / asinh(T / c); T maps to 1, 0 to 0.
double to_unit_asinh(double x, double c, double top);
// x = c · sinh(u · asinh(T / c)).
double from_unit_asinh(double u, double c, double top);

// Value at position q · (n − 1) of an ascending list (n ≥ 1), interpolating
// linearly between the two neighbouring entries.
double interpolated_percentile(std::span<const double> sorted, double q);

// The same value as interpolated_percentile of the sorted list, found by
// selection; reorders the values (no NaN among them).
double select_percentile(std::vector<double>& values, double q);

// b counts of the values in [lo, hi] (both ends; hi lands in the last bin);
// all zero when lo ≥ hi.
std::vector<double> histogram_counts(std::span<const double> values, std::size_t bins, double lo, double hi);

// Gaussian smoothing with radius ceil(3 sigma), renormalised by the kernel
// weight that falls inside the sequence; a copy when sigma ≤ 0.
std::vector<double> gaussian_smooth(std::span<const double> seq, double sigma);

// Ascending peak indices at least f × the maximum high (ends can be peaks, a
// plateau gives its right end); adjacent peaks whose dip stays at 80 % of the
// lower one or above merge into the higher (the right one goes on a tie).
std::vector<std::size_t> find_peaks(std::span<const double> seq, double min_fraction);

// Index of the smallest of seq[a … b] in IEEE total order, the first on ties;
// a when a ≥ b.
std::size_t argmin_between(std::span<const double> seq, std::size_t a, std::size_t b);

// Weight, mean and standard deviation of each component, lower mean first.
struct TwoGaussianFit {
  double w_lo = 0, mu_lo = 0, sigma_lo = 0;
  double w_hi = 0, mu_hi = 0, sigma_hi = 0;
};

inline constexpr std::size_t kMixtureMaxValues = 50000;
inline constexpr std::size_t kScatterMaxPairs = 200000;

// Exactly 60 EM iterations started from the split at s (low group ≤ s) over
// at most 50,000 evenly spaced values; none when a group has fewer than 20
// values or a component's responsibility sum falls below 1. The same bits
// whether each iteration's chunks are spread over the threads or summed on
// the calling thread alone (for fits that already run side by side).
enum class FitThreads { Spread, Caller };
std::optional<TwoGaussianFit> fit_two_gaussians(std::span<const double> values, double split,
                                                FitThreads threads = FitThreads::Spread);

// Separation D of a fit on the unit asinh scale, none when the components do
// not describe two populations apart in data units.
std::optional<double> mixture_separation(const TwoGaussianFit& fit, double c, double top);

struct ScatterPair {
  double x = 0, y = 0;
};

// Pairs of the common prefix with both values finite, in event order; at most
// 200,000 (evenly spaced) of them.
std::vector<ScatterPair> finite_scatter_pairs(std::span<const double> x, std::span<const double> y);

struct DebrisCut {
  bool valley = false;  // the cut is a density valley above a debris mode
  double cut = 0;
};

// The forward-scatter cut above a low debris mode of ascending values (at
// least one), else max(P0.5, 0) of the values kept after the saturation trim.
DebrisCut debris_cut(std::span<const double> sorted);

// An ascending copy of finite values.
std::vector<double> sorted_copy(std::span<const double> values);

}  // namespace qv::proposer
