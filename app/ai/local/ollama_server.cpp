/*
 * Decides whether a local Ollama server can be used and brings one up when none answers. The main
 * path probes the endpoint, looks for the program, spawns the server detached and then polls the
 * same endpoint until it answers or the probes run out. Failures on that path leave as
 * ProviderError with text for the user. Both child processes use the same file actions, which
 * silence their output. Choosing the back end is separate and looks only at the configured model
 * text and the disk.
 */
#include "app/ai/local/ollama_server.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/ai/local/local_checks.hpp"
#include "app/ai/providers/provider_http.hpp"
#include "app/net/http_client.hpp"
#include "core/ai/local_reply.hpp"

extern char** environ;

namespace qv::ai {

namespace {

// With the default pause of 500 ms, 20 pauses make the 10 seconds named in the timeout error.
constexpr int kReadinessProbes = 20;

// The variable counts only if its whole text is a number of zero or more: "250" gives 250 ms,
// while "250ms", "-1" and an empty value give the default.
std::chrono::milliseconds poll_pause() {
  if (const char* v = std::getenv("QUARIVENT_OLLAMA_POLL_MS"); v && *v) {
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    if (*end == '\0' && n >= 0) return std::chrono::milliseconds(n);
  }
  return std::chrono::milliseconds(500);
}

// A failed transfer and a non-success status both count as not answering, and the timeouts keep
// one probe to about 5 seconds.
bool answers(const std::string& endpoint) {
  net::HttpRequest req;
  req.method = "GET";
  req.url = endpoint + "/api/tags";
  req.timeouts.connect = std::chrono::seconds(2);
  req.timeouts.whole = std::chrono::seconds(5);
  auto r = net::send(req);
  auto* res = std::get_if<net::HttpResponse>(&r);
  return res && is_success(res->status);
}

// Output discarded, input inherited.
posix_spawn_file_actions_t quiet_actions() {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // `ollama serve` outlives us; it keeps none of our descriptors.
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
  return fa;
}

// Starts "ollama serve" in a session of its own; a detached thread reaps it
// should it end while this process runs, and it outlives this process.
std::optional<std::string> start_ollama_serve() {
  posix_spawn_file_actions_t fa = quiet_actions();
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  char arg0[] = "ollama";
  char arg1[] = "serve";
  char* argv[] = {arg0, arg1, nullptr};
  int rc = posix_spawnp(&pid, "ollama", &fa, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  // posix_spawnp returns its error number instead of setting errno, so rc is what strerror needs.
  if (rc != 0) return std::string(std::strerror(rc));
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return std::nullopt;
}

}  // namespace

const char* local_backend_text(LocalBackend b) {
  switch (b) {
    case LocalBackend::Builtin: return "builtin";
    case LocalBackend::Ollama: return "ollama";
    case LocalBackend::Unset: return "unset";
  }
  return "unset";
}

bool ollama_installed() {
  posix_spawn_file_actions_t fa = quiet_actions();
  pid_t pid = 0;
  char arg0[] = "which";
  char arg1[] = "ollama";
  char* argv[] = {arg0, arg1, nullptr};
  int rc = posix_spawnp(&pid, "which", &fa, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // A child ended by a signal has no exit code, so WIFEXITED is tested first and that case counts
  // as not installed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ensure_ollama_running(const std::string& endpoint) {
  // Probing first means a server that already answers is used even when no ollama program is on
  // this machine's PATH.
  if (answers(endpoint)) return false;
  if (!ollama_installed()) {
    throw ProviderError(std::string("Ollama is not installed. Download it from ") + kOllamaWebsite +
                        " and install it, then try again.");
  }
  if (auto e = start_ollama_serve()) throw ProviderError("Failed to start Ollama: " + *e);
  const auto pause = poll_pause();
  for (int i = 0; i < kReadinessProbes; ++i) {
    std::this_thread::sleep_for(pause);
    if (answers(endpoint)) return true;
  }
  throw ProviderError("Started Ollama but it did not become ready within 10 seconds. Check ollama logs for errors.");
}

LocalBackend local_backend_of(const ProviderConfig& config) {
  std::string model = config.model.value_or("");
  bool gguf = is_gguf_path(model);
  if (gguf && file_exists(model)) return LocalBackend::Builtin;
  if (model.empty()) return LocalBackend::Unset;
  if (!gguf) return LocalBackend::Ollama;
  return LocalBackend::Unset;
}

}  // namespace qv::ai
