/*
 * Puts a fake "ollama" first on PATH and drives it through the process environment and a temporary
 * folder. The constructor sets the variables, start_server() forks a child that inherits them, and
 * the child reports back through "serve.pid" and "requests.log" in the state folder. Settings must
 * therefore be made with set() before the server starts.
 */
#include "tests/support/fake_ollama.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/net/http_client.hpp"

namespace qv::test {

namespace fs = std::filesystem;

// The zeroed port makes bind() pick a free one, which getsockname() reads back; closing the socket
// frees it for the server.
int free_loopback_port() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

FakeOllama::FakeOllama(bool installed) {
  fs::create_directories(dir_.path() / "bin");
  fs::create_directories(dir_.path() / "state");
  if (installed) fs::copy_file(QV_FAKE_OLLAMA_PATH, dir_.path() / "bin" / "ollama");
  const char* p = std::getenv("PATH");
  old_path_ = p ? p : "";
  // Only the system folders besides: an "ollama" installed elsewhere must not count.
  std::string path = (dir_.path() / "bin").string() + ":/usr/bin:/bin";
  ::setenv("PATH", path.c_str(), 1);
  port_ = free_loopback_port();
  ::setenv("OLLAMA_HOST", ("127.0.0.1:" + std::to_string(port_)).c_str(), 1);
  set("FAKE_OLLAMA_STATE", (dir_.path() / "state").string());
  set("FAKE_OLLAMA_LIFETIME_MS", "60000");
}

FakeOllama::~FakeOllama() {
  std::ifstream in(dir_.path() / "state" / "serve.pid");
  int pid = 0;
  if (in >> pid && pid > 0) ::kill(pid, SIGKILL);
  ::setenv("PATH", old_path_.c_str(), 1);
  ::unsetenv("OLLAMA_HOST");
  for (const auto& n : set_names_) ::unsetenv(n.c_str());
}

std::string FakeOllama::endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeOllama::set(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);
  // Remembered so that the destructor can unset it; a name set twice is merely unset twice.
  set_names_.push_back(name);
}

void FakeOllama::start_server() {
  // Made before the fork: the child of a threaded process must not allocate.
  const std::string exe = (dir_.path() / "bin" / "ollama").string();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    ::execl(exe.c_str(), "ollama", "serve", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Any HTTP response ends the wait, whatever its status. The pauses add up to 4 s (200 times 20
  // ms), and each probe that gets through is itself logged as a "GET /api/tags" line in
  // requests().
  for (int i = 0; i < 200; ++i) {
    net::HttpRequest req;
    req.method = "GET";
    req.url = endpoint() + "/api/tags";
    auto r = net::send(req);
    if (std::holds_alternative<net::HttpResponse>(r)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Reaped here: its lifetime is the test's.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
}

// The pid file is written before the server listens, so true does not yet mean it answers.
bool FakeOllama::server_started() const { return fs::exists(dir_.path() / "state" / "serve.pid"); }

std::vector<std::string> FakeOllama::requests() const {
  std::vector<std::string> out;
  std::ifstream in(dir_.path() / "state" / "requests.log");
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace qv::test
