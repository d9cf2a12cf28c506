/*
 * Numeric helpers for finding structure in one-dimensional data: an asinh scale, percentiles,
 * histograms, smoothing, peak finding and a two-Gaussian mixture fit. Two paths join them.
 * debris_cut takes ascending values through percentiles, a histogram, smoothing and peak finding
 * to a cut at the valley between two peaks. fit_two_gaussians refines two components by
 * expectation-maximisation, and mixture_separation then judges the result, reading its means as
 * positions on the unit asinh scale. The functions share constants but no mutable state, so they
 * depend on each other through arguments and results alone.
 */
#include "core/proposer/numerics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/stats/descriptive.hpp"
#include "core/analysis/thinning.hpp"
#include "core/clustering/chunks.hpp"
#include "core/analysis/sorting.hpp"
#include "core/vector_clones.hpp"

namespace qv::proposer {

// Sends 0 to 0 and top to 1, nearly linear while |x| is well below c and logarithmic far above it.
// Values beyond top give results above 1; nothing is clamped.
double to_unit_asinh(double x, double c, double top) { return std::asinh(x / c) / std::asinh(top / c); }

// Inverse of to_unit_asinh, provided c and top are the same pair: u = 1 gives top back, up to
// rounding.
double from_unit_asinh(double u, double c, double top) { return c * std::sinh(u * std::asinh(top / c)); }

// Needs s ascending and non-empty, since n - 1 wraps at zero. The rank is q·(n - 1): five values
// at q = 0.3 give p = 1.2, so the result lies a fifth of the way from s[1] to s[2].
double interpolated_percentile(std::span<const double> s, double q) {
  const std::size_t n = s.size();
  const double p = q * static_cast<double>(n - 1);
  const double fi = std::floor(p);
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(fi, 0.0)), n - 1);
  const std::size_t j = std::min(i + 1, n - 1);
  return s[i] + (p - static_cast<double>(i)) * (s[j] - s[i]);
}

// Same definition as interpolated_percentile for unsorted, non-empty data, without a full sort; it
// reorders the caller's vector.
double select_percentile(std::vector<double>& v, double q) {
  const std::size_t n = v.size();
  const double p = q * static_cast<double>(n - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(std::floor(p), 0.0)), n - 1);
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
  const double lo = v[i];
  // nth_element leaves nothing smaller than v[i] behind it, so the minimum of that tail is the
  // next value in rank. For {9, 1, 5, 3} at q = 0.5, lo is 3, hi is 5 and the result 4.
  const double hi = i + 1 < n ? *std::min_element(v.begin() + static_cast<std::ptrdiff_t>(i + 1), v.end()) : lo;
  return lo + (p - static_cast<double>(i)) * (hi - lo);
}

std::vector<double> histogram_counts(std::span<const double> values, std::size_t bins, double lo, double hi) {
  std::vector<double> counts(bins, 0.0);
  // The negated test also catches NaN bounds; the counts then stay zero.
  if (!(lo < hi) || bins == 0) return counts;
  const double w = (hi - lo) / static_cast<double>(bins);
  const double last = static_cast<double>(bins - 1);
  for (double v : values) {
    // Drops NaN along with values out of range. hi itself is accepted: with lo 0, hi 10 and five
    // bins, 10 computes bin 5 and is clamped to 4.
    if (!(v >= lo && v <= hi)) continue;
    // Clamp before the cast: (hi − lo) / w can round above b − 1.
    const double k = std::min(std::trunc((v - lo) / w), last);
    counts[static_cast<std::size_t>(k)] += 1.0;
  }
  return counts;
}

std::vector<double> gaussian_smooth(std::span<const double> seq, double sigma) {
  if (!(sigma > 0)) return {seq.begin(), seq.end()};
  // The kernel reaches three sigmas to either side: sigma 2 gives r = 6 and 13 weights.
  const long r = static_cast<long>(std::ceil(3.0 * sigma));
  std::vector<double> kernel(static_cast<std::size_t>(2 * r + 1));
  for (long k = -r; k <= r; ++k)
    kernel[static_cast<std::size_t>(k + r)] = std::exp(-static_cast<double>(k * k) / (2.0 * sigma * sigma));
  const long n = static_cast<long>(seq.size());
  std::vector<double> out(seq.size(), 0.0);
  for (long i = 0; i < n; ++i) {
    double sum = 0, wsum = 0;
    // The window is clipped at the ends of the sequence, and dividing by the weights actually used
    // keeps the edges from sagging towards zero.
    for (long k = std::max(-r, -i); k <= r && i + k < n; ++k) {
      const double w = kernel[static_cast<std::size_t>(k + r)];
      sum += seq[static_cast<std::size_t>(i + k)] * w;
      wsum += w;
    }
    out[static_cast<std::size_t>(i)] = wsum > 0 ? sum / wsum : 0.0;
  }
  return out;
}

