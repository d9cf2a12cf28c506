// Workspace and gate template files: the limits the commands read them under.
#pragma once

#include <cstdint>

namespace qv {

// The largest workspace load_workspace reads: 256 MB, far above any saved
// analysis, unless QUARIVENT_MAX_WORKSPACE_BYTES (read once) names another.
// A larger file is refused before anything is read.
inline constexpr std::uint64_t kDefaultWorkspaceMaxBytes = 256ull * 1024 * 1024;
std::uint64_t workspace_max_bytes();

}  // namespace qv
