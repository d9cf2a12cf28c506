#include "core/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace qv {

namespace {

[[noreturn]] void system_failure(int err) { throw std::system_error(err, std::system_category()); }

void check_type(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) system_failure(EISDIR);
  if (!S_ISREG(st.st_mode)) throw NotRegularFile();
}

}  // namespace

int open_regular_file(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) system_failure(errno);
  check_type(st);
  // O_NONBLOCK: should the path have become a FIFO since, the open returns
  // at once and the check below refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) system_failure(errno);
  if (::fstat(fd, &st) != 0) {
    int e = errno;
    ::close(fd);
    system_failure(e);
  }
  try {
    check_type(st);
  } catch (...) {
    ::close(fd);
    throw;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace qv
