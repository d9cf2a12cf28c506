/*
 * Turns data values into positions on a plot axis and back for five scales. UnitMapping::for_axis
 * computes the constants of one axis once, and operator() and from_unit then read them value by
 * value without changing them. Linear, log and asinh use closed formulas in both directions.
 * Logicle and hyperlog are written as functions from position to data, so the forward direction is
 * solved numerically by newton_unit, which gets the scale's value and slope from a lambda.
 */
#include "core/scaling.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

using namespace scale_constants;

AxisScale parse_axis_scale(std::string_view word) {
  if (word == "log") return AxisScale::Log;
  if (word == "logicle") return AxisScale::Logicle;
  if (word == "asinh") return AxisScale::Asinh;
  if (word == "hyperlog") return AxisScale::Hyperlog;
  return AxisScale::Linear;
}

std::string_view axis_scale_word(AxisScale scale) {
  switch (scale) {
    case AxisScale::Log: return "log";
    case AxisScale::Logicle: return "logicle";
    case AxisScale::Asinh: return "asinh";
    case AxisScale::Hyperlog: return "hyperlog";
    case AxisScale::Linear: break;
  }
  // Linear shares this return with a value outside the enumerators, so the result is a word that
  // parse_axis_scale reads back.
  return "linear";
}

double effective_top(double max) { return (max > 0 && std::isfinite(max)) ? max : kDefaultTop; }

