// The Anthropic Messages wire format: the request body built from a
// provider-neutral request (assistant content blocks replayed as stored), and
// the reply read into a ChatReply with its content blocks kept for replay.
#pragma once

#include <string>
#include <string_view>

#include "core/ai/chat.hpp"

namespace qv::ai {

inline constexpr const char* kClaudeDefaultModel = "claude-sonnet-5-5";
inline constexpr const char* kAnthropicVersion = "2023-06-01";

// Members sorted at every depth but the replayed content blocks, kept as
// received; "stream" only when asked, "system" and "tools" only when given.
Json build_claude_request_body(std::string_view model, const ProviderChatRequest& request, bool stream = false);

// Reads the parsed reply; throws JsonError ("missing field `content`", ...).
ChatReply read_claude_reply(const Json& parsed);

// The "type" texts of the reply's "content" blocks, joined by ", ".
std::string claude_content_block_types(const Json& parsed);

}  // namespace qv::ai
