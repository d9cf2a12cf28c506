// Runs one tool call of the language model against the open file and the
// workspace snapshot the page sent: finds the tool by its exact name, reads
// its arguments, and answers with a ToolResult for the model. It changes
// nothing; a change leaves as a proposed action inside the result.
#pragma once

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// Always returns a result, never throws. Blocking: the file cache may read
// the active file, so callers run it where blocking is allowed (the turn's
// task, never a page-call worker that must stay free). Keeps nothing between
// calls.
ToolResult execute_tool(const ToolCall& call, const WorkspaceContext& context);

}  // namespace qv::ai
