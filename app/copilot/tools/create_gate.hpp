// The last step before a gate the language model asked for becomes a
// proposal for the analyst: the call's arguments checked against the open
// file, its panel and its data, answered with a refusal the model can act on
// or the pending text and exactly one create_gate action whose definition is
// the arguments as received.
#pragma once

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// `parent` was resolved from the same call. Never throws. Blocking: it reads
// the file through the file cache and waits for compensated ranges on the
// blocking pool. A gate that cannot exist is refused even without an open
// file (the checks of its shape need none); the panel and data checks run
// when the file can be read.
ToolResult prepare_create_gate(const ParentResolution& parent, const ToolCall& call, const WorkspaceContext& context);

}  // namespace qv::ai
