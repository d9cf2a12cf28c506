// ai_get_status, ai_load_settings, ai_save_settings.
#include <cstdio>

#include "app/providers/credential_store.hpp"
#include "app/providers/settings.hpp"
#include "app/providers/settings_file.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/log_line.hpp"

namespace qv::ai {
namespace {

// Reports, loads and saves the AI settings held in one locked state. Loading reads the stored
// settings first and then merges them with the held ones under the lock; saving takes its secrets
// from the held state, replaces that state and only then touches the credential store and the
// settings file. Both paths fill in secrets before recomputing the flags and applying the keyless
// model rule.
Json ai_get_status(Args&) {
  Json out = Json::object();
  ai_settings_state().with([&](AiSettings& s) {
    bool ready = active_provider_ready(s);
    Json model = nullptr;
    // The dereferences below rely on readiness implying that an active provider is set and has an
    // entry. When not ready, the provider's name is still reported but the model stays null.
    if (ready) {
      const ProviderConfig* p = s.find(*s.active_provider);
      if (p->model) model = *p->model;
    }
    out["is_ready"] = ready;
    out["active_provider"] = s.active_provider ? Json(provider_type_text(*s.active_provider)) : Json(nullptr);
    out["active_model"] = std::move(model);
    out["privacy_mode"] = privacy_mode_text(s.privacy_mode);
    out["total_input_tokens"] = s.total_input_tokens;
    out["total_output_tokens"] = s.total_output_tokens;
  });
  return out;
}

// Session-only keys live nowhere but in this process: a second read of the
// settings (a reloaded page, a second window) must not forget them.
void keep_session_secrets(AiSettings& loaded, const AiSettings& held) {
  // Both sides must be session-only. If either one is not, nothing is carried over and the loaded
  // settings stay as read.
  if (!loaded.session_only_keys || !held.session_only_keys) return;
  for (auto& p : loaded.providers) {
    const ProviderConfig* h = held.find(p.provider_type);
    if (!h) continue;
    for (CredentialField f : kCredentialFields) {
      const auto& mine = h->secret(f);
      auto& theirs = p.secret(f);
      // Only a gap is filled: a loaded secret that is not blank wins over the held one, and a
      // blank held secret is not copied.
      if ((!theirs || theirs->blank()) && mine && !mine->blank()) theirs = mine;
    }
    p.recompute_flags();
    if (!p.model && h->model) p.model = h->model;  // the keyless rule dropped it while the key was away
  }
  apply_keyless_model_rule(loaded);
}

Json ai_load_settings(Args&) {
  AiSettings loaded = load_ai_settings();
  Json reply;
  ai_settings_state().with([&](AiSettings& s) {
    keep_session_secrets(loaded, s);
    // The reply is built after the merge, so it reflects the kept keys, and before the move, which
    // empties loaded.
    reply = ai_settings_reply(loaded);
    s = std::move(loaded);
  });
  return reply;
}

Json ai_save_settings(Args& a) {
  AiSettings incoming = a.req<AiSettings>("settings");
  bool was_session_only = false;
  ai_settings_state().with([&](AiSettings& s) {
    was_session_only = s.session_only_keys;
    // Secrets never come from the page: a type the state holds keeps its own.
    for (auto& p : incoming.providers) {
      const ProviderConfig* held = s.find(p.provider_type);
      if (!held) continue;
      for (CredentialField f : kCredentialFields) {
        const auto& mine = held->secret(f);
        // A blank held secret is stored as absent, and whatever the page sent in this field is
        // overwritten either way.
        p.secret(f) = mine && !mine->blank() ? mine : std::nullopt;
      }
    }
    for (auto& p : incoming.providers) p.recompute_flags();
    apply_keyless_model_rule(incoming);
    // Copied, not moved, because the steps after the lock still read incoming.
    s = incoming;
  });
  // Credentials are touched only when the mode changes: turning session-only on deletes the stored
  // ones, turning it off stores them. A failed deletion is only logged, whereas a failed store
  // throws before the settings file is written.
  if (incoming.session_only_keys && !was_session_only) {
    for (const auto& e : delete_all_stored_credentials()) {
      log_line("WARNING: could not remove a stored credential: " + e);
    }
  } else if (!incoming.session_only_keys && was_session_only) {
    if (auto e = store_provider_credentials(incoming.providers)) throw CommandError(*e);
  }
  write_ai_settings_file(incoming);
  return nullptr;
}

const CommandRegistration reg_status{"ai_get_status", Completion::Task, ai_get_status};
const CommandRegistration reg_load{"ai_load_settings", Completion::Task, ai_load_settings};
const CommandRegistration reg_save{"ai_save_settings", Completion::Task, ai_save_settings};

}  // namespace
}  // namespace qv::ai
