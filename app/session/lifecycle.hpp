// Work at the edges of the application's life: clearing leftovers of earlier
// runs at start, stopping the local engine at exit and before an update.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/dispatch/dispatcher.hpp"

namespace qv {

inline constexpr std::chrono::seconds kUpdaterDirMaxAge{86400};
inline constexpr std::chrono::seconds kPartialDownloadMaxAge{3600};
inline constexpr std::chrono::seconds kEngineStopDeadline{5};

// TMPDIR, else "/tmp".
std::filesystem::path system_temp_dir();

// Removes "<product>-...-updater-..." folders at least a day old from the
// temporary folder. The folder is shared with other users: only entries owned
// by the current user are removed, and links are never followed. Gives the
// number of folders removed.
std::size_t sweep_updater_temp_dirs(const std::filesystem::path& tmp, std::chrono::system_clock::time_point now);

// Moves the engine folder of earlier versions to the current place when only
// the old one exists. True when it moved.
bool move_legacy_engine_dir(const std::filesystem::path& legacy, const std::filesystem::path& current);

// Deletes "*.gguf.downloading" regular files at least an hour old.
std::size_t sweep_partial_downloads(const std::filesystem::path& models_dir,
                                    std::chrono::system_clock::time_point now);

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

// The start-up clean-up, run once when the event loop is ready. Never fails.
void setup_hook(std::shared_ptr<EventSink> events);

// At the final exit: stop the engine, waiting at most the deadline.
void stop_engine_on_exit();

}  // namespace qv