namespace {

// Lower end of the asinh axis in transformed units: with the cofactor 150, position 0 lies at the
// data value -1500 whatever the top is.
const double kAsinhFloor = std::asinh(-10.0);

// A NaN fails both comparisons and passes through, so newton_unit tests for non-finite results
// before it clamps.
inline double clamp01(double u) { return u < 0 ? 0 : (u > 1 ? 1 : u); }

// Newton's method on the scale's data function S(u) = v, shared by logicle and
// hyperlog; the result rule (non-finite: 0 below zero, else 1) is the scale's.
// On small tops the iteration can overshoot far above 1 and then needs more
// than its 200 steps to come back (top 1, v 0.79 would give 1 instead of
// 0.98), or stop on a vanishing derivative; a finite value whose iteration did
// not converge is then solved by bisection on [0, 1], S being increasing.
template <class F>
inline double newton_unit(double v, double u, F&& value_and_slope) {
  bool converged = false;
  for (int i = 0; i < kNewtonLimit; ++i) {
    double s, d;
    value_and_slope(u, s, d);
    // Dividing by a vanishing slope would throw u far away; leaving with converged still false
    // hands a finite v to the bisection.
    if (std::abs(d) < 1e-30) break;
    double step = (s - v) / d;
    u -= step;
    if (std::abs(step) < 1e-14) {
      converged = true;
      break;
    }
  }
  // An infinite or NaN v skips this block and is settled by the non-finite rule below: minus
  // infinity gives 0, plus infinity and NaN give 1.
  if (!converged && std::isfinite(v)) {
    double s_lo, s_hi, d;
    value_and_slope(0.0, s_lo, d);
    value_and_slope(1.0, s_hi, d);
    // Values at or beyond the ends have no root inside (0, 1). Pinning them here also guarantees
    // the bracket S(lo) < v < S(hi) for the halving.
    if (v <= s_lo) return 0.0;
    if (v >= s_hi) return 1.0;
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 200; ++i) {
      double mid = 0.5 * (lo + hi);
      // No double is left between lo and hi, so further halving cannot improve the result.
      if (mid <= lo || mid >= hi) break;
      double s;
      value_and_slope(mid, s, d);
      (s < v ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  if (!std::isfinite(u)) return v < 0 ? 0.0 : 1.0;
  return clamp01(u);
}

inline double logicle_unit(double v, double top, double s, double ds) {
  double u0;
  if (v > 1) {
    // Starts where 10^y alone would reach v, which is close for large v: v = top / 1000 gives (-3
    // + 6) / 6 = 0.5.
    u0 = (std::log10(v / top) + kM + kA) / (kM + kA);
  } else if (v > 0) {
    u0 = 3.5 / 6.0;
  } else if (v < 0) {
    u0 = 0;
  } else {
    u0 = 1.0 / 3.0;  // zero and NaN
  }
  u0 = clamp01(u0);
  return newton_unit(v, u0, [s, ds](double u, double& val, double& slope) {
    double y = 6.0 * u - 1.5;
    double t = std::pow(10.0, y);
    double r = kLogicleP / t;
    val = s * (t - r + kLogicleP - 1.0);
    // Derivative of val by u: ds already holds the factor 6 ln 10, and r enters with a plus
    // because it falls as u rises.
    slope = ds * (t + r);
  });
}

inline double hyperlog_unit(double v, double top, double s, double ds) {
  // Raising v to at least 1 keeps the logarithm from running towards minus infinity for tiny
  // values. Zero, negatives and NaN start at 0.25, where y is 0 and the scale's value is 0.
  double u0 = v > 0 ? (std::log10(std::max(v, 1.0) / top) + kM + kA) / (kM + kA) : 0.25;
  u0 = clamp01(u0);
  return newton_unit(v, u0, [s, ds](double u, double& val, double& slope) {
    double y = 6.0 * u - 1.5;
    double t = std::pow(10.0, y);
    val = s * (t - 1.0 + kHyperlogQ * y);
    slope = ds * (kLn10 * t + kHyperlogQ);
  });
}

inline double logicle_data(double u, double s) {
  double y = 6.0 * u - 1.5;
  double t = std::pow(10.0, y);
  return s * (t - kLogicleP / t + kLogicleP - 1.0);
}

inline double hyperlog_data(double u, double s) {
  double y = 6.0 * u - 1.5;
  return s * (std::pow(10.0, y) - 1.0 + kHyperlogQ * y);
}

}  // namespace

double logicle_to_unit(double v, double top) {
  double s = top * kTenToMinusM;
  // s and ds must be built as for_axis builds them, or the two routes would give different
  // positions.
  return logicle_unit(v, top, s, 6.0 * s * kLn10);
}

double hyperlog_to_unit(double v, double top) {
  double s = top * kTenToMinusM;
  return hyperlog_unit(v, top, s, 6.0 * s);
}

double logicle_from_unit(double u, double top) { return logicle_data(u, top * kTenToMinusM); }
double hyperlog_from_unit(double u, double top) { return hyperlog_data(u, top * kTenToMinusM); }

UnitMapping UnitMapping::for_axis(AxisScale scale, double min, double max) {
  UnitMapping m;
  m.scale_ = scale;
  m.min_ = min;
  m.max_ = max;
  m.span_ = max - min;
  m.top_ = effective_top(max);
  switch (scale) {
    case AxisScale::Linear: break;
    // The axis starts at 1 and ignores min. A max of 262144 gives ceil(5.42) = 6 decades, so the
    // value 1000 lies at 0.5.
    case AxisScale::Log:
      // std::max keeps a NaN first argument, so a negative max gives NaN.
      m.decades_ = std::max(std::ceil(std::log10(max)), 1.0);
      break;
    case AxisScale::Logicle:
      m.s_ = m.top_ * kTenToMinusM;
      m.ds_ = 6.0 * m.s_ * kLn10;
      break;
    case AxisScale::Hyperlog:
      m.s_ = m.top_ * kTenToMinusM;
      m.ds_ = 6.0 * m.s_;
      break;
    case AxisScale::Asinh:
      m.asinh_lo_ = kAsinhFloor;
      m.asinh_den_ = std::asinh(m.top_ / kAsinhCofactor) - kAsinhFloor;
      break;
  }
  return m;
}

UnitMapping UnitMapping::for_histogram(AxisScale scale, double min, double max) {
  UnitMapping m = for_axis(scale, min, max);
  // Raising max to 10 first gives zero and negative maxima one decade, where for_axis yields NaN
  // for a negative one.
  if (scale == AxisScale::Log) m.decades_ = std::max(std::ceil(std::log10(std::max(max, 10.0))), 1.0);
  return m;
}

double UnitMapping::operator()(double v) const noexcept {
  switch (scale_) {
    // An axis of zero width would divide by zero, so its centre is returned. Values outside the
    // range are not clamped here, unlike on logicle and hyperlog.
    case AxisScale::Linear: return max_ == min_ ? 0.5 : (v - min_) / span_;
    case AxisScale::Log: return v <= 1 ? 0.0 : std::log10(v) / decades_;
    case AxisScale::Logicle: return logicle_unit(v, top_, s_, ds_);
    case AxisScale::Hyperlog: return hyperlog_unit(v, top_, s_, ds_);
    case AxisScale::Asinh: return (std::asinh(v / kAsinhCofactor) - asinh_lo_) / asinh_den_;
  }
  return 0;
}

double UnitMapping::from_unit(double u) const noexcept {
  switch (scale_) {
    case AxisScale::Linear: return u * span_ + min_;
    case AxisScale::Log: return std::pow(10.0, u * decades_);
    case AxisScale::Logicle: return logicle_data(u, s_);
    case AxisScale::Hyperlog: return hyperlog_data(u, s_);
    case AxisScale::Asinh: return kAsinhCofactor * std::sinh(u * asinh_den_ + asinh_lo_);
  }
  return 0;
}

double scale_to_unit(AxisScale scale, double v, double min, double max) {
  return UnitMapping::for_axis(scale, min, max)(v);
}

}  // namespace qv
