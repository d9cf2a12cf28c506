/*
 * Looks for one cut between negative and positive events by trying three methods in falling order
 * of evidence, returning at the first that holds. Values are thinned, moved to the unit asinh
 * scale and sorted; a histogram of them, smoothed, supplies the peaks that the valley and tail
 * steps read, while the mixture step fits the values themselves. Two lists matter throughout: the
 * working values, which may leave out far negatives, shape the density and fits, whereas the
 * analysed values set the permitted range of a cut and the count above it.
 */
#include "core/proposer/threshold_search.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/analysis/thinning.hpp"
#include "core/parallel.hpp"
#include "core/proposer/numerics.hpp"
#include "core/proposer/number_text.hpp"
#include "core/analysis/sorting.hpp"

namespace qv::proposer {

namespace {

constexpr std::size_t kBins = 256;

// Number of entries of an ascending list strictly above v.
std::uint64_t count_above(const std::vector<double>& sorted, double v) {
  return static_cast<std::uint64_t>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), v));
}

// Interpolated median of the magnitudes of the negative values (0 when none).
double negative_median(std::vector<double>& neg) {
  if (neg.empty()) return 0.0;
  const std::size_t n = neg.size();
  const double p = 0.5 * static_cast<double>(n - 1);
  const std::size_t i = static_cast<std::size_t>(p);
  std::nth_element(neg.begin(), neg.begin() + static_cast<std::ptrdiff_t>(i), neg.end());
  const double lo = neg[i];
  if (i + 1 >= n) return lo;
  // After nth_element everything behind position i is at least as large, so the smallest there is
  // the next rank and no full sort is needed. For 1, 2, 4, 10 the position is 1.5, giving 2 + 0.5
  // · 2 = 3.
  const double hi = *std::min_element(neg.begin() + static_cast<std::ptrdiff_t>(i + 1), neg.end());
  return lo + (p - static_cast<double>(i)) * (hi - lo);
}

double normal_pdf(double x, double w, double mu, double sigma) {
  const double d = x - mu;
  return w * std::exp(-(d * d) / (2 * sigma * sigma)) / (sigma * 2.5066282746310002);
}

}  // namespace

std::string percentile_text(std::span<const double> sorted_units, double q, double c, double top) {
  if (sorted_units.empty()) return format_adaptive_number(std::numeric_limits<double>::quiet_NaN());
  return format_adaptive_number(from_unit_asinh(interpolated_percentile(sorted_units, std::min(q, 1.0)), c, top));
}

