/*
 * Gathers facts from the two newest user messages into one RequestAnalysis. Numbers and root
 * phrases add up over both messages, while cues and the redo wish come from the newest alone. Each
 * message is cut into sentences so that a number is stored with the words and the population of
 * its own sentence. The text services are passed in as functions, and an empty one just leaves its
 * part out.
 */
#include "app/copilot/groundwork/request_analysis.hpp"

#include <algorithm>

#include "core/ai/request/gating_request.hpp"
#include "core/ai/guard/number_scan.hpp"
#include "core/ai/request/request_text.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

std::string mention_text(const MarkerMention& m) {
  switch (m.level) {
    case MarkerLevel::positive: return m.marker + "+";
    case MarkerLevel::dim: return m.marker + "lo";
    case MarkerLevel::negative: return m.marker + "-";
  }
  // Reached when the level is none of the three above: the bare marker.
  return m.marker;
}

bool carries_cues(std::string_view text) {
  std::optional<GatingRequest> g = analyze_gating_request(text);
  if (!g) return false;
  return !g->populations.empty() || !g->subsets.empty() || g->wants_singlets || g->wants_live || g->scatter.has_value();
}

// Hyphens count and plus signs do not, so request_words turns "CD8-" into "cd8-" but "CD4+" into
// "cd4".
bool word_char(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  }
  return (c > 0xA9 && is_alphabetic(c)) || (c >= 0xB2 && is_numeric(c));
}

void analyze_message(std::string_view text, RequestAnalysis& out, const RequestTextServices& services) {
  for (const std::string& sentence : detail::request_sentences(text)) {
    std::optional<std::string> population;
    if (services.name_tokens) {
      std::vector<std::string> tokens = services.name_tokens(sentence);
      // Repeats are merged first, so CD4+ named twice is still one population; CD4+ beside CD8-
      // leaves it empty, as the number could belong to either.
      std::sort(tokens.begin(), tokens.end());
      tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
      if (tokens.size() == 1) population = tokens.front();
    }
    if (!services.extract_numbers) continue;
    std::vector<WrittenNumber> numbers = services.extract_numbers(sentence);
    if (numbers.empty()) continue;
    std::vector<std::string> words = detail::request_words(sentence);
    for (const WrittenNumber& n : numbers) {
      // Each reading of an ambiguous number becomes its own record with the same words and
      // population.
      for (double v : n.values) out.typed_numbers.push_back(TypedNumber{words, population, v});
    }
  }
  // Searched in the whole message, lower-cased because the phrases are; the flag is only ever set,
  // so the older message cannot clear it.
  std::string lower = full_lower(text);
  for (std::string_view p : ROOT_PHRASES) {
    if (lower.find(p) != std::string::npos) {
      out.names_root = true;
      break;
    }
  }
}

}  // namespace

const RequestTextServices& default_request_text_services() {
  static const RequestTextServices services{[](std::string_view text) {
                                              std::vector<std::string> out;
                                              for (const MarkerMention& m : name_token_set(text))
                                                out.push_back(mention_text(m));
                                              return out;
                                            },
                                            [](std::string_view text) {
                                              std::vector<WrittenNumber> out;
                                              for (QuotedNumber& n : extract_numbers(text))
                                                out.push_back(WrittenNumber{std::move(n.values)});
                                              return out;
                                            },
                                            carries_cues};
  return services;
}

void analyze_recent_requests(const std::vector<ChatMessage>& messages, RequestAnalysis& out,
                             const RequestTextServices& services) {
  const ChatMessage* newest = nullptr;
  int seen = 0;
  // Only user messages count towards the two; other roles in between are skipped.
  for (auto it = messages.rbegin(); it != messages.rend() && seen < 2; ++it) {
    if (it->role != ChatRole::User) continue;
    if (!newest) newest = &*it;
    analyze_message(it->content, out, services);
    ++seen;
  }
  // Without a user message the cue and redo flags keep the values the caller passed in.
  if (!newest) return;
  out.has_cues = services.has_gating_cues && services.has_gating_cues(newest->content);
  out.asks_redo = detail::asks_redo(newest->content);
}

namespace detail {

std::vector<std::string> request_sentences(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) out.push_back(std::move(current));
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    current.clear();
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    Utf8Char c = utf8_at(text, pos);
    const std::size_t next = pos + c.len;
    bool ends = false;
    switch (c.cp) {
      case U'\n':
      case U'!':
      case U';':
      case U'?':
      case U'\u3002': ends = true; break;
      case U'.':
      // A mark inside a number does not cut: "gate CD4, then 2.5." gives "gate CD4" and " then
      // 2.5".
      case U',': ends = next >= text.size() || is_white_space(utf8_at(text, next).cp); break;
      default: break;
    }
    if (ends) {
      flush();
    } else {
      current.append(text.substr(pos, c.len));
    }
    pos = next;
  }
  flush();
  return out;
}

std::vector<std::string> request_words(std::string_view text) {
  // Positions below index this lower-cased copy, as lower-casing can change the byte length.
  const std::string lower = full_lower(text);
  std::vector<std::string> out;
  std::string current;
  std::size_t pos = 0;
  while (pos < lower.size()) {
    Utf8Char c = utf8_at(lower, pos);
    if (word_char(c.cp)) {
      current.append(lower, pos, c.len);
    } else if (!current.empty()) {
      out.push_back(std::move(current));
      current.clear();
    }
    pos += c.len;
  }
  if (!current.empty()) out.push_back(std::move(current));
  return out;
}

bool asks_redo(std::string_view message) {
  const std::string lower = full_lower(message);
  for (const std::string& word : split_words(lower)) {
    for (std::string_view entry : REDO_WORDS) {
      // Entries of five bytes or more also match as a prefix, so "replaced" counts through
      // "replace"; "redo" has four and must be the whole word.
      if (word == entry || (entry.size() >= 5 && word.starts_with(entry))) return true;
    }
  }
  // Spaces are taken out so that a fragment still matches when the text splits it.
  const std::string squeezed = without_spaces(lower);
  for (std::string_view f : REDO_FRAGMENTS) {
    if (squeezed.find(f) != std::string::npos) return true;
  }
  return false;
}

}  // namespace detail

}  // namespace qv::ai
