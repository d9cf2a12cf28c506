// The Ollama server as the local provider uses it: whether the program is
// installed, making sure its server answers (starting "ollama serve" when it
// does not), its models with their tool support, its status, pulling a
// model, and which local back end a configured model text selects.
#pragma once

#include <string>
#include <vector>

#include "app/local_engine/local_checks.hpp"
#include "app/providers/settings.hpp"
#include "core/json.hpp"

namespace qv::ai {

enum class LocalBackend { Builtin, Ollama, Unset };
const char* local_backend_text(LocalBackend b);  // "builtin", "ollama", "unset"

// "which ollama" ran and exited 0.
bool ollama_installed();

// True when this call started the server, false when it already answered.
// Throws ProviderError with the analyst's text otherwise. The pause between
// the 20 readiness probes is QUARIVENT_OLLAMA_POLL_MS (500 ms by default).
bool ensure_ollama_running(const std::string& endpoint);

// An existing GGUF file: Builtin; no model text or a missing GGUF file:
// Unset; any other text: Ollama.
LocalBackend local_backend_of(const ProviderConfig& config);

enum class ToolSupport { Yes, No, Unknown };
const char* tool_support_text(ToolSupport t);  // "yes", "no", "unknown"

struct OllamaModelInfo {
  std::string name;
  ToolSupport tools = ToolSupport::Unknown;
};
Json to_json(const OllamaModelInfo& m);

// "/api/show" capabilities: "tools" listed gives Yes; anything unreadable
// gives Unknown. Never throws.
ToolSupport probe_ollama_tools(const LocalClient& client, const std::string& model);
// The server's models in its order, each probed for tools (all at once).
// Throws ProviderError with the analyst's text.
std::vector<OllamaModelInfo> list_ollama_models(const LocalClient& client);

struct OllamaStatus {
  bool installed = false;
  bool running = false;
  std::vector<OllamaModelInfo> models;
  bool model_ready = false;
  std::string configured_model;
};
Json to_json(const OllamaStatus& s);
// Never starts the server.
OllamaStatus ollama_status(const LocalClient& client);

// Starts the server when needed, then pulls the model (the server answers
// once the pull is done). Gives "Model '{}' is ready"; throws ProviderError.
std::string pull_ollama_model(const LocalClient& client, const std::string& model);

}  // namespace qv::ai
