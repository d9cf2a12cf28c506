// Where the application keeps its files. The data folder follows XDG:
// $XDG_DATA_HOME (else ~/.local/share) plus the bundle identifier;
// QUARIVENT_DATA_DIR names the folder itself (tests use a temporary one).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/session/atomic_file.hpp"

namespace qv {

inline constexpr const char* kBundleIdentifier = "com.quarivent.fcs";
inline constexpr const char* kProductName = "Quarivent FCS";

// The home folder: $HOME, else the user database; none when both fail.
std::optional<std::filesystem::path> home_dir();

// The application data folder, or nothing when no home folder is known.
std::optional<std::filesystem::path> app_data_dir();

// As app_data_dir, but fails with a message the shell would give.
std::filesystem::path resolve_app_data_folder();

// Writes `contents` to `target` through an AtomicOutputFile
// (app/session/atomic_file.hpp): a temporary file of its own beside the
// target, flushed and renamed over it, so a failed write never damages an
// earlier file; the temporary file is removed on failure. Gives the path that
// failed (the temporary file for creating, writing and flushing it, the target
// for the rename, the folder for its flush) and the error, or nothing on
// success.
struct AtomicWriteError {
  std::filesystem::path path;  // the file whose write or rename failed
  std::error_code error;
  bool replacing = false;  // the temporary file was complete; its rename or the folder's flush failed
};
std::optional<AtomicWriteError> write_file_atomic(const std::filesystem::path& target, std::string_view contents,
                                                  AtomicWriteMode mode = AtomicWriteMode::Default);

// The system error text as shown to the analyst: "{message} (os error {n})".
std::string os_error_text(const std::error_code& ec);

}  // namespace qv
