// Dunnett's many-to-one comparisons: every group against the control with
// the two-sided simultaneous p value of the largest |t|, by a double
// adaptive Gauss-Kronrod integral over the multivariate t distribution.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/stats/groups.hpp"
#include "core/stats/posthoc.hpp"

namespace qv {

// The other groups in ascending index order, group_a the control. Empty when
// a group has no finite value, N <= k, or the pooled variance is not
// positive and finite. Treatments are computed in parallel.
std::vector<PairwiseComparison> dunnett_comparisons(const std::vector<ValueGroup>& groups, std::uint64_t control);

// p in [0, 1] for x = |t| with nu degrees of freedom and the correlation
// factors lambda (one per treatment); NaN for a non-finite x or a lambda
// outside (0, 1).
double dunnett_p_value(double x, double nu, std::span<const double> lambda);

// P(max |Z_i| <= x), Z_i = lambda_i Z_0 + sqrt(1 - lambda_i^2) W_i.
double dunnett_probability(std::span<const double> lambda, double x);

struct RuleResult {
  double estimate = 0;
  double error = 0;
};
// One 7-point Gauss / 15-point Kronrod application on [a, b].
RuleResult gauss_kronrod_15(const std::function<double(double)>& f, double a, double b);
// Adaptive: the interval of largest error (the last on ties) is halved until
// the total error is within max(1e-15 |total|, tolerance) or 64 intervals.
double adaptive_gauss_kronrod(const std::function<double(double)>& f, double a, double b, double tolerance);

}  // namespace qv
