// One non-streamed call of the Bedrock Converse API, signed with AWS
// Signature Version 4. The model (an id or an inference-profile ARN) is one
// encoded path segment; the region must be letters, digits and hyphens.
#pragma once

#include <optional>
#include <string>

#include "app/providers/secret_text.hpp"
#include "app/providers/settings.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

inline constexpr const char* kBedrockDefaultRegion = "us-east-1";

// "bedrock-runtime.{region}.amazonaws.com".
std::string bedrock_host(const std::string& region);
// A region that can become part of a host name.
bool bedrock_region_valid(const std::string& region);

class BedrockClient {
 public:
  // Checks in order: access key id, secret access key, model (not blank).
  explicit BedrockClient(const ProviderConfig& config);

  ChatReply chat(const ProviderChatRequest& request) const;
  const std::string& region() const { return region_; }
  const std::string& model() const { return model_; }
  bool has_session_token() const { return session_token_.has_value(); }

 private:
  SecretText access_key_id_;
  SecretText secret_access_key_;
  std::string region_;
  std::string model_;
  std::optional<SecretText> session_token_;
};

}  // namespace qv::ai
