// Regular expressions over UTF-8 text with Unicode classes: \d, \s, \w and \b
// follow Unicode, and (?i) folds case the Unicode way. Backed by PCRE2.
// Subjects need not be valid UTF-8: an invalid byte never matches anything,
// so names read from files are safe to search.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

class Regex {
 public:
  // Throws std::logic_error when the pattern does not compile: patterns are
  // part of the program, so that is a programming error.
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  const std::string& pattern() const { return pattern_; }

  // Whether the pattern matches anywhere in the subject.
  bool search(std::string_view subject) const;
  // Byte ranges [begin, end) of every non-overlapping match, left to right.
  std::vector<std::pair<std::size_t, std::size_t>> matches(std::string_view subject) const;
  // The subject with every match replaced by `replacement` (taken literally).
  std::string replace_all(std::string_view subject, std::string_view replacement) const;
  // The pieces between matches, empty ones included.
  std::vector<std::string> split(std::string_view subject) const;

  // Safe to call from several threads at once: each call has its own match
  // space.
 private:
  struct Code;
  std::string pattern_;
  std::unique_ptr<Code> code_;
};

}  // namespace qv
