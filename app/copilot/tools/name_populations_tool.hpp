// name_populations: a marker profile per gate the model names, with the
// workspace's figures, and the instruction to name them in standard
// nomenclature; refused as a whole when a named marker has no channel of its
// own in the open file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// `path`: the active file, none when no file is open (the marker check is
// then skipped).
ToolResult name_populations_tool(const Json& args, const WorkspaceContext& context,
                                 const std::optional<std::string>& path);

// The text elements of every gate's positive_markers, then its
// negative_markers, gate by gate in order; non-object gates and non-list
// values give nothing.
std::vector<std::string> marker_names_of_gates(const Json& gates);

}  // namespace qv::ai
