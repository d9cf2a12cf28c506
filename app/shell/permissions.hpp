// What the page may call of the shell's own operations ("plugin:GROUP|OP").
// The application's commands are not checked here: the page can always call
// them. The table is fixed at build time and read without locks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::shell {

inline constexpr std::string_view kShellOperationPrefix = "plugin:";

struct CallOrigin {
  std::string window_label;  // "main" for the application window
  bool local = false;        // the page was served from the embedded assets
};

// True when the name is a shell operation rather than a command.
bool is_shell_operation(std::string_view name);

// Nothing when the call may run; otherwise the refusal, naming the operation.
std::optional<std::string> check_shell_operation(std::string_view name, const CallOrigin& origin);

// Every allowed operation, sorted.
const std::vector<std::string_view>& allowed_shell_operations();

// The link pattern of link opening: "mailto:", "tel:" or "http(s)://" with at
// least one word character after the scheme and one more character after
// that. Case-sensitive.
bool link_allowed(std::string_view url);

// The file-system path scope is empty: no path is granted.
bool path_in_scope(std::string_view path);

}  // namespace qv::shell
