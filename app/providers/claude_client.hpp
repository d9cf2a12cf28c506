// One non-streamed call of the Anthropic Messages API, and the model-list
// request built with the same credential.
#pragma once

#include <string>

#include "app/providers/secret_text.hpp"
#include "app/providers/settings.hpp"
#include "app/net/http_client.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

inline constexpr const char* kAnthropicMessagesUrl = "https://api.anthropic.com/v1/messages";
inline constexpr const char* kAnthropicModelsUrl = "https://api.anthropic.com/v1/models?limit=1000";

class ClaudeClient {
 public:
  // Throws ProviderError("Claude API key not configured") without a key.
  explicit ClaudeClient(const ProviderConfig& config);

  // Exactly one request; throws ProviderError with the failure text.
  ChatReply chat(const ProviderChatRequest& request) const;
  // The streamed Messages request ("stream": true); the caller wipes its headers.
  net::HttpRequest stream_request(const ProviderChatRequest& request) const;
  // GET of the model list with this client's key.
  net::HttpRequest models_request() const;
  const std::string& model() const { return model_; }

 private:
  SecretText api_key_;
  std::string model_;
};

}  // namespace qv::ai
