/*
 * Decides by name which shell operations the page may call, and by pattern which links may be
 * opened. check_shell_operation looks up the full name, prefix included, in a sorted copy of the
 * table, then requires the main window and the embedded page as origin. That check sees no
 * arguments: link text is matched by link_allowed, and path_in_scope grants no path. Application
 * commands are not in the table, so a caller has to separate them with is_shell_operation first.
 */
#include "app/shell/permissions.hpp"

#include <algorithm>
#include <array>

namespace qv::shell {

namespace {

// Allowed operations by group. Whatever is not listed is refused.
constexpr std::string_view kAllowed[] = {
    // application information
    "plugin:app|version",
    "plugin:app|name",
    "plugin:app|identifier",
    "plugin:app|bundle_type",
    "plugin:app|shell_version",
    "plugin:app|register_listener",
    "plugin:app|remove_listener",
    // events
    "plugin:event|listen",
    "plugin:event|unlisten",
    "plugin:event|emit",
    "plugin:event|emit_to",
    // images
    "plugin:image|new",
    "plugin:image|from_bytes",
    "plugin:image|from_path",
    "plugin:image|rgba",
    "plugin:image|size",
    // menus
    "plugin:menu|new",
    "plugin:menu|append",
    "plugin:menu|prepend",
    "plugin:menu|insert",
    "plugin:menu|remove",
    "plugin:menu|remove_at",
    "plugin:menu|items",
    "plugin:menu|get",
    "plugin:menu|popup",
    "plugin:menu|create_default",
    "plugin:menu|set_as_app_menu",
    "plugin:menu|set_as_window_menu",
    "plugin:menu|set_as_windows_menu_for_nsapp",
    "plugin:menu|set_as_help_menu_for_nsapp",
    "plugin:menu|text",
    "plugin:menu|set_text",
    "plugin:menu|is_enabled",
    "plugin:menu|set_enabled",
    "plugin:menu|set_accelerator",
    "plugin:menu|is_checked",
    "plugin:menu|set_checked",
    "plugin:menu|set_icon",
    // paths
    "plugin:path|resolve_directory",
    "plugin:path|resolve",
    "plugin:path|normalize",
    "plugin:path|join",
    "plugin:path|dirname",
    "plugin:path|extname",
    "plugin:path|basename",
    "plugin:path|is_absolute",
    // resources
    "plugin:resources|close",
    // tray
    "plugin:tray|new",
    "plugin:tray|get_by_id",
    "plugin:tray|remove_by_id",
    "plugin:tray|set_icon",
    "plugin:tray|set_menu",
    "plugin:tray|set_tooltip",
    "plugin:tray|set_title",
    "plugin:tray|set_visible",
    "plugin:tray|set_temp_dir_path",
    "plugin:tray|set_icon_as_template",
    "plugin:tray|set_show_menu_on_left_click",
    // web views
    "plugin:webview|get_all_webviews",
    "plugin:webview|webview_position",
    "plugin:webview|webview_size",
    "plugin:webview|internal_toggle_devtools",
    // windows
    "plugin:window|get_all_windows",
    "plugin:window|scale_factor",
    "plugin:window|inner_position",
    "plugin:window|outer_position",
    "plugin:window|inner_size",
    "plugin:window|outer_size",
    "plugin:window|is_fullscreen",
    "plugin:window|is_minimized",
    "plugin:window|is_maximized",
    "plugin:window|is_focused",
    "plugin:window|is_decorated",
    "plugin:window|is_resizable",
    "plugin:window|is_maximizable",
    "plugin:window|is_minimizable",
    "plugin:window|is_closable",
    "plugin:window|is_visible",
    "plugin:window|is_enabled",
    "plugin:window|is_always_on_top",
    "plugin:window|title",
    "plugin:window|theme",
    "plugin:window|current_monitor",
    "plugin:window|primary_monitor",
    "plugin:window|monitor_from_point",
    "plugin:window|available_monitors",
    "plugin:window|cursor_position",
    "plugin:window|internal_toggle_maximize",
    "plugin:window|show",
    "plugin:window|hide",
    "plugin:window|close",
    "plugin:window|destroy",
    "plugin:window|maximize",
    "plugin:window|unmaximize",
    "plugin:window|minimize",
    "plugin:window|unminimize",
    "plugin:window|set_title",
    "plugin:window|set_size",
    "plugin:window|set_position",
    "plugin:window|set_focus",
    "plugin:window|set_fullscreen",
    "plugin:window|set_decorations",
    "plugin:window|set_always_on_top",
    "plugin:window|set_resizable",
    "plugin:window|set_maximizable",
    "plugin:window|set_minimizable",
    "plugin:window|set_closable",
    "plugin:window|start_dragging",
    // file dialogs
    "plugin:dialog|open",
    "plugin:dialog|save",
    "plugin:dialog|message",
    "plugin:dialog|ask",
    "plugin:dialog|confirm",
    // the in-page chooser's folder listing (answered by the bridge only)
    "plugin:dialog|list_directory",
    // file system (reading only, and the path scope is empty)
    "plugin:fs|exists",
    "plugin:fs|mkdir",
    "plugin:fs|read_dir",
    "plugin:fs|read_file",
    "plugin:fs|read_text_file",
    "plugin:fs|read_text_file_lines",
    "plugin:fs|read_text_file_lines_next",
    // opening links
    "plugin:shell|open",
    // process
    "plugin:process|restart",
    // self-update
    "plugin:updater|check",
    "plugin:updater|download",
    "plugin:updater|install",
    "plugin:updater|download_and_install",
};

// The table is grouped for reading, so it is sorted here for the binary search. The views point at
// string literals, which live as long as the program, so no text is copied.
std::vector<std::string_view> sorted_allowed() {
  std::vector<std::string_view> v(std::begin(kAllowed), std::end(kAllowed));
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

// substr clamps its length, so a name shorter than the prefix simply compares unequal. The bare
// prefix counts as a shell operation with an empty name.
bool is_shell_operation(std::string_view name) {
  return name.substr(0, kShellOperationPrefix.size()) == kShellOperationPrefix;
}

// Built on the first call and then kept. C++ lets one thread initialise the static while others
// wait, so later readers need no lock and the reference stays valid.
const std::vector<std::string_view>& allowed_shell_operations() {
  static const std::vector<std::string_view> v = sorted_allowed();
  return v;
}

// Expects the name with its prefix. Without it the name is refused, because every table entry
// carries the prefix.
std::optional<std::string> check_shell_operation(std::string_view name, const CallOrigin& origin) {
  // Only the refusal text uses the short form: "plugin:fs|write" is reported as "fs|write", while
  // the lookup takes the whole name.
  std::string_view op = is_shell_operation(name) ? name.substr(kShellOperationPrefix.size()) : name;
  const auto& allowed = allowed_shell_operations();
  bool listed = std::binary_search(allowed.begin(), allowed.end(), name);
  // All three conditions must hold. One message covers every refusal, so it does not tell whether
  // the name or the origin was the cause.
  if (listed && origin.window_label == "main" && origin.local) return std::nullopt;
  return "Shell operation " + std::string(op) + " is not allowed for this page";
}

bool link_allowed(std::string_view url) {
  constexpr std::array<std::string_view, 4> kSchemes{"mailto:", "tel:", "http://", "https://"};
  // ASCII letters, digits and underscore, tested by range so that the locale has no say.
  auto word = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  for (std::string_view scheme : kSchemes) {
    if (!url.starts_with(scheme)) continue;
    // A word character, then any character but a line break (whatever word
    // characters follow the first, the next character after them is one).
    const std::size_t at = scheme.size();
    // The size test comes first and keeps both indexes in range. For "tel:12", at is 4 and size 6
    // exceeds 5, so "1" and "2" are tested and the link passes; "tel:1" has size 5 and is refused.
    if (url.size() > at + 1 && word(url[at]) && url[at + 1] != '\n' && url[at + 1] != '\r') return true;
  }
  return false;
}

bool path_in_scope(std::string_view) { return false; }

}  // namespace qv::shell
