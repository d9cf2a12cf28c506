/*
 * Answers a local-provider turn through the built-in engine when the model is an existing GGUF
 * file, and through Ollama otherwise. check_local_turn makes that choice after its refusals; both
 * routes then post an OpenAI-style body to /v1/chat/completions. The built-in route must pass
 * through prepare_builtin_engine, which yields the handle and URL its requests use. Body builders,
 * preparation and status texts also serve the streamed turns.
 */
#include "app/chat/local_chat.hpp"

#include <chrono>

#include "app/local_engine/chat_templates.hpp"
#include "app/local_engine/engine_manager.hpp"
#include "app/local_engine/ollama_server.hpp"
#include "app/local_engine/engine_process.hpp"
#include "app/local_engine/engine_status.hpp"
#include "app/providers/provider_http.hpp"
#include "core/ai/wire/local_reply.hpp"
#include "core/ai/wire/openai_messages.hpp"
#include "core/ai/wire/openai_wire.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

bool llama_server_available() { return find_llama_server().has_value(); }

Json llama_server_chat_body(LocalEngineProcess& engine, const ProviderChatRequest& request, bool stream,
                            bool require_tool_call) {
  // The hints decide how the system prompt is placed and whether a temperature is sent; without
  // one the key is left out and the engine's own setting holds.
  ChatTemplateHints hints = choose_chat_template(engine);
  Json body = Json::object();
  body["model"] = "local";
  body["messages"] = to_openai_messages(request, hints.system_as_message);
  body["stream"] = stream;
  if (hints.temperature) body["temperature"] = *hints.temperature;
  if (!request.tools.empty()) {
    body["tools"] = openai_tools_json(request.tools);
    // Nested under the tools test, so require_tool_call has no effect when the request offers no
    // tools.
    if (require_tool_call) body["tool_choice"] = "required";
  }
  return body;
}

