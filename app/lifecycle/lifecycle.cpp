/*
 * Clears leftovers from disk at start-up and stops the local engine at exit and before an update.
 * The start-up steps run in turn, each with its own catch, so a failure in one does not keep the
 * next from running, while leftover engines are killed on a detached thread. The sweeps judge an
 * entry by name, type and age before deleting it, and the one in the temporary folder also by
 * owner. The exit path and the update command use the same stopping call and deadline.
 */
#include "app/lifecycle/lifecycle.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/local_engine/local_engine.hpp"
#include "app/session/atomic_file.hpp"
#include "app/session/paths.hpp"
#include "core/error.hpp"
#include "core/log_line.hpp"

namespace qv {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

fs::path system_temp_dir() {
  // An empty TMPDIR counts as unset.
  if (const char* t = std::getenv("TMPDIR"); t && *t) return fs::path(t);
  return "/tmp";
}

namespace {

// Start-up without its sweep thread, or an exit that lost its stopping
// thread, would go on in no known state: both end the process.
[[noreturn]] void fatal_error(const std::string& text) {
  // Logged first, because abort ends the process without unwinding or running exit handlers.
  log_line(text);
  std::abort();
}

// std::thread throws system_error when no thread can be started. As fatal_error does not return,
// the caller is sure to get a running thread.
template <class F>
std::thread spawn_thread(F&& body) {
  try {
    return std::thread(std::forward<F>(body));
  } catch (const std::system_error&) {
    fatal_error("failed to spawn thread");
  }
}

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length: 0xC3 masked with 0xE0 is 0xC0, so two bytes. A
    // stray continuation byte such as 0x80 gives 0 and is refused, as is a sequence running past
    // the end.
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // 0xC0 and 0xC1 could only encode ASCII in two bytes, which UTF-8 forbids.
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
  // Callers skip an entry without an age, so a file dated ahead of the clock is left in place.
  if (mtime > now) return std::nullopt;
  return now - mtime;
}

// Removes everything inside the open directory `dfd` without following
// links; the descriptor is closed.
void remove_contents(int dfd) {
  // On success the stream owns the descriptor and closedir closes it; only on failure must it be
  // closed by hand.
  DIR* d = fdopendir(dfd);
  if (!d) {
    ::close(dfd);
    return;
  }
  // All names are read before anything is removed, since deleting entries during a readdir scan
  // leaves it unspecified what the scan still returns.
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  for (const auto& n : names) {
    struct stat st;
    if (fstatat(dirfd(d), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      int sub = openat(dirfd(d), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // The subfolder is emptied first, because AT_REMOVEDIR removes only an empty directory.
      // Errors are passed over: one entry that cannot be deleted just leaves its parent folders
      // standing.
      if (sub >= 0) remove_contents(sub);
      unlinkat(dirfd(d), n.c_str(), AT_REMOVEDIR);
    } else {
      // For a symbolic link this removes the link itself, not its target.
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
    // The search starts after the prefix, whose hyphen cannot be used twice. For a product "p",
    // "p-1.2-updater-x" matches but "p-updater-x" does not.
    if (name.find("-updater-", prefix.size()) == std::string::npos) continue;
    struct stat st;
    if (fstatat(dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid()) continue;
    auto age = age_of(st, now);
    // Exactly the limit is old enough: 86400 seconds is removed, 86399 is kept.
    if (!age || *age < kUpdaterDirMaxAge) continue;
    // Opened without following links, then checked again through the
    // descriptor, so a swapped-in link or another user's folder is left alone.
    int fd = openat(dirfd(d), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat again;
    // An inode number is unique only within one device, so both must agree with the first look.
    if (fstat(fd, &again) != 0 || again.st_ino != st.st_ino || again.st_dev != st.st_dev || again.st_uid != geteuid()) {
      ::close(fd);
      continue;
    }
    // Closes fd as well, so it must not be used or closed after this.
    remove_contents(fd);
    if (unlinkat(dirfd(d), name.c_str(), AT_REMOVEDIR) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

bool move_legacy_engine_dir(const fs::path& legacy, const fs::path& current) {
  std::error_code ec;
  if (legacy == current) return false;
  if (!fs::is_directory(legacy, ec)) return false;
  // symlink_status does not follow links, so even a dangling link at the new place counts as
  // existing and stops the move.
  if (fs::exists(fs::symlink_status(current, ec))) return false;
  // The rename needs the parent folder to exist. If either step fails, for instance because the
  // two places are on different file systems, the old folder stays where it is.
  fs::create_directories(current.parent_path(), ec);
  if (ec) return false;
  fs::rename(legacy, current, ec);
  if (ec) return false;
  fs::remove(legacy.parent_path(), ec);  // only when now empty
  return true;
}

std::size_t sweep_partial_downloads(const fs::path& models_dir, Clock::time_point now) {
  static const std::string suffix = ".gguf.downloading";
  std::error_code ec;
  // A models folder that is missing or cannot be read sets ec, and the sweep gives 0.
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
    // lstat looks at the entry itself, so a link with a matching name is skipped like a folder.
    if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    auto age = age_of(st, now);
    // Writing renews the modification time, so a download still receiving data stays below the
    // limit.
    if (!age || *age < kPartialDownloadMaxAge) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

void setup_hook(std::shared_ptr<EventSink> events) {
  try {
    sweep_updater_temp_dirs(system_temp_dir(), Clock::now());
  } catch (...) {
    report_ignored_exception("sweeping the updater's temporary folders");
  }
  try {
    move_legacy_engine_dir(legacy_engine_bin_dir(), engine_bin_dir());
  } catch (...) {
    report_ignored_exception("moving the legacy engine folder");
  }
  // Detached so that start-up does not wait for it. The catch is inside the thread because an
  // exception leaving a thread's function ends the process.
  spawn_thread([] {
    try {
      kill_leftover_engines();
    } catch (...) {
      report_ignored_exception("stopping leftover engines");
    }
  }).detach();
  // The notifier holds its own share of the event sink, which therefore lives as long as the
  // notifier does; a null sink is tolerated.
  set_engine_state_notifier([events] {
    if (events) events->emit("llama-engine-state", nullptr);
  });
  try {
    // Without a data folder there is nothing to sweep and the step is passed over.
    if (auto d = app_data_dir()) sweep_partial_downloads(*d / "models", Clock::now());
  } catch (...) {
    report_ignored_exception("sweeping partial model downloads");
  }
  try {
    if (auto d = app_data_dir()) sweep_stale_temp_files(*d, Clock::now());
  } catch (...) {
    report_ignored_exception("sweeping stale temporary files");
  }
}

// The stop runs on a thread of its own but is joined at once, so the caller returns only after the
// stopping call has ended.
void stop_engine_on_exit() {
  std::thread stopper = spawn_thread([] {
    try {
      stop_local_engine_within(kEngineStopDeadline);
    } catch (...) {
      report_ignored_exception("stopping the local engine at exit");
    }
  });
  try {
    stopper.join();
  } catch (const std::system_error& e) {
    fatal_error(std::string("failed to join thread: ") + e.what());
  }
}

namespace {

// Unlike the exit path, this catches nothing: an exception from the stop passes on to whoever runs
// the command.
Json prepare_for_update(Args&) {
  stop_local_engine_within(kEngineStopDeadline);
  return nullptr;
}

// Constructing this object during static initialisation registers the command; nothing else in the
// file refers to it.
const CommandRegistration reg_prepare{"prepare_for_update", Completion::Task, prepare_for_update};

}  // namespace

}  // namespace qv
