// Axis scales: the mapping of data values to unit positions on a plot axis
// (0 at the axis start, 1 at its end). The default axis range of a column is
// in core/analysis/axis_range.hpp.
//
// The page carries its own copy of these formulas with the same constants, so
// any change here must be mirrored there; the parity table
// (tests/data/parity/page_parity.json) holds both to the same answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace qv {

enum class AxisScale : std::uint8_t { Linear, Log, Logicle, Asinh, Hyperlog };

// Exact, case-sensitive: "log", "logicle", "asinh", "hyperlog"; any other word
// (and "linear") is Linear. No word is refused.
AxisScale parse_axis_scale(std::string_view word);
std::string_view axis_scale_word(AxisScale scale);

namespace scale_constants {
inline constexpr double kM = 4.5;
inline constexpr double kA = 1.5;
inline constexpr double kTenToMinusM = 3.1622776601683795e-05;
inline constexpr double kLn10 = 2.302585092994046;
inline constexpr double kLogicleP = 0.1;                   // 10^(-2W), W = 0.5
inline constexpr double kHyperlogQ = 0.31622776601683794;  // 10^(-W)
inline constexpr double kDefaultTop = 262144.0;            // 2^18
inline constexpr double kAsinhCofactor = 150.0;
inline constexpr int kNewtonLimit = 200;
}  // namespace scale_constants

// The top used by logicle, hyperlog and asinh: the axis maximum when it is a
// positive finite number, else 262144. A top of zero or below has no meaning on
// these scales and would divide by zero.
double effective_top(double max);

// Per-axis constants of one scale, computed once so that a loop over events
// costs only the per-value work. `operator()` gives exactly scale_to_unit's
// result for the same (scale, min, max).
class UnitMapping {
 public:
  // Log decades: D = max(ceil(log10(max)), 1), NaN for a negative max.
  static UnitMapping for_axis(AxisScale scale, double min, double max);
  // As for_axis, but log decades from max(max, 10), as histograms bin.
  static UnitMapping for_histogram(AxisScale scale, double min, double max);

  AxisScale scale() const noexcept { return scale_; }
  double top() const noexcept { return top_; }
  double operator()(double v) const noexcept;
  // The data value at unit position u (the exact inverse formula); for Log
  // and Linear the plain inverse. Used to lay out bin edges in data space.
  double from_unit(double u) const noexcept;

 private:
  AxisScale scale_ = AxisScale::Linear;
  double min_ = 0, max_ = 1, span_ = 1;
  double top_ = scale_constants::kDefaultTop;
  double s_ = 0, ds_ = 0;  // s and the derivative factor
  double decades_ = 1;
  double asinh_lo_ = 0, asinh_den_ = 1;
};

double scale_to_unit(AxisScale scale, double v, double min, double max);

// The compressive scales with the default constants and a given top (which
// callers have already made positive).
double logicle_to_unit(double v, double top);
double hyperlog_to_unit(double v, double top);
double logicle_from_unit(double u, double top);
double hyperlog_from_unit(double u, double top);

// Bin of a position measured in bins (u × bins): clamped in floating point
// before the conversion, so NaN and huge positions never reach an integer
// cast. Below 0 and NaN give 0, at or above `bins` gives bins − 1.
inline std::size_t clamp_bin(double pos, std::size_t bins) noexcept {
  if (!(pos >= 1.0)) return 0;
  if (pos >= static_cast<double>(bins)) return bins - 1;
  std::size_t i = static_cast<std::size_t>(pos);
  return i < bins ? i : bins - 1;
}

}  // namespace qv
