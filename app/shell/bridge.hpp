// The loopback bridge: serves the page and the dispatcher on 127.0.0.1 only,
// for machines without a display and for end-to-end tests. Every command
// call carries the per-launch token; calls without it, or with a foreign Host
// or Origin, are refused. Events and channel items go out on one
// server-sent-events stream.
#pragma once

#include <memory>
#include <string>

#include "app/dispatch/dispatcher.hpp"
#include "app/shell/assets.hpp"
#include "app/shell/config.hpp"

namespace qv::shell {

struct BridgeOptions {
  std::string init_script;  // run before any page script
  std::string token;        // random when empty
  unsigned port = 0;        // a free one when 0
  bool test_mode = false;   // the page exposes its shell module to tests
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

}  // namespace qv::shell
