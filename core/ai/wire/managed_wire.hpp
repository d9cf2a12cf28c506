// The managed AI service's chat exchange: the request record (members in
// record order, "system_prompt" and "tools" always written) and the reply.
#pragma once

#include <string_view>

#include "core/ai/chat.hpp"

namespace qv::ai {

Json build_managed_request(std::string_view model, const ProviderChatRequest& request);
// Throws JsonError when the body is not a readable reply.
ChatReply read_managed_reply(std::string_view body);

}  // namespace qv::ai
