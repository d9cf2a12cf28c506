// A scripted HTTP server on 127.0.0.1 for testing the provider clients: each
// test queues the replies (status, headers, body pieces, pauses) and reads back
// every request exactly as it arrived. With a certificate and key it speaks
// TLS instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct ScriptedReply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::string> pieces;             // sent one after another
  std::chrono::milliseconds pause_before{0};   // before the first byte
  std::chrono::milliseconds pause_between{0};  // between pieces
  // The pieces are sent this many times over (large bodies from one block).
  std::uint64_t repeat = 1;
  // Sent as Content-Length instead of a chunked body. A length beyond the
  // pieces' total closes the connection after them: a body cut short.
  std::optional<std::uint64_t> content_length{};
};

struct RecordedRequest {
  std::string method;
  std::string target;                                        // path and query as sent
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::string body;
  std::string header(const std::string& name) const;  // "" when absent
};

class LoopbackServer {
 public:
  LoopbackServer();
  // TLS with these PEM files.
  LoopbackServer(const std::string& cert_pem_path, const std::string& key_pem_path);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const;
  // "http://127.0.0.1:PORT" (https for TLS).
  std::string origin() const;
  // Replies are used in order; once they run out every request gets 500.
  void queue(ScriptedReply reply);
  std::vector<RecordedRequest> requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv::test
