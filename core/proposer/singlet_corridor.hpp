// Where the singlet corridor of a pulse area/height pair lies: a robust X
// window, the dominant band of the log ratio y/x with its line, and the check
// that a proposed singlet gate lies on that line (and, for an ellipse, runs
// along it rather than across it).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/gating/gate_description.hpp"

namespace qv::proposer {

// Which axis holds the height and which the area of one detector; the same
// byte chooses the band of find_singlet_corridor.
enum class PulsePairOrientation : std::uint8_t { XHeightYArea = 0, XAreaYHeight = 1, NotAPulsePair = 2 };

// A line y = slope · x + intercept through the singlet events, valid over
// [x_lo, x_hi], with the events it was measured on (may be empty).
struct SingletTrend {
  std::vector<std::pair<double, double>> points;
  double slope = 0, intercept = 0;
  double x_lo = 0, x_hi = 0;
};

// The X values at nearest ranks 5 % and 99 %, clamped into the limits; none
// when nothing remains between them.
std::optional<std::pair<double, double>> robust_x_window(std::span<const std::pair<double, double>> pairs,
                                                         double lo_limit, double hi_limit);

// The line of the log-ratio band chosen by the mode (lowest band for
// XHeightYArea, highest for XAreaYHeight, the most populated one holding half
// the events otherwise), moved onto its members' median residual.
std::optional<SingletTrend> find_singlet_corridor(std::span<const std::pair<double, double>> pairs,
                                                  PulsePairOrientation mode, double lo_limit, double hi_limit);

// Reason codes why the gate does not follow the corridor; empty when it does.
std::vector<std::string> check_singlet_ellipse(const GateSpec& gate, const SingletTrend& trend,
                                               PulsePairOrientation orientation);

}  // namespace qv::proposer
