// The local engine's shared state: the record of one `llama-server` child
// (model, plan, port, key, child process, last error, start instant), the
// process-wide slot holding the current record, the run-on-CPU and
// installation flags, the state-change notifier, and stopping the engine at
// exit with a deadline. Starting and waiting are in engine_process.hpp.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/launch_plan.hpp"
#include "core/sync.hpp"

namespace qv {

inline constexpr std::chrono::seconds kEngineStopDeadline{5};
inline constexpr std::uint16_t kEngineFirstPort = 8787;

// The port a new record tries first: 8787, or QUARIVENT_ENGINE_PORT (tests
// running side by side keep apart with it).
std::uint16_t engine_first_port();

struct ChatTemplateHints {
  std::optional<double> temperature;  // 0.05 when present
  bool system_as_message = false;
  bool operator==(const ChatTemplateHints&) const = default;
};

// A spawned engine child. Reaped at most once; the exit status is kept.
class EngineChild {
 public:
  explicit EngineChild(pid_t pid) : pid_(pid) {}
  pid_t pid() const { return pid_; }
  // The wait status once exited; nothing while running. Throws
  // std::system_error when the state cannot be read.
  std::optional<int> try_wait();
  // SIGKILL, then wait until reaped; errors are ignored.
  void kill_and_reap();

 private:
  pid_t pid_;
  std::optional<int> status_;
};

struct LocalEngineProcess {
  std::string model_path;
  std::filesystem::path engine_dir;
  std::vector<std::filesystem::path> runtime_search_dirs;
  std::optional<std::string> variant;
  Guarded<EngineLaunchPlan> plan;
  std::int32_t initial_gpu_layers = 0;
  std::uint32_t initial_ctx_size = 0;
  std::int32_t requested_gpu_layers = 0;

  // Held across a start and its ready wait; `child` and `port` belong to it.
  std::timed_mutex process_lock;
  std::optional<EngineChild> child;
  std::atomic<std::uint16_t> port{kEngineFirstPort};

  Guarded<std::optional<std::string>> last_error;
  Guarded<std::optional<std::chrono::steady_clock::time_point>> starting_since;
  // The key of the current launch; every request to the engine sends it.
  Guarded<std::string> api_key;

  std::atomic<bool> retry_requested{false};
  std::atomic<bool> stopping{false};

  // Computed once, on first use (chat_templates.hpp).
  std::once_flag chat_template_hints_once;
  ChatTemplateHints chat_template_hints;

  explicit LocalEngineProcess(EngineLaunchPlan p) : plan(p) {}
};

using EngineHandle = std::shared_ptr<LocalEngineProcess>;

// `starting_since` under its lock; a poisoned lock leaves it / reads nothing.
void set_engine_start_time(LocalEngineProcess& e, std::optional<std::chrono::steady_clock::time_point> t);
std::optional<std::chrono::steady_clock::time_point> engine_starting_since(LocalEngineProcess& e);

// The slot of the current record. Taken before a record's process lock,
// never the other way round.
struct EngineSlot {
  std::mutex mutex;
  EngineHandle current;
};
EngineSlot& local_engine_slot();
// A counted reference to the current record, or null.
EngineHandle current_engine();

// Set by ai_llama_server_run_on_cpu, never cleared while running.
bool run_on_cpu();
void set_run_on_cpu();

// Taken by engine installation, repair and removal with one compare-and-set;
// no engine starts while it is set.
std::atomic<bool>& engine_install_lock();

// Empties the slot and kills its record's child (waiting for it).
void stop_local_engine();

// stop_local_engine with a deadline; false when the deadline passed first
// (the stop then finishes on its own).
bool stop_local_engine_within(std::chrono::milliseconds deadline);

// The engine's state-change callback; filled once, later fills are dropped.
void set_engine_state_notifier(std::function<void()> callback);
void notify_engine_state();

// Stops leftover engines of `dir` (engine_sweep.hpp) in engine_bin_dir.
std::size_t kill_leftover_engines();

}  // namespace qv
