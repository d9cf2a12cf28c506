/*
 * Computes Dunnett p values by two nested numerical integrals. The comparison routine pools the
 * groups, turns their sizes into one factor per treatment and asks for a p value per treatment,
 * each with the full set of factors. That p value integrates over the ratio of estimated to true
 * standard deviation and, at each ratio, over the normal value shared through the control. Both
 * levels use the same adaptive rule; the inner tolerance is ten times tighter, so that inner noise
 * stays below the outer error target.
 */
#include "core/stats/dunnett.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/parallel.hpp"
#include "core/stats/distributions.hpp"
#include "core/stats/pooled_groups.hpp"

namespace qv {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInvSqrt2Pi = 0.3989422804014327;

constexpr double kXk[7] = {0.9914553711208126, 0.9491079123427585, 0.8648644233597691, 0.7415311855993943,
                           0.5860872354676911, 0.4058451513773972, 0.2077849550078985};
constexpr double kWk[7] = {0.022935322010529224, 0.06309209262997854, 0.10479001032225017, 0.14065325971552592,
                           0.1690047266392679,   0.1903505780647854,  0.2044329400752989};
constexpr double kWkCentre = 0.20948214108472782;
// Gauss weights of the Kronrod nodes 2, 4 and 6, and of the centre.
constexpr double kWg[3] = {0.1294849661688697, 0.2797053914892767, 0.3818300505051189};
constexpr double kWgCentre = 0.4179591836734694;

constexpr double kOuterTolerance = 5e-13;
constexpr double kInnerTolerance = 5e-14;

}  // namespace

RuleResult gauss_kronrod_15(const std::function<double(double)>& f, double a, double b) {
  const double m = (a + b) / 2, w = (b - a) / 2;
  const double fc = f(m);
  double k = kWkCentre * fc, g = kWgCentre * fc;
  for (int i = 0; i < 7; ++i) {
    const double d = kXk[i] * w;
    const double pair = f(m - d) + f(m + d);
    k += kWk[i] * pair;
    // Odd i are the nodes shared with the Gauss rule: i = 1, 3, 5 take kWg[0], kWg[1], kWg[2], so
    // the error estimate costs no extra call of f.
    if (i % 2 == 1) g += kWg[i / 2] * pair;
  }
  return {k * w, std::fabs(k - g) * w};
}

double adaptive_gauss_kronrod(const std::function<double(double)>& f, double a, double b, double tolerance) {
  struct Interval {
    double a, b;
    RuleResult r;
  };
  std::vector<Interval> list;
  list.reserve(65);
  list.push_back({a, b, gauss_kronrod_15(f, a, b)});
  for (;;) {
    double estimate = 0, error = 0;
    for (const auto& iv : list) {
      estimate += iv.r.estimate;
      error += iv.r.error;
    }
    // A NaN error never satisfies the first test, so the cap ends the loop. Reaching 64 intervals
    // takes 63 splits, or 127 rule applications and 1905 calls of f.
    if (error <= std::max(1e-15 * std::fabs(estimate), tolerance) || list.size() >= 64) return estimate;
    std::size_t worst = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i].r.error >= list[worst].r.error) worst = i;
    // A copy, because the next two lines overwrite and drop the slot.
    const Interval split = list[worst];
    list[worst] = list.back();
    list.pop_back();
    const double mid = (split.a + split.b) / 2;
    list.push_back({split.a, mid, gauss_kronrod_15(f, split.a, mid)});
    list.push_back({mid, split.b, gauss_kronrod_15(f, mid, split.b)});
  }
}

