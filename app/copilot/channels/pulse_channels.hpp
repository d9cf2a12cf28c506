// Pulse-measure tests of channels for the proposers: two channels that are
// different pulse measures of one detector, a width channel, and the best
// area (else height) channel of a scatter detector (never a width).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/markers/panel_index.hpp"

namespace qv::ai {

// Both names split into the same detector base with different pulse
// letters; an index outside the list never splits.
bool is_pulse_pair(const std::vector<ChannelLabel>& channels, std::size_t i, std::size_t j);

bool is_width_channel(const std::vector<ChannelLabel>& channels, std::size_t i);

// Among names beginning with the three-letter prefix (trimmed, ASCII upper
// case): "{P}-A" before "{P}1-A" before "{P}-H" before "{P}1-H" before a name
// without pulse letter; W never; the first on equal rank.
std::optional<std::size_t> find_scatter_pulse_channel(const std::vector<std::string>& names, std::string_view prefix);

}  // namespace qv::ai
