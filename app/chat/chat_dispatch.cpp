/*
 * Routes one whole-reply chat call to a provider's client, with a replaceable function standing in
 * front of the local provider.
 */
#include "app/chat/chat_dispatch.hpp"

#include <atomic>

#include "app/providers/bedrock_client.hpp"
#include "app/providers/claude_client.hpp"
#include "app/chat/local_chat.hpp"
#include "app/providers/managed_client.hpp"
#include "app/providers/openai_client.hpp"
#include "app/providers/provider_http.hpp"

namespace qv::ai {

namespace {
// Shared by the whole process and atomic, so it can be set while another thread is in a chat.
std::atomic<LocalChatFn> g_local_chat{nullptr};
}  // namespace

void set_local_chat(LocalChatFn fn) { g_local_chat.store(fn); }

ChatReply chat_with_provider(ProviderType type, const ProviderConfig& config, const ProviderChatRequest& request) {
  if (auto refusal = check_privacy_mode(type)) throw ProviderError(*refusal);
  switch (type) {
    case ProviderType::Claude: return ClaudeClient(config).chat(request);
    case ProviderType::OpenAi: return OpenAIClient(config).chat(request);
    case ProviderType::Bedrock: return BedrockClient(config).chat(request);
    case ProviderType::Managed: return ManagedClient(config).chat(request);
    case ProviderType::Local: {
      // Loaded once, so the null test and the call use the same pointer even if it is replaced in
      // between.
      LocalChatFn fn = g_local_chat.load();
      return fn ? fn(config, request) : local_chat(config, request);
    }
  }
  // Reached only by a value outside the cases above, each of which returns.
  throw ProviderError("Unknown provider");
}

}  // namespace qv::ai
