#include "app/session/paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace qv {

namespace fs = std::filesystem;

std::optional<fs::path> home_dir() {
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h);
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return fs::path(pw->pw_dir);
  return std::nullopt;
}

std::optional<fs::path> app_data_dir() {
  if (const char* d = std::getenv("QUARIVENT_DATA_DIR"); d && *d) return fs::path(d);
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && x[0] == '/') return fs::path(x) / kBundleIdentifier;
  auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / ".local" / "share" / kBundleIdentifier;
}

fs::path require_app_data_dir() {
  auto d = app_data_dir();
  if (!d) throw std::runtime_error("No home directory could be determined");
  return *d;
}

std::string os_error_text(const std::error_code& ec) {
  return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

std::optional<AtomicWriteError> write_file_atomic(const fs::path& target, std::string_view contents,
                                                  AtomicWriteMode mode) {
  fs::path tmp = target;
  tmp += ".tmp";
  const bool owner_only = mode == AtomicWriteMode::OwnerOnly;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, owner_only ? 0600 : 0666);
  if (fd < 0) return AtomicWriteError{tmp, std::error_code(errno, std::generic_category())};
  if (owner_only && ::fchmod(fd, 0600) != 0) {
    auto ec = std::error_code(errno, std::generic_category());
    ::close(fd);
    ::unlink(tmp.c_str());
    return AtomicWriteError{tmp, ec};
  }
  const char* p = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t w = ::write(fd, p, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      auto ec = std::error_code(errno, std::generic_category());
      ::close(fd);
      ::unlink(tmp.c_str());
      return AtomicWriteError{tmp, ec};
    }
    p += w;
    left -= static_cast<std::size_t>(w);
  }
  if (::close(fd) != 0) {
    auto ec = std::error_code(errno, std::generic_category());
    ::unlink(tmp.c_str());
    return AtomicWriteError{tmp, ec};
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    auto ec = std::error_code(errno, std::generic_category());
    ::unlink(tmp.c_str());
    return AtomicWriteError{target, ec};
  }
  return std::nullopt;
}

}  // namespace qv
