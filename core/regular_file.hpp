// Opening a file that must be a regular file. A pipe without a writer would
// block its reader forever, and a device or socket is no document, so they
// are refused before they are opened, and once more on the opened
// descriptor in case the path changed in between.
#pragma once

#include <stdexcept>
#include <string>

namespace qv {

inline constexpr const char* kNotRegularFileText =
    "not a regular file (a pipe, device or socket cannot be opened here)";

struct NotRegularFile : std::runtime_error {
  NotRegularFile() : std::runtime_error(kNotRegularFileText) {}
};

// A read-only, close-on-exec descriptor of a regular file (the caller closes
// it). Throws NotRegularFile, or std::system_error with the system's error
// (a folder gives "Is a directory").
int open_regular_file(const std::string& path);

}  // namespace qv
