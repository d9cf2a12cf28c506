// Exact nearest neighbours by brute force: every row's k nearest other rows
// (Euclidean distance), nearest first, the lower row number first among
// equal distances. Rows are independent, so they are searched in parallel
// and any thread count gives the same table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

struct NeighbourTable {
  std::size_t n = 0, k = 0;
  std::vector<std::uint32_t> indices;  // n × k, row-major
  std::vector<double> distances;       // n × k, √max(D, 0)
  const std::uint32_t* row(std::size_t i) const { return &indices[i * k]; }
  const double* dist(std::size_t i) const { return &distances[i * k]; }
};

inline constexpr std::uint32_t kNoNeighbour = 0xFFFFFFFFu;

// `x` is a row-major n × d buffer. A candidate enters a row's list only when
// its squared distance is strictly below the current k-th (initially +∞), after
// kept entries of equal distance; a NaN distance never enters, and a slot no
// candidate filled keeps kNoNeighbour and +∞. `rows_done(count)` is called
// once for each count 1 … n, in order, never concurrently (possibly from a
// worker thread). Requires n < 2^32.
NeighbourTable exact_knn(const double* x, std::size_t n, std::size_t d, std::size_t k,
                         const std::function<void(std::size_t)>& rows_done = {});

}  // namespace qv
