// Workspace and gate template files. The back end never looks inside them:
// the page builds and interprets the text; here it is only moved in and out.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/commands/workspace/workspace_commands.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/paths.hpp"

namespace qv {

// Loads and saves workspace and template text on behalf of the page. Reads are capped in size,
// with a limit for workspaces that the environment can change and a fixed one for templates.
// Template paths must also pass an extension check before the file is touched. Failures reach the
// caller as command errors, and a successful save replies with null.
std::uint64_t workspace_max_bytes() {
  // The environment is read on the first call and the result kept, so later changes to the
  // variable have no effect until a restart.
  static const std::uint64_t limit = [] {
    if (const char* v = std::getenv("QUARIVENT_MAX_WORKSPACE_BYTES")) {
      char* end = nullptr;
      unsigned long long n = std::strtoull(v, &end, 10);
      // The whole text must be a number above zero. "5000" is taken, while "12MB" stops at the M
      // and, like "0" or an empty value, falls back to the default.
      if (end && *end == '\0' && n > 0) return static_cast<std::uint64_t>(n);
    }
    return kDefaultWorkspaceMaxBytes;
  }();
  return limit;
}

namespace {

// 16 MiB, or 16777216 bytes.
constexpr std::uint64_t kTemplateMaxBytes = 16ull * 1024 * 1024;

Json load_workspace(Args& a) {
  auto path = a.req<std::string>("path");
  const std::uint64_t limit = workspace_max_bytes();
  try {
    return read_regular_text_file(path, limit);
  } catch (const FileReadError& e) {
    // An oversized file gets its own message, which names the limit in force because that limit
    // can be configured.
    if (e.kind == FileReadError::Kind::TooLarge) {
      throw CommandError("Failed to load workspace: " + path + " is larger than a workspace may be (" +
                         std::to_string(limit) + " bytes at most)");
    }
    throw CommandError(std::string("Failed to load workspace: ") + e.what());
  }
}

Json save_workspace(Args& a) {
  auto path = a.req<std::string>("path");
  auto data = a.req<std::string>("data");
  // A returned error means failure, and its replacing flag tells whether the final replacement or
  // the writing of the temporary file went wrong.
  if (auto err = write_file_atomic(path, data)) {
    if (err->replacing) {
      throw CommandError("Failed to finalize workspace save: " + os_error_text(err->error));
    }
    throw CommandError("Failed to write temporary workspace file: " + os_error_text(err->error));
  }
  return nullptr;
}

void check_template_extension(const std::string& path) {
  if (!has_extension(path, "qvr")) throw CommandError("Gate templates use the .qvr extension: " + path);
}

Json read_gate_template(Args& a) {
  auto path = a.req<std::string>("path");
  check_template_extension(path);
  try {
    return read_regular_text_file(path, kTemplateMaxBytes);
  } catch (const FileReadError& e) {
    if (e.kind == FileReadError::Kind::TooLarge) throw CommandError(path + " is too large to be a gate template.");
    throw CommandError("Could not read " + path + ": " + e.what());
  }
}

Json write_gate_template(Args& a) {
  auto path = a.req<std::string>("path");
  auto contents = a.req<std::string>("contents");
  // Checked before writing, so a path with another extension is never written to by this command.
  check_template_extension(path);
  write_output_file(path, contents);
  return nullptr;
}

const CommandRegistration reg_load{"load_workspace", Completion::Task, load_workspace};
const CommandRegistration reg_save{"save_workspace", Completion::Task, save_workspace};
const CommandRegistration reg_read_t{"read_gate_template", Completion::Task, read_gate_template};
const CommandRegistration reg_write_t{"write_gate_template", Completion::Task, write_gate_template};

}  // namespace
}  // namespace qv
