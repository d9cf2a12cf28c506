// The local provider's chat turn: the configuration checks in order, then
// the mode the model text selects: an existing GGUF file runs on the
// built-in engine, any other model name on an Ollama server. Both speak the
// Chat Completions form; no token limit is sent.
#pragma once

#include <string>

#include "app/ai/local/local_checks.hpp"
#include "app/ai/settings.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

// Throws ProviderError with the analyst's text (PoisonError for the lock).
ChatReply local_chat(const ProviderConfig& config, const ProviderChatRequest& request);

// The Ollama body: system text folded into the first user message, "stream"
// false, tools only when offered; never a temperature or tool choice.
Json ollama_chat_body(const std::string& model, const ProviderChatRequest& request);
ChatReply ollama_chat(const LocalClient& client, const ProviderChatRequest& request);

// The error of a refused Ollama status: the no-tools text for a 400 that
// says so, else "Ollama error ({status}): {body}".
std::string ollama_status_error(const LocalClient& client, long status, const std::string& body);

// The checks shared by the plain and the streamed turn, in order: privacy of
// the endpoint, a missing GGUF file, no model text. Gives the backend to use.
enum class LocalMode { Builtin, Ollama };
LocalMode check_local_turn(const ProviderConfig& config);

// The built-in engine's process manager is not part of this build: a GGUF
// model is refused plainly rather than sent anywhere.
[[noreturn]] void refuse_builtin_engine();

// The Ollama endpoint of a configuration (the default when none is set).
std::string ollama_endpoint(const ProviderConfig& config);

}  // namespace qv::ai
