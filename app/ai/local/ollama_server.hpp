// The Ollama server as the local provider uses it: whether the program is
// installed, making sure its server answers (starting "ollama serve" when it
// does not), and which local back end a configured model text selects.
#pragma once

#include <string>

#include "app/ai/settings.hpp"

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

}  // namespace qv::ai
