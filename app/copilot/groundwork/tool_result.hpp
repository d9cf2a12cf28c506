// The two shapes of a tool's answer without actions: a plain result for the
// model, and the error form "Error: {}" that every refusal and failure takes.
#pragma once

#include <string>
#include <string_view>

#include "app/copilot/groundwork/copilot_records.hpp"

namespace qv::ai {

// The refusal of every tool that reads the open file when none is open.
inline constexpr std::string_view kNoFileLoadedMessage = "No FCS file is currently loaded. Please open a file first.";

// text "Error: {message}", is_error true, no id, no actions.
ToolResult tool_error_result(std::string_view message);

// A result that is not an error: the text only.
ToolResult tool_text_result(std::string text);

}  // namespace qv::ai
