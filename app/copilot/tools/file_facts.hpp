// list_parameters, get_sample_metadata and suggest_gating_strategy: what the
// open file's TEXT segment says about its channels and its sample. The
// executor has checked that a file is open; `path` is the active file.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

ToolResult list_parameters_tool(const std::string& path, const WorkspaceContext& context);
ToolResult get_sample_metadata_tool(const std::string& path);
ToolResult suggest_gating_strategy_tool(const std::string& path, const Json& args);

// The metadata text for keywords already read (sorted by name).
std::string sample_metadata_text(const std::vector<std::pair<std::string, std::string>>& keywords);

// Whether the keyword's upper-cased name contains one of the fifteen standard
// texts ($CYT, $DATE, ... $DATATYPE); containment, so $CYTSN and $COMP count.
bool is_standard_metadata_keyword(std::string_view name);

}  // namespace qv::ai
