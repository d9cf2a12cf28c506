// The loopback bridge: serves the page and the dispatcher on 127.0.0.1 only,
// for machines without a display and for end-to-end tests. Every command
// call carries the per-launch token; calls without it, or with a foreign Host
// or Origin, are refused from their headers, before any body is read.
// Events go out on each page's server-sent-events stream; a call's channel
// items only on the stream of the page that made it.
//
// The bridge accepts its own connections, so no flood can cost it the
// listening socket: connections are bounded per client and in total (idle
// ones beyond the limit are closed, oldest first, keeping a reserve for new
// calls), headers and bodies have deadlines, bodies a size cap, and a stream
// that falls too far behind is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/dispatch/dispatcher.hpp"
#include "app/shell/assets.hpp"
#include "app/shell/config.hpp"

namespace qv::shell {

// The bridge's bounds. Each can be changed with an environment variable of
// the same name in capitals, prefixed "QUARIVENT_BRIDGE_" (for example
// QUARIVENT_BRIDGE_MAX_BODY_BYTES=1048576).
struct BridgeLimits {
  std::size_t max_connections = 256;            // open at once, in total
  std::size_t max_per_client = 128;             // open at once from one address
  std::size_t reserve = 16;                     // kept free for new calls: idle ones beyond the rest are closed
  std::size_t max_streams = 32;                 // event streams open at once; the oldest goes first
  std::uint64_t max_body_bytes = 256ull << 20;  // no command takes more (the workspace limit)
  std::size_t stream_queue_bytes = 16u << 20;   // unsent bytes one stream may hold before it is dropped
  unsigned header_timeout_ms = 10000;           // from connection (or last answer) to complete headers
  unsigned body_timeout_ms = 60000;             // from headers to the end of the body
  unsigned stream_ping_ms = 15000;              // keeps streams alive and finds closed ones

  static BridgeLimits from_environment();
};

struct BridgeOptions {
  std::string init_script;  // run before any page script
  std::string token;        // random when empty
  unsigned port = 0;        // a free one when 0
  bool test_mode = false;   // the page exposes its shell module to tests
  BridgeLimits limits = BridgeLimits::from_environment();
};

class Bridge {
 public:
  Bridge(const AssetTable& assets, const AppConfig& config, BridgeOptions options);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Listens on 127.0.0.1; throws std::runtime_error on failure. The caller
  // runs the default GLib main loop.
  void start();
  unsigned port() const;
  const std::string& token() const;
  // The address to open, the token in the fragment.
  std::string url() const;
  // Events raised by the back end go to every open event stream.
  std::shared_ptr<EventSink> events() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

// A token of 32 random bytes as hexadecimal text.
std::string random_token();

// The HTML as served on the bridge: a script element loading the start-up
// script is put first in the head, before any page script.
std::string inject_init_script_tag(const std::string& html, const std::string& src);

// A header value without HTTP's optional white space (spaces and tabs) at
// either end; nothing else is trimmed.
std::string_view trim_http_ows(std::string_view v);

}  // namespace qv::shell