net::HttpRequest BuiltinEngine::request(const Json& body, bool streamed) const {
  net::HttpRequest req;
  req.method = "POST";
  req.url = url;
  req.headers = {{"content-type", "application/json"}};
  std::string key = engine_endpoint(*handle).api_key;
  // With an empty key the header is left out, rather than sent as a bare "Bearer ".
  if (!key.empty()) req.headers.emplace_back("Authorization", "Bearer " + key);
  req.body = dump_json(body);
  // A whole reply may bring no bytes until the model has finished, so it gets one limit of 300,000
  // ms, five minutes, for the entire call.
  if (streamed) {
    req.timeouts = net::default_timeouts(true);
  } else {
    req.timeouts.whole = std::chrono::milliseconds(300'000);
  }
  return req;
}

BuiltinEngine prepare_builtin_engine(const std::string& model_path) {
  // The steps depend on each other: the program must be found, the engine set up for this model,
  // its handle fetched, and only then started. Each failure handled here leaves as a
  // ProviderError.
  if (!llama_server_available()) throw ProviderError(kNoEngineProgramMessage);
  if (auto err = ensure_engine_for_model(model_path, gpu_layers_for_model(model_path))) throw ProviderError(*err);
  BuiltinEngine engine;
  try {
    // This call reports failure by throwing EngineError, unlike its neighbours, which return the
    // text.
    engine.handle = engine_base_url();
  } catch (const EngineError& e) {
    throw ProviderError(e.what());
  }
  if (auto err = start_engine_for_request(engine.handle)) throw ProviderError(*err);
  // The port is read only now: the start may have moved it.
  engine.url = engine_origin(*engine.handle) + "/v1/chat/completions";
  return engine;
}

ChatReply builtin_chat(const std::string& model_path, const ProviderChatRequest& request) {
  BuiltinEngine engine = prepare_builtin_engine(model_path);
  // Attempt 1 differs only in requiring a tool call; it is never retried.
  for (int attempt = 0;; ++attempt) {
    net::HttpRequest req = engine.request(llama_server_chat_body(*engine.handle, request, false, attempt == 1), false);
    HeaderWipe wipe(req);
    auto r = net::send(req);
    if (std::holds_alternative<net::HttpFailure>(r)) {
      // stopping is read after the failure, so the message can tell an engine being shut down from
      // one that did not answer.
      throw ProviderError(engine_unreachable_message(engine.handle->stopping.load()));
    }
    const auto& res = std::get<net::HttpResponse>(r);
    if (is_success(res.status)) {
      ChatReply reply;
      // A 2xx body that is not readable JSON gets the same message as a failed connection.
      try {
        reply = read_engine_reply(res.body);
      } catch (const JsonError&) {
        throw ProviderError(engine_unreachable_message(engine.handle->stopping.load()));
      }
      recover_tool_call_from_text(reply, request.tools);
      return reply;
    }
    // The only way round the loop, so at most two requests are sent. Any other error, or a second
    // parse error, goes to the throw below.
    if (attempt == 0 && is_tool_call_parse_error(res.body)) continue;
    throw ProviderError(engine_error_message(static_cast<std::uint16_t>(res.status), res.body));
  }
}

std::string ollama_endpoint(const ProviderConfig& config) { return config.endpoint.value_or(kDefaultOllamaEndpoint); }

LocalMode check_local_turn(const ProviderConfig& config) {
  // The privacy refusal comes first, so it wins over a missing file or a missing model name.
  if (auto refusal = check_local_endpoint_privacy(config)) throw ProviderError(*refusal);
  if (auto missing = check_builtin_model_file(config)) throw ProviderError(*missing);
  // An absent model is treated as a blank one, and a name of nothing but spaces is refused too.
  const std::string model = config.model.value_or("");
  if (trim_unicode(model).empty()) throw ProviderError(kNoLocalModelMessage);
  // Both tests must hold for the built-in engine; a plain name such as "llama3" goes to Ollama.
  return is_gguf_path(model) && file_exists(model) ? LocalMode::Builtin : LocalMode::Ollama;
}

Json ollama_chat_body(const std::string& model, const ProviderChatRequest& request) {
  Json body = Json::object();
  body["messages"] = to_openai_messages(request, false);
  body["model"] = model;
  body["stream"] = false;
  if (!request.tools.empty()) body["tools"] = openai_tools_json(request.tools);
  return body;
}

std::string ollama_status_error(const LocalClient& client, long status, const std::string& body) {
  // Status and phrase must both match: the same phrase under a 500 gets the general text with the
  // body.
  if (status == 400 && body.find("does not support tools") != std::string::npos) {
    return ollama_no_tools_message(client.model);
  }
  return "Ollama error (" + status_text(status) + "): " + body;
}

ChatReply ollama_chat(const LocalClient& client, const ProviderChatRequest& request) {
  net::HttpRequest req = client.request("POST", "/v1/chat/completions");
  req.headers = {{"content-type", "application/json"}};
  req.body = dump_json(ollama_chat_body(client.model, request));
  auto r = net::send(req);
  if (auto* f = std::get_if<net::HttpFailure>(&r)) {
    // connected separates a server that was reached but gave no full reply from one that was not
    // reached.
    throw ProviderError(f->connected ? ollama_reply_failed_message(f->text) : ollama_unreachable_message(f->text));
  }
  const auto& res = std::get<net::HttpResponse>(r);
  if (!is_success(res.status)) throw ProviderError(ollama_status_error(client, res.status, res.body));
  try {
    return read_ollama_reply(res.body);
  } catch (const JsonError&) {
    // The reader's own detail stays out, as with any HTTP client's decoder.
    throw ProviderError("Failed to parse Ollama response: error decoding response body");
  }
}

ChatReply local_chat(const ProviderConfig& config, const ProviderChatRequest& request) {
  if (check_local_turn(config) == LocalMode::Builtin) return builtin_chat(*config.model, request);
  // Done only on the Ollama route, and before the client is built and the request sent.
  ensure_ollama_running(ollama_endpoint(config));
  return ollama_chat(build_local_http_client(config), request);
}

}  // namespace qv::ai
