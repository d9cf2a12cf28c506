/*
 * Defines the assistant's settings in memory and their JSON forms. Enum values turn into text and
 * back through tables indexed by the enum's own number. Writing goes through one function, which
 * gives out only flags about secrets, while reading accepts the secrets themselves and derives the
 * flags again. The flags are copies of what the secret members hold, so code that changes a secret
 * has to recompute them before anything relies on them, the keyless-model rule included. The
 * process-wide state sits behind a lock; the other functions here work on the settings object they
 * are given.
 */
#include "app/providers/settings.hpp"

#include <cstdint>
#include <cstdlib>

namespace qv::ai {

namespace {

// The position is the enum's numeric value, used as an index when writing and cast back when
// reading: "local" at index 3 is ProviderType::Local. Reordering either side alone would change
// the meaning of saved files.
constexpr std::array<std::string_view, 5> kTypeTexts{"claude", "openai", "bedrock", "local", "managed"};
constexpr std::array<std::string_view, 3> kModeTexts{"standard", "enhanced", "strict"};
constexpr std::array<std::string_view, 4> kFieldNames{"api_key", "access_key_id", "secret_access_key", "session_token"};

// An engaged optional with an empty text counts as no secret, so an "api_key" of "" in the input
// leaves has_api_key false.
bool present(const std::optional<SecretText>& s) { return s && !s->empty(); }

// A provider as it stands before the user sets anything up: disabled and without secrets. Claude,
// OpenAI and Bedrock start with no model; only Managed gets one here.
ProviderConfig default_provider(ProviderType t) {
  ProviderConfig p;
  p.provider_type = t;
  switch (t) {
    case ProviderType::Bedrock: p.region = "us-east-1"; break;
    case ProviderType::Local: p.endpoint = kDefaultOllamaEndpoint; break;
    case ProviderType::Managed:
      p.model = kManagedDefaultModel;
      p.endpoint = managed_service_base_url();
      break;
    default: break;
  }
  return p;
}

Json opt_text(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }

// The single source for both the file and the reply, so the two can't differ in members. Secrets
// are represented by their has_ flags alone, which are written as stored and not recomputed here;
// an outdated flag would go out as it is.
Json settings_object(const AiSettings& s) {
  Json j = Json::object();
  j["active_provider"] = s.active_provider ? Json(provider_type_text(*s.active_provider)) : Json(nullptr);
  j["privacy_mode"] = privacy_mode_text(s.privacy_mode);
  Json list = Json::array();
  for (const auto& p : s.providers) {
    Json e = Json::object();
    e["provider_type"] = provider_type_text(p.provider_type);
    e["enabled"] = p.enabled;
    e["model"] = opt_text(p.model);
    e["region"] = opt_text(p.region);
    e["endpoint"] = opt_text(p.endpoint);
    e["has_api_key"] = p.has_api_key;
    e["has_access_key_id"] = p.has_access_key_id;
    e["has_secret_access_key"] = p.has_secret_access_key;
    e["has_session_token"] = p.has_session_token;
    list.push_back(std::move(e));
  }
  j["providers"] = std::move(list);
  j["session_only_keys"] = s.session_only_keys;
  j["total_input_tokens"] = s.total_input_tokens;
  j["total_output_tokens"] = s.total_output_tokens;
  return j;
}

// A key that is present must not be null (only `active_provider` may be).
const Json* non_null(const json::ObjectReader& r, std::string_view key, std::string_view expected) {
  const Json* f = r.find(key);
  if (f && f->is_null()) json::invalid_type(*f, expected);
  return f;
}

// A missing key and a null both mean no secret. Building the SecretText also registers the value
// for redaction, so a key is covered from the moment it is read.
std::optional<SecretText> read_secret(const json::ObjectReader& r, std::string_view key) {
  const Json* f = r.find(key);
  if (!f || f->is_null()) return std::nullopt;
  if (!f->is_string()) json::invalid_type(*f, "a string");
  return SecretText(f->get_ref<const std::string&>());
}

}  // namespace

const char* const kDefaultOllamaEndpoint = "http://127.0.0.1:11434";

std::string managed_service_base_url() {
  if (const char* v = std::getenv("QUARIVENT_MANAGED_AI_URL"); v && *v) return v;
  return "https://ai.quarivent.com/v1/ai";
}

// Returning data() as a C string works because the views cover whole string literals, which end in
// a null byte. A view of part of a longer text would break this.
const char* provider_type_text(ProviderType t) { return kTypeTexts[static_cast<std::size_t>(t)].data(); }

const char* provider_display_name(ProviderType t) {
  switch (t) {
    case ProviderType::Claude: return "Anthropic Claude";
    case ProviderType::OpenAi: return "OpenAI";
    case ProviderType::Bedrock: return "AWS Bedrock";
    case ProviderType::Local: return "Local LLM";
    case ProviderType::Managed: return "Quarivent AI";
  }
  return "";
}

const char* provider_label(ProviderType t) {
  switch (t) {
    case ProviderType::Claude: return "Claude";
    case ProviderType::OpenAi: return "OpenAI";
    case ProviderType::Bedrock: return "Bedrock";
    case ProviderType::Local: return "Local";
    case ProviderType::Managed: return "Managed";
  }
  return "";
}

const char* privacy_mode_text(PrivacyMode m) { return kModeTexts[static_cast<std::size_t>(m)].data(); }

const char* privacy_mode_display_name(PrivacyMode m) {
  switch (m) {
    case PrivacyMode::Standard: return "";
    case PrivacyMode::Enhanced: return "Enhanced";
    case PrivacyMode::Strict: return "Strict / Air-Gapped";
  }
  return "";
}

const char* credential_field_name(CredentialField f) { return kFieldNames[static_cast<std::size_t>(f)].data(); }

// Exact, case-sensitive match; a name outside the table gives nullopt. The index found is cast to
// the enum, so the table has to keep the enum's order.
std::optional<CredentialField> credential_field_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    if (kFieldNames[i] == name) return static_cast<CredentialField>(i);
  }
  return std::nullopt;
}

