#include "app/session/atomic_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qv {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

namespace {

constexpr std::string_view kTag = ".qvtmp-";
constexpr std::size_t kRandomLen = 12;
constexpr std::size_t kNameMax = 255;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::error_code errno_code(int e) { return {e, std::generic_category()}; }
std::error_code last_error() { return errno_code(errno); }

struct FaultHook {
  std::mutex m;
  WriteFaultHook hook;
};

FaultHook& fault_hook() {
  static FaultHook h;
  return h;
}

int injected(WriteStep step) {
  FaultHook& h = fault_hook();
  std::lock_guard<std::mutex> g(h.m);
  return h.hook ? h.hook(step) : 0;
}

std::string random_letters() {
  unsigned char raw[kRandomLen];
  std::size_t got = 0;
  while (got < sizeof raw) {
    ssize_t r = ::getrandom(raw + got, sizeof raw - got, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += static_cast<std::size_t>(r);
  }
  if (got < sizeof raw) {
    // No kernel randomness: time and address still differ between writers,
    // and O_EXCL settles any clash.
    auto t = static_cast<unsigned long long>(Clock::now().time_since_epoch().count()) ^
             reinterpret_cast<std::uintptr_t>(&got) ^ static_cast<unsigned long long>(::getpid());
    for (auto& c : raw) {
      c = static_cast<unsigned char>(t);
      t = t * 6364136223846793005ull + 1442695040888963407ull;
    }
  }
  std::string s(kRandomLen, 'x');
  for (std::size_t i = 0; i < kRandomLen; ++i) s[i] = kAlphabet[raw[i] % kAlphabet.size()];
  return s;
}

// The target's name cut to fit the name limit, at a UTF-8 character boundary.
std::string temp_name_for(std::string_view name) {
  const std::size_t room = kNameMax - 1 - kTag.size() - kRandomLen;
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut);
  }
  std::string s;
  s.reserve(1 + name.size() + kTag.size() + kRandomLen);
  s += '.';
  s += name;
  s += kTag;
  s += random_letters();
  return s;
}

// The process umask, read without changing it (umask() would change it for
// every thread for a moment).
mode_t current_umask() {
  if (FILE* f = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      unsigned int m = 0;
      if (std::sscanf(line, "Umask: %o", &m) == 1) {
        std::fclose(f);
        return static_cast<mode_t>(m & 0777);
      }
    }
    std::fclose(f);
  }
  return 022;
}

// Age by the modification time; nothing when it lies in the future. A
// writer holds its lock from creating the file until after the rename.
std::optional<Clock::duration> age_of(const struct stat& st, Clock::time_point now) {
  auto mtime = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
  if (mtime > now) return std::nullopt;
  return now - mtime;
}

std::size_t sweep_dir_fd(int dfd, Clock::time_point now) {
  int listing = ::openat(dfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return 0;
  DIR* d = ::fdopendir(listing);
  if (!d) {
    ::close(listing);
    return 0;
  }
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    if (is_temp_file_name(e->d_name)) names.emplace_back(e->d_name);
  }
  ::closedir(d);

  const uid_t me = ::geteuid();
  std::size_t removed = 0;
  for (const auto& name : names) {
    struct stat st {};
    if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != me) continue;
    auto age = age_of(st, now);
    if (!age || *age < kOrphanTempFileAge) continue;
    // Opened without following links and checked again through the
    // descriptor, so an entry swapped in meanwhile is left alone.
    int fd = ::openat(dfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat again {};
    if (::fstat(fd, &again) != 0 || again.st_ino != st.st_ino || again.st_dev != st.st_dev || !S_ISREG(again.st_mode) ||
        again.st_uid != me) {
      ::close(fd);
      continue;
    }
    bool remove = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      remove = true;  // its writer is gone
    } else if (errno != EWOULDBLOCK) {
      remove = *age >= kStaleTempFileAge;  // the lock tells nothing here
    }
    if (remove && ::unlinkat(dfd, name.c_str(), 0) == 0) ++removed;
    ::close(fd);
  }
  return removed;
}

}  // namespace

bool is_temp_file_name(std::string_view name) {
  if (name.size() < 1 + kTag.size() + kRandomLen || name[0] != '.') return false;
  std::string_view tail = name.substr(name.size() - kRandomLen);
  if (tail.find_first_not_of(kAlphabet) != std::string_view::npos) return false;
  return name.substr(name.size() - kRandomLen - kTag.size(), kTag.size()) == kTag;
}