// Collects local maxima of at least f times the largest value, then merges neighbours with too
// shallow a dip between them. The indices come back ascending, which debris_cut relies on.
std::vector<std::size_t> find_peaks(std::span<const double> seq, double f) {
  std::vector<std::size_t> peaks;
  const std::size_t n = seq.size();
  double m = -std::numeric_limits<double>::infinity();
  bool any = false;
  for (double v : seq)
    if (!std::isnan(v) && (!any || v > m)) m = v, any = true;
  // Covers empty input, all NaN and a maximum of zero or less; past this point seq has at least
  // one element.
  if (!any || !(m > 0)) return peaks;
  const double t = f * m;
  if (n == 1) {
    if (seq[0] >= t) peaks.push_back(0);
    return peaks;
  }
  // The comparisons are strict to the right and loose to the left, so a flat top counts once, at
  // its right edge: 1, 3, 3, 1 gives index 2.
  if (seq[0] > seq[1] && seq[0] >= t) peaks.push_back(0);
  for (std::size_t i = 1; i + 1 < n; ++i)
    if (seq[i] >= seq[i - 1] && seq[i] > seq[i + 1] && seq[i] >= t) peaks.push_back(i);
  if (seq[n - 1] >= seq[n - 2] && seq[n - 1] >= t) peaks.push_back(n - 1);

  // Removing a peak makes two others neighbours, so the scan restarts after every removal until a
  // full pass removes nothing.
  bool removed = true;
  while (removed) {
    removed = false;
    for (std::size_t k = 0; k + 1 < peaks.size(); ++k) {
      const std::size_t a = peaks[k], b = peaks[k + 1];
      double dip = seq[a];
      for (std::size_t i = a; i <= b; ++i) dip = std::min(dip, seq[i]);
      // Peaks of 10 and 6 with a dip of 5 merge, as 5 ≥ 4.8, and the lower one goes; a dip of 4
      // keeps both. Equal heights keep the earlier peak.
      if (dip >= 0.8 * std::min(seq[a], seq[b])) {
        peaks.erase(peaks.begin() + static_cast<std::ptrdiff_t>(seq[b] > seq[a] ? k : k + 1));
        removed = true;
        break;
      }
    }
  }
  return peaks;
}

// Both ends are included, and equal keys keep the earliest index.
std::size_t argmin_between(std::span<const double> seq, std::size_t a, std::size_t b) {
  if (a >= b) return a;
  std::size_t best = a;
  std::uint64_t best_key = order_key(seq[a]);
  for (std::size_t i = a + 1; i <= b; ++i) {
    const std::uint64_t k = order_key(seq[i]);
    if (k < best_key) best = i, best_key = k;
  }
  return best;
}

