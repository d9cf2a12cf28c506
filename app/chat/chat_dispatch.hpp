// The one road from a provider-neutral model call to a concrete provider:
// the privacy check first, then a fresh client of the active provider for
// this call, no retry and no change to its reply or error text.
#pragma once

#include "app/providers/settings.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// Replaces the local provider's chat (local_chat) for tests; null restores it.
using LocalChatFn = ChatReply (*)(const ProviderConfig& config, const ProviderChatRequest& request);
void set_local_chat(LocalChatFn fn);

// Throws ProviderError with the refusal, constructor or client text, or
// PoisonError when the settings lock is poisoned.
ChatReply chat_with_provider(ProviderType type, const ProviderConfig& config, const ProviderChatRequest& request);

// Deep copies; copied secrets are wiped when released like the originals.
inline AiSettings clone_ai_settings(const AiSettings& s) { return s; }
inline ProviderConfig clone_provider_config(const ProviderConfig& p) { return p; }

}  // namespace qv::ai
