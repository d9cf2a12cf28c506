// What a channel name says about its detector and pulse measure ("FSC-A" is
// the area of detector fsc), and whether a gate named as a singlet gate lies
// on an area/height pair of one detector, with which axis holds the height.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/json.hpp"
#include "core/markers/panel_index.hpp"
#include "core/proposer/singlet_corridor.hpp"

namespace qv::ai {

// The detector part of a channel name, ASCII-lower-cased, and its pulse
// letter 'A', 'H' or 'W'.
struct PulseSuffix {
  std::string base;
  char letter = 0;
  friend bool operator==(const PulseSuffix&, const PulseSuffix&) = default;
};

// Reads only the suffix after the last space, '-' or '_' of the trimmed
// name: "a"/"area", "h"/"height", "w"/"width" in any ASCII case. An earlier
// separator is never tried, so "FSC-A-2" is no pulse channel.
std::optional<PulseSuffix> split_pulse_suffix(std::string_view name);

// The (x, y) parameter indices when the arguments' "name" mentions
// "singlet" and both axes are different pulse measures of one detector.
std::optional<std::pair<std::size_t, std::size_t>> check_singlet_name(const Json& arguments,
                                                                      std::span<const ChannelLabel> channels);

// Height/area pairs in either order; a width axis or anything else is
// NotAPulsePair.
proposer::PulsePairOrientation pulse_pair_axis(const Json& arguments, std::span<const ChannelLabel> channels);

}  // namespace qv::ai
