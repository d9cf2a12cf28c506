/*
 * Runs one chat turn against a local model. Control goes from the configuration checks to starting
 * the server if needed, then to building the client, sending the body and reading the reply. A
 * refused configuration leaves before the server is started or the chat request sent. Transport
 * failures, refused statuses and replies that are not readable JSON become ProviderError, so
 * callers have one kind of error to show.
 */
#include "app/ai/providers/local_chat.hpp"

#include "app/ai/local/ollama_server.hpp"
#include "app/ai/providers/provider_http.hpp"
#include "core/ai/local_reply.hpp"
#include "core/ai/openai_messages.hpp"
#include "core/ai/openai_wire.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

void refuse_builtin_engine() {
  throw ProviderError(
      "The built-in engine cannot run GGUF models in this build yet. Choose an Ollama model under AI Settings "
      "(Local LLM), or another provider.");
}

std::string ollama_endpoint(const ProviderConfig& config) { return config.endpoint.value_or(kDefaultOllamaEndpoint); }

LocalMode check_local_turn(const ProviderConfig& config) {
  if (auto refusal = check_local_endpoint_privacy(config)) throw ProviderError(*refusal);
  if (auto missing = check_builtin_model_file(config)) throw ProviderError(*missing);
  const std::string model = config.model.value_or("");
  // The text is trimmed only for this test: a model of nothing but blanks counts as missing, while
  // the path test below sees the text untrimmed.
  if (trim_unicode(model).empty()) throw ProviderError(kNoLocalModelMessage);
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
  // Other 400 replies fall through and show the server's body, so the status alone is not enough
  // to choose the no-tools text.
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
  if (auto* f = std::get_if<net::HttpFailure>(&r)) throw ProviderError(ollama_unreachable_message(f->text));
  // The failure case has thrown by now, so the response is the alternative left.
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
  // The refusal does not return, so a GGUF file on disk never leads to a server start or a
  // request.
  if (check_local_turn(config) == LocalMode::Builtin) refuse_builtin_engine();
  ensure_ollama_running(ollama_endpoint(config));
  return ollama_chat(build_local_http_client(config), request);
}

}  // namespace qv::ai