namespace {

constexpr double kSqrtTwoPi = 2.5066282746310002;

// Weight, mean and standard deviation of one Gaussian.
struct Component {
  double w, mu, sigma;
};

// Starts a component from the values on one side of the split. `size` must be the non-zero count
// of that side under the same test, because it is the divisor; the floor on sigma keeps identical
// values from causing a division by zero later.
Component start_component(std::span<const double> v, bool low, double split, std::size_t n_total, std::size_t size) {
  double sum = 0;
  for (double x : v)
    if ((x <= split) == low) sum += x;
  const double mean = sum / static_cast<double>(size);
  double ss = 0;
  for (double x : v)
    if ((x <= split) == low) ss += (x - mean) * (x - mean);
  return {static_cast<double>(size) / static_cast<double>(n_total), mean,
          std::max(std::sqrt(ss / static_cast<double>(size)), 1e-6)};
}

// Per-iteration constants: component density times weight is a·exp(-(x - mu)²/b), with b =
// 2·sigma².
struct EStepTerms {
  double mu1, mu2, a1, a2, b1, b2;
};

constexpr std::size_t kEStepBlock = 256;

// Exponents of the two components for up to kEStepBlock values.
QV_VECTOR_CLONES
void e_step_exponents(const double* __restrict x, std::size_t n, const EStepTerms& t, double* __restrict q1,
                      double* __restrict q2) {
  for (std::size_t i = 0; i < n; ++i) {
    const double d1 = x[i] - t.mu1, d2 = x[i] - t.mu2;
    q1[i] = -(d1 * d1) / t.b1;
    q2[i] = -(d2 * d2) / t.b2;
  }
}

// The six summands of each value from its two exponentials, in place: e1 →
// r1, r1·x, r1·x² and e2 → r2, r2·x, r2·x² (row-wise in `terms`).
QV_VECTOR_CLONES
void e_step_terms(const double* __restrict x, std::size_t n, const EStepTerms& t, const double* __restrict e1,
                  const double* __restrict e2, double* __restrict terms) {
  for (std::size_t i = 0; i < n; ++i) {
    const double p1 = t.a1 * e1[i];
    const double p2 = t.a2 * e2[i];
    // Far from both means the two exponentials can underflow to zero; the floor then makes both
    // shares 0 instead of NaN.
    const double total = std::max(p1 + p2, 1e-300);
    const double r1 = p1 / total, r2 = p2 / total;
    terms[i] = r1;
    terms[kEStepBlock + i] = r1 * x[i];
    terms[2 * kEStepBlock + i] = r1 * x[i] * x[i];
    terms[3 * kEStepBlock + i] = r2;
    terms[4 * kEStepBlock + i] = r2 * x[i];
    terms[5 * kEStepBlock + i] = r2 * x[i] * x[i];
  }
}

// Adds the six responsibility sums of x[b, e) to part. The element-wise
// arithmetic runs in vector registers (the same IEEE operations as one value
// at a time), the exponentials one by one, and each sum still adds its terms
// in row order, so the bits match a plain loop.
void e_step_sums(std::span<const double> v, std::size_t b, std::size_t e, const EStepTerms& t, double* part) {
  alignas(64) double q1[kEStepBlock], q2[kEStepBlock], terms[6 * kEStepBlock];
  for (std::size_t s = b; s < e; s += kEStepBlock) {
    const std::size_t n = std::min(kEStepBlock, e - s);
    const double* x = v.data() + s;
    e_step_exponents(x, n, t, q1, q2);
    for (std::size_t i = 0; i < n; ++i) q1[i] = std::exp(q1[i]);
    for (std::size_t i = 0; i < n; ++i) q2[i] = std::exp(q2[i]);
    e_step_terms(x, n, t, q1, q2, terms);
    for (std::size_t i = 0; i < n; ++i) {
      part[0] += terms[i];
      part[1] += terms[kEStepBlock + i];
      part[2] += terms[2 * kEStepBlock + i];
      part[3] += terms[3 * kEStepBlock + i];
      part[4] += terms[4 * kEStepBlock + i];
      part[5] += terms[5 * kEStepBlock + i];
    }
  }
}

}  // namespace

// Runs a fixed 60 rounds with no convergence test. Gives nothing when either side of the split
// holds fewer than 20 values or a component fades out.
std::optional<TwoGaussianFit> fit_two_gaussians(std::span<const double> values, double split, FitThreads threads) {
  std::vector<double> thinned;
  std::span<const double> v = values;
  if (values.size() > kMixtureMaxValues) {
    thinned = subsample_column(values, kMixtureMaxValues);
    v = thinned;
  }
  const std::size_t n = v.size();
  std::size_t low = 0;
  for (double x : v) low += x <= split ? 1 : 0;
  const std::size_t high = n - low;
  if (low < 20 || high < 20) return std::nullopt;
  Component c1 = start_component(v, true, split, n, low);
  Component c2 = start_component(v, false, split, n, high);

  const double nd = static_cast<double>(n);
  std::array<double, 6> sums{};
  for (int iter = 0; iter < 60; ++iter) {
    const double a1 = c1.w / (c1.sigma * kSqrtTwoPi), a2 = c2.w / (c2.sigma * kSqrtTwoPi);
    const double b1 = 2 * c1.sigma * c1.sigma, b2 = 2 * c2.sigma * c2.sigma;
    const EStepTerms terms{c1.mu, c2.mu, a1, a2, b1, b2};
    // Fixed chunks summed in chunk order: the same bits on any thread count.
    chunks::sum_partials(
        n, sums.size(), sums.data(),
        [&](std::size_t, std::size_t b, std::size_t e, double* part) { e_step_sums(v, b, e, terms, part); },
        threads == FitThreads::Spread ? 64 : 0);
    const double r1 = sums[0], r2 = sums[3];
    // A component holding less than one value's worth of responsibility has no usable mean or
    // variance.
    if (r1 < 1 || r2 < 1) return std::nullopt;
    c1.w = r1 / nd;
    c1.mu = sums[1] / r1;
    // Mean square minus squared mean can round to zero or below for a tight component; the floor
    // keeps sigma at 1e-5 or more.
    c1.sigma = std::sqrt(std::max(sums[2] / r1 - c1.mu * c1.mu, 1e-10));
    c2.w = r2 / nd;
    c2.mu = sums[4] / r2;
    c2.sigma = std::sqrt(std::max(sums[5] / r2 - c2.mu * c2.mu, 1e-10));
  }
  // The means may cross during the rounds, and callers read the first component as the lower one.
  if (c2.mu < c1.mu) std::swap(c1, c2);
  return TwoGaussianFit{c1.w, c1.mu, c1.sigma, c2.w, c2.mu, c2.sigma};
}

