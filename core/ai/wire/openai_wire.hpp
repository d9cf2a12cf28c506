// The two OpenAI request forms: Chat Completions (budget under
// "max_completion_tokens", replies read strictly) and Responses (stateless,
// "store": false, reasoning kept encrypted and replayed from the previous
// output). Bodies keep their members sorted; tool arguments travel as
// compact JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ai/chat.hpp"

namespace qv::ai {

inline constexpr const char* kOpenAiDefaultModel = "gpt-5.5";

// One conversation message in the Chat Completions form; tool-call
// arguments as compact JSON text, "tool_call_id" "" when absent.
Json openai_chat_message(const ChatMessage& m);
// The "tools" array: {"type": "function", "function": {name, description, parameters}}.
Json openai_tools_json(const std::vector<ToolDefinition>& tools);

Json build_chat_completions_body(std::string_view model, const ProviderChatRequest& request, std::uint64_t budget,
                                 bool stream);
// Throws JsonError when the body is not a readable reply.
ChatReply read_chat_completions_reply(std::string_view body);

// `effort` none leaves "reasoning" out.
Json build_responses_body(std::string_view model, const ProviderChatRequest& request, std::uint64_t budget,
                          const std::optional<std::string>& effort, bool stream);
// Any JSON value is accepted.
ChatReply read_responses_reply(const Json& parsed);

// The text at /error/{field}; none when missing or not a text.
std::optional<std::string> read_error_field(const Json& parsed, std::string_view field);

// Moves "max_completion_tokens" to "max_tokens", or back; whether it moved.
bool swap_token_limit_key(Json& body);

}  // namespace qv::ai
