/*
 * Builds Anthropic requests that carry the client's key. chat makes the whole round trip and turns
 * transport, status and parsing failures into ProviderError, while stream_request and
 * models_request only build a request for the caller to send.
 */
#include "app/providers/claude_client.hpp"

#include "app/providers/provider_http.hpp"
#include "core/ai/wire/anthropic_wire.hpp"
#include "core/json_fast_parse.hpp"

namespace qv::ai {

ClaudeClient::ClaudeClient(const ProviderConfig& config) {
  if (!config.api_key) throw ProviderError("Claude API key not configured");
  api_key_ = *config.api_key;
  model_ = config.model.value_or(kClaudeDefaultModel);
}

ChatReply ClaudeClient::chat(const ProviderChatRequest& request) const {
  net::HttpRequest req;
  req.method = "POST";
  req.url = net::provider_url(kAnthropicMessagesUrl);
  req.headers = {{"anthropic-version", kAnthropicVersion},
                 {"content-type", "application/json"},
                 {"x-api-key", std::string(api_key_.reveal())}};
  HeaderWipe wipe(req);
  req.body = dump_json(build_claude_request_body(model_, request));
  net::HttpResponse res = send_or_fail(req, "Claude API request failed: ");
  if (!is_success(res.status)) throw ProviderError("Claude API error (" + status_text(res.status) + "): " + res.body);
  // Declared outside the try blocks because the second failure message still reads it to list the
  // content block types. Text that is not JSON is reported with the body, JSON of an unexpected
  // shape with the model and block types.
  Json parsed;
  try {
    parsed = parse_json_fast(res.body);
  } catch (const JsonError& e) {
    throw ProviderError(std::string("Claude response was not JSON: ") + e.what() + " \u2014 body: " + res.body);
  }
  try {
    return read_claude_reply(parsed);
  } catch (const JsonError& e) {
    throw ProviderError(std::string("Failed to parse Claude response: ") + e.what() + " \u2014 model " + model_ +
                        ", content block types: [" + claude_content_block_types(parsed) + "]");
  }
}

net::HttpRequest ClaudeClient::stream_request(const ProviderChatRequest& request) const {
  net::HttpRequest req;
  req.method = "POST";
  req.url = net::provider_url(kAnthropicMessagesUrl);
  // Replaces the whole-call limit with an idle one, so a long answer is not cut off while data
  // keeps coming.
  req.timeouts = net::default_timeouts(true);
  req.headers = {{"anthropic-version", kAnthropicVersion},
                 {"content-type", "application/json"},
                 {"x-api-key", std::string(api_key_.reveal())}};
  req.body = dump_json(build_claude_request_body(model_, request, /*stream=*/true));
  return req;
}

// Keeps the non-streamed time-outs that HttpRequest starts with. The returned headers hold the key
// in plain text, so the request must not be logged.
net::HttpRequest ClaudeClient::models_request() const {
  net::HttpRequest req;
  req.method = "GET";
  req.url = net::provider_url(kAnthropicModelsUrl);
  req.headers = {{"x-api-key", std::string(api_key_.reveal())}, {"anthropic-version", kAnthropicVersion}};
  return req;
}

}  // namespace qv::ai
