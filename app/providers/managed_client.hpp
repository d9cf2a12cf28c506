// One call of the managed AI service: a bearer credential, "{base}/chat" on
// the base address exactly as configured, and the service's own status texts.
#pragma once

#include <string>

#include "app/providers/secret_text.hpp"
#include "app/providers/settings.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

class ManagedClient {
 public:
  explicit ManagedClient(const ProviderConfig& config);
  ChatReply chat(const ProviderChatRequest& request) const;
  const std::string& base_url() const { return base_url_; }
  const std::string& model() const { return model_; }
  const SecretText& credential() const { return credential_; }

 private:
  std::string base_url_;
  SecretText credential_;
  std::string model_;
};

}  // namespace qv::ai
