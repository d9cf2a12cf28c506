/*
 * Tests whether a sample looks normal with the Shapiro-Wilk W statistic. The finite values are
 * sorted and correlated with antisymmetric weights built from normal_quantile, and the p value
 * comes from one of three formulas chosen by sample size. Samples that cannot be tested give a
 * refusal instead of numbers, which normality_of_group copies into its record.
 * normality_checks_for_test applies this per group, but only for the parametric test words.
 */
#include "core/stats/shapiro_wilk.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stats/distributions.hpp"

namespace qv {

namespace {

// Horner evaluation with c[0] as the constant term, so the tables list coefficients by rising
// power.
template <std::size_t N>
double poly(const double (&c)[N], double x) {
  double r = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) r = r * x + c[i];
  return r;
}

constexpr double kSmall = 1e-19;
constexpr double kC1[6] = {0, 0.221157, -0.147981, -2.07119, 4.434685, -2.706056};
constexpr double kC2[6] = {0, 0.042981, -0.293762, -1.752461, 5.682633, -3.582633};
constexpr double kG[2] = {-2.273, 0.459};
constexpr double kC3[4] = {0.544, -0.39978, 0.025054, -0.0006714};
constexpr double kC4[4] = {1.3822, -0.77857, 0.062767, -0.0020322};
constexpr double kC5[4] = {-1.5861, -0.31082, -0.083751, 0.0038915};
constexpr double kC6[3] = {-0.4803, -0.082676, 0.0030302};

}  // namespace

// Inverse of the standard normal distribution function, from three rational approximations: one
// for the centre and two for the tails.
double normal_quantile(double p) {
  static constexpr double a[8] = {3.3871328727963666080e0,  1.3314166789178437745e+2, 1.9715909503065514427e+3,
                                  1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                  3.3430575583588128105e+4, 2.5090809287301226727e+3};
  static constexpr double b[8] = {1.0,
                                  4.2313330701600911252e+1,
                                  6.8718700749205790830e+2,
                                  5.3941960214247511077e+3,
                                  2.1213794301586595867e+4,
                                  3.9307895800092710610e+4,
                                  2.8729085735721942674e+4,
                                  5.2264952788528545610e+3};
  static constexpr double c[8] = {1.42343711074968357734e0,  4.63033784615654529590e0, 5.76949722146069140550e0,
                                  3.64784832476320460504e0,  1.27045825245236838258e0, 2.41780725177450611770e-1,
                                  2.27238449892691845833e-2, 7.74545014278341407640e-4};
  static constexpr double d[8] = {1.0,
                                  2.05319162663775882187e0,
                                  1.67638483018380384940e0,
                                  6.89767334985100004550e-1,
                                  1.48103976427480074590e-1,
                                  1.51986665636164571966e-2,
                                  5.47593808499534494600e-4,
                                  1.05075007164441684324e-9};
  static constexpr double e[8] = {6.65790464350110377720e0,  5.46378491116411436990e0,  1.78482653991729133580e0,
                                  2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                  2.71155556874348757815e-5, 2.01033439929228813265e-7};
  static constexpr double f[8] = {1.0,
                                  5.99832206555887937690e-1,
                                  1.36929880922735805310e-1,
                                  1.48753612908506148525e-2,
                                  7.86869131145613259100e-4,
                                  1.84631831751005468180e-5,
                                  1.42151175831644588870e-7,
                                  2.04426310338993978564e-15};
  // Evaluates numerator and denominator together from the highest power down; both tables must
  // have eight entries, constant term first.
  auto ratio = [](const double(&num)[8], const double(&den)[8], double r) {
    double n = num[7], m = den[7];
    for (int i = 6; i >= 0; --i) {
      n = n * r + num[i];
      m = m * r + den[i];
    }
    return n / m;
  };
  const double q = p - 0.5;
  // The centre covers p from 0.075 to 0.925. Here r is 0.425 squared minus q squared, so it stays
  // at or above 0 up to rounding, and p = 0.5 gives exactly 0.
  if (std::fabs(q) <= 0.425) {
    const double r = 0.180625 - q * q;
    return q * ratio(a, b, r);
  }
  // Works with the smaller tail, so both sides share one approximation and the sign is put back at
  // the end.
  double r = q < 0 ? p : 1 - p;
  // Keeps the logarithm defined: p at or below 0 gives minus infinity, p at or above 1 plus
  // infinity. A NaN also ends here, as plus infinity.
  if (!(r > 0)) return q < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  r = std::sqrt(-std::log(r));
  // The switch at r = 5 corresponds to a tail probability of exp(-25), about 1.4e-11.
  double v = r <= 5 ? ratio(c, d, r - 1.6) : ratio(e, f, r - 5);
  return q < 0 ? -v : v;
}

