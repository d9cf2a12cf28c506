/*
 * Holds the process-wide engine slot and the ways to stop what is in it, along with the CPU and
 * install flags and the state notifier. stop_local_engine empties the slot and stops the child
 * under the slot's mutex; stop_local_engine_within runs the same on another thread to bound the
 * wait. EngineChild remembers the exit status once it has reaped its process.
 */
#include "app/local_engine/local_engine.hpp"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <future>
#include <system_error>
#include <thread>

#include "app/local_engine/engine_process.hpp"
#include "app/local_engine/engine_sweep.hpp"
#include "core/error.hpp"

namespace qv {

// A process can be reaped once, so the status is kept for later calls. An empty result means it is
// still running.
std::optional<int> EngineChild::try_wait() {
  if (status_) return status_;
  for (;;) {
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
      status_ = st;
      return status_;
    }
    if (r == 0) return std::nullopt;
    if (errno == EINTR) continue;
    throw std::system_error(errno, std::generic_category());
  }
}

void EngineChild::kill_and_reap() {
  // After reaping, the system may give the pid to another process, which must not be signalled.
  if (status_) return;
  ::kill(pid_, SIGKILL);
  for (;;) {
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, 0);
    if (r == pid_) {
      status_ = st;
      return;
    }
    if (r < 0 && errno == EINTR) continue;
    // Other failures, such as no such child, end the wait without a status.
    return;
  }
}

void set_engine_start_time(LocalEngineProcess& e, std::optional<std::chrono::steady_clock::time_point> t) {
  try {
    *e.starting_since.lock() = t;
  } catch (const PoisonError&) {
  }
}

std::optional<std::chrono::steady_clock::time_point> engine_starting_since(LocalEngineProcess& e) {
  try {
    return *e.starting_since.lock();
  } catch (const PoisonError&) {
    return std::nullopt;
  }
}

std::uint16_t engine_first_port() {
  if (const char* v = std::getenv("QUARIVENT_ENGINE_PORT"); v && *v) {
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    // The whole text must be a number from 1 to 65,535; "8080x" and "70000" fall back to the
    // default.
    if (*end == '\0' && n > 0 && n <= 65535) return static_cast<std::uint16_t>(n);
  }
  return kEngineFirstPort;
}

EngineSlot& local_engine_slot() {
  static EngineSlot slot;
  return slot;
}

EngineHandle current_engine() {
  auto& s = local_engine_slot();
  std::lock_guard<std::mutex> g(s.mutex);
  return s.current;
}

namespace {
std::atomic<bool> g_run_on_cpu{false};
std::atomic<bool> g_install_lock{false};

struct Notifier {
  std::mutex m;
  std::function<void()> callback;
};

Notifier& engine_state_notifier() {
  static Notifier n;
  return n;
}
}  // namespace

bool run_on_cpu() { return g_run_on_cpu.load(); }
void set_run_on_cpu() { g_run_on_cpu.store(true); }
std::atomic<bool>& engine_install_lock() { return g_install_lock; }

void stop_local_engine() {
  auto& s = local_engine_slot();
  std::lock_guard<std::mutex> g(s.mutex);
  EngineHandle e = std::move(s.current);
  s.current.reset();
  // Still under the mutex, so current_engine blocks until the child has been dealt with.
  if (e) stop_engine_child(*e);
}

bool stop_local_engine_within(std::chrono::milliseconds deadline) {
  // Shared with the thread, which may outlive this call when the deadline passes.
  auto done = std::make_shared<std::promise<void>>();
  auto fut = done->get_future();
  std::thread([done] {
    try {
      stop_local_engine();
    } catch (...) {
      report_ignored_exception("stopping the local engine");
    }
    // Set after a failure too, so true means the attempt ended, not that it succeeded.
    done->set_value();
  }).detach();
  return fut.wait_for(deadline) == std::future_status::ready;
}

void set_engine_state_notifier(std::function<void()> callback) {
  Notifier& n = engine_state_notifier();
  std::lock_guard<std::mutex> g(n.m);
  // The first callback stays; later ones are ignored.
  if (!n.callback) n.callback = std::move(callback);
}

void notify_engine_state() {
  Notifier& n = engine_state_notifier();
  std::function<void()> cb;
  {
    std::lock_guard<std::mutex> g(n.m);
    // Called from a copy outside the lock, so a callback that comes back to the notifier does not
    // deadlock.
    cb = n.callback;
  }
  if (cb) {
    try {
      cb();
    } catch (...) {
      report_ignored_exception("the engine state notifier");
    }
  }
}

std::size_t kill_leftover_engines() { return kill_engines_in_dir(engine_bin_dir()); }

}  // namespace qv