// c and top must be those of the scale the values were fitted on. The gates are negated
// comparisons, so a NaN in one of them refuses too.
std::optional<double> mixture_separation(const TwoGaussianFit& f, double c, double top) {
  const double a = std::asinh(top / c);
  if (!(f.mu_hi > f.mu_lo + 2.33 * f.sigma_lo)) return std::nullopt;
  if (!(c * std::sinh(a * f.mu_hi) > 0)) return std::nullopt;
  if (!(std::min(f.w_lo, f.w_hi) >= 0.05)) return std::nullopt;
  // Equal steps on the asinh scale are unequal in the data, so the gap between the means is also
  // checked in data units, against the width of the lower component's ±2 sigma band.
  const double apart = c * (std::sinh(a * f.mu_hi) - std::sinh(a * f.mu_lo));
  const double band = c * (std::sinh(a * (f.mu_lo + 2 * f.sigma_lo)) - std::sinh(a * (f.mu_lo - 2 * f.sigma_lo)));
  if (!(apart >= band)) return std::nullopt;
  // Ashman's D: means 0.2 and 0.6 with both sigmas 0.05 give 8.
  return std::sqrt(2.0) * std::abs(f.mu_hi - f.mu_lo) / std::sqrt(f.sigma_lo * f.sigma_lo + f.sigma_hi * f.sigma_hi);
}

// Extra values of the longer column are ignored.
std::vector<ScatterPair> finite_scatter_pairs(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = std::min(x.size(), y.size());
  const auto keep = [&](std::size_t i) { return std::isfinite(x[i]) && std::isfinite(y[i]); };
  const ThinnedPositions pos = thinned_positions_where(n, keep, kScatterMaxPairs);
  std::vector<ScatterPair> out(pos.positions.size());
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = {x[pos.positions[k]], y[pos.positions[k]]};
  return out;
}

DebrisCut debris_cut(std::span<const double> xs) {
  const std::size_t n = xs.size();
  const double t = 0.999 * xs[n - 1];
  // The values ≥ t are a suffix of the ascending list.
  const std::size_t first_high = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), t) - xs.begin());
  std::span<const double> kept = xs;
  // A pile-up at the top is dropped when it exceeds 0.1% of the values, more than 10 in 10,000, so
  // that it cannot pass for the main peak.
  if (static_cast<double>(n - first_high) > 0.001 * static_cast<double>(n)) {
    kept = xs.first(first_high);
    if (kept.empty()) return {false, 0.0};
  }
  const std::size_t l = kept.size();
  const double base = std::max(interpolated_percentile(kept, 0.005), 0.0);
  const double lo = std::max(interpolated_percentile(kept, 0.001), 0.0);
  const double hi = interpolated_percentile(kept, 0.995);
  if (lo >= hi || l < 100) return {false, base};
  const double w = (hi - lo) / 200.0;
  const std::vector<double> s = gaussian_smooth(histogram_counts(kept, 200, lo, hi), 2);
  const std::vector<std::size_t> peaks = find_peaks(s, 0.05);
  if (peaks.size() < 2) return {false, base};
  const std::size_t first = peaks[0];
  std::size_t main = peaks[1];
  // The highest peak after the first becomes main; a tie goes to the later one.
  for (std::size_t k = 2; k < peaks.size(); ++k)
    if (s[peaks[k]] >= s[main]) main = peaks[k];
  const double c_first = lo + (static_cast<double>(first) + 0.5) * w;
  const double c_main = lo + (static_cast<double>(main) + 0.5) * w;
  // The first peak must lie low, main at least twice as far out, and main must not be tiny beside
  // it. With lo 0 and hi 1000, w is 5: bins 10 and 100 sit at 52.5 and 502.5 and pass both
  // position tests.
  if (!(c_first <= 0.2 * hi && 2 * std::max(c_first, w) <= c_main && s[main] >= 0.15 * s[first])) return {false, base};
  const std::size_t v = argmin_between(s, first, main);
  // The valley must fall below 70% of the smaller peak: under 280 for heights 400 and 1000. The
  // cut is the centre of the valley's bin.
  if (0.7 * std::min(s[first], s[main]) > s[v]) return {true, lo + (static_cast<double>(v) + 0.5) * w};
  return {false, base};
}

std::vector<double> sorted_copy(std::span<const double> values) {
  std::vector<double> out(values.begin(), values.end());
  sort_ascending(out);
  return out;
}

}  // namespace qv::proposer
