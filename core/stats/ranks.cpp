#include "core/stats/ranks.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/parallel.hpp"

namespace qv {

namespace {

// A total order on doubles that agrees with < on non-NaN values (-0 before
// +0, adjacent): sorting by it keeps equal values in one run.
inline std::uint64_t total_order_key(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return (b >> 63) ? ~b : b | (std::uint64_t{1} << 63);
}

inline double from_total_order_key(std::uint64_t k) {
  const std::uint64_t b = (k >> 63) ? k & ~(std::uint64_t{1} << 63) : ~k;
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

struct Keyed {
  std::uint64_t key;
  std::uint64_t index;
  bool operator<(const Keyed& o) const { return key < o.key; }
};

// Least-significant-digit radix sort by key, 16 bits a pass; passes whose
// digit is the same for every key are skipped. Stable, so equal keys keep
// their order; `tmp` has the same length.
void radix_sort_keyed(Keyed* v, Keyed* tmp, std::size_t n) {
  std::vector<std::size_t> count(65536);
  Keyed* src = v;
  Keyed* dst = tmp;
  for (int shift = 0; shift < 64; shift += 16) {
    std::fill(count.begin(), count.end(), 0);
    for (std::size_t i = 0; i < n; ++i) ++count[(src[i].key >> shift) & 0xFFFF];
    if (count[(src[0].key >> shift) & 0xFFFF] == n) continue;
    std::size_t at = 0;
    for (auto& c : count) {
      const std::size_t k = c;
      c = at;
      at += k;
    }
    for (std::size_t i = 0; i < n; ++i) dst[count[(src[i].key >> shift) & 0xFFFF]++] = src[i];
    std::swap(src, dst);
  }
  if (src != v) std::copy(src, src + n, v);
}

// Sorts by key: chunks on several threads, then rounds of pairwise merges.
void sort_keyed(std::vector<Keyed>& v) {
  constexpr std::size_t kMinChunk = 1 << 17;
  const std::size_t n = v.size();
  const std::size_t threads = parallel_threads();
  if (n < 4096) {
    std::sort(v.begin(), v.end());
    return;
  }
  std::vector<Keyed> tmp(n);
  if (n < 2 * kMinChunk || threads < 2) {
    radix_sort_keyed(v.data(), tmp.data(), n);
    return;
  }
  std::size_t parts = std::min(threads, n / kMinChunk);
  std::vector<std::size_t> bounds(parts + 1);
  for (std::size_t p = 0; p <= parts; ++p) bounds[p] = n * p / parts;
  parallel_for(parts, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t p = b; p < e; ++p)
      radix_sort_keyed(v.data() + bounds[p], tmp.data() + bounds[p], bounds[p + 1] - bounds[p]);
  });
  std::vector<Keyed>* src = &v;
  std::vector<Keyed>* dst = &tmp;
  while (bounds.size() > 2) {
    const std::size_t runs = bounds.size() - 1;
    const std::size_t pairs = (runs + 1) / 2;
    parallel_for(pairs, 1, [&](std::size_t b, std::size_t e) {
      for (std::size_t p = b; p < e; ++p) {
        const std::size_t lo = bounds[2 * p];
        if (2 * p + 1 >= runs) {
          std::copy(src->begin() + lo, src->end(), dst->begin() + lo);
          continue;
        }
        const std::size_t mid = bounds[2 * p + 1], hi = bounds[2 * p + 2];
        std::merge(src->begin() + lo, src->begin() + mid, src->begin() + mid, src->begin() + hi, dst->begin() + lo);
      }
    });
    std::vector<std::size_t> next;
    for (std::size_t i = 0; i < bounds.size(); i += 2) next.push_back(bounds[i]);
    if (next.back() != n) next.push_back(n);
    bounds = std::move(next);
    std::swap(src, dst);
  }
  if (src != &v) v.swap(*src);
}

}  // namespace

std::vector<double> finite_values(std::span<const double> values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (double x : values)
    if (std::isfinite(x)) out.push_back(x);
  return out;
}

std::vector<double> concat_values(std::span<const double> first, std::span<const double> second) {
  std::vector<double> out;
  out.reserve(first.size() + second.size());
  out.insert(out.end(), first.begin(), first.end());
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

AverageRanks average_ranks(std::span<const double> values) {
  AverageRanks out;
  const std::size_t n = values.size();
  if (n == 0) return out;
  std::vector<Keyed> order(n);
  parallel_for(n, 1 << 16, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) order[i] = {total_order_key(values[i]), i};
  });
  sort_keyed(order);
  out.ranks.resize(n);
  // Runs never straddle a cut: each cut moves forward to the start of a run.
  // The values come back from the keys, so the pass reads the sorted list only.
  const std::size_t parts = n < (1 << 17) ? 1 : std::min<std::size_t>(parallel_threads(), n >> 16);
  std::vector<std::size_t> cuts(parts + 1, n);
  cuts[0] = 0;
  for (std::size_t p = 1; p < parts; ++p) {
    std::size_t c = std::max(cuts[p - 1], n * p / parts);
    while (c > 0 && c < n && from_total_order_key(order[c].key) == from_total_order_key(order[c - 1].key)) ++c;
    cuts[p] = c;
  }
  std::vector<std::vector<std::uint64_t>> ties(parts);
  parallel_for(parts, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t p = b; p < e; ++p) {
      std::size_t s = cuts[p];
      while (s < cuts[p + 1]) {
        const double v = from_total_order_key(order[s].key);
        std::size_t e = s + 1;
        while (e < n && from_total_order_key(order[e].key) == v) ++e;
        const double rank = static_cast<double>(s + e + 1) / 2.0;
        for (std::size_t i = s; i < e; ++i) out.ranks[order[i].index] = rank;
        if (e - s >= 2) ties[p].push_back(e - s);
        s = e;
      }
    }
  });
  for (const auto& t : ties) out.tie_sizes.insert(out.tie_sizes.end(), t.begin(), t.end());
  return out;
}

}  // namespace qv
