// The stand-in Ollama for tests: a folder on PATH whose "ollama" is the fake
// program (fake_ollama_main.cpp), OLLAMA_HOST on a free loopback port, and
// the local provider's settings aimed at it. Every server it started is
// stopped when it goes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_env.hpp"

namespace qv::test {

class FakeOllama {
 public:
  // `installed` false: PATH has no "ollama" (but keeps the system programs).
  explicit FakeOllama(bool installed = true);
  ~FakeOllama();
  FakeOllama(const FakeOllama&) = delete;
  FakeOllama& operator=(const FakeOllama&) = delete;

  // "http://127.0.0.1:PORT", the port OLLAMA_HOST names.
  std::string endpoint() const;
  int port() const { return port_; }
  // FAKE_OLLAMA_* settings of the next "ollama serve".
  void set(const std::string& name, const std::string& value);
  // Runs "ollama serve" now, as the user would have, and waits until it answers.
  void start_server();
  bool server_started() const;
  // "METHOD PATH BODY" lines of every request the server answered.
  std::vector<std::string> requests() const;

 private:
  TempDir dir_;
  int port_ = 0;
  std::string old_path_;
  std::vector<std::string> set_names_;
};

// A TCP port on 127.0.0.1 that nothing listened on a moment ago.
int free_loopback_port();

}  // namespace qv::test
