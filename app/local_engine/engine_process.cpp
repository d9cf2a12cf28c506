#include "app/local_engine/engine_process.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#include "app/dispatch/secret_redaction.hpp"
#include "app/local_engine/chat_templates.hpp"
#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/gguf_metadata.hpp"
#include "app/local_engine/timed_command.hpp"
#include "app/dispatch/runtime.hpp"
#include "app/local_engine/engine_status.hpp"
#include "app/local_engine/engine_sweep.hpp"
#include "app/net/http_client.hpp"
#include "app/session/paths.hpp"
#include "core/error.hpp"
#include "core/fcs/text_util.hpp"

extern char** environ;

namespace qv {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::chrono::milliseconds env_ms(const char* name, std::chrono::milliseconds fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  long long n = std::strtoll(v, &end, 10);
  if (*end != '\0' || n <= 0) return fallback;
  return std::chrono::milliseconds(n);
}

}  // namespace

EngineTimings& engine_timings() {
  static EngineTimings t = [] {
    EngineTimings d;
    d.poll = env_ms("QUARIVENT_ENGINE_POLL_MS", d.poll);
    d.ready_base = env_ms("QUARIVENT_ENGINE_READY_BASE_MS", d.ready_base);
    d.no_progress = env_ms("QUARIVENT_ENGINE_NO_PROGRESS_MS", d.no_progress);
    return d;
  }();
  return t;
}

std::vector<std::string> engine_command_line(const std::string& model_path, std::uint16_t port,
                                             const EngineLaunchPlan& plan) {
  std::vector<std::string> a{"--model",
                             model_path,
                             "--port",
                             std::to_string(port),
                             "--ctx-size",
                             std::to_string(plan.ctx_size),
                             "--n-gpu-layers",
                             std::to_string(plan.gpu_layers),
                             "--cache-type-k",
                             plan.quantize_k_cache ? "q8_0" : "f16",
                             "--cache-type-v",
                             plan.quantize_v_cache ? "q8_0" : "f16",
                             "--flash-attn",
                             plan.flash_attn_auto ? "auto" : "off",
                             "--ctx-checkpoints",
                             "0"};
  if (plan.n_cpu_moe != 0) {
    a.push_back("--n-cpu-moe");
    a.push_back(std::to_string(plan.n_cpu_moe));
  }
  if (plan.ubatch_size) {
    a.push_back("--ubatch-size");
    a.push_back(std::to_string(*plan.ubatch_size));
  }
  a.push_back("--jinja");
  return a;
}

bool port_is_free(std::uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, 1) == 0;
  ::close(fd);
  return ok;
}

std::string engine_origin(const LocalEngineProcess& e) { return "http://127.0.0.1:" + std::to_string(e.port.load()); }

namespace {

std::string current_key(LocalEngineProcess& e) {
  try {
    return *e.api_key.lock();
  } catch (const PoisonError&) {
    return {};
  }
}

}  // namespace

bool engine_health_ok(LocalEngineProcess& e) {
  net::HttpRequest req;
  req.method = "GET";
  req.url = engine_origin(e) + "/health";
  req.timeouts = {std::chrono::milliseconds(5'000), std::chrono::milliseconds(300'000), std::chrono::milliseconds(0)};
  std::string key = current_key(e);
  if (!key.empty()) req.headers.emplace_back("Authorization", "Bearer " + key);
  auto r = net::send(req);
  auto* resp = std::get_if<net::HttpResponse>(&r);
  return resp && resp->status >= 200 && resp->status <= 299;
}

