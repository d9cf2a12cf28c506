#include "core/scaling.hpp"

#include "core/parallel.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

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
  return "linear";
}

double effective_top(double max) {
  return (max > 0 && std::isfinite(max)) ? max : kDefaultTop;
}

namespace {

const double kAsinhFloor = std::asinh(-10.0);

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
    if (std::abs(d) < 1e-30) break;
    double step = (s - v) / d;
    u -= step;
    if (std::abs(step) < 1e-14) {
      converged = true;
      break;
    }
  }
  if (!converged && std::isfinite(v)) {
    double s_lo, s_hi, d;
    value_and_slope(0.0, s_lo, d);
    value_and_slope(1.0, s_hi, d);
    if (v <= s_lo) return 0.0;
    if (v >= s_hi) return 1.0;
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 200; ++i) {
      double mid = 0.5 * (lo + hi);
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
    slope = ds * (t + r);
  });
}

inline double hyperlog_unit(double v, double top, double s, double ds) {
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
    case AxisScale::Linear:
      break;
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
  if (scale == AxisScale::Log) m.decades_ = std::max(std::ceil(std::log10(std::max(max, 10.0))), 1.0);
  return m;
}

double UnitMapping::operator()(double v) const noexcept {
  switch (scale_) {
    case AxisScale::Linear:
      return max_ == min_ ? 0.5 : (v - min_) / span_;
    case AxisScale::Log:
      return v <= 1 ? 0.0 : std::log10(v) / decades_;
    case AxisScale::Logicle:
      return logicle_unit(v, top_, s_, ds_);
    case AxisScale::Hyperlog:
      return hyperlog_unit(v, top_, s_, ds_);
    case AxisScale::Asinh:
      return (std::asinh(v / kAsinhCofactor) - asinh_lo_) / asinh_den_;
  }
  return 0;
}

double UnitMapping::from_unit(double u) const noexcept {
  switch (scale_) {
    case AxisScale::Linear:
      return u * span_ + min_;
    case AxisScale::Log:
      return std::pow(10.0, u * decades_);
    case AxisScale::Logicle:
      return logicle_data(u, s_);
    case AxisScale::Hyperlog:
      return hyperlog_data(u, s_);
    case AxisScale::Asinh:
      return kAsinhCofactor * std::sinh(u * asinh_den_ + asinh_lo_);
  }
  return 0;
}

double scale_to_unit(AxisScale scale, double v, double min, double max) {
  return UnitMapping::for_axis(scale, min, max)(v);
}

