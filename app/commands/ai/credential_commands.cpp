// ai_set_credential, ai_clear_all_keys, ai_credential_storage.
#include <cstdio>

#include "app/providers/credential_store.hpp"
#include "app/providers/settings.hpp"
#include "app/providers/settings_file.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/log_line.hpp"

namespace qv::ai {
namespace {

// Sets, clears and reports provider credentials. A change is made to the shared settings inside
// their accessor and copied there; the credential store, the settings file and the reply then work
// from the copy, outside the accessor. Whether a provider is enabled follows from its secrets:
// Bedrock needs both keys, Local none.
bool credential_complete(const ProviderConfig& p) {
  auto has = [](const std::optional<SecretText>& s) { return s && !s->empty(); };
  switch (p.provider_type) {
    case ProviderType::Claude:
    case ProviderType::OpenAi:
    case ProviderType::Managed: return has(p.api_key);
    case ProviderType::Bedrock: return has(p.access_key_id) && has(p.secret_access_key);
    case ProviderType::Local: return true;
  }
  return false;
}

Json ai_set_credential(Args& a) {
  ProviderType type = a.req<ProviderType>("providerType");
  std::string field_name = a.req<std::string>("field");
  std::optional<SecretText> value;
  if (auto v = a.opt<std::string>("value")) {
    // The plain string is wiped as soon as SecretText has been built from it. Blank text leaves
    // value unset, which clears the field just as an absent value does.
    SecretText t(*v);
    cleanse_string(*v);
    if (!t.blank()) value = std::move(t);
  }
  auto field = credential_field_from_name(field_name);
  if (!field) throw CommandError("Unknown credential field: " + field_name);

  AiSettings copy;
  ai_settings_state().with([&](AiSettings& s) {
    ProviderConfig* p = s.find(type);
    if (!p) throw CommandError(std::string("Provider ") + provider_label(type) + " not configured");
    p->secret(*field) = value;
    p->recompute_flags();
    // Derived on each change: clearing one of Bedrock's two keys disables it, and filling in the
    // last missing one enables it.
    p->enabled = credential_complete(*p);
    apply_keyless_model_rule(s);
    copy = s;
  });

  // With session-only keys the credential store is not touched. Otherwise a cleared field deletes
  // its stored entry instead of storing an empty one.
  if (!copy.session_only_keys) {
    const ProviderConfig* p = copy.find(type);
    const auto& s = p->secret(*field);
    auto err = s && !s->empty() ? store_credential(type, *field, s->reveal()) : delete_credential(type, *field);
    if (err) throw CommandError(*err);
  }
  write_ai_settings_file(copy);
  return ai_settings_reply(copy);
}

Json ai_clear_all_keys(Args&) {
  AiSettings copy;
  ai_settings_state().with([&](AiSettings& s) {
    clear_settings_credentials(s);
    copy = s;
  });
  // Failures are logged, not thrown, so one stubborn entry does not stop the settings file from
  // being written.
  for (const auto& e : delete_all_stored_credentials()) {
    log_line("WARNING: could not remove a stored credential: " + e);
  }
  write_ai_settings_file(copy);
  return ai_settings_reply(copy);
}

Json ai_credential_storage(Args&) {
  const auto& store = credential_store();
  Json out = Json::object();
  out["available"] = store.backend != nullptr;
  out["backend"] = credential_store_name();
  // With a backend, detail is its own text or null; without one, it explains why and names the
  // session-only way out.
  if (store.backend) {
    auto d = store.backend->detail();
    out["detail"] = d ? Json(*d) : Json(nullptr);
  } else {
    out["detail"] = credential_store_name() + " is not available: " + store.error +
                    ". Turn on session-only keys to enter credentials for this run without storing them.";
  }
  return out;
}

const CommandRegistration reg_set{"ai_set_credential", Completion::Task, ai_set_credential};
const CommandRegistration reg_clear{"ai_clear_all_keys", Completion::Task, ai_clear_all_keys};
const CommandRegistration reg_storage{"ai_credential_storage", Completion::Task, ai_credential_storage};

}  // namespace
}  // namespace qv::ai
