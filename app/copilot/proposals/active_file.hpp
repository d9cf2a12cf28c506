// Two small services of the turn's gate tools: whether a gate name stands
// beside or above the quality-control gates (beads, leukocytes, all events,
// time, CD45 positive), so it is never moved under them, and the channel
// table of the workspace's active file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

bool is_top_level_population_name(std::string_view name);

struct ActiveFileChannels {
  std::string path;
  std::vector<ChannelLabel> channels;  // parameter order
};

// None without an active file or when it cannot be read. Blocking: it reads
// the file through the file cache.
std::optional<ActiveFileChannels> active_file_channels(const WorkspaceContext& workspace);

}  // namespace qv::ai
