/*
 * Wraps a string in a fresh ToolResult, leaving each field it does not set at the record's
 * default.
 */
#include "app/copilot/groundwork/tool_result.hpp"

namespace qv::ai {

ToolResult tool_error_result(std::string_view message) {
  ToolResult r;
  r.text.reserve(7 + message.size());
  r.text = "Error: ";
  r.text += message;
  r.is_error = true;
  return r;
}

ToolResult tool_text_result(std::string text) {
  ToolResult r;
  r.text = std::move(text);
  return r;
}

}  // namespace qv::ai
