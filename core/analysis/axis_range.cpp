/*
 * Computes a padded axis range from the minimum, the maximum and the order statistics around two
 * quantiles. robust_axis_range chooses by input length between selection on a copy and a bucket
 * count in two parallel passes. Both routes drop non-finite values and hand their figures to
 * finish_range, which decides whether outliers are cut off and adds the padding.
 */
#include "core/analysis/axis_range.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/parallel.hpp"

namespace qv {

namespace {

// Ascending, −0 before +0, as a full sort of the values would order them.
inline bool before(double a, double b) { return a < b || (a == b && std::signbit(a) && !std::signbit(b)); }

// Order-preserving key of a double (−0 before +0), so that selection can
// count on integer bits.
inline std::uint64_t order_key(double v) {
  // Bits of non-negative doubles already grow with the value, so setting the top bit lifts them
  // above the negatives. Bits of negative doubles grow with magnitude, so inverting them reverses
  // their order. −0 becomes 0x7FFF…FF and +0 the next key, 0x8000…00.
  std::uint64_t b = std::bit_cast<std::uint64_t>(v);
  return (b >> 63) ? ~b : (b | (1ull << 63));
}
inline double from_order_key(std::uint64_t k) { return std::bit_cast<double>((k >> 63) ? (k & ~(1ull << 63)) : ~k); }

struct OrderStats {
  std::size_t n = 0;  // finite values
  double min = 0, max = 0;
  double at[4] = {0, 0, 0, 0};  // values of the requested ranks
};

// Positions of the two quantiles among n sorted values.
struct QuantileRanks {
  double pl, pu;
  std::size_t fl, cl, fu, cu;
  // Needs n of at least 1, because n − 1 is unsigned. For n = 501 the positions are 0.5 and 499.5,
  // so the ranks are 0, 1, 499 and 500.
  explicit QuantileRanks(std::size_t n) {
    pl = 0.001 * static_cast<double>(n - 1);
    pu = 0.999 * static_cast<double>(n - 1);
    fl = static_cast<std::size_t>(std::floor(pl));
    cl = static_cast<std::size_t>(std::ceil(pl));
    fu = static_cast<std::size_t>(std::floor(pu));
    cu = static_cast<std::size_t>(std::ceil(pu));
  }
};

AxisRange finish_range(std::size_t n, double mn, double mx, double xfl, double xcl, double xfu, double xcu) {
  double ql = mn, qu = mx;
  if (n >= 2) {
    QuantileRanks r(n);
    ql = xfl + (r.pl - static_cast<double>(r.fl)) * (xcl - xfl);
    qu = xfu + (r.pu - static_cast<double>(r.fu)) * (xcu - xfu);
  }
  // With quantiles 0 and 10, a minimum of 0 and a maximum of 31, the full range exceeds 30 and the
  // result is (−0.2, 10.2). A maximum of 30 does not exceed it, and the result is (−0.6, 30.6).
  const double span = qu - ql;
  const double full = mx - mn;
  // The test on span matters when nearly all values are equal: the quantiles then coincide, and
  // the full range is used instead of one without width.
  if (span > 0 && full > 3.0 * span) return {ql - 0.02 * span, qu + 0.02 * span};
  if (full > 0) return {mn - 0.02 * full, mx + 0.02 * full};
  // A constant 100 gives (95, 105), and a constant 0 gives (−0.5, 0.5).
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
  // Everything behind position fu is now no smaller than x[fu], so the next rank is just the
  // minimum of that tail.
  const double xcu = r.cu == r.fu ? xfu : *std::min_element(b + r.fu + 1, x.end(), before);
  double xfl, xcl;
  // Happens for n = 2, where both quantiles lie between ranks 0 and 1.
  if (r.fl == r.fu) {
    xfl = xfu;
    xcl = r.cl == r.fl ? xfl : xcu;
  } else {
    // Stops before fu, so the upper selection stays in place and only the smaller values are
    // partitioned again.
    std::nth_element(b, b + r.fl, b + r.fu, before);
    xfl = x[r.fl];
    if (r.cl == r.fl) {
      xcl = xfl;
    } else if (r.cl == r.fu) {
      // For n = 3 the ranks are 0, 1, 1 and 2, so this value has already been found.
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
  // The top 16 bits hold the sign, the 11 exponent bits and 4 mantissa bits, so each power of two
  // is split into 16 buckets.
  constexpr int kShift = 48;
  const std::size_t total = values.size();
  const std::size_t threads = std::max<std::size_t>(1, parallel_threads());
  // At most one chunk per thread, and fewer when chunks would get small: 65536 values on 8 threads
  // give 4 chunks of 16384. `total` must not be 0, or the next line divides by zero.
  const std::size_t chunks = std::min<std::size_t>(threads, (total + 16383) / 16384);
  const std::size_t chunk = (total + chunks - 1) / chunks;

  struct Local {
    std::vector<std::uint32_t> hist;
    std::size_t n = 0;
    // Starting values that lose every comparison, so a chunk without finite values does not affect
    // the merge.
    std::uint64_t kmin = ~0ull, kmax = 0;
  };
  std::vector<Local> locals(chunks);
  parallel_for(total, chunk, [&](std::size_t b, std::size_t e) {
    // Needs parallel_for to split at multiples of `chunk`; b / chunk then names a slot that no
    // other task writes.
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
  // Split by bucket rather than by chunk: each task adds up its own slice of all the histograms,
  // so no two tasks write the same counter.
  parallel_for(kBuckets, kBuckets / 8, [&](std::size_t b, std::size_t e) {
    for (const auto& l : locals)
      if (!l.hist.empty())
        for (std::size_t i = b; i < e; ++i) hist[i] += l.hist[i];
  });
  // Releases 256 KiB of counters per chunk before the second pass collects keys.
  locals.clear();

  QuantileRanks r(n);
  const std::size_t ranks[4] = {r.fl, r.cl, r.fu, r.cu};
  std::size_t bucket_of[4], first_rank[4];
  {
    std::size_t cum = 0, want = 0;
    for (std::size_t bkt = 0; bkt < kBuckets && want < 4; ++bkt) {
      // `cum` finite values lie in lower buckets, so this bucket holds the ranks from cum to next
      // − 1.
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

  // One list per chunk and wanted bucket, at c * nd + d. A task appends only to the lists of its
  // own chunk, so no lock is needed.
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
      // Swapping with an empty vector gives the memory back, which clear() would not guarantee.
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
  // The length counts non-finite values too, so the radix route can still meet very few finite
  // ones.
  if (values.size() < (1u << 16)) return range_by_selection(values);
  return range_by_radix(values);
}

}  // namespace qv
