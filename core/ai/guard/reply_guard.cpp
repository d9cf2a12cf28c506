/*
 * Removes the sentences of a reply that name a tool, then lists the numbers in the remaining text
 * that the evidence does not support. Control runs from guard_reply line by line: a line that
 * mentions no tool is copied, and another is split into sentences, filtered and joined again. The
 * number check comes second and reads the cleaned content, so a number that stood only in a
 * removed sentence is not reported.
 */
#include "core/ai/guard/reply_guard.hpp"

#include <unordered_set>

#include "core/ai/guard/number_evidence.hpp"
#include "core/ai/guard/number_scan.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Counted in bytes: a three-byte name such as "run" removes nothing. When no name is long enough,
// guard_reply copies the reply unchanged, carriage returns included.
constexpr std::size_t kMinToolNameBytes = 4;

bool is_word_char(char32_t c) { return c == '_' || (qv::is_alphabetic(c) || qv::is_numeric(c)); }

bool is_ascii_stop(char c) { return c == '.' || c == '!' || c == '?'; }

bool is_wide_stop(char32_t c) { return c == 0x3002 || c == 0xFF01 || c == 0xFF1F; }

std::size_t skip_white_space(std::string_view s, std::size_t i) {
  while (i < s.size()) {
    auto d = utf8_at(s, i);
    if (!qv::is_white_space(d.cp)) break;
    i += d.len;
  }
  return i;
}

std::string_view trim_end(std::string_view s) {
  while (!s.empty()) {
    auto d = utf8_before(s, s.size());
    if (!qv::is_white_space(d.cp)) break;
    s.remove_suffix(d.len);
  }
  return s;
}

std::string_view trim_start(std::string_view s) { return s.substr(skip_white_space(s, 0)); }

// Nothing left but white space and a list marker ("-", "*", "•").
bool only_list_marker(std::string_view s) {
  s = trim_start(s);
  for (;;) {
    if (!s.empty() && (s.front() == '*' || s.front() == '-')) {
      s.remove_prefix(1);
    } else if (s.substr(0, 3) == "\xE2\x80\xA2") {  // "•"
      s.remove_prefix(3);
    } else {
      break;
    }
  }
  return trim_end(trim_start(s)).empty();
}

// The line with its tool-naming sentences removed; false when nothing but
// a list marker would be left.
bool clean_line(std::string_view line, std::span<const std::string> names, std::string& out) {
  std::string joined;
  for (std::string_view sentence : detail::split_sentences(line)) {
    if (!mentions_tool_name(names, sentence)) joined.append(sentence);
  }
  std::string_view kept = trim_end(joined);
  if (only_list_marker(kept)) return false;
  out.append(kept);
  return true;
}

}  // namespace

namespace detail {

// The pieces are views into the line and cover it without gaps.
std::vector<std::string_view> split_sentences(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0, i = 0;
  while (i < line.size()) {
    if (is_ascii_stop(line[i])) {
      std::size_t j = i;
      while (j < line.size() && is_ascii_stop(line[j])) ++j;
      std::size_t k = skip_white_space(line, j);
      // An ASCII stop ends a sentence only when white space follows, so "0.5" stays whole. A stop
      // at the very end of the line is left to the final push.
      if (k > j) {
        out.push_back(line.substr(start, k - start));
        start = k;
      }
      i = k;
      continue;
    }
    auto d = utf8_at(line, i);
    if (is_wide_stop(d.cp)) {
      std::size_t k = skip_white_space(line, i + d.len);
      out.push_back(line.substr(start, k - start));
      start = i = k;
      continue;
    }
    i += d.len;
  }
  if (start < line.size()) out.push_back(line.substr(start));
  return out;
}

}  // namespace detail

// A match counts only with no letter, numeral or underscore on either side: get_stats is not found
// in "get_stats_all". The search resumes one byte after a rejected match, so a later or
// overlapping one is still seen.
bool mentions_tool_name(std::span<const std::string> names, std::string_view text) {
  for (const std::string& name : names) {
    // An empty name would match at every position.
    if (name.empty()) continue;
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
      std::size_t end = at + name.size();
      bool free_before = at == 0 || !is_word_char(utf8_before(text, at).cp);
      bool free_after = end == text.size() || !is_word_char(utf8_at(text, end).cp);
      if (free_before && free_after) return true;
    }
  }
  return false;
}

GuardedReply guard_reply(std::string_view reply, std::span<const std::string_view> evidence,
                         std::span<const std::string> tool_names) {
  std::vector<std::string> names;
  for (const std::string& n : tool_names) {
    if (n.size() >= kMinToolNameBytes) names.push_back(n);
  }
  GuardedReply out;
  if (names.empty()) {
    out.content.assign(reply);
  } else {
    out.content.reserve(reply.size());
    std::string_view rest = reply;
    bool first = true;
    // A final line feed ends the last line; no empty line follows it.
    while (!rest.empty()) {
      std::size_t nl = rest.find('\n');
      std::string_view line = rest.substr(0, nl);
      rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
      if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
      // Taken before the line feed is added, so that dropping a line also takes back its
      // separator.
      std::size_t mark = out.content.size();
      if (!first) out.content.push_back('\n');
      if (!mentions_tool_name(names, line)) {
        out.content.append(line);
      } else if (!clean_line(line, names, out.content)) {
        out.content.resize(mark);
        continue;
      }
      first = false;
    }
    if (!reply.empty() && reply.back() == '\n') out.content.push_back('\n');
  }

  NumberEvidence support(evidence);
  std::unordered_set<std::string_view> reported;
  NumberScanner scanner(out.content);
  NumberSpan n;
  std::vector<std::string_view> unmatched;
  while (scanner.next(n)) {
    // Repeats are recognised by their written form: "45%" and "45 %" are two entries. The views
    // point into out.content, which must stay unchanged until they are copied out below.
    if (support.supports(n) || !reported.insert(n.raw).second) continue;
    unmatched.push_back(n.raw);
  }
  out.unmatched_numbers.assign(unmatched.begin(), unmatched.end());
  return out;
}

}  // namespace qv::ai
