/*
 * Judges a local provider's configuration and prepares its HTTP requests. The two check functions
 * return the text of a refusal, or nothing when they have no objection. The model text decides
 * which one matters: a GGUF path passes the endpoint check and has its file looked up, while other
 * text is held to the endpoint rule in strict mode.
 */
#include "app/local_engine/local_checks.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/ai/wire/local_reply.hpp"

namespace qv::ai {

namespace {

// Copies the host before libcurl's string is freed. No scheme is guessed, so a URL without one
// yields no host, and the caller then treats it as remote.
std::optional<std::string> url_host(std::string_view url) {
  CURLU* u = curl_url();
  if (!u) return std::nullopt;
  std::optional<std::string> host;
  std::string text(url);
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* h = nullptr;
    if (curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && h) {
      host = h;
      curl_free(h);
    }
  }
  curl_url_cleanup(u);
  return host;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter because tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool is_gguf_path(std::string_view text) {
  if (text.size() < 5) return false;
  return iequals(text.substr(text.size() - 5), ".gguf");
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool is_loopback_endpoint(std::string_view url) {
  auto host = url_host(url);
  if (!host || host->empty()) return false;
  if (iequals(*host, "localhost")) return true;
  // libcurl returns IPv6 hosts in brackets, which inet_pton rejects: "[::1]" has to become "::1".
  std::string_view h = *host;
  while (!h.empty() && h.front() == '[') h.remove_prefix(1);
  while (!h.empty() && h.back() == ']') h.remove_suffix(1);
  std::string bare(h);
  in_addr v4{};
  if (inet_pton(AF_INET, bare.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
  return false;
}

std::optional<std::string> check_local_endpoint_privacy(const ProviderConfig& config) {
  // The mode is copied out under the lock; the remaining checks run without it.
  PrivacyMode mode = ai_settings_state().with([](AiSettings& s) { return s.privacy_mode; });
  if (mode != PrivacyMode::Strict) return std::nullopt;
  if (is_gguf_path(config.model.value_or(""))) return std::nullopt;
  if (!config.endpoint) return std::nullopt;
  if (is_loopback_endpoint(*config.endpoint)) return std::nullopt;
  return "Privacy mode is Strict / Air-Gapped, and the local AI endpoint " + *config.endpoint +
         " is not on this machine, so this request would leave it. Use the built-in engine or an Ollama on "
         "localhost, or change the privacy mode in AI settings.";
}

std::optional<std::string> check_builtin_model_file(const ProviderConfig& config) {
  std::string model = config.model.value_or("");
  if (is_gguf_path(model) && !file_exists(model)) return missing_model_file_message(model);
  return std::nullopt;
}

net::HttpRequest LocalClient::request(std::string method, std::string path) const {
  net::HttpRequest req;
  req.method = std::move(method);
  // Joined as they are, so the slash between them must come from one of the two.
  req.url = endpoint + path;
  req.timeouts = timeouts;
  return req;
}

LocalClient build_local_http_client(const ProviderConfig& config) {
  LocalClient c;
  c.endpoint = config.endpoint.value_or(kDefaultOllamaEndpoint);
  c.model = config.model.value_or("");
  c.timeouts.connect = std::chrono::seconds(5);
  c.timeouts.whole = std::chrono::seconds(300);
  c.timeouts.idle = std::chrono::milliseconds(0);
  return c;
}

}  // namespace qv::ai
