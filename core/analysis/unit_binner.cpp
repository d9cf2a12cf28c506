#include "core/analysis/unit_binner.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace qv {

namespace {
// Half-width of the guard band around an edge, in unit positions. The Newton
// iteration stops within about 1e-14 of the root, far inside this band.
constexpr double kGuard = 1e-9;
constexpr int kSliceShift = 48;
constexpr std::size_t kSlices = std::size_t{1} << 16;

// Increasing with the value; both zeros share the key of +0, as they compare
// equal.
inline std::uint64_t order_key(double v) {
  std::uint64_t b = std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v);
  return (b >> 63) ? ~b : (b | (1ull << 63));
}
}  // namespace

UnitBinner::UnitBinner(const UnitMapping& m, bool times, double offset, double scale, std::size_t bins)
    : map_(m), times_(times), offset_(offset), scale_(scale), bins_(bins < 1 ? 1 : bins) {
  lay_out_edges();
}

UnitBinner UnitBinner::times_bins(const UnitMapping& m, std::size_t bins) {
  return UnitBinner(m, true, 0.0, static_cast<double>(bins), bins);
}

UnitBinner UnitBinner::over_width(const UnitMapping& m, double offset, double width, std::size_t bins) {
  return UnitBinner(m, false, offset, width, bins);
}

void UnitBinner::lay_out_edges() {
  if (map_.scale() != AxisScale::Logicle && map_.scale() != AxisScale::Hyperlog) return;
  if (bins_ < 2) return;
  // Outside these tops the iteration can stop early (tiny derivative) or
  // overflow; such axes are mapped value by value.
  const double top = map_.top();
  if (!(top >= 1e-20 && top <= 1e250)) return;
  const double width = times_ ? 1.0 / scale_ : scale_;
  if (!(width > 1e3 * kGuard) || !std::isfinite(offset_)) return;

  std::vector<double> b;
  b.reserve(2 * (bins_ - 1));
  for (std::size_t c = 1; c < bins_; ++c) {
    const double uc = times_ ? static_cast<double>(c) / scale_ : offset_ + static_cast<double>(c) * scale_;
    b.push_back(map_.from_unit(uc - kGuard));
    b.push_back(map_.from_unit(uc + kGuard));
  }
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (!std::isfinite(b[i]) || (i > 0 && !(b[i - 1] < b[i]))) return;
  }
  bounds_ = std::move(b);
  // At most 2 × 4095 bounds: the slice table fits 16-bit entries.
  if (bounds_.size() > 0xFFFF) {
    bounds_.clear();
    return;
  }
  slice_start_.assign(kSlices + 1, 0);
  std::size_t i = 0;
  for (std::size_t k = 0; k < kSlices; ++k) {
    while (i < bounds_.size() && (order_key(bounds_[i]) >> kSliceShift) < k) ++i;
    slice_start_[k] = static_cast<std::uint16_t>(i);
  }
  slice_start_[kSlices] = static_cast<std::uint16_t>(bounds_.size());
  bounds_.insert(bounds_.end(), kScan, std::numeric_limits<double>::infinity());
}

}  // namespace qv
