// Failing one step of the application's file writes on purpose, and counting
// the temporary files a write left behind.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/session/atomic_file.hpp"

namespace qv::test {

// While it lives, `step` of every file write fails with `error`.
class ScopedWriteFault {
 public:
  ScopedWriteFault(WriteStep step, int error) {
    set_write_fault_hook([step, error](WriteStep s) { return s == step ? error : 0; });
  }
  ~ScopedWriteFault() { set_write_fault_hook(nullptr); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// The number of temporary files of the writers' pattern in `dir`.
inline std::size_t temp_files_in(const std::filesystem::path& dir) {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (is_temp_file_name(e.path().filename().string())) ++n;
  }
  return n;
}

}  // namespace qv::test
