// The local engine process: its folders, the record of the engine child this
// process started, stopping it (with a deadline), the state-change
// notification, and finding engines that earlier runs left behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace qv {

inline constexpr std::chrono::seconds kEngineStopDeadline{5};

// The local engine's folders: "bin" in the data folder, and the folder of
// earlier versions ("quarivent/bin" beside the data folder).
std::filesystem::path engine_bin_dir();
std::filesystem::path legacy_engine_bin_dir();

// Stops "llama-server" processes of earlier runs whose executable lies in
// `bin_dir` (found through /proc/PID/exe), skipping this process and its
// children. Gives the number of processes signalled.
std::size_t kill_leftover_engines(const std::filesystem::path& bin_dir);

// The engine child of this process, when one runs.
void set_engine_child(std::optional<pid_t> pid);
std::optional<pid_t> engine_child();

// Ends the running engine child (if any) and waits until it is gone.
void stop_local_engine();

// stop_local_engine with a deadline; gives false when the deadline passed
// first (the stop is then left to finish on its own).
bool stop_local_engine_within(std::chrono::milliseconds deadline);

// The engine's state-change callback; filled once, later fills are dropped.
void set_engine_state_notifier(std::function<void()> callback);
void notify_engine_state();

}  // namespace qv
