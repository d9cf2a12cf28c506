/*
 * Sends one chat request to the managed service with a bearer credential and turns refusals and
 * unreadable replies into ProviderError texts. The constructor settles credential, address and
 * model, so chat() changes no member.
 */
#include "app/providers/managed_client.hpp"

#include "app/providers/provider_http.hpp"
#include "core/ai/wire/managed_wire.hpp"

namespace qv::ai {

ManagedClient::ManagedClient(const ProviderConfig& config) {
  if (!config.api_key) {
    throw ProviderError("Quarivent AI needs its service credential: enter it in AI settings.");
  }
  credential_ = *config.api_key;
  // A configured endpoint is used unaltered; only the built-in address passes through
  // net::provider_url.
  base_url_ = config.endpoint ? *config.endpoint : net::provider_url(managed_service_base_url());
  model_ = config.model.value_or(kManagedDefaultModel);
}

ChatReply ManagedClient::chat(const ProviderChatRequest& request) const {
  net::HttpRequest req;
  req.method = "POST";
  req.url = base_url_ + "/chat";
  req.headers = {{"authorization", "Bearer " + std::string(credential_.reveal())},
                 {"Content-Type", "application/json"}};
  // Declared after req, so it is destroyed first and can still reach the headers. It runs on
  // return and on each throw below, but must stay after the headers are set.
  HeaderWipe wipe(req);
  req.body = dump_json(build_managed_request(model_, request));
  net::HttpResponse res = send_or_fail(req, "Failed to reach Quarivent AI service: ");
  if (!is_success(res.status)) {
    switch (res.status) {
      case 401: throw ProviderError("Your Quarivent AI credential is invalid or has expired. Check it in AI settings.");
      case 402: throw ProviderError("Your Quarivent AI token quota is used up.");
      case 429: throw ProviderError("Rate limited. Please wait a moment and try again.");
      default: throw ProviderError("Quarivent AI error (HTTP " + status_text(res.status) + "): " + res.body);
    }
  }
  try {
    return read_managed_reply(res.body);
  } catch (const JsonError& e) {
    throw ProviderError(std::string("Invalid response from Quarivent AI: ") + e.what());
  }
}

}  // namespace qv::ai
