/*
 * Computes tail probabilities and quantiles for statistical tests. normal_cdf evaluates rational
 * approximations, normal_range_cdf integrates with it over the normal density, and
 * studentized_range_upper_tail integrates that result over the spread of an estimated deviation.
 * The t, F and chi-squared tails are reduced to incomplete beta and gamma functions, whose
 * wrappers return NaN for arguments outside their domain before Boost is called. The functions
 * share no changing state.
 */
#include "core/stats/distributions.hpp"

#include <cmath>
#include <limits>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

namespace qv {

namespace {

namespace bm = boost::math;

// Errors become NaN (or the saturated value of an overflow), never a throw:
// the tests turn NaN into their own "no outcome" or null.
using Policy = bm::policies::policy<
    bm::policies::domain_error<bm::policies::ignore_error>, bm::policies::pole_error<bm::policies::ignore_error>,
    bm::policies::overflow_error<bm::policies::ignore_error>, bm::policies::underflow_error<bm::policies::ignore_error>,
    bm::policies::evaluation_error<bm::policies::ignore_error>,
    bm::policies::rounding_error<bm::policies::ignore_error>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInvSqrt2Pi = 0.398942280401432677939946059934;

// Coefficients of the three ranges.
constexpr double kA[5] = {2.2352520354606839287, 161.02823106855587881, 1067.6894854603709582, 18154.981253343561249,
                          0.065682337918207449113};
constexpr double kB[4] = {47.20258190468824187, 976.09855173777669322, 10260.932208618978205, 45507.789335026729956};
constexpr double kC[9] = {0.39894151208813466764, 8.8831497943883759412, 93.506656132177855979,
                          597.27027639480026226,  2494.5375852903726711, 6848.1904505362823326,
                          11602.651437647350124,  9842.7148383839780218, 1.0765576773720192317e-8};
constexpr double kD[8] = {22.266688044328115691, 235.38790178262499861, 1519.377599407554805,  6485.558298266760755,
                          18615.571640885098091, 34900.952721145977266, 38912.003286093271411, 19685.429676859990727};
constexpr double kP[6] = {0.21589853405795699,     0.1274011611602473639, 0.022235277870649807,
                          0.001421619193227893466, 2.9112874951168792e-5, 0.02307344176494017303};
constexpr double kQ[5] = {1.28426009614491121, 0.468238212480865118, 0.0659881378689285515, 0.00378239633202758244,
                          7.29751555083966205e-5};

// exp(-v^2/2) with the exponent split so that the large part is exact.
double split_gauss(double v) {
  // Cutting v to sixteenths leaves s so few bits that s * s is exact at the sizes used here, and
  // del is v² - s² without subtracting two rounded squares. For v = 2.1, s = 2.0625 and del =
  // 0.0375 * 4.1625 = 0.156.
  const double s = std::trunc(v * 16.0) / 16.0;
  const double del = (v - s) * (v + s);
  return std::exp(-s * s * 0.5) * std::exp(-del * 0.5);
}

// 12-point Gauss-Legendre, positive nodes from the outermost inwards.
constexpr double kLeg12X[6] = {0.981560634246719250690549090149, 0.904117256370474856678465866119,
                               0.769902674194304687036893833213, 0.587317954286617447296702418941,
                               0.367831498998180193752691536644, 0.125233408511468915472441369464};
// Each weight serves both signs of the node with the same index, so the two arrays must keep the
// same order.
constexpr double kLeg12W[6] = {0.047175336386511827194615961485, 0.106939325995318430960254718194,
                               0.160078328543346226334652529543, 0.203167426723065921749064455810,
                               0.233492536538354808760849898925, 0.249147045813402785000562436043};
// 16-point Gauss-Legendre, likewise.
constexpr double kLeg16X[8] = {0.989400934991649932596154173450, 0.944575023073232576077988415535,
                               0.865631202387831743880467897712, 0.755404408355003033895101194847,
                               0.617876244402643748446671764049, 0.458016777657227386342419442984,
                               0.281603550779258913230460501460, 0.0950125098376374401853193354250};
constexpr double kLeg16W[8] = {0.0271524594117540948517805724560, 0.0622535239386478928628438369944,
                               0.0951585116824927848099251076022, 0.124628971255533872052476282192,
                               0.149595988816576732081501730547,  0.169156519395002538189312079030,
                               0.182603415044923588866763667969,  0.189450610455068496285396723208};

}  // namespace

// Works on |x| in three ranges, with kA and kB in the centre, kC and kD up to the square root of
// 32, and kP and kQ beyond. Both tails are returned because 1 - lower loses a small upper one: at
// x = 10 the lower tail rounds to 1 while the upper stays positive.
NormalTails normal_cdf(double x) {
  if (std::isnan(x)) return {kNaN, kNaN};
  if (x == std::numeric_limits<double>::infinity()) return {1.0, 0.0};
  if (x == -std::numeric_limits<double>::infinity()) return {0.0, 1.0};
  const double y = std::fabs(x);
  if (y <= 0.67448975) {
    double num = 0.0, den = 0.0;
    // Below this size x² no longer matters, and num and den stay 0: r becomes x * kA[3] / kB[3],
    // about 0.3989 x.
    if (y > 1.1102230246251565e-16) {
      const double xsq = x * x;
      num = kA[4] * xsq;
      den = xsq;
      for (int i = 0; i < 3; ++i) {
        num = (num + kA[i]) * xsq;
        den = (den + kB[i]) * xsq;
      }
    }
    const double r = x * (num + kA[3]) / (den + kB[3]);
    return {0.5 + r, 0.5 - r};
  }
  double tail;
  if (y <= 5.656854249492381) {
    double num = kC[8] * y, den = y;
    for (int i = 0; i < 7; ++i) {
      num = (num + kC[i]) * y;
      den = (den + kD[i]) * y;
    }
    const double r = (num + kC[7]) / (den + kD[7]);
    tail = split_gauss(y) * r;
  } else {
    // Far out the tail is close to the density divided by y; the fraction in u = 1 / x² supplies
    // the correction.
    const double u = 1.0 / (x * x);
    double num = kP[5] * u, den = u;
    for (int i = 0; i < 4; ++i) {
      num = (num + kP[i]) * u;
      den = (den + kQ[i]) * u;
    }
    double r = u * (num + kP[4]) / (den + kQ[4]);
    r = (kInvSqrt2Pi - r) / y;
    tail = split_gauss(x) * r;
  }
  // tail belongs to |x|; by symmetry it is the upper tail for positive x and the lower one for
  // negative x.
  if (x > 0) return {1.0 - tail, tail};
  return {tail, 1.0 - tail};
}

// Probability that k independent standard normal values span at most w. The first term covers
// samples lying entirely within w / 2 of zero, the integral from w / 2 to 8 the remaining ones. k
// must be above 1, since k - 1 is a divisor.
double normal_range_cdf(double w, double k) {
  const double half = w * 0.5;
  if (half >= 8.0) return 1.0;
  double first = 2.0 * normal_cdf(half).lower - 1.0;
  // A base below exp(-50 / k) would give a power below exp(-50), which is dropped as zero.
  first = first >= std::exp(-50.0 / k) ? std::pow(first, k) : 0.0;

  const int intervals = w > 3.0 ? 2 : 3;
  const double step = (8.0 - half) / intervals;
  // The same kind of cut for the integrand: a smaller d would put d^(k - 1) below exp(-30).
  const double min_d = std::exp(-30.0 / (k - 1.0));
  double second = 0.0;
  double lo = half;
  for (int iv = 0; iv < intervals; ++iv) {
    const double hi = lo + step;
    const double centre = 0.5 * (hi + lo), hw = 0.5 * (hi - lo);
    double sum = 0.0;
    for (int j = 0; j < 12; ++j) {
      // Ascending z: negated nodes outermost first, then positive innermost first.
      const int idx = j < 6 ? j : 11 - j;
      const double node = j < 6 ? -kLeg12X[idx] : kLeg12X[idx];
      const double z = centre + hw * node;
      const double z2 = z * z;
      // The nodes ascend from w / 2, so later ones lie even further out and the rest of the panel
      // can be left.
      if (z2 > 60.0) break;
      const double d = normal_cdf(z).lower - normal_cdf(z - w).lower;
      if (d >= min_d) sum += kLeg12W[idx] * std::exp(-0.5 * z2) * std::pow(d, k - 1.0);
    }
    // hw scales the rule to the panel; the factor 2 counts the mirrored case, where the smallest
    // value lies below -w / 2.
    second += sum * (2.0 * hw * k * kInvSqrt2Pi);
    lo = hi;
  }
  double total = first + second;
  if (total <= std::exp(-30.0)) return 0.0;
  return total > 1.0 ? 1.0 : total;
}

double studentized_range_upper_tail(double q, double k, double nu) {
  if (std::isnan(q) || std::isnan(k) || std::isnan(nu)) return kNaN;
  if (q <= 0) return 1.0;
  if (k < 2 || nu < 2) return kNaN;
  if (q == std::numeric_limits<double>::infinity()) return 0.0;
  // With this many degrees of freedom the estimated deviation is treated as exact, and only the
  // range distribution remains.
  if (nu > 25000) return 1.0 - normal_range_cdf(q, k);

  const double len = nu <= 100 ? 1.0 : nu <= 800 ? 0.5 : nu <= 5000 ? 0.25 : 0.125;
  // Logarithm of the density's constant factor, with the panel half-width len folded in. Staying
  // in logarithms keeps the gamma function from overflowing at large nu.
  const double c = (nu / 2.0) * std::log(nu) - nu * std::log(2.0) - log_gamma(nu / 2.0) + std::log(len);
  const double half_nu_m1 = nu / 2.0 - 1.0, quarter_nu = nu / 4.0;
  double total = 0.0;
  for (int i = 1; i <= 50; ++i) {
    double sum = 0.0;
    // Centre of panel i, which runs from 2 (i - 1) len to 2 i len: for len = 0.5, the third panel
    // covers 2 to 3 around 2.5.
    const double mid = (2.0 * i - 1.0) * len;
    for (int j = 0; j < 16; ++j) {
      const int idx = j < 8 ? j : j - 8;
      const double node = j < 8 ? -kLeg16X[idx] : kLeg16X[idx];
      const double u = mid + node * len;
      const double t = c + half_nu_m1 * std::log(u) - quarter_nu * u;
      // u / 2 is the squared ratio of estimated to true deviation, so its root scales q. Terms
      // under exp(-30) are skipped before the costly inner integral.
      if (t >= -30.0) sum += std::exp(t) * kLeg16W[idx] * normal_range_cdf(q * std::sqrt(u / 2.0), k);
    }
    // The mass gathers around u = 2, and for large nu the first panels are tiny as well, so a tiny
    // sum ends the loop only once the panels have reached 2.
    if (i * len >= 1.0 && sum <= 1e-14) break;
    total += sum;
  }
  return 1.0 - std::min(total, 1.0);
}

double student_t_upper_tail(double x, double nu) {
  if (std::isnan(x) || std::isnan(nu)) return kNaN;
  // An infinite nu would turn the beta argument below into infinity / infinity, so the normal
  // limit is taken first.
  if (std::isinf(nu) && nu > 0) return 0.5 * erfc_of(x / std::sqrt(2.0));
  if (std::isinf(x)) return x > 0 ? 0.0 : 1.0;
  return 0.5 * incomplete_beta(nu / 2.0, 0.5, nu / (nu + x * x));
}

double f_upper_tail(double f, double d1, double d2) {
  if (std::isnan(f) || std::isnan(d1) || std::isnan(d2)) return kNaN;
  if (f < 0) return 1.0;
  if (f == std::numeric_limits<double>::infinity()) return 0.0;
  // Gives the upper tail directly rather than as 1 - lower, which keeps small results accurate.
  // For d1 = d2 = 2 and f = 3 the argument is 2 / 8 and the result 0.25.
  return incomplete_beta(d2 / 2.0, d1 / 2.0, d2 / (d2 + d1 * f));
}

double chi_squared_upper_tail(double h, double d) {
  if (std::isnan(h) || std::isnan(d)) return kNaN;
  if (h <= 0) return 1.0;
  if (h == std::numeric_limits<double>::infinity()) return 0.0;
  return upper_incomplete_gamma(d / 2.0, h / 2.0);
}

double student_t_quantile(double p, double nu) {
  // The negated comparisons refuse NaN too; 0 and 1 are excluded because their quantiles are
  // infinite.
  if (!(p > 0 && p < 1) || !(nu > 0)) return kNaN;
  if (std::isinf(nu)) return bm::quantile(bm::normal_distribution<double, Policy>(0.0, 1.0), p);
  return bm::quantile(bm::students_t_distribution<double, Policy>(nu), p);
}

double erfc_of(double x) {
  if (std::isnan(x)) return kNaN;
  return bm::erfc(x, Policy());
}

double log_gamma(double x) {
  if (std::isnan(x)) return kNaN;
  return bm::lgamma(x, Policy());
}

double incomplete_beta(double a, double b, double z) {
  if (std::isnan(a) || std::isnan(b) || std::isnan(z) || !(a > 0) || !(b > 0) || z < 0 || z > 1) return kNaN;
  return bm::ibeta(a, b, z, Policy());
}

double upper_incomplete_gamma(double a, double x) {
  if (std::isnan(a) || std::isnan(x) || !(a > 0) || x < 0) return kNaN;
  return bm::gamma_q(a, x, Policy());
}

}  // namespace qv
