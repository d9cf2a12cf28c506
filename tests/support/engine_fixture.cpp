#include "tests/support/engine_fixture.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "app/local_engine/engine_process.hpp"
#include "app/local_engine/local_engine.hpp"
#include "tests/support/gguf_writer.hpp"

namespace qv::test {

namespace fs = std::filesystem;

EngineFolder::EngineFolder() {
  ::setenv("QUARIVENT_DATA_DIR", dir_.path().c_str(), 1);
  fs::create_directories(bin());
  fs::copy_file(QV_FAKE_LLAMA_SERVER_PATH, bin() / "llama-server");
  fs::create_directories(dir_.path() / "probe-bin");
  const char* p = std::getenv("PATH");
  old_path_ = p ? p : "";
  std::string path = (dir_.path() / "probe-bin").string() + ":" + old_path_;
  ::setenv("PATH", path.c_str(), 1);
  ::unsetenv("FAKE_ENGINE_MODE");
  // A port range of its own below the ephemeral ports, so tests running side
  // by side (and outgoing connections) rarely meet it.
  std::random_device rd;
  port_ = static_cast<std::uint16_t>(20000 + (rd() % 600) * 20);
  ::setenv("QUARIVENT_ENGINE_PORT", std::to_string(port_).c_str(), 1);
  EngineTimings& t = engine_timings();
  t.poll = std::chrono::milliseconds(50);
  t.ready_base = std::chrono::milliseconds(20'000);
  t.no_progress = std::chrono::milliseconds(20'000);
  model_ = dir_.path() / "models" / "tiny.gguf";
  fs::create_directories(model_.parent_path());
  GgufWriter()
      .str("general.architecture", "llama")
      .u32("llama.context_length", 32768)
      .u32("llama.block_count", 32)
      .u32("llama.attention.head_count", 32)
      .u32("llama.attention.head_count_kv", 8)
      .u32("llama.embedding_length", 4096)
      .str("tokenizer.chat_template", "{% for m in messages %}<|im_start|>{{ m.content }}{% endfor %}")
      .data_bytes(1 << 20)
      .write(model_);
}

EngineFolder::~EngineFolder() {
  stop_local_engine();
  for (int pid : engine_pids_in(bin())) ::kill(pid, 9);
  ::setenv("PATH", old_path_.c_str(), 1);
  ::unsetenv("FAKE_ENGINE_MODE");
  ::unsetenv("QUARIVENT_ENGINE_PORT");
  ::unsetenv("QUARIVENT_DATA_DIR");
  engine_timings() = EngineTimings{};
}

void EngineFolder::mode(const std::string& m) { ::setenv("FAKE_ENGINE_MODE", m.c_str(), 1); }

void EngineFolder::variant(const std::string& id) { std::ofstream(bin() / ".variant", std::ios::binary) << id; }

void EngineFolder::fake_program(const std::string& name, const std::optional<fs::path>& report, int status) {
  fs::path exe = dir_.path() / "probe-bin" / name;
  {
    std::ofstream out(exe);
    out << "#!/bin/sh\n";
    if (report) {
      out << "cat '" << report->string() << "'\nexit " << status << "\n";
    } else {
      out << "exec sleep 60\n";
    }
  }
  ::chmod(exe.c_str(), 0755);
}

std::vector<std::string> EngineFolder::starts() const {
  std::vector<std::string> out;
  std::ifstream in(bin() / "fake-starts.log");
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<EngineFolder::Request> EngineFolder::requests() const {
  std::vector<Request> out;
  std::ifstream in(bin() / "fake-requests.log");
  for (std::string line; std::getline(in, line);) {
    auto a = line.find('\t');
    auto b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) continue;
    out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
  }
  return out;
}

std::vector<int> engine_pids_in(const fs::path& bin) {
  std::vector<int> out;
  std::error_code ec;
  fs::path want = fs::weakly_canonical(bin / "llama-server", ec);
  for (auto it = fs::directory_iterator("/proc", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code e2;
    if (fs::read_symlink(it->path() / "exe", e2) != want) continue;
    std::ifstream st(it->path() / "stat");
    std::string s;
    std::getline(st, s);
    auto close = s.rfind(')');
    if (close != std::string::npos && close + 2 < s.size() && s[close + 2] == 'Z') continue;
    out.push_back(std::stoi(name));
  }
  return out;
}

}  // namespace qv::test
