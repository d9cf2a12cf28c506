// The local provider's configuration checks: GGUF paths and files, whether an
// endpoint is on this machine, the strict privacy mode's refusal of a remote
// Ollama endpoint, and the HTTP settings of a local endpoint (LocalClient).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/providers/settings.hpp"
#include "app/net/http_client.hpp"

namespace qv::ai {

// Ends with ".gguf" in any ASCII letter case.
bool is_gguf_path(std::string_view text);
// The file system has an entry there, links followed.
bool file_exists(const std::string& path);
// The URL's host is localhost (any case), 127.0.0.0/8 or ::1. Host names come
// from libcurl's URL parser, the one the client connects with; what it cannot
// parse is not this machine.
bool is_loopback_endpoint(std::string_view url);

// In the strict privacy mode, refuses an Ollama endpoint that is not on this
// machine. A poisoned settings lock throws PoisonError.
std::optional<std::string> check_local_endpoint_privacy(const ProviderConfig& config);
// A selected GGUF model file that no longer exists.
std::optional<std::string> check_builtin_model_file(const ProviderConfig& config);

// What an Ollama request goes through: the endpoint (configured or the
// default), the model text, and 5 s to connect, 300 s for the whole request.
// The HTTP layer never uses a proxy for loopback.
struct LocalClient {
  std::string endpoint;
  std::string model;
  net::HttpTimeouts timeouts;
  net::HttpRequest request(std::string method, std::string path) const;
};
LocalClient build_local_http_client(const ProviderConfig& config);

}  // namespace qv::ai