namespace {

// Ascending, −0 before +0, as a full sort of the values would order them.
inline bool before(double a, double b) {
  return a < b || (a == b && std::signbit(a) && !std::signbit(b));
}

// Order-preserving key of a double (−0 before +0), so that selection can
// count on integer bits.
inline std::uint64_t order_key(double v) {
  std::uint64_t b = std::bit_cast<std::uint64_t>(v);
  return (b >> 63) ? ~b : (b | (1ull << 63));
}
inline double from_order_key(std::uint64_t k) {
  return std::bit_cast<double>((k >> 63) ? (k & ~(1ull << 63)) : ~k);
}

struct OrderStats {
  std::size_t n = 0;  // finite values
  double min = 0, max = 0;
  double at[4] = {0, 0, 0, 0};  // values of the requested ranks
};

// Positions of the two quantiles among n sorted values.
struct QuantileRanks {
  double pl, pu;
  std::size_t fl, cl, fu, cu;
  explicit QuantileRanks(std::size_t n) {
    pl = 0.001 * static_cast<double>(n - 1);
    pu = 0.999 * static_cast<double>(n - 1);
    fl = static_cast<std::size_t>(std::floor(pl));
    cl = static_cast<std::size_t>(std::ceil(pl));
    fu = static_cast<std::size_t>(std::floor(pu));
    cu = static_cast<std::size_t>(std::ceil(pu));
  }
};

AxisRange finish_range(std::size_t n, double mn, double mx, double xfl, double xcl, double xfu,
                       double xcu) {
  double ql = mn, qu = mx;
  if (n >= 2) {
    QuantileRanks r(n);
    ql = xfl + (r.pl - static_cast<double>(r.fl)) * (xcl - xfl);
    qu = xfu + (r.pu - static_cast<double>(r.fu)) * (xcu - xfu);
  }
  const double span = qu - ql;
  const double full = mx - mn;
  if (span > 0 && full > 3.0 * span) return {ql - 0.02 * span, qu + 0.02 * span};
  if (full > 0) return {mn - 0.02 * full, mx + 0.02 * full};
  const double pad = std::max(0.05 * std::abs(mn), 0.5);
  return {mn - pad, mx + pad};
}

// Small inputs: select the four order statistics on a copy.
AxisRange range_by_selection(std::span<const double> values) {
  std::vector<double> x;
  x.reserve(values.size());
  for (double v : values)
    if (std::isfinite(v)) x.push_back(v);
  const std::size_t n = x.size();
  if (n == 0) return {0.0, 1.0};
  double mn = x[0], mx = x[0];
  for (double v : x) {
    if (before(v, mn)) mn = v;
    if (before(mx, v)) mx = v;
  }
  if (n < 2) return finish_range(n, mn, mx, mn, mn, mx, mx);
  QuantileRanks r(n);
  auto b = x.begin();
  // Upper first: afterwards [0, fu) holds the fu smallest values.
  std::nth_element(b, b + r.fu, x.end(), before);
  const double xfu = x[r.fu];
  const double xcu = r.cu == r.fu ? xfu : *std::min_element(b + r.fu + 1, x.end(), before);
  double xfl, xcl;
  if (r.fl == r.fu) {
    xfl = xfu;
    xcl = r.cl == r.fl ? xfl : xcu;
  } else {
    std::nth_element(b, b + r.fl, b + r.fu, before);
    xfl = x[r.fl];
    if (r.cl == r.fl) {
      xcl = xfl;
    } else if (r.cl == r.fu) {
      xcl = xfu;
    } else {
      xcl = *std::min_element(b + r.fl + 1, b + r.fu, before);
    }
  }
  return finish_range(n, mn, mx, xfl, xcl, xfu, xcu);
}

// Large inputs: a radix selection in two parallel passes. The first counts
// the top 16 bits of every finite value's order key; the second collects the
// values of the few buckets that hold the wanted ranks, which are then
// selected exactly. Gives the same order statistics as a full sort.
AxisRange range_by_radix(std::span<const double> values) {
  constexpr std::size_t kBuckets = 1u << 16;
  constexpr int kShift = 48;
  const std::size_t total = values.size();
  const std::size_t threads = std::max<std::size_t>(1, parallel_threads());
  const std::size_t chunks = std::min<std::size_t>(threads, (total + 16383) / 16384);
  const std::size_t chunk = (total + chunks - 1) / chunks;

  struct Local {
    std::vector<std::uint32_t> hist;
    std::size_t n = 0;
    std::uint64_t kmin = ~0ull, kmax = 0;
  };
  std::vector<Local> locals(chunks);
  parallel_for(total, chunk, [&](std::size_t b, std::size_t e) {
    Local& l = locals[b / chunk];
    l.hist.assign(kBuckets, 0);
    std::size_t n = 0;
    std::uint64_t kmin = ~0ull, kmax = 0;
    for (std::size_t i = b; i < e; ++i) {
      double v = values[i];
      if (!std::isfinite(v)) continue;
      std::uint64_t k = order_key(v);
      ++l.hist[k >> kShift];
      ++n;
      kmin = std::min(kmin, k);
      kmax = std::max(kmax, k);
    }
    l.n = n;
    l.kmin = kmin;
    l.kmax = kmax;
  });
  std::size_t n = 0;
  std::uint64_t kmin = ~0ull, kmax = 0;
  for (const auto& l : locals) {
    n += l.n;
    kmin = std::min(kmin, l.kmin);
    kmax = std::max(kmax, l.kmax);
  }
  if (n == 0) return {0.0, 1.0};
  const double mn = from_order_key(kmin), mx = from_order_key(kmax);
  if (n < 2) return finish_range(n, mn, mx, mn, mn, mx, mx);

  std::vector<std::uint64_t> hist(kBuckets, 0);
  parallel_for(kBuckets, kBuckets / 8, [&](std::size_t b, std::size_t e) {
    for (const auto& l : locals)
      if (!l.hist.empty())
        for (std::size_t i = b; i < e; ++i) hist[i] += l.hist[i];
  });
  locals.clear();

  QuantileRanks r(n);
  const std::size_t ranks[4] = {r.fl, r.cl, r.fu, r.cu};
  std::size_t bucket_of[4], first_rank[4];
  {
    std::size_t cum = 0, want = 0;
    for (std::size_t bkt = 0; bkt < kBuckets && want < 4; ++bkt) {
      const std::size_t next = cum + hist[bkt];
      while (want < 4 && ranks[want] < next) {
        bucket_of[want] = bkt;
        first_rank[want] = cum;
        ++want;
      }
      cum = next;
    }
  }
  // The distinct buckets, in ascending order (ranks are ascending).
  std::size_t distinct[4];
  std::size_t nd = 0;
  for (std::size_t i = 0; i < 4; ++i)
    if (nd == 0 || distinct[nd - 1] != bucket_of[i]) distinct[nd++] = bucket_of[i];

  std::vector<std::vector<std::uint64_t>> picked(chunks * nd);
  parallel_for(total, chunk, [&](std::size_t b, std::size_t e) {
    const std::size_t c = b / chunk;
    for (std::size_t i = b; i < e; ++i) {
      double v = values[i];
      if (!std::isfinite(v)) continue;
      std::uint64_t k = order_key(v);
      std::size_t bkt = k >> kShift;
      for (std::size_t d = 0; d < nd; ++d)
        if (bkt == distinct[d]) {
          picked[c * nd + d].push_back(k);
          break;
        }
    }
  });
  double at[4];
  for (std::size_t d = 0; d < nd; ++d) {
    std::vector<std::uint64_t> keys;
    std::size_t size = 0;
    for (std::size_t c = 0; c < chunks; ++c) size += picked[c * nd + d].size();
    keys.reserve(size);
    for (std::size_t c = 0; c < chunks; ++c) {
      auto& p = picked[c * nd + d];
      keys.insert(keys.end(), p.begin(), p.end());
      std::vector<std::uint64_t>().swap(p);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      if (bucket_of[i] != distinct[d]) continue;
      auto pos = keys.begin() + static_cast<std::ptrdiff_t>(ranks[i] - first_rank[i]);
      std::nth_element(keys.begin(), pos, keys.end());
      at[i] = from_order_key(*pos);
    }
  }
  return finish_range(n, mn, mx, at[0], at[1], at[2], at[3]);
}

}  // namespace

AxisRange robust_axis_range(std::span<const double> values) {
  if (values.size() < (1u << 16)) return range_by_selection(values);
  return range_by_radix(values);
}

}  // namespace qv
