// Fixed row chunks for the parallel loops of the clustering and embedding
// code. Chunk boundaries depend only on the row count, and per-chunk partial
// sums are combined in chunk order, so results never depend on how many
// threads ran them; inputs of one chunk or less are summed strictly in row
// order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/parallel.hpp"

namespace qv::chunks {

inline constexpr std::size_t kRows = 1024;

inline std::size_t count(std::size_t rows) { return (rows + kRows - 1) / kRows; }
inline std::size_t begin(std::size_t c) { return c * kRows; }
inline std::size_t end(std::size_t c, std::size_t rows) { return std::min(rows, (c + 1) * kRows); }

// Below this much work (rows × work per row, in rough flops) a loop runs on
// the calling thread: waking helpers costs more than it saves.
inline constexpr std::size_t kParallelWork = std::size_t{1} << 20;

// body(chunk, begin, end) for every chunk, chunks spread over the threads
// when rows × work_per_row is large enough. The chunks are the same either way.
template <class Body>
void for_each(std::size_t rows, const Body& body, std::size_t work_per_row = kParallelWork) {
  const std::size_t n = count(rows);
  if (n <= 1 || rows * work_per_row < kParallelWork) {
    for (std::size_t c = 0; c < n; ++c) body(c, begin(c), end(c, rows));
    return;
  }
  if (n <= 1) {
    if (rows > 0) body(std::size_t{0}, std::size_t{0}, rows);
    return;
  }
  parallel_for(n, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) body(c, begin(c), end(c, rows));
  });
}

}  // namespace qv::chunks

namespace qv::chunks {

// Sums `width` doubles over the chunks of `rows`: body(c, begin, end, partial)
// fills the zeroed partial of chunk c, and the partials are added to `total`
// (width values, set to 0 first) in chunk order. Chunks run in groups, so
// only a group's partials are held at once however many rows there are.
template <class Body>
void sum_partials(std::size_t rows, std::size_t width, double* total, const Body& body,
                  std::size_t work_per_row = kParallelWork) {
  const bool parallel = rows * work_per_row >= kParallelWork;
  constexpr std::size_t kGroup = 256;
  std::fill(total, total + width, 0.0);
  const std::size_t n = count(rows);
  std::vector<double> partials(std::min(n, kGroup) * width);
  for (std::size_t g = 0; g < n; g += kGroup) {
    const std::size_t in_group = std::min(kGroup, n - g);
    std::fill(partials.begin(), partials.end(), 0.0);
    auto run = [&](std::size_t c) { body(g + c, begin(g + c), end(g + c, rows), &partials[c * width]); };
    if (in_group == 1 || !parallel) {
      for (std::size_t c = 0; c < in_group; ++c) run(c);
    } else {
      parallel_for(in_group, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t c = b; c < e; ++c) run(c);
      });
    }
    for (std::size_t c = 0; c < in_group; ++c)
      for (std::size_t w = 0; w < width; ++w) total[w] += partials[c * width + w];
  }
}

}  // namespace qv::chunks
