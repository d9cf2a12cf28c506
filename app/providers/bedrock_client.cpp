/*
 * Sends one Converse request signed with SigV4 and turns the reply into a ChatReply. The
 * constructor copies the credentials, region and model and throws ProviderError when a required
 * one is absent; chat checks the region, builds the body, signs it and sends it. The signature
 * covers the host, path and body, so these must be final before signing.
 */
#include "app/providers/bedrock_client.hpp"

#include <chrono>

#include "app/providers/provider_http.hpp"
#include "core/ai/wire/bedrock_wire.hpp"
#include "core/ai/wire/sigv4.hpp"
#include "core/regex.hpp"

namespace qv::ai {

namespace {

// Leading and trailing Unicode White_Space disregarded.
bool blank_text(std::string_view s) {
  static const Regex kBlank("^\\s*$");
  return kBlank.search(s);
}

}  // namespace

std::string bedrock_host(const std::string& region) { return "bedrock-runtime." + region + ".amazonaws.com"; }

// An empty region is refused as well, since it would leave two dots in a row in the host name.
bool bedrock_region_valid(const std::string& region) {
  if (region.empty()) return false;
  for (char c : region) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

BedrockClient::BedrockClient(const ProviderConfig& config) {
  if (!config.access_key_id) throw ProviderError("AWS Access Key ID not configured");
  if (!config.secret_access_key) throw ProviderError("AWS Secret Access Key not configured");
  // The default stands in only for an absent region; the characters are not checked until chat,
  // which throws there.
  region_ = config.region.value_or(kBedrockDefaultRegion);
  if (!config.model || blank_text(*config.model)) {
    throw ProviderError("No Bedrock model configured \u2014 set a model id or inference profile ARN");
  }
  model_ = *config.model;
  access_key_id_ = *config.access_key_id;
  secret_access_key_ = *config.secret_access_key;
  // A blank token counts as none, so chat neither signs nor sends one.
  if (config.session_token && !blank_text(config.session_token->reveal())) session_token_ = *config.session_token;
}

ChatReply BedrockClient::chat(const ProviderChatRequest& request) const {
  // The region becomes part of the host the signed credentials go to: an "@"
  // or "/" in it would send them elsewhere.
  if (!bedrock_region_valid(region_)) {
    throw ProviderError("Bedrock API request failed: the region \"" + region_ +
                        "\" is not an AWS region name (letters, digits and hyphens only)");
  }
  std::string host = bedrock_host(region_);
  std::string encoded = aws_uri_encode(model_);
  std::string path = "/model/" + encoded + "/converse";
  // SigV4 wants the path encoded a second time in the canonical request: a ":" in the model is
  // "%3A" in the URL and "%253A" here. Signing the URL's own form would make AWS reject the
  // signature.
  std::string canonical_uri = "/model/" + aws_uri_encode(encoded) + "/converse";
  net::HttpRequest req;
  req.method = "POST";
  req.url = net::provider_url("https://" + host + path);
  req.body = dump_json(build_converse_body(request));
  auto now = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  std::optional<std::string> token;
  if (session_token_) token = std::string(session_token_->reveal());
  SigV4Signature sig = sigv4_sign(access_key_id_.reveal(), secret_access_key_.reveal(), token, region_, "bedrock",
                                  "POST", canonical_uri, host, req.body, now);
  req.headers = {{"content-type", "application/json"},
                 {"x-amz-date", sig.amz_date},
                 {"authorization", std::move(sig.authorization)}};
  if (token) req.headers.emplace_back("x-amz-security-token", *token);
  // Wiped only now, because both the signing and the header above needed the plain text.
  if (token) cleanse_string(*token);
  HeaderWipe wipe(req);
  net::HttpResponse res = send_or_fail(req, "Bedrock API request failed: ");
  if (!is_success(res.status)) throw ProviderError("Bedrock API error (" + status_text(res.status) + "): " + res.body);
  try {
    return read_converse_reply(res.body);
  } catch (const JsonError& e) {
    throw ProviderError(std::string("Failed to parse Bedrock response: ") + e.what());
  }
}

}  // namespace qv::ai
