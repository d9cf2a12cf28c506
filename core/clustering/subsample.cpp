/*
 * Picks a random subset of event indices in one forward pass, repeatable for a given seed.
 */
#include "core/clustering/subsample.hpp"

#include "core/random.hpp"

namespace qv {

std::vector<std::size_t> subsample_event_indices(std::size_t total, std::size_t target, std::uint64_t seed) {
  std::vector<std::size_t> out;
  if (target >= total) {
    out.resize(total);
    for (std::size_t i = 0; i < total; ++i) out[i] = i;
    return out;
  }
  out.reserve(target);
  SplitMix64 rng(seed);
  std::size_t needed = target;
  for (std::size_t t = 0; t < total && needed > 0; ++t) {
    const double remaining = static_cast<double>(total - t);
    const double u = rng.uniform();
    // With 2 needed and 2 left, 2 > 2 × u holds for every u below 1, so the pass cannot end short.
    if (static_cast<double>(needed) > remaining * u) {
      out.push_back(t);
      --needed;
    }
  }
  return out;
}

}  // namespace qv
