/*
 * Fits a four-parameter logistic curve to responses over log10 concentration and reports how well
 * it is determined. fit_dose_response drives the work: it filters the points, derives starting
 * values, runs fit_four_parameter_logistic from six starts, keeps the best by better_fit, then
 * derives residuals, intervals and a curve of 100 points from the winner. Each fit alternates
 * between normal_equations_4pl, which linearises the model at the current parameters, and
 * solve_4x4, which turns that into a step. Parameters travel as a vector in the fixed order
 * bottom, top, log_ec50, hill_slope, which the derivatives, matrices and interval slots rely on.
 */
#include "core/analysis/dose_response.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stats/distributions.hpp"

namespace qv {

namespace {

constexpr double kLn10 = 2.302585092994046;
constexpr double kSmallestNormal = 2.2250738585072014e-308;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 1 / (1 + e^(−w)) without ever taking e of a positive number.
double logistic(double w) {
  if (w >= 0) return 1.0 / (1.0 + std::exp(-w));
  // For w = −1000 this gives 0 / 1 = 0, where e^1000 would overflow to infinity.
  const double e = std::exp(w);
  return e / (1.0 + e);
}

// Forces the sign and keeps the magnitude at 0.01 or more, so a constrained slope cannot reach
// zero: under Positive, −2 becomes 2 and 0.001 becomes 0.01.
double constrain_slope(double h, SlopeConstraint c) {
  switch (c) {
    case SlopeConstraint::Positive: return std::max(std::fabs(h), 0.01);
    case SlopeConstraint::Negative: return -std::max(std::fabs(h), 0.01);
    case SlopeConstraint::Free: break;
  }
  return h;
}

Vector4 as_vector(const FourPlParams& p) { return {p.bottom, p.top, p.log_ec50, p.hill_slope}; }
FourPlParams as_params(const Vector4& v) { return {v[0], v[1], v[2], v[3]}; }

// The relative-offset criterion: how far the Gauss-Newton step would still
// move the fit, relative to the residual scatter. Nothing when the step
// cannot be solved.
std::optional<double> relative_offset(const NormalEquations& ne, std::size_t n) {
  const auto d = solve_4x4(ne.a, ne.g);
  if (!d) return std::nullopt;
  double dg = 0;
  for (int i = 0; i < 4; ++i) dg += (*d)[i] * ne.g[i];
  // dg is the drop in squared residuals that the linearised model predicts for the full step;
  // rounding can push it slightly below zero.
  const double w = std::max(dg, 0.0);
  // Needs n > 4, which both callers check. The lower bound on the remaining scatter keeps an
  // almost exact fit from dividing by zero.
  return std::sqrt((w / 4.0) / (std::max(ne.ssr - w, kSmallestNormal) / static_cast<double>(n - 4)));
}

}  // namespace

SlopeConstraint parse_slope_constraint(const std::optional<std::string>& word) {
  if (word == "positive") return SlopeConstraint::Positive;
  if (word == "negative") return SlopeConstraint::Negative;
  return SlopeConstraint::Free;
}

double four_pl_model(const FourPlParams& p, double x) {
  // x is already log10 of the concentration. At x = log_ec50 w is 0 and the model sits halfway
  // between bottom and top.
  const double w = (x - p.log_ec50) * kLn10 * p.hill_slope;
  return p.bottom + (p.top - p.bottom) * logistic(w);
}

NormalEquations normal_equations_4pl(std::span<const double> x, std::span<const double> y, const FourPlParams& p) {
  NormalEquations ne;
  const std::size_t m = std::min(x.size(), y.size());
  const double delta = p.top - p.bottom;
  for (std::size_t i = 0; i < m; ++i) {
    const double w = (x[i] - p.log_ec50) * kLn10 * p.hill_slope;
    // f is 1 − e computed without cancellation: at w = 40 the subtraction would give 0, while
    // logistic(−40) keeps about 4e−18.
    const double e = logistic(w), f = logistic(-w);
    const double r = y[i] - (p.bottom + delta * e);
    const double s = delta * e * f * kLn10;
    const Vector4 j{f, e, -s * p.hill_slope, s * (x[i] - p.log_ec50)};
    for (int a = 0; a < 4; ++a) {
      for (int b = 0; b < 4; ++b) ne.a[a][b] += j[a] * j[b];
      ne.g[a] += j[a] * r;
    }
    ne.ssr += r * r;
  }
  return ne;
}

std::optional<Vector4> solve_4x4(const Matrix4& a_in, const Vector4& b_in) {
  Matrix4 a = a_in;
  Vector4 b = b_in;
  double m = 0;
  for (const auto& row : a)
    for (double v : row)
      if (!std::isnan(v)) m = std::max(m, std::fabs(v));
  if (m == 0 || !std::isfinite(m)) return std::nullopt;
  for (int k = 0; k < 4; ++k) {
    int p = k;
    for (int r = k + 1; r < 4; ++r)
      if (std::fabs(a[r][k]) >= std::fabs(a[p][k])) p = r;  // the later row on equal values
    // The pivot limit scales with the largest entry: with m = 1000, a pivot of 1e−11 or less
    // counts as singular.
    if (std::fabs(a[p][k]) <= m * 1e-14) return std::nullopt;
    std::swap(a[p], a[k]);
    std::swap(b[p], b[k]);
    for (int r = k + 1; r < 4; ++r) {
      const double f = a[r][k] / a[k][k];
      for (int c = k; c < 4; ++c) a[r][c] -= f * a[k][c];
      b[r] -= f * b[k];
    }
  }
  Vector4 x{};
  for (int k = 3; k >= 0; --k) {
    double s = b[k];
    for (int c = k + 1; c < 4; ++c) s -= a[k][c] * x[c];
    x[k] = s / a[k][k];
  }
  for (double v : x)
    if (!std::isfinite(v)) return std::nullopt;
  return x;
}

MeanResponse mean_response_at(std::span<const double> x, std::span<const double> y, double x0) {
  const std::size_t m = std::min(x.size(), y.size());
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < m; ++i) {
    if (x[i] == x0) {
      sum += y[i];
      ++count;
    }
  }
  return {count ? sum / static_cast<double>(count) : kNaN, count};
}