std::size_t sweep_stale_temp_files(const fs::path& dir, Clock::time_point now) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dfd < 0) return 0;
  std::size_t n = sweep_dir_fd(dfd, now);
  ::close(dfd);
  return n;
}

void set_write_fault_hook(WriteFaultHook hook) {
  FaultHook& h = fault_hook();
  std::lock_guard<std::mutex> g(h.m);
  h.hook = std::move(hook);
}

AtomicOutputFile::~AtomicOutputFile() { discard(); }

void AtomicOutputFile::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (dir_fd_ >= 0) {
    if (!tmp_name_.empty()) ::unlinkat(dir_fd_, tmp_name_.c_str(), 0);
    ::close(dir_fd_);
    dir_fd_ = -1;
  }
  tmp_name_.clear();
  tmp_.clear();
}

std::error_code AtomicOutputFile::fail(std::error_code ec, const fs::path& what) {
  failed_ = what;
  failed_replacing_ = what == target_;
  discard();
  return ec;
}

std::error_code AtomicOutputFile::open(const fs::path& target, AtomicWriteMode mode) {
  discard();
  mode_ = mode;
  failed_.clear();
  failed_replacing_ = false;
  target_ = target;
  name_ = target.filename().string();
  fs::path parent = target.parent_path();
  if (parent.empty()) parent = ".";
  if (name_.empty() || name_ == "." || name_ == "..") return fail(errno_code(EISDIR), parent);

  int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return fail(last_error(), parent);
  dir_fd_ = dfd;
  sweep_dir_fd(dir_fd_, Clock::now());

  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = temp_name_for(name_);
    fs::path tmp = parent / name;
    if (int e = injected(WriteStep::Create)) return fail(errno_code(e), tmp);
    int fd = ::openat(dir_fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fail(last_error(), tmp);
    }
    fd_ = fd;
    tmp_name_ = std::move(name);
    tmp_ = std::move(tmp);
    // Held until the file is closed: the sweep leaves a locked file alone.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    return {};
  }
  return fail(errno_code(EEXIST), parent);
}

std::error_code AtomicOutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return errno_code(EBADF);
  if (int e = injected(WriteStep::Write)) return fail(errno_code(e), tmp_);
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t w = ::write(fd_, p, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      return fail(last_error(), tmp_);
    }
    if (w == 0) return fail(errno_code(EIO), tmp_);
    p += w;
    left -= static_cast<std::size_t>(w);
  }
  return {};
}

std::error_code AtomicOutputFile::commit() {
  if (fd_ < 0) return errno_code(EBADF);
  if (int e = injected(WriteStep::Sync)) return fail(errno_code(e), tmp_);
  if (::fsync(fd_) != 0) return fail(last_error(), tmp_);

  // The mode (and owner) of the file being replaced, else the ordinary mode
  // of a new file, given to the temporary file before the rename: a process
  // that dies right after the rename leaves the file with its final mode,
  // never the temporary's 0600. Until now the content was the owner's only.
  struct stat old {};
  const bool replacing = ::fstatat(dir_fd_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  mode_t mode = 0666 & ~current_umask();
  if (mode_ == AtomicWriteMode::OwnerOnly) {
    mode = 0600;
  } else if (replacing) {
    mode = old.st_mode & 07777;
  }

  // Owner first: a change of owner clears set-id bits.
  struct stat mine {};
  if (replacing && ::fstat(fd_, &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid)) {
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
  }
  if (::fchmod(fd_, mode) != 0) return fail(last_error(), tmp_);

  if (int e = injected(WriteStep::Rename)) return fail(errno_code(e), target_);
  if (::renameat(dir_fd_, tmp_name_.c_str(), dir_fd_, name_.c_str()) != 0) return fail(last_error(), target_);
  tmp_name_.clear();
  tmp_.clear();

  // From here the new content is in place; a failure is still reported.
  // The descriptor is kept (and with it the lock the sweep respects) until
  // the end.
  int e = 0;
  // Without the folder's flush the rename itself may be lost in a crash.
  // Some file systems cannot flush a folder (EINVAL); nothing more can be
  // done there.
  if (e == 0 && ::fsync(fd_) != 0) e = errno;
  if (e == 0) e = injected(WriteStep::SyncFolder);
  if (e == 0 && ::fsync(dir_fd_) != 0 && errno != EINVAL) e = errno;
  int inject_close = injected(WriteStep::Close);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e == 0) e = inject_close;
  fs::path folder = target_.parent_path();
  discard();
  if (e != 0) {
    failed_ = folder;
    failed_replacing_ = true;
    return errno_code(e);
  }
  return {};
}

}  // namespace qv
