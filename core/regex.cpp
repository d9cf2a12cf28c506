#include "core/regex.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace qv {

struct Regex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

namespace {

std::string pcre2_message(int err) {
  PCRE2_UCHAR buf[256];
  int n = pcre2_get_error_message(err, buf, sizeof buf);
  return n < 0 ? "error " + std::to_string(err) : std::string(reinterpret_cast<char*>(buf));
}

// One match space per thread, reused by every pattern: none of ours has more
// than a few groups, and no call holds it while starting another.
struct ThreadMatchData {
  pcre2_match_data* md = pcre2_match_data_create(32, nullptr);
  ~ThreadMatchData() { pcre2_match_data_free(md); }
};

pcre2_match_data* thread_match_data() {
  thread_local ThreadMatchData t;
  if (!t.md) throw std::bad_alloc();
  return t.md;
}

// Start of the next character after `pos` (a lone or invalid byte counts as one).
std::size_t next_char(std::string_view s, std::size_t pos) {
  ++pos;
  while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
  return pos;
}

}  // namespace

Regex::Regex(std::string_view pattern) : pattern_(pattern), code_(std::make_unique<Code>()) {
  int err = 0;
  PCRE2_SIZE off = 0;
  code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(),
                              PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &err, &off, nullptr);
  if (!code_->code) {
    throw std::logic_error("regular expression " + pattern_ + " at offset " + std::to_string(off) + ": " +
                           pcre2_message(err));
  }
  // JIT is only a speed-up; the interpreter gives the same answers without it.
  (void)pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE);
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::vector<std::pair<std::size_t, std::size_t>> Regex::matches(std::string_view s) const {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  pcre2_match_data* md = thread_match_data();
  auto subject = reinterpret_cast<PCRE2_SPTR>(s.data());
  std::size_t pos = 0;
  while (pos <= s.size()) {
    int rc = pcre2_match(code_->code, subject, s.size(), pos, 0, md, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) {
      // Only resource limits end up here; treat the rest of the text as unmatched.
      break;
    }
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    std::size_t b = ov[0], e = ov[1];
    if (e < b) break;  // \K tricks; none of our patterns use them
    out.emplace_back(b, e);
    if (e == b) {
      if (e >= s.size()) break;
      pos = next_char(s, e);
    } else {
      pos = e;
    }
  }
  return out;
}

bool Regex::search(std::string_view s) const {
  int rc =
      pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, thread_match_data(), nullptr);
  return rc >= 0;
}

std::string Regex::replace_all(std::string_view s, std::string_view replacement) const {
  std::string out;
  out.reserve(s.size());
  std::size_t last = 0;
  for (auto [b, e] : matches(s)) {
    out.append(s.substr(last, b - last));
    out.append(replacement);
    last = e;
  }
  out.append(s.substr(last));
  return out;
}

std::vector<std::string> Regex::split(std::string_view s) const {
  std::vector<std::string> out;
  std::size_t last = 0;
  for (auto [b, e] : matches(s)) {
    if (b == e && (b == 0 || b == s.size())) continue;  // no empty piece at either end
    out.emplace_back(s.substr(last, b - last));
    last = e;
  }
  out.emplace_back(s.substr(last));
  return out;
}

}  // namespace qv
