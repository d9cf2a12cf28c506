// The assistant's provider settings: provider kinds and privacy modes with
// their texts, one provider's configuration, the whole settings record with
// its defaults, the process-wide settings state, the readiness rule, and the
// three JSON forms (the settings file, the compact reply, the read form).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/providers/secret_text.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"
#include "core/sync.hpp"

namespace qv::ai {

enum class ProviderType : std::uint8_t { Claude, OpenAi, Bedrock, Local, Managed };
inline constexpr std::array<ProviderType, 5> kProviderTypes{
    ProviderType::Claude, ProviderType::OpenAi, ProviderType::Bedrock, ProviderType::Local, ProviderType::Managed};

// "claude", "openai", "bedrock", "local", "managed".
const char* provider_type_text(ProviderType t);
// Long names for user-facing texts: "Anthropic Claude", "OpenAI", "AWS Bedrock", "Local LLM", "Quarivent AI".
const char* provider_display_name(ProviderType t);
// Short labels: "Claude", "OpenAI", "Bedrock", "Local", "Managed".
const char* provider_label(ProviderType t);

enum class PrivacyMode : std::uint8_t { Standard, Enhanced, Strict };
const char* privacy_mode_text(PrivacyMode m);
// "" for standard, "Enhanced", "Strict / Air-Gapped".
const char* privacy_mode_display_name(PrivacyMode m);

// The four secret members, always handled in this order.
enum class CredentialField : std::uint8_t { ApiKey, AccessKeyId, SecretAccessKey, SessionToken };
inline constexpr std::array<CredentialField, 4> kCredentialFields{CredentialField::ApiKey, CredentialField::AccessKeyId,
                                                                  CredentialField::SecretAccessKey,
                                                                  CredentialField::SessionToken};
const char* credential_field_name(CredentialField f);
std::optional<CredentialField> credential_field_from_name(std::string_view name);

struct ProviderConfig {
  ProviderType provider_type = ProviderType::Claude;
  bool enabled = false;
  std::optional<SecretText> api_key;
  std::optional<std::string> model;
  std::optional<std::string> region;
  std::optional<SecretText> access_key_id;
  std::optional<SecretText> secret_access_key;
  std::optional<SecretText> session_token;
  std::optional<std::string> endpoint;
  bool has_api_key = false;
  bool has_access_key_id = false;
  bool has_secret_access_key = false;
  bool has_session_token = false;

  std::optional<SecretText>& secret(CredentialField f);
  const std::optional<SecretText>& secret(CredentialField f) const;
  // Each flag is true exactly when its secret is present and not empty.
  void recompute_flags();
};

struct AiSettings {
  std::optional<ProviderType> active_provider;
  PrivacyMode privacy_mode = PrivacyMode::Standard;
  std::vector<ProviderConfig> providers;
  bool session_only_keys = false;
  std::uint64_t total_input_tokens = 0;
  std::uint64_t total_output_tokens = 0;

  // The first provider of that type; operations by type look at no other.
  ProviderConfig* find(ProviderType t);
  const ProviderConfig* find(ProviderType t) const;
};

// The loopback Ollama server ("http://127.0.0.1:11434").
extern const char* const kDefaultOllamaEndpoint;
// The managed service's base address: QUARIVENT_MANAGED_AI_URL when set, else
// the built-in one; its path is always /v1/ai.
std::string managed_service_base_url();
inline constexpr const char* kManagedDefaultModel = "claude-sonnet-5-5";

AiSettings default_ai_settings();

// The process-wide settings, secrets of this run included. Held only for
// in-memory work, never across a file, credential-store or network access.
Guarded<AiSettings>& ai_settings_state();

// Adds a reply's tokens to the running totals, in memory only.
void add_turn_usage_to_totals(const TokenUsage& usage);

// Claude and OpenAI providers without a key lose their model.
void apply_keyless_model_rule(AiSettings& s);
// Zeroes every secret, turns every flag and provider off, clears the active
// provider, then applies the keyless-model rule.
void clear_settings_credentials(AiSettings& s);

// An active provider is set and its first configuration is enabled with a
// complete credential.
bool active_provider_ready(const AiSettings& s);

// Reads the live privacy mode under the settings lock; the refusal text when
// the mode does not permit the provider ("Privacy mode is set to {}, which
// does not permit {}. ..."). A poisoned lock throws PoisonError.
std::optional<std::string> check_privacy_mode(ProviderType t);

// The settings file: two-space indent, no final newline, never a secret.
std::string settings_file_text(const AiSettings& s);
// The same members, compact: what the settings commands answer.
Json ai_settings_reply(const AiSettings& s);
// The read form, for the file and for the page's `settings` argument: missing
// keys take their defaults, unknown keys are ignored.
AiSettings read_ai_settings(const Json& v);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::ProviderType> {
  static ai::ProviderType read(const Json& v);
};
template <>
struct Reader<ai::PrivacyMode> {
  static ai::PrivacyMode read(const Json& v);
};
template <>
struct Reader<ai::ProviderConfig> {
  static ai::ProviderConfig read(const Json& v);
};
template <>
struct Reader<ai::AiSettings> {
  static ai::AiSettings read(const Json& v) { return ai::read_ai_settings(v); }
};
}  // namespace qv::json
