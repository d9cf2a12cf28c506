/*
 * Sorts short lists directly and longer ones as blocks in parallel, then doubles the run length
 * each round by merging neighbours into a scratch list that changes places with the values, until
 * one run covers everything.
 */
#include "core/proposer/sorting.hpp"

#include <algorithm>

#include "core/parallel.hpp"

namespace qv::proposer {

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
        // A run without a partner has mid equal to hi and is merged with nothing, which still
        // copies it into scratch; the swap would lose it otherwise. With 90000 values, the third
        // block goes this way in round one.
        const std::size_t lo = k * 2 * run, mid = std::min(n, lo + run), hi = std::min(n, lo + 2 * run);
        std::merge(values.begin() + static_cast<std::ptrdiff_t>(lo), values.begin() + static_cast<std::ptrdiff_t>(mid),
                   values.begin() + static_cast<std::ptrdiff_t>(mid), values.begin() + static_cast<std::ptrdiff_t>(hi),
                   scratch.begin() + static_cast<std::ptrdiff_t>(lo));
      }
    });
    values.swap(scratch);
  }
}

}  // namespace qv::proposer