std::variant<ThresholdFinding, std::string> threshold_search(std::span<const double> values, double c, double top) {
  // 1. Finite values, thinned evenly among them.
  const auto finite = [&](std::size_t i) { return std::isfinite(values[i]); };
  const ThinnedPositions picked = thinned_positions_where(values.size(), finite, kThresholdMaxValues);
  const std::uint64_t n = picked.kept;
  if (n < 100) return "only " + std::to_string(n) + " events in this population; a threshold needs at least 100";

  // 2. Analysed values on the unit scale, ascending; and beside them
  // 3. the spread of the negative values, over every finite value.
  const std::size_t m = picked.positions.size();
  std::vector<double> analysed(m);
  std::size_t w = 0;
  double medneg = 0;
  // The two tasks write different variables, the first only the analysed list and the second only
  // w and medneg, so they need no lock; both are finished before anything below reads them.
  parallel_for(2, 1, [&](std::size_t first, std::size_t last) {
    for (std::size_t task = first; task < last; ++task) {
      if (task == 0) {
        // to_unit_asinh with its denominator worked out once.
        const double unit_span = std::asinh(top / c);
        parallel_for(m, 8192, [&](std::size_t b, std::size_t e) {
          for (std::size_t i = b; i < e; ++i) analysed[i] = std::asinh(values[picked.positions[i]] / c) / unit_span;
        });
        sort_ascending(analysed);
      } else {
        std::vector<double> neg;
        for (double x : values)
          if (std::isfinite(x) && x < 0) neg.push_back(-x);
        w = neg.size();
        medneg = negative_median(neg);
      }
    }
  });

  // 4. Working values: the analysed values above −L, when enough remain.
  double limit = 8 * medneg;
  // The floor is at least four cofactors below zero and moves further out when the negatives are
  // widely spread: with c = 150, a negative median of 50 leaves it at −600, while 100 moves it to
  // −800.
  limit = std::isnan(limit) ? 4 * c : std::max(4 * c, limit);
  const double u_floor = to_unit_asinh(-limit, c, top);
  const auto first_kept = std::lower_bound(analysed.begin(), analysed.end(), u_floor);
  const std::size_t kept = static_cast<std::size_t>(analysed.end() - first_kept);
  std::span<const double> working = analysed;
  // The list is ascending, so dropping the far negatives means taking its tail. The span points
  // into analysed, which must therefore stay unchanged from here on. If fewer than half the values
  // would remain, the negatives are kept as part of the population.
  if (kept >= 100 && 2 * kept >= m) working = std::span<const double>(analysed).last(kept);
  const std::size_t nw = working.size();

  // 5. Ranges.
  const double lo_c = interpolated_percentile(analysed, 0.005);
  const double hi_c = interpolated_percentile(analysed, 0.995);
  const double a = interpolated_percentile(working, 0.002);
  const double b = interpolated_percentile(working, 0.998);
  // Equal ends would make the bin width zero, and d is a divisor below.
  if (!(a < b)) return std::string("the channel has no spread in this population");

  // 6. Smoothed density and its peaks.
  const double d = (b - a) / static_cast<double>(kBins);
  const std::vector<double> hist = histogram_counts(working, kBins, a, b);
  double sum = 0;
  for (double u : working) sum += u;
  const double mean = sum / static_cast<double>(nw);
  double ss = 0;
  for (double u : working) ss += (u - mean) * (u - mean);
  const double sd = std::sqrt(ss / static_cast<double>(nw));
  const double iqr = interpolated_percentile(working, 0.75) - interpolated_percentile(working, 0.25);
  const double iqr_sd = iqr / 1.34;
  const double s = std::isnan(iqr_sd) ? sd : std::min(sd, iqr_sd);
  const double h = 0.9 * std::max(s, 0.1 * sd);
  // Silverman's rule of thumb for the kernel width, expressed in bins. With s = 0.1, 100000 values
  // and d = 0.004 it gives 0.09 · 0.1 / 0.004 = 2.25 bins. The tenth of sd used above keeps the
  // width from vanishing when half the values coincide.
  const double sigma = std::clamp(h * std::pow(static_cast<double>(nw), -0.2) / d, 1.5, 8.0);
  const std::vector<double> smooth = gaussian_smooth(hist, sigma);
  const std::vector<std::size_t> peaks = find_peaks(smooth, 0.03);

  const auto unit_of = [&](std::size_t k) { return a + (static_cast<double>(k) + 0.5) * d; };
  const auto data_of = [&](std::size_t k) { return from_unit_asinh(unit_of(k), c, top); };
  // Tells whether a negative and a positive mode are close enough to zero to count as one
  // population spread around it: −200 with 500 does, since 600 exceeds 500, but −200 with 700 does
  // not.
  const auto spread_pair = [](double below, double above) {
    return below < 0 && above > 0 && 3 * std::abs(below) > above;
  };

  // 7. Valley candidates.
  struct Candidate {
    std::size_t p, q, v;
  };
  std::vector<Candidate> candidates;
  for (std::size_t k = 0; k + 1 < peaks.size(); ++k) {
    const std::size_t p = peaks[k], q = peaks[k + 1];
    const double dp = data_of(p), dq = data_of(q);
    // A pair whose upper mode is not above zero has no positive side, so its valley cannot be the
    // cut.
    if (spread_pair(dp, dq) || dq <= 0) continue;
    const std::size_t v = argmin_between(smooth, p, q);
    const double uv = unit_of(v);
    if (uv < lo_c || uv > hi_c) continue;
    candidates.push_back({p, q, v});
  }

  ThresholdFinding finding;
  finding.analyzed = m;

  // 8. Valley.
  if (!candidates.empty()) {
    double total = 0;
    for (double x : smooth) total += x;
    total = std::max(total, 1e-12);
    const Candidate* best = nullptr;
    double best_score = 0;
    for (const Candidate& cand : candidates) {
      double below = 0;
      for (std::size_t k = 0; k <= cand.v; ++k) below += smooth[k];
      below /= total;
      const double depth = std::max(0.0, 1 - smooth[cand.v] / std::min(smooth[cand.p], smooth[cand.q]));
      // Favours valleys that are deep and leave a fair share on both sides. A valley of 20 between
      // peaks of 100 and 80 has depth 0.75; with 30 % of the density below it the score is 0.225.
      // On a tie the lower valley stays.
      const double score = depth * std::min(below, 1 - below);
      if (best == nullptr || score > best_score) best = &cand, best_score = score;
    }
    const double ratio = smooth[best->v] / std::min(smooth[best->p], smooth[best->q]);
    const double uv = unit_of(best->v);
    std::optional<double> sep;
    if (const auto fit = fit_two_gaussians(working, uv)) sep = mixture_separation(*fit, c, top);
    // A deep valley is enough by itself. Otherwise the separation can raise the confidence but a
    // ratio under 0.5 still secures moderate: ratio 0.4 with separation 1.5 is moderate, ratio 0.6
    // with the same separation is low.
    if (ratio < 0.25) {
      finding.confidence = "high";
    } else if (sep) {
      finding.confidence = *sep >= 3 ? "high" : (*sep >= 2 || ratio < 0.5) ? "moderate" : "low";
    } else {
      finding.confidence = ratio < 0.5 ? "moderate" : "low";
    }
    finding.method = "valley";
    finding.valley_ratio = ratio;
    finding.separation = sep;
    finding.modes = {data_of(best->p), data_of(best->q)};
    finding.cut = from_unit_asinh(uv, c, top);
    finding.above = count_above(analysed, uv);
    return finding;
  }

  // 9. Mixture.
  {
    std::vector<double> sub = subsample_column(working, kMixtureMaxValues);
    const std::size_t step = std::max<std::size_t>(1, sub.size() / 20000);
    // The five starts are independent: each fit runs whole on one thread,
    // side by side, and the best is then chosen in start order.
    constexpr std::array<double, 5> kFractions{0.15, 0.3, 0.5, 0.7, 0.85};
    std::array<std::optional<TwoGaussianFit>, kFractions.size()> fits;
    std::array<double, kFractions.size()> lls{};
    parallel_for(kFractions.size(), 1, [&](std::size_t b, std::size_t e) {
      for (std::size_t k = b; k < e; ++k) {
        const auto fit = fit_two_gaussians(sub, interpolated_percentile(sub, kFractions[k]), FitThreads::Caller);
        if (!fit) continue;
        double ll = 0;
        for (std::size_t i = 0; i < sub.size(); i += step) {
          const double x = sub[i];
          // The floor keeps the logarithm finite for values far from both components, so one
          // outlier cannot turn the whole sum into minus infinity.
          ll += std::log(std::max(
              normal_pdf(x, fit->w_lo, fit->mu_lo, fit->sigma_lo) + normal_pdf(x, fit->w_hi, fit->mu_hi, fit->sigma_hi),
              1e-300));
        }
        fits[k] = fit;
        lls[k] = ll;
      }
    });
    std::optional<TwoGaussianFit> chosen;
    double best_ll = 0;
    for (std::size_t k = 0; k < fits.size(); ++k)
      if (fits[k] && (!chosen || lls[k] >= best_ll)) chosen = fits[k], best_ll = lls[k];
    if (chosen) {
      const TwoGaussianFit& f = *chosen;
      // Scans 401 evenly spaced points between the means for the one where the weighted densities
      // differ least. The factor 1/√(2π) is common to both and left out. Means of 0.2 and 0.6 give
      // steps of 0.001.
      double crossing = f.mu_lo, best_gap = std::numeric_limits<double>::infinity();
      for (int j = 0; j <= 400; ++j) {
        const double x = f.mu_lo + (f.mu_hi - f.mu_lo) * j / 400.0;
        const double dl = x - f.mu_lo, dh = x - f.mu_hi;
        const double gap = std::abs(f.w_lo * std::exp(-(dl * dl) / (2 * f.sigma_lo * f.sigma_lo)) / f.sigma_lo -
                                    f.w_hi * std::exp(-(dh * dh) / (2 * f.sigma_hi * f.sigma_hi)) / f.sigma_hi);
        if (gap < best_gap) best_gap = gap, crossing = x;
      }
      // A missing separation becomes 0 and so fails the test for at least 2, sending the search on
      // to the tail step.
      const double sep = mixture_separation(f, c, top).value_or(0.0);
      const double m_lo = from_unit_asinh(f.mu_lo, c, top), m_hi = from_unit_asinh(f.mu_hi, c, top);
      const bool rejected = sep < 2 || spread_pair(m_lo, m_hi) || crossing < lo_c || crossing > hi_c;
      if (!rejected) {
        finding.method = "mixture";
        finding.separation = sep;
        finding.modes = {m_lo, m_hi};
        finding.confidence = sep >= 3 ? "high" : "moderate";
        finding.cut = from_unit_asinh(crossing, c, top);
        finding.above = count_above(analysed, crossing);
        return finding;
      }
    }
  }

  // 10. Tail of the only mode.
  std::size_t main = 0;
  bool spread = false;
  if (peaks.empty()) {
    main = static_cast<std::size_t>(std::max_element(smooth.begin(), smooth.end()) - smooth.begin());
  } else {
    main = peaks[0];
    for (std::size_t p : peaks)
      if (smooth[p] >= smooth[main]) main = p;
    const double dm = data_of(main);
    for (std::size_t p : peaks) {
      if (p < main && spread_pair(data_of(p), dm)) spread = true;
      if (p > main && spread_pair(dm, data_of(p))) spread = true;
    }
  }
  std::size_t mode = main;
  // When the tallest peak is negative, a positive peak less than three times as far from zero
  // takes over as the mode: for −100, a peak at 250 qualifies and one at 350 does not. The last
  // that qualifies wins.
  if (data_of(main) < 0) {
    const double dm = std::abs(data_of(main));
    for (std::size_t q : peaks)
      if (q > main && data_of(q) > 0 && data_of(q) < 3 * dm) mode = q;
  }
  const double ha = smooth[mode];
  const double mode_u = unit_of(mode);
  const double p2 = interpolated_percentile(working, 0.02), p98 = interpolated_percentile(working, 0.98);
  // With fewer than 50 negatives, or under 2 % of the events, their median says too little about
  // the noise, so the cofactor sets the level instead.
  const double noise = (w < 50 || 50 * w < n) ? 4 * c : 4.35 * medneg;
  double cut_u = 0;
  // A long stretch below a clearly positive mode puts the cut on the lower side. With the mode at
  // 0.7 and the 2 % and 98 % points at 0.3 and 0.8, 0.4 exceeds 1.5 · 0.1.
  if (mode_u - p2 > 1.5 * (p98 - mode_u) && data_of(mode) > noise && !spread) {
    std::size_t k = kBins - 1;
    for (std::size_t j = mode; j < kBins; ++j)
      if (smooth[j] < 0.5 * ha) {
        k = j;
        break;
      }
    // The half width is measured on the side away from the tail, so the tail does not widen it;
    // the cut then lies three sigma out on the other side. The upper-tail branch mirrors this.
    const double width = std::max(static_cast<double>(k - mode) * d, d);
    cut_u = mode_u - 3 * width / 1.1774;
    finding.method = "lower_tail";
  } else {
    std::size_t k = 0;
    for (std::size_t j = mode; j-- > 0;)
      if (smooth[j] < 0.5 * ha) {
        k = j;
        break;
      }
    const double width = std::max(static_cast<double>(mode - k) * d, d);
    cut_u = mode_u + 3 * width / 1.1774;
    finding.method = "upper_tail";
  }
  // A cut pushed past the data lands on the outermost value. At the top end nothing lies strictly
  // above it, so the share is 0 and the refusal below is returned.
  cut_u = std::clamp(cut_u, analysed.front(), analysed.back());
  const std::uint64_t above = count_above(analysed, cut_u);
  const double frac = static_cast<double>(above) / static_cast<double>(m);
  if (frac >= 0.005 && frac <= 0.995) {
    finding.confidence = "low";
    finding.modes = {from_unit_asinh(mode_u, c, top)};
    finding.cut = from_unit_asinh(cut_u, c, top);
    finding.above = above;
    return finding;
  }
  return "no reliable threshold: this population shows one mode near " +
         format_adaptive_number(from_unit_asinh(mode_u, c, top)) +
         " and no valley or separable second population, and the only cut it supports would leave " +
         fixed_text(100 * frac, 2) + "% of the events above it and " + fixed_text(100 * (1 - frac), 2) +
         "% below, which is not a positive/negative split. Distribution: 1st percentile " +
         percentile_text(analysed, 0.01, c, top) + ", 25th " + percentile_text(analysed, 0.25, c, top) + ", median " +
         percentile_text(analysed, 0.5, c, top) + ", 75th " + percentile_text(analysed, 0.75, c, top) + ", 99th " +
         percentile_text(analysed, 0.99, c, top) + " (asinh cofactor " + format_adaptive_number(c) +
         "). Check the marker on a plot of this population or "
         "against an FMO control";
}

}  // namespace qv::proposer