// Lets callers loop over kCredentialFields instead of naming the four members. The final return is
// reached only for a value outside the enumerators.
std::optional<SecretText>& ProviderConfig::secret(CredentialField f) {
  switch (f) {
    case CredentialField::ApiKey: return api_key;
    case CredentialField::AccessKeyId: return access_key_id;
    case CredentialField::SecretAccessKey: return secret_access_key;
    case CredentialField::SessionToken: return session_token;
  }
  return api_key;
}

// Shares the switch of the other overload. Casting const away is harmless as long as that overload
// only selects a member and changes nothing.
const std::optional<SecretText>& ProviderConfig::secret(CredentialField f) const {
  return const_cast<ProviderConfig*>(this)->secret(f);
}

void ProviderConfig::recompute_flags() {
  has_api_key = present(api_key);
  has_access_key_id = present(access_key_id);
  has_secret_access_key = present(secret_access_key);
  has_session_token = present(session_token);
}

ProviderConfig* AiSettings::find(ProviderType t) {
  for (auto& p : providers) {
    if (p.provider_type == t) return &p;
  }
  return nullptr;
}

const ProviderConfig* AiSettings::find(ProviderType t) const { return const_cast<AiSettings*>(this)->find(t); }

// One entry for each provider type, all disabled, with no active provider and the standard privacy
// mode.
AiSettings default_ai_settings() {
  AiSettings s;
  for (ProviderType t : kProviderTypes) s.providers.push_back(default_provider(t));
  return s;
}

// Built from the defaults on the first call; saved settings get in only when a caller puts them
// there.
Guarded<AiSettings>& ai_settings_state() {
  static Guarded<AiSettings> state(default_ai_settings());
  return state;
}

void add_turn_usage_to_totals(const TokenUsage& usage) {
  // Both totals change inside one locked call, so a reader using the same lock never sees the
  // input counted without the output.
  ai_settings_state().with([&](AiSettings& s) {
    s.total_input_tokens += usage.input_tokens;
    s.total_output_tokens += usage.output_tokens;
  });
}

// Relies on has_api_key, not on the key itself, so recompute_flags has to run first. Bedrock,
// Local and Managed keep their model.
void apply_keyless_model_rule(AiSettings& s) {
  for (auto& p : s.providers) {
    if ((p.provider_type == ProviderType::Claude || p.provider_type == ProviderType::OpenAi) && !p.has_api_key) {
      p.model.reset();
    }
  }
}

void clear_settings_credentials(AiSettings& s) {
  for (auto& p : s.providers) {
    // Resetting the optional destroys the SecretText, whose destructor overwrites the bytes. The
    // flags are recomputed next because the keyless-model rule below reads them. Privacy mode,
    // token totals, endpoints and regions stay as they were.
    for (CredentialField f : kCredentialFields) p.secret(f).reset();
    p.recompute_flags();
    p.enabled = false;
  }
  s.active_provider.reset();
  apply_keyless_model_rule(s);
}

// Looks at the secrets themselves rather than the flags. Bedrock needs both halves of its key
// pair, while the session token is optional; Local needs no credential, so being enabled is
// enough.
bool active_provider_ready(const AiSettings& s) {
  if (!s.active_provider) return false;
  const ProviderConfig* p = s.find(*s.active_provider);
  if (!p || !p->enabled) return false;
  switch (p->provider_type) {
    case ProviderType::Claude:
    case ProviderType::OpenAi:
    case ProviderType::Managed: return present(p->api_key);
    case ProviderType::Bedrock: return present(p->access_key_id) && present(p->secret_access_key);
    case ProviderType::Local: return true;
  }
  return false;
}

