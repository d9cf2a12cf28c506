// The conversation of one model call as the "messages" array of the Chat
// Completions form that the local servers take: every system text joined
// into one (a leading system message, or in front of the first user
// message), tool calls and results in the OpenAI form, and neighbouring
// plain messages of one role merged.
#pragma once

#include "core/ai/chat.hpp"

namespace qv::ai {

Json to_openai_messages(const ProviderChatRequest& request, bool system_as_message);

}  // namespace qv::ai
