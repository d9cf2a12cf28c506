// Seeded random generators of the analysis core: SplitMix64 (subsampling,
// the layout's negative samples) and the 64-bit linear congruential generator
// that seeds k-means and the Gaussian mixture. Both are tiny and fully
// determined by their seed, so equal inputs give equal results everywhere.
#pragma once

#include <cstdint>

namespace qv {

inline constexpr std::uint64_t kSplitMixIncrement = 0x9E3779B97F4A7C15ULL;

// A draw adds the increment to the state and mixes the new state.
class SplitMix64 {
 public:
  // The state starts at seed XOR the increment.
  explicit SplitMix64(std::uint64_t seed) : state_(seed ^ kSplitMixIncrement) {}

  std::uint64_t next() {
    state_ += kSplitMixIncrement;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // The upper 53 bits of a draw, in [0, 1).
  double uniform() { return unit_double(next()); }

  static double unit_double(std::uint64_t z) { return static_cast<double>(z >> 11) * 0x1p-53; }

 private:
  std::uint64_t state_;
};

// state ← state × 6364136223846793005 + 1442695040888963407 (mod 2^64); a draw
// returns the new state. Made from a seed, the state starts at seed + 1.
class Lcg64 {
 public:
  explicit Lcg64(std::uint64_t seed) : state_(seed + 1) {}
  std::uint64_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return state_;
  }

 private:
  std::uint64_t state_;
};

}  // namespace qv