std::optional<std::string> check_privacy_mode(ProviderType t) {
  // The mode is copied out, so the lock is not held while the refusal text is built.
  PrivacyMode mode = ai_settings_state().with([](AiSettings& s) { return s.privacy_mode; });
  // Standard permits every provider, Enhanced all but Claude and OpenAI, Strict only Local.
  // Bedrock therefore passes under Enhanced and is refused under Strict. The empty display name of
  // Standard never reaches the message, because Standard never refuses.
  bool permitted = mode == PrivacyMode::Standard ||
                   (mode == PrivacyMode::Enhanced && t != ProviderType::Claude && t != ProviderType::OpenAi) ||
                   (mode == PrivacyMode::Strict && t == ProviderType::Local);
  if (permitted) return std::nullopt;
  return std::string("Privacy mode is set to ") + privacy_mode_display_name(mode) + ", which does not permit " +
         provider_display_name(t) + ". Choose a local model, or change the privacy mode in AI settings.";
}

std::string settings_file_text(const AiSettings& s) { return settings_object(s).dump(2); }

Json ai_settings_reply(const AiSettings& s) { return settings_object(s); }

AiSettings read_ai_settings(const Json& v) {
  json::ObjectReader r(v, "struct AiSettings",
                       {"active_provider", "privacy_mode", "providers", "session_only_keys", "total_input_tokens",
                        "total_output_tokens"});
  // Starting from the defaults is what gives missing keys their values; each key found then
  // replaces its member.
  AiSettings s = default_ai_settings();
  if (const Json* f = r.find("active_provider")) s.active_provider = json::read<std::optional<ProviderType>>(*f);
  if (const Json* f = non_null(r, "privacy_mode", "enum PrivacyMode")) s.privacy_mode = json::read<PrivacyMode>(*f);
  if (const Json* f = non_null(r, "providers", "a sequence")) {
    // The list replaces the default one as a whole, with no merging: input naming only "openai"
    // leaves one provider, and an empty array leaves none, so find can return null for a known
    // type.
    s.providers = json::read<std::vector<ProviderConfig>>(*f);
  }
  if (const Json* f = non_null(r, "session_only_keys", "a boolean")) s.session_only_keys = json::read<bool>(*f);
  if (const Json* f = non_null(r, "total_input_tokens", "u64"))
    s.total_input_tokens = json::read_unsigned(*f, UINT64_MAX, "u64");
  if (const Json* f = non_null(r, "total_output_tokens", "u64")) {
    s.total_output_tokens = json::read_unsigned(*f, UINT64_MAX, "u64");
  }
  return s;
}

}  // namespace qv::ai

namespace qv::json {

ai::ProviderType Reader<ai::ProviderType>::read(const Json& v) {
  if (!v.is_string()) invalid_type(v, "enum ProviderType");
  const auto& s = v.get_ref<const std::string&>();
  // The match is exact, so "Claude" with a capital is refused. The refusal carries the accepted
  // texts.
  for (std::size_t i = 0; i < ai::kTypeTexts.size(); ++i) {
    if (ai::kTypeTexts[i] == s) return static_cast<ai::ProviderType>(i);
  }
  unknown_variant(s, {ai::kTypeTexts.begin(), ai::kTypeTexts.end()});
}

ai::PrivacyMode Reader<ai::PrivacyMode>::read(const Json& v) {
  if (!v.is_string()) invalid_type(v, "enum PrivacyMode");
  const auto& s = v.get_ref<const std::string&>();
  for (std::size_t i = 0; i < ai::kModeTexts.size(); ++i) {
    if (ai::kModeTexts[i] == s) return static_cast<ai::PrivacyMode>(i);
  }
  unknown_variant(s, {ai::kModeTexts.begin(), ai::kModeTexts.end()});
}

// Only provider_type and enabled are required. An absent region or endpoint stays empty here; the
// values of default_provider are not filled in.
ai::ProviderConfig Reader<ai::ProviderConfig>::read(const Json& v) {
  ObjectReader r(v, "struct ProviderConfig",
                 {"provider_type", "enabled", "api_key", "model", "region", "access_key_id", "secret_access_key",
                  "session_token", "endpoint"});
  ai::ProviderConfig p;
  p.provider_type = r.req<ai::ProviderType>("provider_type");
  p.enabled = r.req<bool>("enabled");
  p.api_key = ai::read_secret(r, "api_key");
  p.model = r.opt<std::string>("model");
  p.region = r.opt<std::string>("region");
  p.access_key_id = ai::read_secret(r, "access_key_id");
  p.secret_access_key = ai::read_secret(r, "secret_access_key");
  p.session_token = ai::read_secret(r, "session_token");
  p.endpoint = r.opt<std::string>("endpoint");
  // Flags are never taken from input.
  p.recompute_flags();
  return p;
}

}  // namespace qv::json
