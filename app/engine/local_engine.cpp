/*
 * Tracks the process id of one engine child, stops it, and kills llama-server processes still
 * running from a given directory. The leftover search works through Linux's /proc and skips this
 * process's own children. Those are stopped through the shared slot instead: set_engine_child
 * records the id, stop_local_engine signals and reaps that child, clears the slot and then calls
 * the registered notifier. The slot and the notifier each have their own lock.
 */
#include "app/engine/local_engine.hpp"

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "app/session/paths.hpp"
#include "core/sync.hpp"

namespace qv {

namespace fs = std::filesystem;

fs::path engine_bin_dir() {
  auto d = app_data_dir();
  return (d ? *d : fs::path(".")) / "bin";
}

// Looks beside the data directory, not in it: a data directory of /a/x gives /a/quarivent/bin.
fs::path legacy_engine_bin_dir() {
  auto d = app_data_dir();
  return (d ? d->parent_path() : fs::path(".")) / "quarivent" / "bin";
}

namespace {

// A process number can be reused, so the number together with the start time is what identifies a
// process here.
struct ProcInfo {
  pid_t ppid = 0;
  unsigned long long start = 0;  // start time in clock ticks
  char state = '?';
};

std::optional<ProcInfo> read_proc_stat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name may hold spaces and parentheses: fields start after the last ')'.
  std::size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(line.substr(close + 1));
  ProcInfo p;
  std::string field;
  rest >> p.state >> p.ppid;
  // State and parent are fields 3 and 4; skipping 5 to 21 leaves the stream at field 22, the start
  // time.
  for (int i = 5; i < 22 && rest >> field; ++i) {
  }
  if (!(rest >> p.start)) return std::nullopt;
  return p;
}

// Gives nothing when the link cannot be read, as for a process that has ended or one this user may
// not inspect.
std::optional<fs::path> proc_exe(pid_t pid) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (ec) return std::nullopt;
  return exe;
}

bool is_engine_in(const fs::path& exe, const fs::path& bin_dir) {
  if (exe.filename() != "llama-server") return false;
  // For /d/bin, the path /d/bin/v1/llama-server becomes v1/llama-server and is accepted, while
  // /d/other/llama-server becomes ../other/llama-server and is refused.
  auto rel = exe.lexically_relative(bin_dir);
  return !rel.empty() && *rel.begin() != "..";
}

bool process_ended(pid_t pid, unsigned long long start) {
  auto info = read_proc_stat(pid);
  // A zombie counts as ended, since it only awaits reaping by its parent; a different start time
  // means the number now belongs to another process.
  return !info || info->start != start || info->state == 'Z' || info->state == 'X';
}

}  // namespace

// The result counts processes that were signalled, including one still present when its wait runs
// out.
std::size_t kill_leftover_engines(const fs::path& bin_dir) {
  std::error_code ec;
  // The exe links hold resolved paths and is_engine_in compares by text alone, so symlinks in the
  // directory must be resolved first.
  fs::path dir = fs::weakly_canonical(bin_dir, ec);
  if (ec) dir = bin_dir;
  const pid_t self = getpid();
  std::size_t signalled = 0;
  fs::directory_iterator it("/proc", ec);
  if (ec) return 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t pid = static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10));
    if (pid == self) continue;
    auto exe = proc_exe(pid);
    if (!exe || !is_engine_in(*exe, dir)) continue;
    auto info = read_proc_stat(pid);
    if (!info || info->ppid == self) continue;
    // A process handle first, then the checks again, so the signal cannot
    // reach a process that took over the number meanwhile.
    int pfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    auto exe2 = proc_exe(pid);
    auto info2 = read_proc_stat(pid);
    bool same = exe2 && *exe2 == *exe && info2 && info2->start == info->start && info2->ppid != self;
    if (!same) {
      if (pfd >= 0) ::close(pfd);
      continue;
    }
    // Where no process handle could be opened, the signal goes by number instead.
    int r = pfd >= 0 ? static_cast<int>(syscall(SYS_pidfd_send_signal, pfd, SIGKILL, nullptr, 0)) : kill(pid, SIGKILL);
    if (pfd >= 0) ::close(pfd);
    if (r != 0) continue;
    ++signalled;
    // Waits up to about 5 seconds (50 times 100 ms) for each process before moving to the next.
    for (int i = 0; i < 50 && !process_ended(pid, info->start); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  return signalled;
}

namespace {

Guarded<std::optional<pid_t>>& engine_slot() {
  static Guarded<std::optional<pid_t>> g;
  return g;
}

struct Notifier {
  std::mutex m;
  std::function<void()> callback;
};

Notifier& notifier() {
  static Notifier n;
  return n;
}

}  // namespace

void set_engine_child(std::optional<pid_t> pid) { *engine_slot().lock() = pid; }

std::optional<pid_t> engine_child() { return *engine_slot().lock(); }

void stop_local_engine() {
  std::optional<pid_t> pid;
  try {
    pid = engine_child();
  } catch (const PoisonError&) {
    return;
  }
  if (!pid) return;
  ::kill(*pid, SIGTERM);
  // An interrupted wait is retried; any other error, such as the child having been reaped already,
  // ends the loop.
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(*pid, &status, 0);
    if (r == *pid || (r < 0 && errno != EINTR)) break;
  }
  // Cleared only after the wait, because an unreaped child keeps its number from being reused. The
  // notification follows even if the slot's lock is poisoned.
  try {
    set_engine_child(std::nullopt);
  } catch (const PoisonError&) {
  }
  notify_engine_state();
}

bool stop_local_engine_within(std::chrono::milliseconds deadline) {
  // Shared with the detached thread, which may outlast this call: after a timeout the result is
  // false, but the stop carries on.
  auto done = std::make_shared<std::promise<void>>();
  auto fut = done->get_future();
  std::thread([done] {
    try {
      stop_local_engine();
    } catch (...) {
    }
    done->set_value();
  }).detach();
  return fut.wait_for(deadline) == std::future_status::ready;
}

void set_engine_state_notifier(std::function<void()> callback) {
  Notifier& n = notifier();
  std::lock_guard<std::mutex> g(n.m);
  // The first callback stays for good; later ones are ignored.
  if (!n.callback) n.callback = std::move(callback);
}

void notify_engine_state() {
  Notifier& n = notifier();
  std::function<void()> cb;
  {
    std::lock_guard<std::mutex> g(n.m);
    // Copied so that it runs without the lock held, and may itself call into the notifier without
    // deadlocking.
    cb = n.callback;
  }
  if (cb) {
    try {
      cb();
    } catch (...) {
    }
  }
}

}  // namespace qv
