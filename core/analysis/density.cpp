/*
 * Turns paired coordinates into a row-major grid of event counts. Both public functions start from
 * empty_grid, which fixes the bin counts and the axis ranges, then drop events through outside,
 * and end in finish. The fast version prepares one binner per axis, finds each event's cell in
 * parallel and counts afterwards on one thread; the reference version maps and counts event by
 * event. Their bin widths, range checks and cell formula must stay in step, or the two grids will
 * differ.
 */
#include "core/analysis/density.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/analysis/axis_range.hpp"
#include "core/analysis/unit_binner.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

// Marks an event that lands in no cell; the counting pass passes over it.
constexpr std::uint32_t kSkip = ~0u;

DensityGrid empty_grid(std::span<const double> xs, std::span<const double> ys, std::size_t xb, std::size_t yb) {
  if (xs.size() != ys.size()) throw std::invalid_argument("X and Y arrays must have same length");
  DensityGrid g;
  // A request for zero bins becomes one, so the bin widths never divide by zero.
  g.x_bins = std::max<std::size_t>(xb, 1);
  g.y_bins = std::max<std::size_t>(yb, 1);
  AxisRange xr = robust_axis_range(xs), yr = robust_axis_range(ys);
  g.x_min = xr.min;
  g.x_max = xr.max;
  g.y_min = yr.min;
  g.y_max = yr.max;
  g.counts.assign(g.x_bins * g.y_bins, 0);
  return g;
}

// Both ends of a range are inclusive, so a value equal to x_max still counts. The finite test is
// needed because every ordered comparison with NaN is false and would let it through.
inline bool outside(const DensityGrid& g, double x, double y) {
  return !std::isfinite(x) || !std::isfinite(y) || x < g.x_min || x > g.x_max || y < g.y_min || y > g.y_max;
}

// The two axes' binners, or nothing when the grid stays empty.
struct AxisBinners {
  UnitBinner x, y;
};

std::optional<AxisBinners> make_binners(const DensityGrid& g, AxisScale xs, AxisScale ys) {
  // One non-linear axis is enough to send both through their unit mappings.
  const bool linear = xs == AxisScale::Linear && ys == AxisScale::Linear;
  if (linear) {
    // Written as a negated less-than so that a NaN limit is refused along with an empty range.
    if (!(g.x_min < g.x_max) || !(g.y_min < g.y_max)) return std::nullopt;
    // The linear path bins data units directly: (v − min) / w.
    const double wx = (g.x_max - g.x_min) / static_cast<double>(g.x_bins);
    const double wy = (g.y_max - g.y_min) / static_cast<double>(g.y_bins);
    // Linear over (0, 1) is the identity: (v − 0) / 1 = v.
    const UnitMapping ident = UnitMapping::for_axis(AxisScale::Linear, 0.0, 1.0);
    return AxisBinners{UnitBinner::over_width(ident, g.x_min, wx, g.x_bins),
                       UnitBinner::over_width(ident, g.y_min, wy, g.y_bins)};
  }
  const UnitMapping mx = UnitMapping::for_axis(xs, g.x_min, g.x_max);
  const UnitMapping my = UnitMapping::for_axis(ys, g.y_min, g.y_max);
  const double sx_min = mx(g.x_min), sx_max = mx(g.x_max);
  const double sy_min = my(g.y_min), sy_max = my(g.y_max);
  // The mapped ends are checked too, since distinct data limits could share one unit position and
  // give a zero width.
  if (!(sx_min < sx_max) || !(sy_min < sy_max)) return std::nullopt;
  const double wx = (sx_max - sx_min) / static_cast<double>(g.x_bins);
  const double wy = (sy_max - sy_min) / static_cast<double>(g.y_bins);
  return AxisBinners{UnitBinner::over_width(mx, sx_min, wx, g.x_bins),
                     UnitBinner::over_width(my, sy_min, wy, g.y_bins)};
}

