/*
 * Copies columns into contiguous vectors and picks events by index. Thinning first computes evenly
 * spread positions and then gathers the values there, so event order is kept and no randomness
 * enters.
 */
#include "core/analysis/thinning.hpp"

#include <algorithm>
#include <cstring>

#include "core/parallel.hpp"

namespace qv {

std::vector<double> column_to_vec(StridedColumn column) {
  std::vector<double> out(column.size);
  // Returns before memcpy can see the null start of an empty column.
  if (column.size == 0) return out;
  if (column.stride == 1 || column.size < 2) {
    std::memcpy(out.data(), column.start, column.size * sizeof(double));
  } else {
    const double* p = column.start;
    for (std::size_t i = 0; i < column.size; ++i, p += column.stride) out[i] = *p;
  }
  return out;
}

std::vector<double> column_to_vec(std::span<const double> column) {
  return column_to_vec(StridedColumn{column.data(), column.size(), 1});
}

std::vector<std::uint64_t> evenly_spaced_indices(std::uint64_t count, std::uint64_t n) {
  std::vector<std::uint64_t> out;
  // n = 0 means no limit, not an empty result.
  if (n > 0 && n < count) {
    out.resize(n);
    // floor(i × count / n) kept as quotient and remainder, stepped by
    // count = step × n + extra: no product that could pass 2^64.
    const std::uint64_t step = count / n, extra = count % n;
    // q is the current index and r / n its fraction. For count = 10 and n = 4, step and extra are
    // both 2, and the indices are 0, 2, 5, 7. As r and extra are both below n, one subtraction is
    // enough.
    std::uint64_t q = 0, r = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
      out[i] = q;
      q += step;
      r += extra;
      if (r >= n) {
        ++q;
        r -= n;
      }
    }
  } else {
    out.resize(count);
    for (std::uint64_t i = 0; i < count; ++i) out[i] = i;
  }
  return out;
}

std::vector<double> gather_by_indices(std::span<const std::uint64_t> indices, std::span<const double> values) {
  std::vector<double> out(indices.size());
  // Each output slot is written by one chunk alone, so the threads need no lock.
  parallel_for(indices.size(), 65536, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) out[i] = values[indices[i]];
  });
  return out;
}

std::vector<std::uint64_t> mask_positions(std::span<const std::uint8_t> mask, std::size_t n) {
  // A mask shorter than n ends the scan early.
  n = std::min(n, mask.size());
  const std::uint8_t* m = mask.data();
  return positions_where(n, [m](std::size_t i) { return m[i] != 0; });
}

std::vector<double> subsample_column(std::span<const double> values, std::uint64_t n) {
  return gather_by_indices(evenly_spaced_indices(values.size(), n), values);
}

}  // namespace qv
