// Bin index of a value under an axis scale: floor of an affine function of the
// value's unit position, clamped to the bins. Logicle and hyperlog positions
// cost a Newton iteration per value, so for them the bin edges are laid out
// once in data space and each value is placed by a binary search; values that
// fall within a hair of an edge are mapped exactly, so every bin equals the
// one the per-value computation gives.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/scaling.hpp"

namespace qv {

class UnitBinner {
 public:
  // Position in bins: u × bins.
  static UnitBinner times_bins(const UnitMapping& m, std::size_t bins);
  // Position in bins: (u − offset) / width.
  static UnitBinner over_width(const UnitMapping& m, double offset, double width, std::size_t bins);

  // The position in bins of a value (NaN when its unit position is NaN).
  double position(double v) const noexcept {
    double u = map_(v);
    return times_ ? u * scale_ : (u - offset_) / scale_;
  }
  // Bin of a finite value; the same as clamp_bin(position(v), bins).
  std::size_t bin(double v) const noexcept {
    if (!bounds_.empty() && std::isfinite(v)) {
      // Number of bounds at or below v: even means between two guard bands,
      // in bin k / 2; odd means inside the band of edge (k + 1) / 2.
      const std::size_t slice = slice_of(v);
      const double* b = bounds_.data();
      std::size_t k = slice_start_[slice];
      const std::size_t end = slice_start_[slice + 1];
      if (end - k <= kScan) {
        // Bounds past the slice (later slices, then the padding) are above
        // v, so counting a fixed run of them costs no branch per bound.
        std::size_t below = 0;
        for (std::size_t j = 0; j < kScan; ++j) below += b[k + j] <= v;
        k += below;
      } else {
        while (k < end && b[k] <= v) ++k;
      }
      if ((k & 1) == 0) return k / 2;
    }
    return clamp_bin(position(v), bins_);
  }
  std::size_t bins() const noexcept { return bins_; }
  bool uses_edges() const noexcept { return !bounds_.empty(); }

 private:
  UnitBinner(const UnitMapping& m, bool times, double offset, double scale, std::size_t bins);
  void lay_out_edges();
  // Slices with at most this many bounds are counted without a loop exit;
  // bounds_ holds as many +infinity after its last bound.
  static constexpr std::size_t kScan = 4;
  UnitMapping map_;
  bool times_;
  double offset_, scale_;
  std::size_t bins_;
  // Guard bands around each inner edge c (1 … bins − 1), in data units:
  // bounds_[2(c−1)] and bounds_[2(c−1)+1]; strictly increasing, then the
  // kScan padding values.
  std::vector<double> bounds_;
  // For each value of the top 16 bits of a double's order key, the number of
  // bounds below the smallest double with those bits: a value's search is
  // then limited to the few bounds of its own slice.
  std::vector<std::uint16_t> slice_start_;
  static std::size_t slice_of(double v) noexcept {
    // Order key of v (both zeros as +0), top 16 bits.
    std::uint64_t b = std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v);
    b = (b >> 63) ? ~b : (b | (1ull << 63));
    return static_cast<std::size_t>(b >> 48);
  }
};

}  // namespace qv
