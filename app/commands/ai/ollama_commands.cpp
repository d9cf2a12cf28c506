// Commands of the Ollama server: start it, its status, its models, pulling
// one, and which local back end the configured model selects. In the strict
// privacy mode none of them talks to an endpoint on another machine.
#include "app/local_engine/local_checks.hpp"
#include "app/local_engine/ollama_server.hpp"
#include "app/providers/provider_http.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv {
namespace {

using ai::LocalClient;

// Reads the local provider from the shared AI settings and turns it into replies about the Ollama
// server. The handlers that build a client or may start the server go through checked_provider
// first, which copies the configuration and applies the privacy check; backend_cmd reads the same
// configuration without that check. The copy is taken under the settings lock and used after it,
// so no network work runs while the lock is held.
std::optional<ai::ProviderConfig> local_provider() {
  try {
    return ai::ai_settings_state().with([](ai::AiSettings& s) -> std::optional<ai::ProviderConfig> {
      const ai::ProviderConfig* p = s.find(ai::ProviderType::Local);
      if (!p) return std::nullopt;
      return *p;
    });
  } catch (const PoisonError&) {
    throw CommandError("poisoned lock: another task failed inside");
  }
}

// The local provider, after the privacy check every request needs.
ai::ProviderConfig checked_provider() {
  // A missing provider is reported before the privacy check, which needs a configuration to look
  // at. A refusal arrives as text, not as an exception, and becomes the command's error word for
  // word.
  auto p = local_provider();
  if (!p) throw CommandError("Local provider not configured");
  std::optional<std::string> refusal;
  try {
    refusal = ai::check_local_endpoint_privacy(*p);
  } catch (const PoisonError&) {
    throw CommandError("poisoned lock: another task failed inside");
  }
  if (refusal) throw CommandError(*refusal);
  return *p;
}

template <class F>
Json as_command(F&& f) {
  // Only ProviderError is translated, keeping its message; anything else thrown by the callable
  // passes through unchanged.
  try {
    return f();
  } catch (const ai::ProviderError& e) {
    throw CommandError(e.what());
  }
}

Json ensure_running_cmd(Args&) {
  ai::ProviderConfig p = checked_provider();
  return as_command([&] {
    // The result tells a fresh start from a server that was already up, and both count as success.
    // An unset endpoint falls back to the default one.
    bool started = ai::ensure_ollama_running(p.endpoint.value_or(ai::kDefaultOllamaEndpoint));
    return Json(started ? "Ollama started successfully" : "Ollama is already running");
  });
}

Json status_cmd(Args&) {
  ai::ProviderConfig p = checked_provider();
  LocalClient c = ai::build_local_http_client(p);
  return to_json(ai::ollama_status(c));
}

Json list_cmd(Args&) {
  ai::ProviderConfig p = checked_provider();
  LocalClient c = ai::build_local_http_client(p);
  return as_command([&] {
    Json list = Json::array();
    for (const auto& m : ai::list_ollama_models(c)) list.push_back(to_json(m));
    return list;
  });
}

Json pull_cmd(Args& a) {
  // The argument is read before the provider, so a call without modelName fails before the
  // settings are touched.
  auto name = a.req<std::string>("modelName");
  ai::ProviderConfig p = checked_provider();
  LocalClient c = ai::build_local_http_client(p);
  return as_command([&] { return Json(ai::pull_ollama_model(c, name)); });
}

Json backend_cmd(Args&) {
  auto p = local_provider();
  // A missing local provider is not an error here: it is answered as the Unset back end.
  return ai::local_backend_text(p ? ai::local_backend_of(*p) : ai::LocalBackend::Unset);
}

const CommandRegistration reg_ensure{"ai_ollama_ensure_running", Completion::Blocking, ensure_running_cmd};
const CommandRegistration reg_status{"ai_ollama_status", Completion::Blocking, status_cmd};
const CommandRegistration reg_list{"ai_list_local_models", Completion::Blocking, list_cmd};
const CommandRegistration reg_pull{"ai_ollama_pull_model", Completion::Blocking, pull_cmd};
const CommandRegistration reg_backend{"ai_local_backend", Completion::Task, backend_cmd};

}  // namespace
}  // namespace qv
