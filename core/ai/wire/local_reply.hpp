// The reading side of the local servers' Chat Completions exchange: the
// built-in engine's and Ollama's replies as ChatReply, tool-call arguments
// normalised, a tool call written as plain text recovered, and the engine's
// failures turned into the texts the analyst sees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ai/chat.hpp"

namespace qv::ai {

// Decodes a 2xx body of the built-in engine; throws JsonError when it is not
// such a reply. Calls without an id are numbered "local_0", "local_1", ... by
// position, so their results can be told apart.
ChatReply read_engine_reply(std::string_view body);
// The same for Ollama; "usage" is ignored and never read.
ChatReply read_ollama_reply(std::string_view body);

// A JSON text holding one whole JSON value becomes that value; everything
// else is returned unchanged.
Json normalize_tool_arguments(const Json& arguments);

// A reply that ended normally with no tool call but whose text is exactly
// {"name": offered tool, "arguments": object} (bare or in a ```json fence)
// becomes that one tool call.
void recover_tool_call_from_text(ChatReply& reply, const std::vector<ToolDefinition>& tools);

// The engine could not read the tool call the model wrote.
bool is_tool_call_parse_error(std::string_view body);

// The analyst's text for an engine reply of another status.
std::string engine_error_message(std::uint16_t status, std::string_view body);

// The engine could not be reached (or its 2xx reply could not be read).
std::string engine_unreachable_message(bool stopping);
inline constexpr const char* kEngineStoppedMessage =
    "The local AI engine was stopped before this request finished \u2014 it is being replaced, or the app is "
    "closing. Try again.";

// Ollama's texts, shared by the plain and the streamed turn.
std::string ollama_unreachable_message(std::string_view error);
// Ollama was reached but its reply did not arrive whole (too large, cut off,
// too slow).
std::string ollama_reply_failed_message(std::string_view error);
std::string ollama_no_tools_message(std::string_view model);
inline constexpr const char* kOllamaWebsite = "https://ollama.com";

// The local provider's configuration texts.
inline constexpr const char* kNoLocalModelMessage =
    "No local model selected. Download one or choose one in AI Settings (Local LLM), then try again.";
inline constexpr const char* kNoEngineProgramMessage =
    "GGUF model selected but llama-server is not installed. Download it from the Local AI settings, or switch to "
    "Ollama mode.";
std::string missing_model_file_message(std::string_view model);

}  // namespace qv::ai
