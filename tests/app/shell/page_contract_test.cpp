// The contract between the page and the back end, read from the sources:
// every command the page can send is registered, and every allowed shell
// operation it sends is answered by both hosts (the window and the loopback
// bridge), with no list of exceptions.
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/dispatch/dispatcher.hpp"
#include "app/shell/permissions.hpp"
#include "tests/support/page_calls.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = QV_SOURCE_DIR;

// Joins the names for failure messages in the set's sorted order: {"b.js", "a.js"} gives "a.js,
// b.js", and an empty set gives an empty string.
std::string files_of(const std::set<std::string>& files) {
  std::string s;
  for (const auto& f : files) s += (s.empty() ? "" : ", ") + f;
  return s;
}

// Tries the source scanners on small samples with known answers. The contract tests below rest on
// them, since a call the scanner missed would never be checked.
TEST(PageCallExtraction, FindsCallsAndTheOperationsABodyAnswers) {
  test::TempDir d;
  fs::create_directories(d / "lib");
  {
    // Each stream is a temporary, closed at the end of its statement, so the text is on disk
    // before page_calls reads it. The samples cover both quote styles, a call through a member,
    // and a command picked by a conditional, where both names must be found.
    std::ofstream(d / "lib" / "a.js")
        << "await invoke('open_fcs_file', { path });\n"
           "this.#d.invoke(\"save_workspace\", x);\n"
           "return { command: sp ? 'get_compensated_density_data' : 'get_density_data', args };\n"
           "invoke('plugin:dialog|open', { options });\n";
    std::ofstream(d / "lib" / "a.test.js") << "invoke('only_in_a_test');\n";
    std::ofstream(d / "lib" / "B.svelte") << "<script>const r = await invoke('get_histogram_data', args);</script>\n";
  }
  test::PageCalls calls = test::page_calls(d.path());
  std::set<std::string> names;
  for (const auto& [n, _] : calls.commands) names.insert(n);
  EXPECT_EQ(names, (std::set<std::string>{"open_fcs_file", "save_workspace", "get_compensated_density_data",
                                          "get_density_data", "get_histogram_data"}));
  // Must stop the test on failure, because the next line dereferences begin().
  ASSERT_EQ(calls.shell_operations.size(), 1u);
  EXPECT_EQ(calls.shell_operations.begin()->first, "plugin:dialog|open");

  // The nested braces on the "window|set_title" line would cut the body short if the first closing
  // brace ended it. The comparison with substr stands for a whole prefix, so "dialog|" also
  // answers "dialog|save". The "shell|open" comparison sits in a later function and must not
  // count.
  const std::string text =
      "int other() { return 0; }\n"
      "bool Host::host_operation(std::string_view op, const Json& args) {\n"
      "  if (op == \"window|set_title\") { if (x) { return true; } }\n"
      "  if (op.substr(0, 7) == \"dialog|\") return true;\n"
      "  return false;\n"
      "}\n"
      "bool after() { return op == \"shell|open\"; }\n";
  std::string body = test::function_body(text, R"(host_operation\([^)]*\)\s*\{)");
  test::AnsweredOperations ops = test::answered_operations(body);
  EXPECT_TRUE(ops.answers("window|set_title"));
  EXPECT_TRUE(ops.answers("dialog|save"));
  EXPECT_FALSE(ops.answers("shell|open")) << "only the function's own body counts";
  EXPECT_FALSE(ops.answers("window|destroy"));
}

TEST(PageContract, EveryCommandThePageSendsIsRegistered) {
  test::PageCalls calls = test::page_calls(kSource / "ui" / "src");
  // A scan that found nothing would make the loop below pass without checking anything, so a
  // minimum count is required first.
  ASSERT_GT(calls.commands.size(), 20u) << "the page's calls were not found";
  for (const auto& [name, files] : calls.commands) {
    EXPECT_NE(CommandTable::instance().find(name), nullptr)
        << "the page sends " << name << " (" << files_of(files) << "), which no command registers";
  }
}

TEST(PageContract, EveryAllowedShellOperationThePageSendsIsAnsweredByBothHosts) {
  test::PageCalls calls = test::page_calls(kSource / "ui" / "src");
  ASSERT_GT(calls.shell_operations.size(), 5u) << "the page's shell operations were not found";

  // What the shell answers for either host, then what each host answers itself.
  const std::string shell_ops = test::read_file(kSource / "app" / "shell" / "shell_ops.cpp");
  const test::AnsweredOperations common =
      test::answered_operations(test::function_body(shell_ops, R"(builtin\([^)]*\)\s*\{)"));
  ASSERT_FALSE(common.names.empty()) << "no operations found in the shell's own answers";
  // An empty optional means that no file of that kind has been seen yet, which is how both a
  // duplicate and a missing host are noticed.
  std::optional<test::AnsweredOperations> window, bridge;
  for (const auto& e : fs::directory_iterator(kSource / "app" / "shell")) {
    if (e.path().extension() != ".cpp") continue;
    const std::string text = test::read_file(e.path());
    // The pattern accepts a definition inside or outside its class. It excludes ";" between the
    // parameter and the opening brace, so a bare declaration does not match and its file is
    // skipped.
    std::string body =
        test::function_body(text, R"(bool\s+(\w+::)?host_operation\(std::string_view op[^{;]*\)\s*(override\s*)?\{)");
    if (body.empty()) continue;
    // The kind is decided by the file's text: one that contains "class BridgeHost" is the bridge,
    // and any other file with a host_operation body counts as the window. A further host in a file
    // of its own would therefore stop the test at the next line.
    auto& host = text.find("class BridgeHost") != std::string::npos ? bridge : window;
    ASSERT_FALSE(host) << "two hosts of one kind, the second in " << e.path();
    host = test::answered_operations(body);
  }
  ASSERT_TRUE(window) << "the window's host operations were not found";
  ASSERT_TRUE(bridge) << "the bridge's host operations were not found";

  const shell::CallOrigin page{"main", true};
  std::size_t allowed = 0;
  for (const auto& [name, files] : calls.shell_operations) {
    SCOPED_TRACE(name + " sent by " + files_of(files));
    // A returned value is a refusal, so this branch handles operations that the permission check
    // turns down. They need no answer from a host, but may be sent only from files whose path
    // starts with "lib/shell/".
    if (shell::check_shell_operation(name, page)) {
      // The shell module may offer what the shell refuses (the refusal is
      // tested there); no area of the page may send it.
      for (const auto& f : files) EXPECT_EQ(f.rfind("lib/shell/", 0), 0u) << "refused, and sent from " << f;
      continue;
    }
    ++allowed;
    // The hosts compare names without the prefix, as "window|set_title" in the sample above, so it
    // is cut off before the lookup.
    const std::string op = name.substr(shell::kShellOperationPrefix.size());
    // Either source is enough: an operation in the common set needs no code in the host, while one
    // outside it must be answered by the window and by the bridge separately.
    EXPECT_TRUE(common.answers(op) || window->answers(op)) << "the window does not answer it";
    EXPECT_TRUE(common.answers(op) || bridge->answers(op)) << "the bridge does not answer it";
  }
  // If the permission check refused everything, the two answer checks above would never run, so a
  // minimum of allowed operations is required.
  EXPECT_GT(allowed, 5u);
}

}  // namespace
}  // namespace qv
