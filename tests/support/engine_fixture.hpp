// An engine folder for tests: a temporary data folder holding the stand-in
// engine as "llama-server", a small GGUF model, recorded GPU reports behind
// fake "nvidia-smi" and "vulkaninfo" programs on PATH, a port range of its
// own and a fast ready-wait clock. Everything is undone when it goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_env.hpp"

namespace qv::test {

class EngineFolder {
 public:
  EngineFolder();
  ~EngineFolder();
  EngineFolder(const EngineFolder&) = delete;
  EngineFolder& operator=(const EngineFolder&) = delete;

  std::filesystem::path data() const { return dir_.path(); }
  std::filesystem::path bin() const { return dir_.path() / "bin"; }
  std::filesystem::path model() const { return model_; }
  std::uint16_t first_port() const { return port_; }

  // FAKE_ENGINE_MODE of the next starts.
  void mode(const std::string& m);
  void variant(const std::string& id);
  // A fake program on PATH that prints the report file (status 0), or that
  // never exits when `report` is empty.
  void fake_program(const std::string& name, const std::optional<std::filesystem::path>& report, int status = 0);
  // The argument lines of every start so far.
  std::vector<std::string> starts() const;
  // Every request the engines served so far.
  struct Request {
    std::string path, authorization, body;
  };
  std::vector<Request> requests() const;
  std::filesystem::path log() const { return bin() / "llama-server.log"; }

 private:
  TempDir dir_;
  std::filesystem::path model_;
  std::uint16_t port_;
  std::string old_path_;
};

// Every live process running the fake engine from `bin`.
std::vector<int> engine_pids_in(const std::filesystem::path& bin);

}  // namespace qv::test
