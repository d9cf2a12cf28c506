// The local provider's chat turn: the configuration checks in order, then
// the mode the model text selects: an existing GGUF file runs on the
// built-in engine, any other model name on an Ollama server. Both speak the
// Chat Completions form; no token limit is sent.
#pragma once

#include <string>

#include "app/local_engine/local_checks.hpp"
#include "app/providers/settings.hpp"
#include "app/local_engine/local_engine.hpp"
#include "app/net/http_client.hpp"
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

// The engine program can be found: in the engine folder, else on PATH.
bool llama_server_available();

// The engine body: "model" "local", the messages with the system text placed
// as the engine's template wants it, "stream", the template's temperature,
// tools when offered, and "tool_choice": "required" only when asked for and
// tools are offered. No token limit. Computes the engine's hints on first use.
Json llama_server_chat_body(LocalEngineProcess& engine, const ProviderChatRequest& request, bool stream,
                            bool require_tool_call);

// A running engine for a GGUF model, held for one turn: the machine probed,
// the engine ensured for the model and started for this request. Throws
// ProviderError with the engine's message (or the not-installed text).
struct BuiltinEngine {
  EngineHandle handle;
  std::string url;  // http://127.0.0.1:PORT/v1/chat/completions
  // A JSON POST to the URL carrying the launch's key.
  net::HttpRequest request(const Json& body, bool streamed) const;
};
BuiltinEngine prepare_builtin_engine(const std::string& model_path);

// One non-streamed turn on the built-in engine, with one retry requiring a
// tool call when the engine could not read the tool call the model wrote.
ChatReply builtin_chat(const std::string& model_path, const ProviderChatRequest& request);

// The Ollama endpoint of a configuration (the default when none is set).
std::string ollama_endpoint(const ProviderConfig& config);

}  // namespace qv::ai
