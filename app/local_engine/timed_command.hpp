// Runs a short probe program with a time limit: standard output is drained
// by a reader thread while the runner polls for the exit every 25 ms, and a
// program past its limit is killed and reaped.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct CommandOutput {
  int wait_status = 0;  // as waitpid gives it
  std::string stdout_bytes;
  bool exited_zero() const;
};

// argv[0] is looked up on PATH. Nothing when the program did not start,
// waiting failed or it ran past `limit`.
std::optional<CommandOutput> run_command_with_timeout(const std::vector<std::string>& argv,
                                                      std::chrono::milliseconds limit);

// Runs to completion without a limit (short system programs such as "which").
std::optional<CommandOutput> run_command(const std::vector<std::string>& argv);

// "exit code N" or "signal N (NAME)": the usual wording of a wait status.
std::string exit_status_text(int wait_status);

}  // namespace qv
