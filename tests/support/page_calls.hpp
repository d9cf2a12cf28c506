// Reading the sources for the contract between the page and the back end:
// the command names and shell operations the page can send (its
// invoke('name', …) calls and the `command: 'name'` of its request builders),
// and the shell operations each host's source names as answered.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv::test {

struct PageCalls {
  // name -> the files (relative to the page's source folder) that send it
  std::map<std::string, std::set<std::string>> commands;
  std::map<std::string, std::set<std::string>> shell_operations;  // with the "plugin:" prefix
};

// Every .js and .svelte file below `src`, tests (*.test.js) left out.
PageCalls page_calls(const std::filesystem::path& src);

// The operations a function body answers: its `op == "group|name"` literals
// and its `op.substr(0, n) == "group|"` / `op.starts_with("group|")` prefixes.
struct AnsweredOperations {
  std::set<std::string> names;
  std::set<std::string> prefixes;
  bool answers(const std::string& op) const;  // op without "plugin:"
};

// The body of the first function whose head matches `head` (an ECMAScript
// regular expression ending at the body's opening brace), braces matched.
std::string function_body(const std::string& text, const std::string& head);

AnsweredOperations answered_operations(const std::string& body);

}  // namespace qv::test
