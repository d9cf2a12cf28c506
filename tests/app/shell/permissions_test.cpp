/*
 * Holds the shell's permission rules as tables of inputs and expected answers. Operations are
 * judged by name and by the origin of the call, links by their text, and paths by a scope check.
 * check_shell_operation returns the refusal text, or nothing when the call is allowed, whereas
 * link_allowed and path_in_scope return true for what is allowed.
 */
#include <gtest/gtest.h>

#include "app/shell/permissions.hpp"

namespace {

using namespace qv::shell;

// The origin that is granted operations. Using it for the whole table below makes each result
// depend on the operation's name alone.
const CallOrigin kMain{"main", true};

// Permission goes by single operation, not by area: "fs|read_text_file" is allowed while
// "fs|write_file" is refused. Names in an unknown area are refused as well.
TEST(ShellPermissions, TableAllowsAndRefuses) {
  struct Case {
    const char* op;
    bool allowed;
  } cases[] = {
      {"plugin:process|restart", true},
      {"plugin:process|exit", false},
      {"plugin:shell|open", true},
      {"plugin:shell|execute", false},
      {"plugin:shell|spawn", false},
      {"plugin:shell|kill", false},
      {"plugin:fs|write_file", false},
      {"plugin:fs|write_text_file", false},
      {"plugin:fs|remove", false},
      {"plugin:fs|rename", false},
      {"plugin:fs|read_text_file", true},
      {"plugin:window|set_title", true},
      {"plugin:window|center", false},
      {"plugin:window|create", false},
      {"plugin:window|set_theme", false},
      {"plugin:window|set_min_size", false},
      {"plugin:webview|set_webview_zoom", false},
      {"plugin:webview|print", false},
      {"plugin:webview|internal_toggle_devtools", true},
      {"plugin:log|log", false},
      {"plugin:dialog|open", true},
      {"plugin:dialog|ask", true},
      {"plugin:dialog|list_directory", true},
      {"plugin:dialog|read_file", false},
      {"plugin:updater|check", true},
      {"plugin:path|resolve_directory", true},
      {"plugin:app|version", true},
      {"plugin:app|set_app_theme", false},
      {"plugin:event|listen", true},
      {"plugin:nonsense|x", false},
      {"plugin:", false},
  };
  for (const auto& k : cases) {
    auto r = check_shell_operation(k.op, kMain);
    EXPECT_EQ(!r.has_value(), k.allowed) << k.op;
    // Cutting seven characters drops "plugin:", so "plugin:shell|kill" is looked for as
    // "shell|kill". Every name in the table must be at least that long, or substr throws.
    if (r) {
      // The refusal names the operation.
      std::string op = std::string(k.op).substr(7);
      EXPECT_NE(r->find(op), std::string::npos) << *r;
    }
  }
}

TEST(ShellPermissions, OnlyTheMainWindowsOwnPageGetsAnything) {
  // Each origin differs from kMain in just one of its two values, so either one alone is enough
  // for a refusal.
  for (const CallOrigin& o : {CallOrigin{"second", true}, CallOrigin{"main", false}, CallOrigin{"", true}}) {
    EXPECT_TRUE(check_shell_operation("plugin:app|version", o)) << o.window_label;
    EXPECT_TRUE(check_shell_operation("plugin:window|set_title", o)) << o.window_label;
  }
  // The same operation passes for kMain, which shows that the refusals above come from the origin
  // and not from the name.
  EXPECT_FALSE(check_shell_operation("plugin:app|version", kMain));
}

TEST(ShellPermissions, CommandsAreNotShellOperations) {
  EXPECT_FALSE(is_shell_operation("get_histogram_data"));
  EXPECT_FALSE(is_shell_operation("plugin"));
  EXPECT_TRUE(is_shell_operation("plugin:app|version"));
}

TEST(ShellPermissions, LinkPattern) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://quarivent.com/docs", true},
      {"http://example.org", true},
      {"mailto:help@quarivent.com", true},
      {"tel:0123456", true},
      {"https://a", false},  // one word character and nothing after it
      {"https://ab", true},
      {"HTTPS://example.org", false},
      {"Mailto:x@y", false},
      {"file:///etc/passwd", false},
      {"/home/user/file.fcs", false},
      {"quarivent://localhost/", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///x", false},
      {"ftp://example.org", false},
      {" https://example.org", false},
      {"https://a\n", false},  // a line break is not the character after it
      {"https://a\rb", false},
      {"https://ab\n", true},
      {"tel:1 ", true},
      {"https://\xc3\xa9t\xc3\xa9", false},  // word characters are ASCII
      {"https://_x", true},
  };
  for (const auto& k : cases) EXPECT_EQ(link_allowed(k.url), k.ok) << k.url;
}

// Holds for absolute and relative paths alike, even though the table above allows
// "fs|read_text_file" as an operation.
TEST(ShellPermissions, NoPathIsInScope) {
  for (const char* p : {"/", "/tmp/x", "", "relative"}) EXPECT_FALSE(path_in_scope(p)) << p;
}

}  // namespace