// Has to run after the last count is added, because max_count is a snapshot of the counts.
void finish(DensityGrid& g) {
  g.max_count = g.counts.empty() ? 0 : *std::max_element(g.counts.begin(), g.counts.end());
}

}  // namespace

DensityGrid density_grid(std::span<const double> x_values, std::span<const double> y_values, std::size_t x_bins,
                         std::size_t y_bins, AxisScale x_scale, AxisScale y_scale) {
  DensityGrid g = empty_grid(x_values, y_values, x_bins, y_bins);
  const std::size_t n = x_values.size();
  if (n == 0) return g;
  auto binners = make_binners(g, x_scale, y_scale);
  // A collapsed axis returns the grid with its ranges set and every count zero, just as an empty
  // population does.
  if (!binners) return g;
  // Cells are found in parallel and counted in one pass, so the counts do not
  // depend on the number of threads.
  std::vector<std::uint32_t> cell(n);
  // Each chunk writes only its own stretch of cell, so the threads need no lock.
  parallel_for(n, 16384, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) {
      const double x = x_values[i], y = y_values[i];
      if (outside(g, x, y)) {
        cell[i] = kSkip;
        continue;
      }
      const std::size_t c = binners->x.bin(x), r = binners->y.bin(y);
      // With 4 columns, row 2 and column 1 give cell 9.
      cell[i] = static_cast<std::uint32_t>(r * g.x_bins + c);
    }
  });
  std::uint32_t* counts = g.counts.data();
  for (std::size_t i = 0; i < n; ++i)
    if (cell[i] != kSkip) ++counts[cell[i]];
  finish(g);
  return g;
}

DensityGrid density_grid_reference(std::span<const double> x_values, std::span<const double> y_values,
                                   std::size_t x_bins, std::size_t y_bins, AxisScale x_scale, AxisScale y_scale) {
  DensityGrid g = empty_grid(x_values, y_values, x_bins, y_bins);
  const std::size_t n = x_values.size();
  if (n == 0) return g;
  const double xb = static_cast<double>(g.x_bins), yb = static_cast<double>(g.y_bins);
  if (x_scale == AxisScale::Linear && y_scale == AxisScale::Linear) {
    if (!(g.x_min < g.x_max) || !(g.y_min < g.y_max)) return g;
    const double wx = (g.x_max - g.x_min) / xb, wy = (g.y_max - g.y_min) / yb;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = x_values[i], y = y_values[i];
      if (outside(g, x, y)) continue;
      // At x = x_max the quotient is x_bins, one past the last column, hence the clamp.
      std::size_t c = clamp_bin(std::floor((x - g.x_min) / wx), g.x_bins);
      std::size_t r = clamp_bin(std::floor((y - g.y_min) / wy), g.y_bins);
      ++g.counts[r * g.x_bins + c];
    }
  } else {
    const double sx_min = scale_to_unit(x_scale, g.x_min, g.x_min, g.x_max);
    const double sx_max = scale_to_unit(x_scale, g.x_max, g.x_min, g.x_max);
    const double sy_min = scale_to_unit(y_scale, g.y_min, g.y_min, g.y_max);
    const double sy_max = scale_to_unit(y_scale, g.y_max, g.y_min, g.y_max);
    if (!(sx_min < sx_max) || !(sy_min < sy_max)) return g;
    const double wx = (sx_max - sx_min) / xb, wy = (sy_max - sy_min) / yb;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = x_values[i], y = y_values[i];
      if (outside(g, x, y)) continue;
      const double sx = scale_to_unit(x_scale, x, g.x_min, g.x_max);
      const double sy = scale_to_unit(y_scale, y, g.y_min, g.y_max);
      std::size_t c = clamp_bin(std::floor((sx - sx_min) / wx), g.x_bins);
      std::size_t r = clamp_bin(std::floor((sy - sy_min) / wy), g.y_bins);
      ++g.counts[r * g.x_bins + c];
    }
  }
  finish(g);
  return g;
}

}  // namespace qv
