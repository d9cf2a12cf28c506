// Work at the edges of the application's life: clearing leftovers of earlier
// runs at start, stopping the local engine (app/local_engine/) at exit and before an
// update.
#pragma once

#include <chrono>
#include <filesystem>

#include "app/dispatch/dispatcher.hpp"

namespace qv {

inline constexpr std::chrono::seconds kUpdaterDirMaxAge{86400};
inline constexpr std::chrono::seconds kPartialDownloadMaxAge{3600};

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
std::size_t sweep_partial_downloads(const std::filesystem::path& models_dir, std::chrono::system_clock::time_point now);

// The start-up clean-up, run once when the event loop is ready: old updater
// folders, partial downloads and leftover temporary files of the data folder.
// Never fails.
void setup_hook(std::shared_ptr<EventSink> events);

// At the final exit: stop the engine, waiting at most the deadline.
void stop_engine_on_exit();

}  // namespace qv
