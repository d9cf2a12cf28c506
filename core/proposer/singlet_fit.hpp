// The two singlet gates of a population: a band around the singlet ridge of a
// pulse area against pulse height pair (doublets fall on one side of it), and
// a rectangle cutting a pulse width above its main mode.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>

namespace qv::proposer {

struct SingletBandFit {
  std::array<std::pair<double, double>, 4> vertices{};
  double slope = 0, intercept = 0;  // the ridge y = slope · x + intercept
  double lower = 0, upper = 0;      // band edges as signed log ratios
  std::uint64_t analyzed = 0, inside = 0, doublet_side = 0;
  bool valley = false;  // the doublet-side edge is a density valley
};

struct WidthCutFit {
  std::array<std::pair<double, double>, 4> vertices{};
  double cut = 0;
  std::uint64_t analyzed = 0, inside = 0, wider = 0;
  bool valley = false;
};

// orientation +1: X is the area and Y the height channel; −1: the reverse.
std::variant<SingletBandFit, std::string> fit_singlet_band(std::span<const double> xs, std::span<const double> ys,
                                                           int orientation);

// X the area or height channel, ys the width channel.
std::variant<WidthCutFit, std::string> fit_width_cut(std::span<const double> xs, std::span<const double> ws);

}  // namespace qv::proposer