FourPlFit fit_four_parameter_logistic(std::span<const double> x, std::span<const double> y,
                                      const DoseFitOptions& options, FourPlParams start) {
  const std::size_t n = std::min(x.size(), y.size());
  x = x.first(n);
  y = y.first(n);
  start.hill_slope = constrain_slope(start.hill_slope, options.slope_constraint);
  FourPlParams params = start;
  NormalEquations ne = normal_equations_4pl(x, y, params);
  double sum_y2 = 0;
  for (double v : y) sum_y2 += v * v;
  // Residuals this small are rounding noise: 1e−26 of the sum of squares is a relative error near
  // 1e−13.
  const double floor = n ? 1e-26 * std::max(sum_y2, kSmallestNormal) : 0.0;
  double lambda = 0.001;
  std::uint32_t iterations = 0;

  auto done = [&](bool converged) { return FourPlFit{params, ne.ssr, iterations, converged}; };

  if (options.max_iterations > 0) {
    for (;;) {
      if (floor >= ne.ssr) return done(true);
      if (n >= 5) {
        const auto crit = relative_offset(ne, n);
        if (crit && options.tolerance > *crit) return done(true);
      }
      ++iterations;
      Matrix4 damped = ne.a;
      // Damping scales each diagonal entry by its own size, so parameters in different units are
      // held back alike. The 1e−300 keeps the added term above zero when an entry is zero.
      for (int i = 0; i < 4; ++i) damped[i][i] = ne.a[i][i] + lambda * std::max(ne.a[i][i], 1e-300);
      const auto d = solve_4x4(damped, ne.g);
      bool accepted = false;
      if (d) {
        const Vector4 old = as_vector(params);
        Vector4 cand = old;
        for (int i = 0; i < 4; ++i) cand[i] += (*d)[i];
        FourPlParams next = as_params(cand);
        next.hill_slope = constrain_slope(next.hill_slope, options.slope_constraint);
        NormalEquations ne2 = normal_equations_4pl(x, y, next);
        // Only a finite, strictly smaller sum is taken, so ssr never rises. On refusal params and
        // ne stay put and the same equations are solved again with ten times the damping.
        if (std::isfinite(ne2.ssr) && ne2.ssr < ne.ssr) {
          accepted = true;
          params = next;
          ne = ne2;
          const Vector4 now = as_vector(params);
          // Stops once every parameter moved by no more than about 1e−13 of its size; whether that
          // counts as converged is decided after the loop.
          bool tiny = true;
          for (int i = 0; i < 4; ++i)
            if (!(std::fabs(now[i] - old[i]) <= (std::fabs(old[i]) + 1e-13) * 1e-13)) tiny = false;
          if (tiny) break;
          lambda = std::max(lambda * 0.1, 1e-12);
          if (iterations == options.max_iterations) break;
        }
      }
      if (!accepted) {
        lambda *= 10;
        if (lambda > 1e16) break;
        if (iterations == options.max_iterations) break;
      }
    }
  }
  if (floor >= ne.ssr) return done(true);
  // A run that left the loop is judged by a tolerance of at least 1e−5, looser than the 1e−8 used
  // by fit_dose_response. With n below 5 only the floor test can report convergence.
  const double tol = std::max(options.tolerance, 1e-5);
  if (n < 5) return done(false);
  const auto crit = relative_offset(ne, n);
  return done(crit && tol > *crit);
}

