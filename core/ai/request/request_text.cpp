/*
 * Brings the typed text into forms that can be compared with fixed word lists. One UTF-8 walker
 * serves the script-spacing, whitespace-free and word-splitting functions. The concept test then
 * needs two views of the same text: split words, matched by prefix and checked for negation, and
 * whitespace-free text, searched for phrases. Nothing here lower-cases, and the prefix, phrase and
 * negation lists are lower case, so text has to arrive lower-cased to match. Marker tokens take a
 * separate path, sorted and reduced to one per marker and level.
 */
#include "core/ai/request/request_text.hpp"

#include <algorithm>

#include <unicode/utf8.h>

#include "core/ai/request/request_vocabulary.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

bool is_east_asian(char32_t c) {
  return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool is_ascii_alnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_word_char(char32_t c) {
  // The apostrophe and slash keep "don't" and "w/o" whole, as NEGATION_WORDS spells them.
  if (c < 0x80) return is_ascii_alnum(c) || c == '\'' || c == '-' || c == '/';
  return is_alphabetic(c) || is_numeric(c);
}

template <class List>
bool in_list(const List& list, std::string_view w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

bool level_less(MarkerLevel a, MarkerLevel b) { return static_cast<std::uint8_t>(a) < static_cast<std::uint8_t>(b); }

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Walks UTF-8 text without building a decoded copy: f(c, start, end) with the
// scalar value (U+FFFD for an ill-formed sequence) and its bytes' range.
template <class F>
void for_each_char(std::string_view s, F&& f) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto len = static_cast<int32_t>(s.size());
  for (int32_t i = 0; i < len;) {
    const int32_t start = i;
    UChar32 c = p[i];
    if (c < 0x80) {
      ++i;
    } else {
      // Moves i past at least one byte even when the sequence is ill-formed, so the loop always
      // ends; c is then negative. A U+FFFD really present in the text reaches f looking the same.
      U8_NEXT(p, i, len, c);
      if (c < 0) c = 0xFFFD;
    }
    f(static_cast<char32_t>(c), static_cast<std::size_t>(start), static_cast<std::size_t>(i));
  }
}

}  // namespace

// Both copy runs of the text as they stand; an ill-formed sequence is written
// as U+FFFD, as the readers of the result see it.
std::string space_between_scripts(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  char32_t prev = 0;
  // Bytes before this offset are already dealt with; a run is appended only when something must be
  // inserted or replaced.
  std::size_t copied = 0;
  for_each_char(text, [&](char32_t c, std::size_t start, std::size_t end) {
    // For "T細胞", 細 starts at byte 1 after an ASCII letter: "T" and a blank go out, and the rest
    // follows from byte 1. U+FFFD belongs to neither script, so this branch and the next never run
    // for the same character.
    if (start > 0 && ((is_east_asian(prev) && is_ascii_alnum(c)) || (is_ascii_alnum(prev) && is_east_asian(c)))) {
      out.append(text.substr(copied, start - copied)).push_back(' ');
      copied = start;
    }
    if (c == 0xFFFD) {
      out.append(text.substr(copied, start - copied)).append(kReplacement);
      copied = end;
    }
    prev = c;
  });
  out.append(text.substr(copied));
  return out;
}

std::string whitespace_free(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for_each_char(text, [&](char32_t c, std::size_t start, std::size_t end) {
    if (c == 0xFFFD || is_white_space(c)) {
      out.append(text.substr(copied, start - copied));
      if (c == 0xFFFD) out.append(kReplacement);
      copied = end;
    }
  });
  out.append(text.substr(copied));
  return out;
}

WordList split_words(std::string_view text) {
  WordList words;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    std::size_t b = piece.find_first_not_of('-');
    if (b == std::string::npos) {
      // The empty word still takes an index: "no - doublets" gives "no", "", "doublets", and
      // is_negated stops at the empty word and returns false.
      words.emplace_back();  // a piece of hyphens only stays as an empty word
    } else {
      std::size_t e = piece.find_last_not_of('-');
      words.push_back(piece.substr(b, e - b + 1));
    }
    piece.clear();
  };
  for_each_char(text, [&](char32_t c, std::size_t start, std::size_t end) {
    if (is_word_char(c)) {
      piece.append(text.substr(start, end - start));
    } else {
      flush();
    }
  });
  flush();
  return words;
}

std::string without_spaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Working on bytes is enough, since 0x20 never occurs inside a multi-byte UTF-8 sequence. Tabs
  // and the ideographic space stay.
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

bool is_negated(const WordList& words, std::size_t index) {
  std::size_t looked = 0;
  // The nearest word that is not a filler decides. In "without any doublets" (index 2), "any" is
  // skipped and "without" gives true; in "no live doublets", "live" gives false. Skipped fillers
  // use up the three steps too, and an index past the end is cut to the word count.
  for (std::size_t i = std::min(index, words.size()); i > 0 && looked < 3; --i, ++looked) {
    const std::string& w = words[i - 1];
    if (in_list(vocab::FILLER_WORDS, w)) continue;
    return in_list(vocab::NEGATION_WORDS, w);
  }
  return false;
}

std::vector<std::size_t> prefix_word_indices(const WordList& words, std::span<const std::string_view> prefixes) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return words[i].starts_with(p); })) {
      out.push_back(i);
    }
  }
  return out;
}

bool mentions_concept(const WordList& words, std::string_view text, const RequestConcept& c) {
  return mentions_concept_free(words, whitespace_free(text), c);
}

bool mentions_concept_free(const WordList& words, std::string_view ws_free, const RequestConcept& c) {
  // One unnegated match is enough, even if the same word is negated elsewhere. Phrases get no
  // negation test.
  for (std::size_t i : prefix_word_indices(words, c.prefixes)) {
    if (!is_negated(words, i)) return true;
  }
  return std::any_of(c.phrases.begin(), c.phrases.end(),
                     [&](std::string_view p) { return ws_free.find(p) != std::string_view::npos; });
}

std::vector<MarkerMention> name_token_set(std::string_view text) {
  std::vector<MarkerMention> m = cd_marker_mentions(text);
  // Stability matters: equal tokens keep their order of mention, so the last of a run is also the
  // last one mentioned.
  std::stable_sort(m.begin(), m.end(), [](const MarkerMention& a, const MarkerMention& b) {
    if (a.marker != b.marker) return a.marker < b.marker;
    return level_less(a.level, b.level);
  });
  std::vector<MarkerMention> out;
  for (auto& x : m) {
    if (!out.empty() && out.back().marker == x.marker && out.back().level == x.level) {
      out.back() = std::move(x);  // the last of a run stays
    } else {
      out.push_back(std::move(x));
    }
  }
  return out;
}

bool has_token(const std::vector<MarkerMention>& tokens, std::string_view marker, MarkerLevel level) {
  return std::any_of(tokens.begin(), tokens.end(),
                     [&](const MarkerMention& m) { return m.marker == marker && m.level == level; });
}

}  // namespace qv::ai
