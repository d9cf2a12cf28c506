// The workspace-change tools: plot axes, axis transform, compensation on or
// off, deleting and renaming a gate. None changes anything; each success
// carries exactly one proposed action and the call's id.
#pragma once

#include <string>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

ToolResult set_plot_parameters_tool(const ToolCall& call);
ToolResult set_transform_tool(const ToolCall& call);
// `path` is the active file; the executor has refused a call without one.
ToolResult toggle_compensation_tool(const ToolCall& call, const std::string& path);
ToolResult delete_gate_tool(const ToolCall& call, const WorkspaceContext& context);
ToolResult rename_gate_tool(const ToolCall& call, const WorkspaceContext& context);

}  // namespace qv::ai
