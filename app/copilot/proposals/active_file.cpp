/*
 * Matches gate names by substring and marker token, and builds the channel table by asking for the
 * active file's information on each call, since no result is kept here.
 */
#include "app/copilot/proposals/active_file.hpp"

#include <exception>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/ai/request/request_text.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

bool is_top_level_population_name(std::string_view name) {
  // Lower-cased first because the words below are lower case. They match inside longer names too,
  // so "Beads" and "Timegate" both count.
  const std::string lower = full_lower(name);
  for (std::string_view word : {"bead", "leukocyte", "all events", "time", "cd45+"})
    if (lower.find(word) != std::string::npos) return true;
  return has_token(name_token_set(name), "CD45", MarkerLevel::positive);
}

std::optional<ActiveFileChannels> active_file_channels(const WorkspaceContext& workspace) {
  if (!workspace.active_file_path) return std::nullopt;
  try {
    FcsInfo info = build_fcs_info(*workspace.active_file_path);
    return ActiveFileChannels{*workspace.active_file_path, channel_alias_table(info.parameters, workspace)};
  } catch (const std::exception&) {
    // An unreadable file gives no table; the tools skip what needs channels.
    return std::nullopt;
  }
}

}  // namespace qv::ai