namespace {

EngineLaunchPlan copy_plan(LocalEngineProcess& e) {
  try {
    return *e.plan.lock();
  } catch (const PoisonError&) {
    EngineLaunchPlan p;
    p.gpu_layers = e.initial_gpu_layers;
    p.ctx_size = e.initial_ctx_size;
    p.n_cpu_moe = 0;
    p.quantize_k_cache = true;
    p.quantize_v_cache = true;
    p.flash_attn_auto = true;
    return p;
  }
}

std::string os_text(int err) { return os_error_text(std::error_code(err, std::generic_category())); }

// 32 random bytes as hex.
std::optional<std::string> random_key() {
  unsigned char b[32];
  std::size_t got = 0;
  while (got < sizeof b) {
    ssize_t n = ::getrandom(b + got, sizeof b - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (unsigned char c : b) {
    s.push_back(hex[c >> 4]);
    s.push_back(hex[c & 15]);
  }
  return s;
}

// The environment of the child: the engine folder first on LD_LIBRARY_PATH,
// so the build's own shared libraries are found.
std::vector<std::string> child_environment(const fs::path& engine_dir) {
  std::vector<std::string> env;
  std::string lib = "LD_LIBRARY_PATH=" + engine_dir.string();
  for (char** p = environ; *p; ++p) {
    std::string_view kv(*p);
    if (kv.starts_with("LD_LIBRARY_PATH=")) {
      std::string_view old = kv.substr(16);
      if (!old.empty()) lib += ":" + std::string(old);
      continue;
    }
    env.emplace_back(kv);
  }
  env.push_back(lib);
  return env;
}

std::uint64_t file_size_or_zero(const std::string& path) {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  return ec ? 0 : n;
}

std::string whole_minutes(std::chrono::milliseconds d) {
  auto m = std::max<long long>(1, std::chrono::duration_cast<std::chrono::minutes>(d).count());
  return std::to_string(m) + " minutes";
}

bool log_says_vcache_needs_flash(const fs::path& log) {
  std::string text = read_engine_log(log);
  return text.find("V cache quantization requires flash_attn") != std::string::npos ||
         text.find("quantized V cache was requested, but this requires Flash Attention") != std::string::npos;
}

void apply_vcache_retry(LocalEngineProcess& e, const fs::path& log) {
  EngineLaunchPlan old;
  try {
    old = *e.plan.lock();
  } catch (const PoisonError&) {
    return;
  }
  if (!old.quantize_v_cache || !log_says_vcache_needs_flash(log)) return;
  std::error_code ec;
  fs::rename(log, log.parent_path() / kEnginePreviousLogName, ec);
  std::optional<GgufMetadata> m;
  try {
    m = read_gguf_metadata(e.model_path);
  } catch (const std::exception&) {
  }
  EngineLaunchPlan next = old;
  next.ubatch_size = 128;
  next.ctx_size = detail::vcache_retry_ctx(m, old);
  next.quantize_v_cache = false;
  next.flash_attn_auto = false;
  try {
    *e.plan.lock() = next;
  } catch (const PoisonError&) {
    return;
  }
  e.retry_requested.store(true);
}

enum class Outcome { Ready, Stopped, Exited, HardTimeout, Stalled };

std::optional<std::string> wait_engine_ready(LocalEngineProcess& e, Clock::time_point started, const fs::path& log) {
  if (!e.child) {
    set_engine_start_time(e, std::nullopt);
    return kEngineStoppedMessage;
  }
  const EngineTimings& t = engine_timings();
  std::uint64_t size = file_size_or_zero(e.model_path);
  auto limit = t.ready_base + std::chrono::milliseconds(size / t.bytes_per_second * 1000);
  auto hard = 3 * limit;
  Clock::time_point last_progress = Clock::now();
  std::optional<std::optional<std::uint64_t>> seen;  // outer: observed yet; inner: size or missing
  Outcome outcome;
  int exit_status = 0;
  Clock::duration elapsed{};
  for (;;) {
    std::this_thread::sleep_for(t.poll);
    if (e.stopping.load()) {
      outcome = Outcome::Stopped;
      break;
    }
    try {
      if (auto st = e.child->try_wait()) {
        exit_status = *st;
        outcome = Outcome::Exited;
        break;
      }
    } catch (const std::exception&) {
    }
    if (engine_health_ok(e)) {
      outcome = Outcome::Ready;
      break;
    }
    std::error_code ec;
    auto n = fs::file_size(log, ec);
    std::optional<std::uint64_t> now_seen = ec ? std::nullopt : std::optional<std::uint64_t>(n);
    auto now = Clock::now();
    if (!seen || *seen != now_seen) {
      seen = now_seen;
      last_progress = now;
    }
    elapsed = now - started;
    if (elapsed >= hard) {
      outcome = Outcome::HardTimeout;
      break;
    }
    if (elapsed >= limit && now - last_progress >= t.no_progress) {
      outcome = Outcome::Stalled;
      break;
    }
  }
  set_engine_start_time(e, std::nullopt);
  std::string log_text = fcs_text::lossy_utf8(log.native());
  switch (outcome) {
    case Outcome::Ready: notify_engine_state(); return std::nullopt;
    case Outcome::Stopped:
      e.child->kill_and_reap();
      e.child.reset();
      return kEngineStoppedMessage;
    case Outcome::HardTimeout:
    case Outcome::Stalled: {
      e.child->kill_and_reap();
      e.child.reset();
      auto secs = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
      long long m = std::max<long long>(1, (secs + 59) / 60);
      std::string first =
          outcome == Outcome::HardTimeout
              ? "The local AI engine was still loading the model after " + std::to_string(m) + " minutes."
              : "The local AI engine had not finished loading the model after " + std::to_string(m) +
                    " minutes, and showed no sign of progress for the last " + whole_minutes(t.no_progress) + ".";
      return first +
             " This is usually a very large model loading from a slow disk — try again, and it should be much "
             "faster the second time. If it keeps happening, choose a smaller model in AI Settings. The engine's "
             "own account is in " +
             log_text + ".";
    }
    case Outcome::Exited:
      e.child.reset();
      apply_vcache_retry(e, log);
      return "The local AI engine (llama-server) stopped while starting (" + exit_status_text(exit_status) +
             "). The reason it gave is recorded in " + log_text +
             ". If it keeps happening, try a different model or engine in AI Settings.";
  }
  return kEngineStoppedMessage;
}

std::optional<std::string> start_locked(LocalEngineProcess& e) {
  if (e.stopping.load()) return kEngineStoppedMessage;
  if (e.child) {
    std::optional<int> exited;
    bool unreadable = false;
    try {
      exited = e.child->try_wait();
    } catch (const std::exception&) {
      unreadable = true;
    }
    if (exited || unreadable) {
      e.child.reset();
    } else if (engine_health_ok(e)) {
      if (engine_starting_since(e)) {
        set_engine_start_time(e, std::nullopt);
        notify_engine_state();
      }
      return std::nullopt;
    } else if (auto since = engine_starting_since(e)) {
      return wait_engine_ready(e, *since, engine_bin_dir() / kEngineLogName);
    } else {
      e.child->kill_and_reap();
      e.child.reset();
    }
  }

  // Leftovers of the engine folder, on the blocking pool.
  {
    auto done = std::make_shared<std::promise<void>>();
    auto fut = done->get_future();
    fs::path dir = e.engine_dir;
    Runtime::instance().spawn_blocking([done, dir] {
      try {
        kill_engines_in_dir(dir);
      } catch (...) {
        report_ignored_exception("stopping leftover engines in the engine folder");
      }
      done->set_value();
    });
    fut.wait();
  }

  std::uint32_t first = e.port.load();
  std::uint32_t last = std::min<std::uint32_t>(first + 16, 65'535);
  std::optional<std::uint16_t> chosen;
  for (std::uint32_t p = first; p <= last; ++p) {
    if (port_is_free(static_cast<std::uint16_t>(p))) {
      chosen = static_cast<std::uint16_t>(p);
      break;
    }
  }
  if (!chosen) {
    std::uint32_t lo = std::min<std::uint32_t>(first + 1, last);
    return "Could not find a free port for the local inference engine (tried " + std::to_string(lo) + "-" +
           std::to_string(last) + "). Something on this machine is using an unusual number of ports.";
  }
  e.port.store(*chosen);

  if (!fcs_text::valid_utf8(e.model_path)) return std::string("Invalid model path (non-UTF-8)");
  std::error_code ec;
  if (!fs::exists(e.model_path, ec)) return "Model file not found: " + e.model_path + ". Download a model first.";
  if (engine_install_lock().load()) {
    return std::string("The inference engine is being installed or removed. Try again when that finishes.");
  }
  if (e.initial_gpu_layers > 0 &&
      cuda_runtime_state_in(e.engine_dir, e.runtime_search_dirs) == CudaRuntimeState::Missing) {
    return "The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU. It was not "
           "started, rather than run on the CPU without saying so. To fix it, open AI Settings (Preferences > AI), "
           "select Local LLM, and click Repair under Inference Engine — this downloads only the missing runtime (" +
           std::to_string(kCudaRuntimeRepairMb) + " MB).";
  }
  auto program = find_llama_server();
  if (!program || !fs::exists(*program, ec)) {
    return std::string("llama-server not found. Download it from the Local AI settings.");
  }

  fs::path bin = engine_bin_dir();
  fs::path log = bin / kEngineLogName;
  fs::create_directories(bin, ec);
  if (ec) return "Failed to create " + bin.string() + ": " + os_error_text(ec);
  int out_fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out_fd < 0) return "Failed to create " + log.string() + ": " + os_text(errno);
  int err_fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (err_fd < 0) {
    int saved = errno;
    ::close(out_fd);
    return "Failed to open engine diagnostic log: " + os_text(saved);
  }
  // stdout's handle also appends, so the two streams never overwrite each other.
  ::fcntl(out_fd, F_SETFL, O_APPEND);
  struct FdPair {
    int a, b;
    ~FdPair() {
      ::close(a);
      ::close(b);
    }
  } fds{out_fd, err_fd};

  std::vector<std::string> args{program->string()};
  auto rest = engine_command_line(e.model_path, *chosen, copy_plan(e));
  args.insert(args.end(), rest.begin(), rest.end());
  try {
    GgufMetadata m = read_gguf_metadata(e.model_path);
    if (auto text = builtin_template_for(m)) {
      fs::path file = write_chat_template_file(bin / kChatTemplateFolder, *text);
      args.push_back("--chat-template-file");
      args.push_back(file.string());
    }
  } catch (const std::exception&) {
  }

  // A fresh key per launch, handed over in a file only this user can read.
  auto key = random_key();
  if (!key) return "Failed to start llama-server: " + os_text(errno ? errno : EIO);
  fs::path key_file = bin / kEngineKeyFileName;
  if (auto werr = write_file_atomic(key_file, *key + "\n", AtomicWriteMode::OwnerOnly)) {
    return "Failed to start llama-server: " + os_error_text(werr->error);
  }
  ::chmod(key_file.c_str(), 0600);
  args.push_back("--api-key-file");
  args.push_back(key_file.string());
  try {
    remember_secret(*key);
    *e.api_key.lock() = *key;
  } catch (const PoisonError&) {
  }

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, out_fd, 1);
  posix_spawn_file_actions_adddup2(&fa, err_fd, 2);
  // The engine outlives requests: it must not keep the application's sockets,
  // pipes or files open (a listening port or a reader's pipe would never close).
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = child_environment(e.engine_dir);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return "Failed to start llama-server: " + os_text(rc);

  e.child.emplace(pid);
  auto started = Clock::now();
  set_engine_start_time(e, started);
  notify_engine_state();
  return wait_engine_ready(e, started, log);
}

}  // namespace

std::optional<std::string> start_or_reuse_engine(LocalEngineProcess& e) {
  std::unique_lock<std::timed_mutex> lock(e.process_lock);
  return start_locked(e);
}

void stop_engine_child(LocalEngineProcess& e) {
  e.stopping.store(true);
  std::unique_lock<std::timed_mutex> lock(e.process_lock);
  if (e.child) {
    e.child->kill_and_reap();
    e.child.reset();
  }
  set_engine_start_time(e, std::nullopt);
}

namespace detail {

std::uint32_t vcache_retry_ctx(const std::optional<GgufMetadata>& m, const EngineLaunchPlan& old) {
  std::optional<std::uint64_t> kv16 = m ? kv_bytes_per_token(*m) : std::nullopt;
  std::uint64_t swa16 = m ? swa_cache_bytes(*m) : 0;
  std::uint64_t h = kv16 ? *kv16 / 2 : 65'536;
  std::uint64_t hw = swa16 / 2;
  auto q = [](std::uint64_t x) { return 2 * ((x / 2) * 17 / 32); };
  std::uint64_t old_tok, old_win;
  if (old.quantize_k_cache) {
    old_tok = kv16 ? std::max<std::uint64_t>(q(*kv16), 1) : 69'632;
    old_win = q(swa16);
  } else {
    old_tok = std::max<std::uint64_t>(h * 17 / 32 + h, 1);
    old_win = hw * 17 / 32 + hw;
  }
  std::uint64_t new_tok = old.quantize_k_cache ? h * 17 / 32 + h : 2 * h;
  new_tok = std::max<std::uint64_t>(new_tok, 1);
  std::uint64_t heads = m && m->head_count ? *m->head_count : 0;
  new_tok += m && m->head_count ? heads * 1'024 : 65'536;
  std::uint64_t new_win = old.quantize_k_cache ? hw * 17 / 32 + hw : 2 * hw;
  std::uint64_t budget = old_tok * old.ctx_size + old_win;
  std::uint64_t room = budget > new_win ? budget - new_win : 0;
  std::uint64_t fit = std::min<std::uint64_t>(old.ctx_size, room / new_tok) / 1024 * 1024;
  return static_cast<std::uint32_t>(std::max<std::uint64_t>(8'192, fit));
}

}  // namespace detail

}  // namespace qv
