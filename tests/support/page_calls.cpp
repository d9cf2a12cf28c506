/*
 * Extracts the two sides of a contract from source text with regular expressions. page_calls
 * gathers what the page sends; function_body cuts out a handler whose text answered_operations
 * turns into names and prefixes, which answers() then tests.
 */
#include "tests/support/page_calls.hpp"

#include <regex>

#include "tests/support/test_env.hpp"

namespace qv::test {

namespace fs = std::filesystem;

PageCalls page_calls(const fs::path& src) {
  // Also matches helpers whose names end in Invoke, such as safeInvoke('x').
  static const std::regex call(R"([iI]nvoke\(\s*['"]([^'"]+)['"])");
  // Takes the whole expression up to a comma, brace or line end, so command: a ? 'x_one' : 'x_two'
  // yields both names through quoted_name.
  static const std::regex command_field(R"(command:\s*([^,}\n]*))");
  static const std::regex quoted_name(R"(['"]([a-z][a-z0-9_]*)['"])");
  PageCalls out;
  auto add = [&](const std::string& name, const std::string& file) {
    if (name.rfind("plugin:", 0) == 0) {
      out.shell_operations[name].insert(file);
    } else {
      out.commands[name].insert(file);
    }
  };
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    const std::string ext = e.path().extension().string();
    // The extension of a.test.js is just .js, so tests need the check on the full name.
    if ((ext != ".js" && ext != ".svelte") || name.ends_with(".test.js")) continue;
    const std::string text = read_file(e.path());
    const std::string rel = fs::relative(e.path(), src).string();
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) add((*it)[1], rel);
    for (std::sregex_iterator it(text.begin(), text.end(), command_field), end; it != end; ++it) {
      // A named copy, because the inner iterator refers into the string while it runs.
      const std::string value = (*it)[1];
      for (std::sregex_iterator q(value.begin(), value.end(), quoted_name); q != end; ++q) add((*q)[1], rel);
    }
  }
  return out;
}

std::string function_body(const std::string& text, const std::string& head) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(head))) return {};
  // The last matched character must be the opening brace. An empty match at 0 wraps to a huge
  // index and is rejected below.
  std::size_t open = static_cast<std::size_t>(m.position(0) + m.length(0)) - 1;
  if (open >= text.size() || text[open] != '{') return {};
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) return text.substr(open, i - open + 1);
  }
  // Reached when the braces never balance; the result is then empty, as for a missing head.
  return {};
}

AnsweredOperations answered_operations(const std::string& body) {
  // The re delimiter is needed because the pattern itself contains a parenthesis followed by a
  // quote.
  static const std::regex literal(R"re(op\s*==\s*"([a-z_]+\|[a-z_]+)")re");
  static const std::regex prefix(R"re(op\.(?:substr\(0,\s*\d+\)\s*==|starts_with\()\s*"([a-z_]+\|)")re");
  AnsweredOperations out;
  for (std::sregex_iterator it(body.begin(), body.end(), literal), end; it != end; ++it) out.names.insert((*it)[1]);
  for (std::sregex_iterator it(body.begin(), body.end(), prefix), end; it != end; ++it) out.prefixes.insert((*it)[1]);
  return out;
}

// Prefixes keep their bar, so "dialog|" answers "dialog|open" but not "dialogs|open".
bool AnsweredOperations::answers(const std::string& op) const {
  if (names.count(op)) return true;
  for (const auto& p : prefixes)
    if (op.rfind(p, 0) == 0) return true;
  return false;
}

}  // namespace qv::test