// Needs between 3 and 5000 finite values that are not all equal; others are dropped before
// counting.
std::variant<ShapiroWilk, NormalityRefusal> shapiro_wilk_test(std::span<const double> values) {
  std::size_t n = 0;
  for (double v : values) n += std::isfinite(v) ? 1 : 0;
  if (n <= 2) return NormalityRefusal::TooFew;
  if (n > 5000) return NormalityRefusal::TooMany;
  std::vector<double> x;
  x.reserve(n);
  for (double v : values)
    if (std::isfinite(v)) x.push_back(v);
  std::sort(x.begin(), x.end());
  double range = x[n - 1] - x[0];
  if (range == 0) return NormalityRefusal::Identical;
  // W does not depend on scale, so a very narrow sample is stretched to a range near 1. Without
  // this a range below kSmall would be refused as identical further down.
  if (range < 1e-10)
    for (double& v : x) v /= range;

  // The weights mirror around the middle, so only the lower half is computed; for odd n the middle
  // value gets weight 0.
  const std::size_t h = n / 2;
  const double an = static_cast<double>(n);
  std::vector<double> a(h + 1, 0.0);  // 1-based
  if (n == 3) {
    a[1] = 0.7071067811865476;
  } else {
    std::vector<double> m(h + 1, 0.0);
    double summ2 = 0;
    for (std::size_t i = 1; i <= h; ++i) {
      // Approximate expected position of the i-th smallest normal value. For n = 10 and i = 1 the
      // argument is 0.625 / 10.25, about 0.061. These are negative in the lower half, hence the
      // minus signs below.
      m[i] = normal_quantile((static_cast<double>(i) - 0.375) / (an + 0.25));
      summ2 += m[i] * m[i];
    }
    // Doubled for the mirrored upper half, which has the same squares.
    summ2 *= 2;
    const double ssumm2 = std::sqrt(summ2);
    const double u = 1 / std::sqrt(an);
    const double a1 = poly(kC1, u) - m[1] / ssumm2;
    std::size_t from;
    double fac;
    // With 4 or 5 values only the outermost weight gets a polynomial correction, from 6 on the
    // outer two.
    if (n <= 5) {
      from = 2;
      // Scales the remaining weights so that the squares over both halves still add up to 1 after
      // the outer one was replaced.
      fac = std::sqrt((summ2 - 2 * (m[1] * m[1])) / (1 - 2 * (a1 * a1)));
    } else {
      const double a2 = -m[2] / ssumm2 + poly(kC2, u);
      from = 3;
      fac = std::sqrt((summ2 - 2 * (m[1] * m[1]) - 2 * (m[2] * m[2])) / (1 - 2 * (a1 * a1) - 2 * (a2 * a2)));
      a[2] = a2;
    }
    a[1] = a1;
    for (std::size_t i = from; i <= h; ++i) a[i] = -m[i] / fac;
  }

  range = x[n - 1] - x[0];
  if (range < kSmall) return NormalityRefusal::Identical;
  std::vector<double> y(n);
  for (std::size_t i = 0; i < n; ++i) y[i] = x[i] / range;
  for (std::size_t i = 1; i < n; ++i)
    if (y[i - 1] - y[i] > kSmall) return NormalityRefusal::Identical;

  // Position i (1-based) with mirror j = n + 1 - i: -a below the middle, +a above.
  std::vector<double> coef(n, 0.0);
  // For n = 5 this gives -a[1], -a[2], 0, a[2], a[1], matching the ascending values.
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t j = n + 1 - i;
    if (i < j)
      coef[i - 1] = -a[i];
    else if (i > j)
      coef[i - 1] = a[j];
  }
  double sa = 0, sx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sa += coef[i];
    sx += y[i];
  }
  sa /= an;
  sx /= an;
  double ssa = 0, ssx = 0, sax = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double asa = coef[i] - sa, xsx = y[i] - sx;
    ssa += asa * asa;
    ssx += xsx * xsx;
    sax += asa * xsx;
  }
  const double ssassx = std::sqrt(ssa * ssx);
  // Computes 1 - W as a product of difference and sum; for W close to 1 a direct subtraction would
  // lose the digits that the logarithm below depends on.
  const double w1 = (ssassx - sax) * (ssassx + sax) / (ssa * ssx);
  const double w = 1 - w1;

  double p;
  if (n == 3) {
    // Three values have a closed form: W = 0.75 gives 0 and W = 1 gives 1. The lower bound absorbs
    // rounding.
    p = std::max(0.0, 1.90985931710274 * (std::asin(std::sqrt(w)) - 1.0471975511966));
  } else if (n <= 11) {
    const double gamma = poly(kG, an);
    const double ly = std::log(w1);
    // The next logarithm needs gamma - ly above 0. For n = 4 gamma is -0.437, so a large enough w1
    // gets here and is reported with a tiny p.
    if (ly >= gamma) {
      p = 1e-99;
    } else {
      const double yy = -std::log(gamma - ly);
      const double mu = poly(kC3, an), sigma = std::exp(poly(kC4, an));
      p = normal_cdf((yy - mu) / sigma).upper;
    }
  } else {
    // From 12 values on, the mean and spread of log(1 - W) are polynomials in ln n rather than in
    // n.
    const double ln = std::log(an);
    const double mu = poly(kC5, ln), sigma = std::exp(poly(kC6, ln));
    p = normal_cdf((std::log(w1) - mu) / sigma).upper;
  }
  return ShapiroWilk{w, p, n};
}

// Fills either the refusal or both w and p_value, so a reader can tell the cases apart by the
// refusal.
NormalityCheck normality_of_group(const std::string& label, std::span<const double> values) {
  NormalityCheck c;
  c.label = label;
  for (double v : values) c.n += std::isfinite(v) ? 1 : 0;
  auto r = shapiro_wilk_test(values);
  if (const auto* refusal = std::get_if<NormalityRefusal>(&r)) {
    c.refusal = *refusal;
  } else {
    const auto& sw = std::get<ShapiroWilk>(r);
    c.w = sw.w;
    c.p_value = sw.p_value;
  }
  return c;
}

std::vector<NormalityCheck> normality_checks_for_test(const std::string& word, const std::vector<std::string>& labels,
                                                      const std::vector<std::vector<double>>& values) {
  std::vector<NormalityCheck> out;
  // Other words, such as those of the rank tests, get an empty list.
  if (word != "ttest" && word != "welch" && word != "anova" && word != "t-test") return out;
  // Lists of different length are cut to the shorter one.
  const std::size_t k = std::min(labels.size(), values.size());
  for (std::size_t i = 0; i < k; ++i) out.push_back(normality_of_group(labels[i], values[i]));
  return out;
}

}  // namespace qv