// A full tie returns false, so a caller that replaces its best only on true keeps the earlier fit.
bool better_fit(const FourPlFit& a, const FourPlFit& b) {
  const bool na = std::isnan(a.ssr), nb = std::isnan(b.ssr);
  if (na != nb) return nb;  // every NaN after every number
  if (!na && a.ssr != b.ssr) return a.ssr < b.ssr;
  return a.converged && !b.converged;
}

const char* exclusion_reason_word(ExclusionReason r) {
  return r == ExclusionReason::NonFinite ? "non_finite" : "non_positive_concentration";
}

std::optional<DoseResponseConfidence> dose_response_confidence(const Matrix4& a, double ssr, std::size_t n,
                                                               const FourPlParams& p) {
  if (n <= 4) return std::nullopt;
  Vector4 s{};
  for (int i = 0; i < 4; ++i) {
    s[i] = std::sqrt(a[i][i]);
    if (!std::isfinite(s[i]) || s[i] == 0) return std::nullopt;
  }
  Matrix4 c{}, l{};
  // Scaling to a unit diagonal makes the pivot test below independent of parameter units: diagonal
  // entries 4 and 9 with 3 between them give 3 / (2 · 3) = 0.5.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) c[i][j] = a[i][j] / (s[i] * s[j]);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j <= i; ++j) {
      double sum = c[i][j];
      for (int k = 0; k < j; ++k) sum -= l[i][k] * l[j][k];
      if (i == j) {
        // A pivot near zero means one parameter is almost a combination of the earlier ones, so no
        // separate error can be given.
        if (std::isnan(sum) || sum <= 1e-12) return std::nullopt;
        l[i][i] = std::sqrt(sum);
      } else {
        l[i][j] = sum / l[j][j];
      }
    }
  }
  DoseResponseConfidence out;
  out.degrees_of_freedom = n - 4;
  const double df = static_cast<double>(n - 4);
  const double sigma2 = ssr / df;
  out.t_critical = student_t_quantile(0.975, df);
  if (!std::isfinite(out.t_critical)) return std::nullopt;
  const Vector4 values = as_vector(p);
  ParameterInterval* slots[4] = {&out.bottom, &out.top, &out.log_ec50, &out.hill_slope};
  for (int j = 0; j < 4; ++j) {
    // L·Lᵀ·v = e(j): forward then back substitution.
    Vector4 z{}, v{};
    for (int i = 0; i < 4; ++i) {
      double t = i == j ? 1.0 : 0.0;
      for (int k = 0; k < i; ++k) t -= l[i][k] * z[k];
      z[i] = t / l[i][i];
    }
    for (int i = 3; i >= 0; --i) {
      double t = z[i];
      for (int k = i + 1; k < 4; ++k) t -= l[k][i] * v[k];
      v[i] = t / l[i][i];
    }
    // v[j] is the diagonal entry of the inverse of the scaled matrix; dividing by a[j][j] undoes
    // the scaling.
    const double variance = sigma2 * v[j] / a[j][j];
    ParameterInterval& pi = *slots[j];
    pi.value = values[j];
    pi.std_error = std::sqrt(variance);
    pi.ci_lower = pi.value - out.t_critical * pi.std_error;
    pi.ci_upper = pi.value + out.t_critical * pi.std_error;
    if (!std::isfinite(pi.std_error) || !std::isfinite(pi.ci_lower) || !std::isfinite(pi.ci_upper)) return std::nullopt;
  }
  // The limits are converted from log10, so the interval is uneven around ec50: 0 and 2 become 1
  // and 100 around 10.
  out.ec50_lower = std::pow(10.0, out.log_ec50.ci_lower);
  out.ec50_upper = std::pow(10.0, out.log_ec50.ci_upper);
  return out;
}

