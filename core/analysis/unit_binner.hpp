// Bin index of a value under an axis scale: floor of an affine function of the
// value's unit position, clamped to the bins. Logicle and hyperlog positions
// cost a Newton iteration per value, so for them the bin edges are laid out
// once in data space and each value is placed by a binary search; values that
// fall within a hair of an edge are mapped exactly, so every bin equals the
// one the per-value computation gives.
#pragma once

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
  std::size_t bin(double v) const noexcept;
  std::size_t bins() const noexcept { return bins_; }
  bool uses_edges() const noexcept { return !bounds_.empty(); }

 private:
  UnitBinner(const UnitMapping& m, bool times, double offset, double scale, std::size_t bins);
  void lay_out_edges();
  UnitMapping map_;
  bool times_;
  double offset_, scale_;
  std::size_t bins_;
  // Guard bands around each inner edge c (1 … bins − 1), in data units:
  // bounds_[2(c−1)] and bounds_[2(c−1)+1]; strictly increasing.
  std::vector<double> bounds_;
  // For each value of the top 16 bits of a double's order key, the number of
  // bounds below the smallest double with those bits: a value's search is
  // then limited to the few bounds of its own slice.
  std::vector<std::uint32_t> slice_start_;
};

}  // namespace qv
