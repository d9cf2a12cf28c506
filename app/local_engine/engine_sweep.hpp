// Finding and stopping `llama-server` processes that an earlier run of the
// application left behind: engines of the engine folder whose parent is
// gone (adopted by init, or no longer listed). Engines of this process or of
// any other living process (another instance, a terminal) are left alone.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

struct EngineProcessEntry {
  pid_t pid = 0;
  pid_t ppid = 0;
  std::filesystem::path exe;
  bool parent_listed = false;
};

// Every running program named "llama-server", through /proc.
std::vector<EngineProcessEntry> list_engine_processes();

// Kills the leftovers of `dir` (its canonical form included), waiting up to
// 5 s for each; gives the number signalled.
std::size_t kill_engines_in_dir(const std::filesystem::path& dir);

// The path as text with backslashes as slashes and no trailing slash.
std::string normalize_path_text(const std::filesystem::path& p);

}  // namespace qv
