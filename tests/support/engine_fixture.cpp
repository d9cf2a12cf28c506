/*
 * Builds a temporary engine folder and points the application at it through process-wide state:
 * environment variables and the shared engine timings. The constructor sets these before a test
 * starts an engine, and the destructor stops the engines and then resets them. What the engines
 * did is read back from the log files they append to in the bin folder, and live ones are found by
 * scanning /proc.
 */
#include "tests/support/engine_fixture.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/local_engine/engine_process.hpp"
#include "app/local_engine/local_engine.hpp"
#include "tests/support/gguf_writer.hpp"

namespace qv::test {

namespace fs = std::filesystem;

namespace {

// Tests the port by binding it, then closes the socket at once so that an engine can take it.
bool loopback_port_free(std::uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// A block of 20 ports of its own below the ephemeral ports. Test processes
// that ctest starts side by side have nearby process ids, so starting from the
// id keeps their blocks apart where random picks met now and then; a block
// something else holds part of is skipped.
std::uint16_t free_port_block() {
  constexpr unsigned kBlocks = 600;
  static unsigned next = static_cast<unsigned>(::getpid()) % kBlocks;
  for (unsigned tried = 0; tried < kBlocks; ++tried) {
    // Process id 1234 gives block 34 and base 20680; the last block, 599, starts at 31980 and ends
    // at 31999.
    auto base = static_cast<std::uint16_t>(20000 + (next % kBlocks) * 20);
    next = (next + 1) % kBlocks;
    bool all_free = true;
    // Probes 17 of the block's 20 ports, base to base + 16, and stops at the first one taken.
    for (std::uint16_t i = 0; i <= 16 && all_free; ++i)
      all_free = loopback_port_free(static_cast<std::uint16_t>(base + i));
    if (all_free) return base;
  }
  return 20000;
}

}  // namespace

EngineFolder::EngineFolder() {
  ::setenv("QUARIVENT_DATA_DIR", dir_.path().c_str(), 1);
  fs::create_directories(bin());
  // It has to be a copy: /proc/<pid>/exe resolves symbolic links, so a linked program would not be
  // found by engine_pids_in and would write its logs beside the link's target.
  fs::copy_file(QV_FAKE_LLAMA_SERVER_PATH, bin() / "llama-server");
  fs::create_directories(dir_.path() / "probe-bin");
  const char* p = std::getenv("PATH");
  old_path_ = p ? p : "";
  // The probe folder comes first, so a fake program hides a real one of the same name.
  std::string path = (dir_.path() / "probe-bin").string() + ":" + old_path_;
  ::setenv("PATH", path.c_str(), 1);
  ::unsetenv("FAKE_ENGINE_MODE");
  port_ = free_port_block();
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
  // Catches engines that are still alive after the stop, while dir_ still exists; members are
  // destroyed only after this body.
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
    // The inner block closes the stream, so the script is complete and no longer open for writing
    // when it is run.
    std::ofstream out(exe);
    out << "#!/bin/sh\n";
    if (report) {
      out << "cat '" << report->string() << "'\nexit " << status << "\n";
    } else {
      // `exec` replaces the shell, so a signal to the program's process id ends the sleep itself.
      // `status` plays no part here.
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
    // The first two tabs split path, authorization and body; a line with fewer is skipped. An
    // empty body still counts, since the second tab is there.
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
  // Canonical, because the exe links compared below hold resolved paths.
  fs::path want = fs::weakly_canonical(bin / "llama-server", ec);
  for (auto it = fs::directory_iterator("/proc", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code e2;
    // A process that has ended or may not be inspected gives an empty path here and is passed
    // over.
    if (fs::read_symlink(it->path() / "exe", e2) != want) continue;
    std::ifstream st(it->path() / "stat");
    std::string s;
    std::getline(st, s);
    // The state letter follows the program name, which may itself contain parentheses, hence the
    // last one. In "123 (llama-server) Z 1" it is at 17 and the state at 19; Z is a zombie,
    // already dead but not yet reaped.
    auto close = s.rfind(')');
    if (close != std::string::npos && close + 2 < s.size() && s[close + 2] == 'Z') continue;
    out.push_back(std::stoi(name));
  }
  return out;
}

}  // namespace qv::test
