// The Bedrock Converse wire format: the request body (members sorted, runs of
// tool results merged into one user message) and the reply read strictly.
#pragma once

#include <string_view>

#include "core/ai/chat.hpp"

namespace qv::ai {

Json build_converse_body(const ProviderChatRequest& request);
// Throws JsonError when the body is not JSON or not a readable reply.
ChatReply read_converse_reply(std::string_view body);

}  // namespace qv::ai
