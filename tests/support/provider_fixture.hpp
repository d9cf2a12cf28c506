// Helpers for the provider-client tests: environment settings that are put
// back when the test ends, provider configurations, and reply fixtures.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/providers/settings.hpp"
#include "tests/support/test_env.hpp"

namespace qv::test {

// Changes the environment of the whole process, so nested scopes must end in reverse order to
// restore it properly.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer from getenv. An unset variable leaves
    // old_ empty and is unset again at the end, unlike one that was set to an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the scope; a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

inline ai::ProviderConfig provider_config(ai::ProviderType t, std::optional<std::string> key,
                                          std::optional<std::string> model = std::nullopt) {
  ai::ProviderConfig p;
  p.provider_type = t;
  p.enabled = true;
  if (key) p.api_key = ai::SecretText(*key);
  p.model = std::move(model);
  // Runs last so that it sees the final key and model.
  p.recompute_flags();
  return p;
}

// Puts the process-wide AI settings back when the test ends.
class SettingsScope {
 public:
  explicit SettingsScope(ai::AiSettings s) {
    // Swaps the new settings in and the old ones out within a single with() call.
    old_ = ai::ai_settings_state().with([&](ai::AiSettings& held) { return std::exchange(held, std::move(s)); });
  }
  ~SettingsScope() {
    ai::ai_settings_state().with([&](ai::AiSettings& held) { held = old_; });
  }
  SettingsScope(const SettingsScope&) = delete;
  SettingsScope& operator=(const SettingsScope&) = delete;

 private:
  ai::AiSettings old_;
};

// Only builds the settings; they take effect once given to a SettingsScope.
inline ai::AiSettings with_providers(std::vector<ai::ProviderConfig> providers,
                                     ai::PrivacyMode mode = ai::PrivacyMode::Standard) {
  ai::AiSettings s;
  s.privacy_mode = mode;
  s.providers = std::move(providers);
  return s;
}

inline std::string ai_fixture(const std::string& name) { return read_file(fixture("ai/" + name)); }

}  // namespace qv::test
