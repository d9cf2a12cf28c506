#include "core/analysis/sorting.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/analysis/statistics.hpp"

#include "core/parallel.hpp"

namespace qv {

void sort_ascending(std::vector<double>& values) {
  constexpr std::size_t kBlock = 32768;
  const std::size_t n = values.size();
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
