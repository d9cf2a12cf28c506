/*
 * Queries an Ollama server over HTTP, and finds and starts its command-line program by spawning
 * processes. Requests go through net::send, whose result is examined here and turned into a
 * status, a model list or a ProviderError with text to show. ensure_ollama_running asks for an
 * answer first, and spawns a server and polls it when none comes. pull_ollama_model goes through
 * that step before its own request, while ollama_status reports what it finds and starts no
 * server. No state is kept between calls.
 */
#include "app/local_engine/ollama_server.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#include "app/local_engine/local_checks.hpp"
#include "app/providers/provider_http.hpp"
#include "app/net/http_client.hpp"
#include "core/ai/wire/local_reply.hpp"

extern char** environ;

namespace qv::ai {

namespace {

constexpr int kReadinessProbes = 20;

// The whole text must be a non-negative number: "50" gives 50 ms and "0" no pause, while "50ms"
// and "-1" fall back to 500 ms.
std::chrono::milliseconds poll_pause() {
  if (const char* v = std::getenv("QUARIVENT_OLLAMA_POLL_MS"); v && *v) {
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    if (*end == '\0' && n >= 0) return std::chrono::milliseconds(n);
  }
  return std::chrono::milliseconds(500);
}

// A failed connection and an error status both count as no answer. The short limits bound how long
// one readiness probe can hold up the loop in ensure_ollama_running.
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
  // The caller owns the returned actions and must destroy them after the spawn.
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
  // Being outside our session keeps a Ctrl-C typed in our terminal from reaching the server.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  char arg0[] = "ollama";
  char arg1[] = "serve";
  char* argv[] = {arg0, arg1, nullptr};
  int rc = posix_spawnp(&pid, "ollama", &fa, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  // posix_spawnp returns the error number instead of setting errno, so the text is made from rc.
  if (rc != 0) return std::string(std::strerror(rc));
  // The pid is captured by value because the thread runs on after this function has returned.
  // Without the wait, a server that ended would stay a zombie until this process exits.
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

// Judged by the exit status of `which` alone, since its output goes to /dev/null. A spawn error, a
// failed wait or death by a signal gives false.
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
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ensure_ollama_running(const std::string& endpoint) {
  // This comes before the installation check, so a server that answers is enough even where
  // `which` would not find the program.
  if (answers(endpoint)) return false;
  if (!ollama_installed()) {
    throw ProviderError(std::string("Ollama is not installed. Download it from ") + kOllamaWebsite +
                        " and install it, then try again.");
  }
  if (auto e = start_ollama_serve()) throw ProviderError("Failed to start Ollama: " + *e);
  const auto pause = poll_pause();
  // The pause comes before the probe because a freshly spawned server needs time to open its port.
  // By default the sleeps add up to 20 x 500 ms = 10 s.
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
  // A GGUF path that gets this far has failed file_exists, so it ends as Unset below instead of
  // being taken for an Ollama model name.
  if (!gguf) return LocalBackend::Ollama;
  return LocalBackend::Unset;
}

const char* tool_support_text(ToolSupport t) {
  switch (t) {
    case ToolSupport::Yes: return "yes";
    case ToolSupport::No: return "no";
    case ToolSupport::Unknown: return "unknown";
  }
  return "unknown";
}

Json to_json(const OllamaModelInfo& m) {
  Json j = Json::object();
  j["name"] = m.name;
  j["tools"] = tool_support_text(m.tools);
  return j;
}

Json to_json(const OllamaStatus& s) {
  Json j = Json::object();
  j["installed"] = s.installed;
  j["running"] = s.running;
  Json models = Json::array();
  for (const auto& m : s.models) models.push_back(to_json(m));
  j["models"] = std::move(models);
  j["model_ready"] = s.model_ready;
  j["configured_model"] = s.configured_model;
  return j;
}

ToolSupport probe_ollama_tools(const LocalClient& client, const std::string& model) {
  net::HttpRequest req = client.request("POST", "/api/show");
  req.headers.emplace_back("Content-Type", "application/json");
  Json body = Json::object();
  body["model"] = model;
  req.body = dump_json(body);
  auto r = net::send(req);
  auto* res = std::get_if<net::HttpResponse>(&r);
  if (!res || !is_success(res->status)) return ToolSupport::Unknown;
  try {
    Json j = parse_json(res->body);
    if (!j.is_object()) return ToolSupport::Unknown;
    auto caps = j.find("capabilities");
    if (caps == j.end() || !caps->is_array()) return ToolSupport::Unknown;
    // The whole list is checked before "tools" is looked for, so ["tools", 3] gives Unknown and
    // not Yes. An empty list passes the check and gives No.
    for (const auto& c : *caps) {
      if (!c.is_string()) return ToolSupport::Unknown;
    }
    for (const auto& c : *caps) {
      if (c.get<std::string>() == "tools") return ToolSupport::Yes;
    }
    return ToolSupport::No;
  } catch (const std::exception&) {
    return ToolSupport::Unknown;
  }
}

std::vector<OllamaModelInfo> list_ollama_models(const LocalClient& client) {
  auto r = net::send(client.request("GET", "/api/tags"));
  if (auto* f = std::get_if<net::HttpFailure>(&r)) {
    throw ProviderError("Failed to connect to Ollama: " + f->text + ". Is Ollama running?");
  }
  const auto& res = std::get<net::HttpResponse>(r);
  std::vector<std::string> names;
  try {
    Json j = parse_json(res.body);
    if (!j.is_object() || !j.contains("models") || !j["models"].is_array()) {
      // This throw and the next one are caught below and reach the caller as a ProviderError, just
      // as malformed JSON does.
      throw std::runtime_error("the reply holds no `models` list");
    }
    for (const auto& m : j["models"]) {
      if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) {
        throw std::runtime_error("a model of the reply has no `name` text");
      }
      names.push_back(m["name"].get<std::string>());
    }
  } catch (const std::exception& e) {
    throw ProviderError(std::string("Failed to parse Ollama response: ") + e.what());
  }
  std::vector<std::future<ToolSupport>> probes;
  probes.reserve(names.size());
  for (const auto& n : names) {
    // The name is copied, but client is held by reference and must outlive the probes. It does:
    // get() collects them before the return, and a future from std::async waits in its destructor
    // if an exception cuts the loop short.
    probes.push_back(std::async(std::launch::async, [&client, n] { return probe_ollama_tools(client, n); }));
  }
  std::vector<OllamaModelInfo> out;
  // Results are taken by index, so the server's order holds whichever probe ends first.
  for (std::size_t i = 0; i < names.size(); ++i) out.push_back({names[i], probes[i].get()});
  return out;
}

OllamaStatus ollama_status(const LocalClient& client) {
  OllamaStatus s;
  s.installed = ollama_installed();
  auto r = net::send(client.request("GET", "/api/tags"));
  auto* res = std::get_if<net::HttpResponse>(&r);
  s.running = res && is_success(res->status);
  if (s.running) {
    // The list is fetched a second time here and can fail although the request above succeeded.
    // The status then says running, with no models and model_ready false.
    try {
      s.models = list_ollama_models(client);
    } catch (const std::exception&) {
      s.models.clear();
    }
  }
  for (const auto& m : s.models) {
    if (m.name == client.model) s.model_ready = true;
  }
  s.configured_model = client.model;
  return s;
}

std::string pull_ollama_model(const LocalClient& client, const std::string& model) {
  // Whether the server was just started or already answering makes no difference here, so the
  // result is dropped; a ProviderError passes through to the caller.
  ensure_ollama_running(client.endpoint);
  net::HttpRequest req = client.request("POST", "/api/pull");
  req.timeouts.connect = std::chrono::seconds(10);
  req.timeouts.whole = std::chrono::seconds(1800);
  req.headers.emplace_back("Content-Type", "application/json");
  Json body = Json::object();
  body["name"] = model;
  // Without streaming the reply comes once, at the end of the pull, so the 1800 s limit above has
  // to cover the full download.
  body["stream"] = false;
  req.body = dump_json(body);
  auto r = net::send(req);
  if (auto* f = std::get_if<net::HttpFailure>(&r)) {
    throw ProviderError("Failed to pull model: " + f->text + ". Is Ollama running?");
  }
  const auto& res = std::get<net::HttpResponse>(r);
  if (!is_success(res.status)) {
    throw ProviderError("Ollama pull error (" + status_text(res.status) + "): " + res.body);
  }
  return "Model '" + model + "' is ready";
}

}  // namespace qv::ai
