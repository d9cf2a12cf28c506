// Distribution functions of the statistical tests: the standard normal
// distribution in both tails, the range of k normal values and the
// studentized range, and the tails and quantiles of Student's t, F and
// chi-squared. Pure functions; invalid arguments give NaN, never an exception.
#pragma once

namespace qv {

struct NormalTails {
  double lower;  // P(Z <= x)
  double upper;  // P(Z > x)
};

// Both tails of the standard normal distribution, each computed directly so
// that neither loses precision in its own tail (rational Chebyshev
// approximations over three ranges; no cut-off, the tails underflow to 0).
NormalTails normal_cdf(double x);

// P(W <= w) for the range W of k independent standard normal values.
double normal_range_cdf(double w, double k);

// P(Q > q) for the studentized range of k means with a variance estimate on
// nu degrees of freedom. NaN for a NaN argument, k < 2 or nu < 2.
double studentized_range_upper_tail(double q, double k, double nu);

// P(T > x) for x >= 0, Student's t with nu degrees of freedom; nu = +inf is
// the normal tail.
double student_t_upper_tail(double x, double nu);

// P(F > f) with (d1, d2) degrees of freedom: 1 below 0, 0 at +inf.
double f_upper_tail(double f, double d1, double d2);

// P(X > h), chi-squared with d degrees of freedom: 1 at h <= 0, 0 at +inf.
double chi_squared_upper_tail(double h, double d);

// The p-quantile of Student's t with nu degrees of freedom (nu = +inf: the
// normal quantile); NaN outside 0 < p < 1 or for nu <= 0.
double student_t_quantile(double p, double nu);

// erfc and ln Gamma, NaN instead of an error.
double erfc_of(double x);
double log_gamma(double x);

// The regularized incomplete beta I(z; a, b) and upper incomplete gamma
// Q(a, x), NaN outside their domains.
double incomplete_beta(double a, double b, double z);
double upper_incomplete_gamma(double a, double x);

}  // namespace qv
