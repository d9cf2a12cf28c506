/*
 * Works out the home and data folders from the environment, with the user database as a fallback,
 * and writes whole files through AtomicOutputFile. The folders are looked up again on each call,
 * and an empty variable counts as unset.
 */
#include "app/session/paths.hpp"

#include "app/session/atomic_file.hpp"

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
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and the lookup goes on to
  // the home folder.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && x[0] == '/') return fs::path(x) / kBundleIdentifier;
  auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / ".local" / "share" / kBundleIdentifier;
}

fs::path resolve_app_data_folder() {
  auto d = app_data_dir();
  if (!d) throw std::runtime_error("No home directory could be determined");
  return *d;
}

std::string os_error_text(const std::error_code& ec) {
  return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

std::optional<AtomicWriteError> write_file_atomic(const fs::path& target, std::string_view contents,
                                                  AtomicWriteMode mode) {
  AtomicOutputFile f;
  // Each step runs only if the one before succeeded, so the error and the failed path belong to
  // the first failure.
  std::error_code ec = f.open(target, mode);
  if (!ec) ec = f.write(contents);
  if (!ec) ec = f.commit();
  if (ec) return AtomicWriteError{f.failed_path(), ec, f.failed_replacing()};
  return std::nullopt;
}

}  // namespace qv
