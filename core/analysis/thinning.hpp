// Column helpers and deterministic thinning: copy one column out of an event
// matrix, and keep at most n events spread evenly over a list, in event order,
// so the same request always returns the same events.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/parallel.hpp"

namespace qv {

// A read-only view of one column: `size` events, `stride` elements apart.
struct StridedColumn {
  const double* start = nullptr;
  std::size_t size = 0;
  std::size_t stride = 1;
};

std::vector<double> column_to_vec(StridedColumn column);
std::vector<double> column_to_vec(std::span<const double> column);

// When 0 < n < count: n indices floor(i × count / n), i = 0 … n − 1 (exact
// integer arithmetic); otherwise every index 0 … count − 1.
std::vector<std::uint64_t> evenly_spaced_indices(std::uint64_t count, std::uint64_t n);

// values[index] for each index, in order; every index must be below the length
// of values (callers build the indices from that same length).
std::vector<double> gather_by_indices(std::span<const std::uint64_t> indices, std::span<const double> values);

// gather_by_indices(evenly_spaced_indices(values.size(), n), values).
std::vector<double> subsample_column(std::span<const double> values, std::uint64_t n);

// Positions i < n (in order) where keep(i) holds; computed on several threads
// (each chunk counts its positions, then writes them at its offset).
template <class Keep>
std::vector<std::uint64_t> positions_where(std::size_t n, const Keep& keep) {
  constexpr std::size_t kChunk = 65536;
  const std::size_t chunks = (n + kChunk - 1) / kChunk;
  std::vector<std::size_t> counts(chunks + 1, 0);
  parallel_for(chunks, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) {
      std::size_t k = 0;
      for (std::size_t i = c * kChunk, end = std::min(n, (c + 1) * kChunk); i < end; ++i) k += keep(i) ? 1 : 0;
      counts[c + 1] = k;
    }
  });
  for (std::size_t c = 0; c < chunks; ++c) counts[c + 1] += counts[c];
  std::vector<std::uint64_t> out(counts[chunks]);
  parallel_for(chunks, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) {
      std::uint64_t* w = out.data() + counts[c];
      for (std::size_t i = c * kChunk, end = std::min(n, (c + 1) * kChunk); i < end; ++i)
        if (keep(i)) *w++ = i;
    }
  });
  return out;
}

// Positions where keep(i) holds, thinned: when 0 < max < the number kept,
// only those at ranks floor(j × kept / max), j = 0 … max − 1, among them
// (evenly_spaced_indices over the kept positions); otherwise all of them.
// Nothing the size of the kept list is built when thinning.
struct ThinnedPositions {
  std::vector<std::uint64_t> positions;
  std::uint64_t kept = 0;  // before thinning
};

template <class Keep>
ThinnedPositions thinned_positions_where(std::size_t n, const Keep& keep, std::uint64_t max) {
  constexpr std::size_t kChunk = 65536;
  const std::size_t chunks = (n + kChunk - 1) / kChunk;
  // Rank (among the kept positions) of each chunk's first kept position.
  std::vector<std::uint64_t> first(chunks + 1, 0);
  parallel_for(chunks, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) {
      std::uint64_t k = 0;
      for (std::size_t i = c * kChunk, end = std::min(n, (c + 1) * kChunk); i < end; ++i) k += keep(i) ? 1 : 0;
      first[c + 1] = k;
    }
  });
  for (std::size_t c = 0; c < chunks; ++c) first[c + 1] += first[c];
  ThinnedPositions out;
  const std::uint64_t kept = first[chunks];
  out.kept = kept;
  const bool thin = max > 0 && max < kept;
  // Output j takes the kept position of rank target(j); the first output
  // whose rank is at least r is first_output(r).
  auto target = [&](std::uint64_t j) {
    return thin ? static_cast<std::uint64_t>(static_cast<unsigned __int128>(j) * kept / max) : j;
  };
  auto first_output = [&](std::uint64_t r) {
    return thin ? static_cast<std::uint64_t>((static_cast<unsigned __int128>(r) * max + kept - 1) / kept) : r;
  };
  out.positions.resize(thin ? max : kept);
  parallel_for(chunks, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) {
      std::uint64_t j = first_output(first[c]);
      const std::uint64_t j_end = first_output(first[c + 1]);
      if (j >= j_end) continue;
      const std::size_t lo = c * kChunk, hi = std::min(n, lo + kChunk);
      std::uint64_t* w = out.positions.data();
      if (first[c + 1] - first[c] == hi - lo) {  // every position of the chunk kept
        for (; j < j_end; ++j) w[j] = lo + (target(j) - first[c]);
        continue;
      }
      std::uint64_t rank = first[c], want = target(j);
      for (std::size_t i = lo; i < hi && j < j_end; ++i) {
        if (!keep(i)) continue;
        if (rank == want) {
          w[j++] = i;
          if (j < j_end) want = target(j);
        }
        ++rank;
      }
    }
  });
  return out;
}

// Positions of the set entries of a one-byte-per-event mask, over its first n.
std::vector<std::uint64_t> mask_positions(std::span<const std::uint8_t> mask, std::size_t n);

// The entries whose mask entry is set, over the shorter of the two lists.
template <class T, class M>
std::vector<T> filter_by_mask(std::span<const T> values, const M& mask) {
  const std::size_t n = std::min<std::size_t>(values.size(), mask.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) kept += mask[i] ? 1 : 0;
  std::vector<T> out;
  out.reserve(kept);
  for (std::size_t i = 0; i < n; ++i)
    if (mask[i]) out.push_back(values[i]);
  return out;
}

}  // namespace qv
