/*
 * Clears what earlier runs left in the temporary, data and models folders, and stops the local
 * engine with a bounded wait. setup_hook does the sweeps and the folder move in the caller's
 * thread, and gives the search for leftover engine processes to a detached thread, since that may
 * wait seconds per process. The pid of this process's own engine sits in one guarded slot, which
 * stop_local_engine empties after reaping the child. A stop then runs the callback that setup_hook
 * installed. Exit and the prepare_for_update command go through the same deadline-bound stop.
 */
#include "app/session/lifecycle.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/session/paths.hpp"
#include "core/sync.hpp"

namespace qv {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

fs::path system_temp_dir() {
  // An empty TMPDIR counts as unset.
  if (const char* t = std::getenv("TMPDIR"); t && *t) return fs::path(t);
  return "/tmp";
}

namespace {

// The lead byte gives the sequence length, and the bytes after it must have the form 10xxxxxx. For
// E2 82 AC the lead E2 gives n = 3, and 82 and AC both pass; a string cut after 82 fails the
// length test.
bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // C0 and C1 could only encode values below 0x80, which a single byte already covers.
    if (n == 2 && c < 0xC2) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// Age of an entry by its modification time; nothing when it lies in the future.
std::optional<Clock::duration> age_of(const struct stat& st, Clock::time_point now) {
  auto mtime = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
  // After a clock change an entry can be dated ahead of `now`. It then has no usable age, and both
  // sweeps keep it.
  if (mtime > now) return std::nullopt;
  return now - mtime;
}

// Removes everything inside the open directory `dfd` without following
// links; the descriptor is closed.
void remove_contents(int dfd) {
  // On success the stream owns `dfd` and closedir closes it; only the failed path has to close it
  // by hand.
  DIR* d = fdopendir(dfd);
  if (!d) {
    ::close(dfd);
    return;
  }
  // The names are read in full first, so no entry is deleted while readdir is still walking the
  // folder.
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  for (const auto& n : names) {
    struct stat st;
    if (fstatat(dirfd(d), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      // Opened relative to the parent's descriptor and with O_NOFOLLOW, so a link put in the
      // folder's place since fstatat makes the open fail instead of leading outside. The recursive
      // call closes `sub`.
      int sub = openat(dirfd(d), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) remove_contents(sub);
      // Works only on an empty folder. If something inside stayed, this fails quietly, and so does
      // the removal of each folder above it.
      unlinkat(dirfd(d), n.c_str(), AT_REMOVEDIR);
    } else {
      unlinkat(dirfd(d), n.c_str(), 0);
    }
  }
  closedir(d);
}

}  // namespace

std::size_t sweep_updater_temp_dirs(const fs::path& tmp, Clock::time_point now) {
  const std::string prefix = std::string(kProductName) + "-";
  int tfd = ::open(tmp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (tfd < 0) return 0;
  DIR* d = fdopendir(tfd);
  if (!d) {
    ::close(tfd);
    return 0;
  }
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
  std::size_t removed = 0;
  for (const auto& name : names) {
    if (!valid_utf8(name)) continue;
    if (name.size() < prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    // The search starts after the prefix, whose closing dash is not reused: "Quarivent
    // FCS-1.2-updater-x" matches, "Quarivent FCS-updater-x" does not.
    if (name.find("-updater-", prefix.size()) == std::string::npos) continue;
    struct stat st;
    if (fstatat(dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid()) continue;
    auto age = age_of(st, now);
    if (!age || *age < kUpdaterDirMaxAge) continue;
    // Opened without following links, then checked again through the
    // descriptor, so a swapped-in link or another user's folder is left alone.
    int fd = openat(dirfd(d), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat again;
    if (fstat(fd, &again) != 0 || again.st_ino != st.st_ino || again.st_dev != st.st_dev ||
        again.st_uid != geteuid()) {
      ::close(fd);
      continue;
    }
    remove_contents(fd);
    // The folder counts only when it is gone itself; leftovers from remove_contents make this
    // fail.
    if (unlinkat(dirfd(d), name.c_str(), AT_REMOVEDIR) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

bool move_legacy_engine_dir(const fs::path& legacy, const fs::path& current) {
  std::error_code ec;
  if (legacy == current) return false;
  if (!fs::is_directory(legacy, ec)) return false;
  // symlink_status looks at the entry itself, so even a dangling link at `current` counts as
  // present and blocks the move.
  if (fs::exists(fs::symlink_status(current, ec))) return false;
  fs::create_directories(current.parent_path(), ec);
  if (ec) return false;
  // One rename moves the whole folder, so a failure leaves the old one in place.
  fs::rename(legacy, current, ec);
  if (ec) return false;
  fs::remove(legacy.parent_path(), ec);  // only when now empty
  return true;
}

std::size_t sweep_partial_downloads(const fs::path& models_dir, Clock::time_point now) {
  static const std::string suffix = ".gguf.downloading";
  std::error_code ec;
  fs::directory_iterator it(models_dir, ec);
  if (ec) return 0;
  std::size_t removed = 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().string();
    if (!valid_utf8(name) || name.size() < suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
      continue;
    }
    struct stat st;
    // lstat does not follow links, so a link with a matching name is not a regular file and stays.
    if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    auto age = age_of(st, now);
    if (!age || *age < kPartialDownloadMaxAge) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

fs::path engine_bin_dir() {
  auto d = app_data_dir();
  return (d ? *d : fs::path(".")) / "bin";
}

// With the data folder at ~/.local/share/com.quarivent.fcs this gives
// ~/.local/share/quarivent/bin.
fs::path legacy_engine_bin_dir() {
  auto d = app_data_dir();
  return (d ? d->parent_path() : fs::path(".")) / "quarivent" / "bin";
}

namespace {

// A pid can be reused, but a pid together with its start time names one process; the kill and the
// wait after it both compare the two.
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
  // State and parent pid are fields 3 and 4 of the line. The loop skips fields 5 to 21, which
  // leaves the start time, field 22, as the next read; a line that ends early fails there.
  for (int i = 5; i < 22 && rest >> field; ++i) {
  }
  if (!(rest >> p.start)) return std::nullopt;
  return p;
}

std::optional<fs::path> proc_exe(pid_t pid) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (ec) return std::nullopt;
  return exe;
}

// Compares path text only. Against /d/bin, /d/bin/x/llama-server gives "x/llama-server" and
// passes, while /d/other/llama-server gives "../other/llama-server" and is refused.
bool is_engine_in(const fs::path& exe, const fs::path& bin_dir) {
  if (exe.filename() != "llama-server") return false;
  auto rel = exe.lexically_relative(bin_dir);
  return !rel.empty() && *rel.begin() != "..";
}

// A different start time means the number now belongs to another process. A zombie counts as ended
// too, since reaping it is its parent's task.
bool process_ended(pid_t pid, unsigned long long start) {
  auto info = read_proc_stat(pid);
  return !info || info->start != start || info->state == 'Z' || info->state == 'X';
}

}  // namespace

std::size_t kill_leftover_engines(const fs::path& bin_dir) {
  std::error_code ec;
  // /proc/PID/exe holds a resolved path, so the folder is resolved as well; otherwise a data
  // folder reached through a link would not match.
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
    // A child of this process may be the engine of the current run, started while this search runs
    // in its thread.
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
    // When no process handle could be had, the signal goes by number straight after the checks.
    int r = pfd >= 0 ? static_cast<int>(syscall(SYS_pidfd_send_signal, pfd, SIGKILL, nullptr, 0)) : kill(pid, SIGKILL);
    if (pfd >= 0) ::close(pfd);
    if (r != 0) continue;
    ++signalled;
    // Waits at most 50 times 100 ms, about 5 seconds, before going on to the next process. The
    // count is of signals sent, not of ends seen.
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
    // The pid is copied out, so the slot is not locked during the wait below.
    pid = engine_child();
  } catch (const PoisonError&) {
    return;
  }
  if (!pid) return;
  ::kill(*pid, SIGTERM);
  // A wait interrupted by a signal is repeated; any other error, such as a child already reaped,
  // ends the loop. There is no time limit here: callers that need one use
  // stop_local_engine_within.
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(*pid, &status, 0);
    if (r == *pid || (r < 0 && errno != EINTR)) break;
  }
  try {
    set_engine_child(std::nullopt);
  } catch (const PoisonError&) {
  }
  notify_engine_state();
}

bool stop_local_engine_within(std::chrono::milliseconds deadline) {
  // Shared with the thread, which may outlive this call when the deadline passes and still has to
  // set the value.
  auto done = std::make_shared<std::promise<void>>();
  auto fut = done->get_future();
  std::thread([done] {
    // An exception leaving a detached thread would end the process. The value is set either way,
    // so true means the attempt is over.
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
  if (!n.callback) n.callback = std::move(callback);
}

void notify_engine_state() {
  Notifier& n = notifier();
  std::function<void()> cb;
  {
    std::lock_guard<std::mutex> g(n.m);
    // Copied and called outside the lock, so a callback that comes back to the notifier does not
    // deadlock.
    cb = n.callback;
  }
  if (cb) {
    try {
      cb();
    } catch (...) {
    }
  }
}

void setup_hook(std::shared_ptr<EventSink> events) {
  // Each step has its own try block, so a failed one does not keep the later ones from running.
  try {
    sweep_updater_temp_dirs(system_temp_dir(), Clock::now());
  } catch (...) {
  }
  try {
    // Comes before the engine search: the kernel reports a renamed executable under its new path,
    // so an engine still running from the old folder is found in `bin`.
    move_legacy_engine_dir(legacy_engine_bin_dir(), engine_bin_dir());
  } catch (...) {
  }
  fs::path bin = engine_bin_dir();
  std::thread([bin] {
    try {
      kill_leftover_engines(bin);
    } catch (...) {
    }
  }).detach();
  // The notifier is static, so this capture keeps the event sink alive with it.
  set_engine_state_notifier([events] {
    if (events) events->emit("llama-engine-state", nullptr);
  });
  try {
    if (auto d = app_data_dir()) sweep_partial_downloads(*d / "models", Clock::now());
  } catch (...) {
  }
}

void stop_engine_on_exit() { stop_local_engine_within(kEngineStopDeadline); }

namespace {

// Replies null whether the engine stopped or the deadline passed.
Json prepare_for_update(Args&) {
  stop_local_engine_within(kEngineStopDeadline);
  return nullptr;
}

const CommandRegistration reg_prepare{"prepare_for_update", Completion::Task, prepare_for_update};

}  // namespace

}  // namespace qv
