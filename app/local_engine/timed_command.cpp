/*
 * Runs a program with its standard output captured and its input and error output tied to
 * /dev/null. Both run functions share start, which hands over a pid to reap and a pipe to read,
 * and drain, which reads to the end and closes the pipe. The timed one reads on a second thread so
 * that it can watch the clock.
 */
#include "app/local_engine/timed_command.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

extern char** environ;

namespace qv {

bool CommandOutput::exited_zero() const { return WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0; }

namespace {

struct Started {
  pid_t pid = -1;
  int out = -1;
};

std::optional<Started> start(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes as descriptor 1
  // does stay open there.
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  // The pointers refer to the strings of argv, which posix_spawnp does not modify.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  // Our write end is closed by now; while it stayed open, drain would never see the end of the
  // output.
  if (rc != 0) {
    ::close(fds[0]);
    return std::nullopt;
  }
  return Started{pid, fds[0]};
}

void drain(int fd, std::string& out) {
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(fd);
}

void reap(pid_t pid) {
  int st = 0;
  while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::optional<CommandOutput> run_command_with_timeout(const std::vector<std::string>& argv,
                                                      std::chrono::milliseconds limit) {
  auto s = start(argv);
  if (!s) return std::nullopt;
  // The buffer is shared with the reader thread, which may outlive this call
  // when the program is killed while a grandchild still holds the pipe.
  auto bytes = std::make_shared<std::string>();
  int fd = s->out;
  std::thread reader([bytes, fd] { drain(fd, *bytes); });
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int st = 0;
    pid_t r = ::waitpid(s->pid, &st, WNOHANG);
    if (r == s->pid) {
      // Joined before the buffer is moved out, because the reader appends to it until the pipe
      // ends.
      reader.join();
      return CommandOutput{st, std::move(*bytes)};
    }
    if (r < 0 && errno == EINTR) continue;
    // The clock is checked after the wait, so a program that has already ended is reported even
    // when the limit has passed.
    if (r < 0 || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ::kill(s->pid, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this wait ends and leaves no zombie. Output read so
  // far is dropped.
  reap(s->pid);
  reader.detach();
  return std::nullopt;
}

std::optional<CommandOutput> run_command(const std::vector<std::string>& argv) {
  auto s = start(argv);
  if (!s) return std::nullopt;
  CommandOutput out;
  // Read before waiting: a program that fills the pipe blocks until someone reads, and waiting
  // first would then hang both.
  drain(s->out, out.stdout_bytes);
  int st = 0;
  pid_t r;
  while ((r = ::waitpid(s->pid, &st, 0)) < 0 && errno == EINTR) {
  }
  if (r != s->pid) return std::nullopt;
  out.wait_status = st;
  return out;
}

std::string exit_status_text(int st) {
  if (WIFEXITED(st)) return "exit code " + std::to_string(WEXITSTATUS(st));
  if (WIFSIGNALED(st)) {
    int sig = WTERMSIG(st);
    // Gives the name without its prefix, or null for an unknown signal: 9 becomes "signal 9
    // (SIGKILL)".
    const char* abbrev = sigabbrev_np(sig);
    return "signal " + std::to_string(sig) + (abbrev ? std::string(" (SIG") + abbrev + ")" : std::string());
  }
  return "status " + std::to_string(st);
}

}  // namespace qv