DoseResponseFit fit_dose_response(std::span<const double> conc, std::span<const double> resp,
                                  SlopeConstraint constraint) {
  if (conc.size() != resp.size()) throw DoseResponseError{"Concentrations and responses must have same length"};
  std::size_t usable = 0;
  for (std::size_t i = 0; i < conc.size(); ++i)
    usable += std::isfinite(resp[i]) && std::isfinite(conc[i]) && conc[i] > 0;
  if (usable < 4) throw DoseResponseError{"Need at least 4 data points for curve fitting"};

  DoseResponseFit out;
  std::vector<double> x, y;
  std::vector<std::size_t> fitted_index;
  for (std::size_t i = 0; i < conc.size(); ++i) {
    if (!std::isfinite(conc[i]) || !std::isfinite(resp[i])) {
      out.excluded.push_back(
          {i, std::isfinite(conc[i]) ? std::optional<double>(conc[i]) : std::nullopt, ExclusionReason::NonFinite});
    } else if (conc[i] <= 0) {
      out.excluded.push_back({i, conc[i], ExclusionReason::NonPositiveConcentration});
    } else {
      fitted_index.push_back(i);
      x.push_back(std::log10(conc[i]));
      y.push_back(resp[i]);
    }
  }
  const std::size_t n = x.size();

  const auto [xmin_it, xmax_it] = std::minmax_element(x.begin(), x.end());
  const double xmin = *xmin_it, xmax = *xmax_it;
  const double y_low = mean_response_at(x, y, xmin).mean, y_high = mean_response_at(x, y, xmax).mean;
  const double mid = (y_low + y_high) / 2;
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (std::fabs(y[i] - mid) < std::fabs(y[nearest] - mid)) nearest = i;
  // Two guesses for the midpoint: the dose whose response lies nearest the middle, and the centre
  // of the log range.
  const double c1 = x[nearest], c2 = (xmin + xmax) / 2;
  double h0 = 1, b0 = y_low, t0 = y_high;
  // A falling curve starts with slope −1 and the plateaus exchanged, so that bottom holds the
  // response at the highest dose.
  if (constraint == SlopeConstraint::Negative || (constraint == SlopeConstraint::Free && y_high < y_low)) {
    h0 = -1;
    b0 = y_high;
    t0 = y_low;
  }

  const DoseFitOptions options{500, 1e-8, constraint};
  std::optional<FourPlFit> best;
  for (double c : {c1, c2}) {
    for (double h : {h0, h0 / 2, 2 * h0}) {
      FourPlFit f = fit_four_parameter_logistic(x, y, options, {b0, t0, c, h});
      if (!best || better_fit(f, *best)) best = f;
    }
  }
  FourPlParams p = best->params;
  // Exchanging the plateaus and negating the slope describes the same curve: bottom 10, top 2,
  // slope 1 equals bottom 2, top 10, slope −1.
  if (p.top < p.bottom) {
    std::swap(p.top, p.bottom);
    p.hill_slope = -p.hill_slope;
  }
  out.params = p;
  out.iterations = best->iterations;
  out.converged = best->converged;
  out.n_points = n;
  // The swap above can turn a slope that met the constraint to the other sign, which shows that
  // the data run against it.
  if (constraint == SlopeConstraint::Positive) out.slope_constraint_contradicted = p.hill_slope < 0 && p.top > p.bottom;
  if (constraint == SlopeConstraint::Negative) out.slope_constraint_contradicted = p.hill_slope > 0 && p.top > p.bottom;

  out.fitted_y.assign(conc.size(), std::nullopt);
  out.residuals.assign(conc.size(), std::nullopt);
  for (std::size_t k = 0; k < n; ++k) {
    const double f = four_pl_model(p, x[k]);
    out.fitted_y[fitted_index[k]] = f;
    out.residuals[fitted_index[k]] = y[k] - f;
  }

  const NormalEquations ne = normal_equations_4pl(x, y, p);
  double mean = 0;
  for (double v : y) mean += v;
  mean /= static_cast<double>(n);
  double sst = 0;
  for (double v : y) sst += (v - mean) * (v - mean);
  out.r_squared = sst > 0 ? 1 - ne.ssr / sst : 0;
  out.ec50 = std::pow(10.0, p.log_ec50);

  if (n == 4) {
    out.ci_unavailable = "too_few_points";
  } else if (!out.converged) {
    out.ci_unavailable = "not_converged";
  } else {
    out.confidence = dose_response_confidence(ne.a, ne.ssr, n, p);
    if (!out.confidence) out.ci_unavailable = "singular";
  }

  // Takes in doses whose response was excluded too, so the curve can reach well beyond the fitted
  // points.
  double cmin = std::numeric_limits<double>::infinity(), cmax = -cmin;
  for (double c : conc) {
    if (std::isfinite(c) && c > 0) {
      cmin = std::min(cmin, c);
      cmax = std::max(cmax, c);
    }
  }
  // Doses from 1 to 100 give a curve from 0.5 to 200; 1e−300 keeps the logarithm finite when
  // halving underflows to zero.
  const double lo = std::log10(std::max(cmin * 0.5, 1e-300)), hi = std::log10(std::max(cmax * 2, 1e-300));
  out.curve_x.resize(100);
  out.curve_y.resize(100);
  for (int k = 0; k < 100; ++k) {
    const double xk = k * (hi - lo) / 99 + lo;
    out.curve_x[k] = std::pow(10.0, xk);
    out.curve_y[k] = four_pl_model(p, xk);
  }
  return out;
}

}  // namespace qv
