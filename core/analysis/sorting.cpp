#include "core/analysis/sorting.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/stats/descriptive.hpp"

#include "core/parallel.hpp"

namespace qv {

namespace {

// Least-significant-digit radix sort of the values by their total-order
// keys, 11 bits a pass, passes whose digit is the same for every value
// skipped. Declines (values untouched) when a −0.0 or a NaN is among them:
// only then can values that compare equal differ in their bits, and their
// order is the comparison sort's own; otherwise every ascending order of the
// values is the same list.
bool radix_sort_ascending(std::vector<double>& values) {
  constexpr unsigned kBits = 11, kPasses = 6;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  const std::size_t n = values.size();
  std::vector<std::uint64_t> keys(n), moved(n);
  std::vector<std::size_t> counts(kPasses * kBuckets, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const double v = values[i];
    if (std::isnan(v) || (v == 0 && std::signbit(v))) return false;
    const std::uint64_t k = order_key(v);
    keys[i] = k;
    for (unsigned p = 0; p < kPasses; ++p) ++counts[p * kBuckets + ((k >> (p * kBits)) & (kBuckets - 1))];
  }
  for (unsigned p = 0; p < kPasses; ++p) {
    std::size_t* c = &counts[p * kBuckets];
    const unsigned shift = p * kBits;
    if (c[(keys[0] >> shift) & (kBuckets - 1)] == n) continue;
    std::size_t start = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
      const std::size_t here = c[b];
      c[b] = start;
      start += here;
    }
    for (std::size_t i = 0; i < n; ++i) moved[c[(keys[i] >> shift) & (kBuckets - 1)]++] = keys[i];
    keys.swap(moved);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t k = keys[i];
    const std::uint64_t bits = (k >> 63) ? k & ~(std::uint64_t{1} << 63) : ~k;
    std::memcpy(&values[i], &bits, sizeof bits);
  }
  return true;
}

}  // namespace

void sort_ascending(std::vector<double>& values) {
  constexpr std::size_t kBlock = 32768;
  constexpr std::size_t kRadixFrom = 4096;
  const std::size_t n = values.size();
  if (n >= kRadixFrom && radix_sort_ascending(values)) return;
  if (n <= 2 * kBlock) {
    std::sort(values.begin(), values.end());
    return;
  }
  const std::size_t blocks = (n + kBlock - 1) / kBlock;
  parallel_for(blocks, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k)
      std::sort(values.begin() + static_cast<std::ptrdiff_t>(k * kBlock),
                values.begin() + static_cast<std::ptrdiff_t>(std::min(n, (k + 1) * kBlock)));
  });
  // Merge neighbouring runs pairwise, the merges of one round in parallel.
  std::vector<double> scratch(n);
  for (std::size_t run = kBlock; run < n; run *= 2) {
    const std::size_t pairs = (n + 2 * run - 1) / (2 * run);
    parallel_for(pairs, 1, [&](std::size_t b, std::size_t e) {
      for (std::size_t k = b; k < e; ++k) {
        const std::size_t lo = k * 2 * run, mid = std::min(n, lo + run), hi = std::min(n, lo + 2 * run);
        std::merge(values.begin() + static_cast<std::ptrdiff_t>(lo), values.begin() + static_cast<std::ptrdiff_t>(mid),
                   values.begin() + static_cast<std::ptrdiff_t>(mid), values.begin() + static_cast<std::ptrdiff_t>(hi),
                   scratch.begin() + static_cast<std::ptrdiff_t>(lo));
      }
    });
    values.swap(scratch);
  }
}

void sort_total_order(std::vector<double>& v) {
  // Sorting the order keys is cheaper than a comparator that builds them on
  // every comparison.
  std::vector<std::uint64_t> keys(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) keys[i] = order_key(v[i]);
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::uint64_t k = keys[i];
    const std::uint64_t bits = (k >> 63) ? k & ~(std::uint64_t{1} << 63) : ~k;
    std::memcpy(&v[i], &bits, sizeof bits);
  }
}

}  // namespace qv