// Given z, the treatments are independent, so the joint probability is a product that is then
// weighted by the normal density of z. Each lambda must be below 1 in magnitude, or sigma is 0;
// dunnett_p_value checks this first.
double dunnett_probability(std::span<const double> lambda, double x) {
  if (x <= 0) return 0;
  std::vector<double> sigma(lambda.size());
  for (std::size_t i = 0; i < lambda.size(); ++i) sigma[i] = std::sqrt(1 - lambda[i] * lambda[i]);
  auto h = [&](double z) {
    double prod = 1;
    for (std::size_t i = 0; i < lambda.size(); ++i) {
      const double d = (x - lambda[i] * z) / sigma[i];
      const double a = (-x - lambda[i] * z) / sigma[i];
      double p;
      if (d <= a) {
        p = 0;
      } else if (a >= 0) {
        // Subtracts the small tails to keep digits: for a = 9 and d = 10 both lower tails round to
        // 1 and would leave 0, while the upper tails leave about 1e-19.
        p = normal_cdf(a).upper - normal_cdf(d).upper;
      } else if (d <= 0) {
        p = normal_cdf(d).lower - normal_cdf(a).lower;
      } else {
        p = 1 - normal_cdf(a).lower - normal_cdf(d).upper;
      }
      prod *= p;
      if (prod == 0) return 0.0;
    }
    return kInvSqrt2Pi * std::exp(-z * z / 2) * prod;
  };
  // The normal mass beyond 9 on both sides is about 2e-19, far below the tolerance.
  return adaptive_gauss_kronrod(h, -9, 0, kInnerTolerance) + adaptive_gauss_kronrod(h, 0, 9, kInnerTolerance);
}

double dunnett_p_value(double x, double nu, std::span<const double> lambda) {
  if (!std::isfinite(x)) return kNaN;
  for (double l : lambda)
    if (!(l > 0 && l < 1)) return kNaN;
  if (lambda.size() == 1) return std::min(2 * student_t_upper_tail(x, nu), 1.0);
  if (nu > 10000000) return std::clamp(1 - dunnett_probability(lambda, x), 0.0, 1.0);
  // Logarithm of the constant in the density of s; staying in logs keeps the power and the gamma
  // function from overflowing at large nu.
  const double c = (nu / 2) * std::log(nu / 2) + std::log(2.0) - log_gamma(nu / 2);
  auto g = [&](double s) {
    if (s <= 0) return 0.0;
    const double f = std::exp(c + (nu - 1) * std::log(s) - (nu / 2) * s * s);
    if (f == 0) return 0.0;
    return f * (1 - dunnett_probability(lambda, x * s));
  };
  // s concentrates around 1 with a spread near 1/sqrt(2 nu). For nu = 400 the range is 0.5 to 1.5;
  // for nu <= 100 it starts at 0.
  const double lo = std::max(0.0, 1 - 10 / std::sqrt(nu)), hi = 1 + 10 / std::sqrt(nu);
  const double p =
      adaptive_gauss_kronrod(g, lo, 1, kOuterTolerance) + adaptive_gauss_kronrod(g, 1, hi, kOuterTolerance);
  return std::clamp(p, 0.0, 1.0);
}

std::vector<PairwiseComparison> dunnett_comparisons(const std::vector<ValueGroup>& groups, std::uint64_t control) {
  const std::size_t k = groups.size();
  if (k < 2 || control >= k) return {};
  const PooledGroups pg = pool_groups(groups);
  // Must precede the unsigned subtraction below, which would wrap for total < k. The negated test
  // also refuses a NaN mse.
  if (pg.any_empty || pg.total <= k || !(pg.mse > 0) || !std::isfinite(pg.mse)) return {};
  const double nu = static_cast<double>(pg.total - k);
  const std::size_t c = control;
  std::vector<std::size_t> treatments;
  std::vector<double> lambda;
  for (std::size_t j = 0; j < k; ++j) {
    if (j == c) continue;
    treatments.push_back(j);
    // The product of two factors is the correlation of their statistics: with 10 values in each
    // group, both are sqrt(0.5) and the correlation is 0.5.
    lambda.push_back(std::sqrt(pg.n[j] / (pg.n[c] + pg.n[j])));
  }
  std::vector<PairwiseComparison> out(treatments.size());
  parallel_for(treatments.size(), 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) {
      const std::size_t j = treatments[i];
      PairwiseComparison& o = out[i];
      o.group_a = groups[c].label;
      o.group_a_index = c;
      o.group_b = groups[j].label;
      o.group_b_index = j;
      o.statistic = (pg.mean[j] - pg.mean[c]) / std::sqrt(pg.mse * (1 / pg.n[j] + 1 / pg.n[c]));
      // The p value already covers all treatments jointly, so no further adjustment follows.
      o.p_value = o.p_adjusted = dunnett_p_value(std::fabs(o.statistic), nu, lambda);
    }
  });
  return out;
}

}  // namespace qv
