/*
 * Decodes the text to code points and scans it left to right for "CD" followed by a digit,
 * gathering slash-joined members such as "CD4/8" into one group. The sign or level word after the
 * group is read once for its members, then each member's trailing letters are split into a name
 * suffix and a level. Vocabulary answers help decide which letters belong to a name, and a
 * caller's panel tokens break ties. A "double negative" can also reach back to the group before
 * it, so groups are resolved in text order.
 */
#include "core/markers/mentions.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/ascii.hpp"
#include "core/markers/matcher.hpp"
#include "core/markers/text.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {

namespace {

struct LevelWord {
  std::string_view word;
  MarkerLevel level;
};

// Each entry of kLevelPrefixes must also be listed here, because resolve() passes the prefix it
// finds to marker_level_word() and stores the answer as the level.
constexpr std::array<LevelWord, 13> kLevelWords{{
    {"pos", MarkerLevel::positive},
    {"positive", MarkerLevel::positive},
    {"hi", MarkerLevel::positive},
    {"high", MarkerLevel::positive},
    {"bright", MarkerLevel::positive},
    {"lo", MarkerLevel::dim},
    {"low", MarkerLevel::dim},
    {"dim", MarkerLevel::dim},
    {"mid", MarkerLevel::dim},
    {"int", MarkerLevel::dim},
    {"intermediate", MarkerLevel::dim},
    {"neg", MarkerLevel::negative},
    {"negative", MarkerLevel::negative},
}};

// Longest first: "CD4hiHLA" must read "hi", "CD4intermediateX" "intermediate".
constexpr std::array<std::string_view, 13> kLevelPrefixes{
    "intermediate", "negative", "positive", "bright", "high", "dim", "low", "mid", "neg", "pos", "int", "hi", "lo"};

// Longest first, so "RA" is preferred to "R".
constexpr std::array<std::string_view, 13> kIsoformSuffixes{"RA", "RO", "RB", "RC", "R", "L", "A",
                                                            "B",  "C",  "D",  "E",  "F", "G"};

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
char32_t fold(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

bool is_word_letter(char32_t c) { return is_ascii_letter(c) || (c >= 0xAA && is_alphabetic(c)); }

bool is_alnum(char32_t c) {
  return is_ascii_letter(c) || is_digit(c) || (c >= 0xAA && is_alphabetic(c)) || (c >= 0xB2 && is_numeric(c));
}

std::string ascii_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool ascii_istarts_with(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && ascii_iequals(s.substr(0, prefix.size()), prefix);
}

bool is_isoform_suffix(std::string_view upper) {
  return std::find(kIsoformSuffixes.begin(), kIsoformSuffixes.end(), upper) != kIsoformSuffixes.end();
}

// "c"/"C", "d"/"D", then an ASCII digit at i.
bool cd_digit_at(const std::u32string& t, std::size_t i) {
  return i + 2 < t.size() && fold(t[i]) == 'c' && fold(t[i + 1]) == 'd' && is_digit(t[i + 2]);
}

std::string letter_word_at(const std::u32string& t, std::size_t pos) {
  std::string out;
  for (std::size_t i = std::min(pos, t.size()); i < t.size() && is_word_letter(t[i]); ++i) {
    append_utf8(out, t[i]);
  }
  return out;
}

// Steps back over spaces and hyphens, then wants "non" as a word of its own: "non-CD3" counts,
// while "canon CD3" does not, because a letter stands before its "non".
bool preceded_by_non(const std::u32string& t, std::size_t pos) {
  std::size_t j = std::min(pos, t.size());
  while (j > 0 && (t[j - 1] == ' ' || t[j - 1] == '-' || t[j - 1] == 0x2010 || t[j - 1] == 0x2011)) --j;
  if (j < 3) return false;
  if (fold(t[j - 3]) != 'n' || fold(t[j - 2]) != 'o' || fold(t[j - 1]) != 'n') return false;
  return j == 3 || !is_alnum(t[j - 4]);
}

std::optional<std::string> lookup_vocabulary_marker(std::string_view text) {
  const VocabularyLoad& load = marker_vocabulary();
  if (!load.ok()) return std::nullopt;
  MarkerMatch m = certain_marker_for_label(*load.vocabulary, text);
  if (m.category != MarkerCategory::Marker || !m.canonical) return std::nullopt;
  if (m.match_kind != "exact" && m.match_kind != "config-stripped" && m.match_kind != "fluor-stripped") {
    return std::nullopt;
  }
  return ascii_upper(*m.canonical);
}

// One parse: the same texts are looked up again and again (every split point,
// every repeat of a marker), so answers are kept for the length of the call.
class Parser {
 public:
  Parser(std::string_view text, const MarkerTokenSet* panel) : t_(decode_utf8(text)), panel_(panel) {}

  std::vector<MarkerMention> run();

 private:
  struct Member {
    std::string digits;
    std::string letters;
  };
  struct Candidate {
    std::string token;
    std::optional<MarkerLevel> level;
    bool takes_sign;
  };
  struct Group {
    std::size_t start = 0, end = 0;
    std::size_t first_mention = 0, mention_count = 0;
  };

  // Misses are cached too, as an empty optional. The returned reference survives later insertions
  // because unordered_map does not move its elements on a rehash.
  const std::optional<std::string>& vocab(const std::string& text) {
    auto it = memo_.find(text);
    if (it == memo_.end()) it = memo_.emplace(text, lookup_vocabulary_marker(text)).first;
    return it->second;
  }
  std::string key_of(const std::string& token) {
    const auto& v = vocab(token);
    return v ? *v : ascii_upper(token);
  }
  // The isoform list lets the "RA" of "CD45RA" through even when the vocabulary has no entry for
  // it. A panel can add further names but cannot veto one.
  bool accepts(const std::string& base, std::string_view suffix) {
    if (suffix.empty()) return true;
    std::string whole = base + std::string(suffix);
    if (vocab(whole)) return true;
    if (is_isoform_suffix(ascii_upper(suffix))) return true;
    if (!panel_) return false;
    return panel_->count(key_of(whole)) > 0 || panel_->count(ascii_upper(whole)) > 0;
  }
  std::optional<MarkerLevel> group_sign(std::size_t e, bool& is_double);
  MarkerMention resolve(const Member& m, std::optional<MarkerLevel> sign, bool non);

  std::u32string t_;
  const MarkerTokenSet* panel_;
  std::unordered_map<std::string, std::optional<std::string>> memo_;
};

// Reads what stands at e, right after a group. "CD4+" is positive and "CD4 dim" is dim, while a
// hyphen or dash is settled by what follows it. is_double reports that "double" was seen, even if
// no level comes after it, so the caller must test both.
std::optional<MarkerLevel> Parser::group_sign(std::size_t e, bool& is_double) {
  is_double = false;
  if (e >= t_.size()) return std::nullopt;
  const char32_t c = t_[e];
  if (c == ' ') {
    std::string w = letter_word_at(t_, e + 1);
    if (auto l = marker_level_word(w)) return l;
    if (w.size() == 6 && ascii_iequals(w, "double")) {
      is_double = true;
      // From the space at e, "double" fills e + 1 to e + 6 and a separator sits at e + 7, so the
      // level word starts at e + 8.
      return marker_level_word(letter_word_at(t_, e + 8));
    }
    return std::nullopt;
  }
  if (c == '+') return MarkerLevel::positive;
  if (c == '-' || c == 0x2013 || c == 0x2212) {
    std::string w = letter_word_at(t_, e + 1);
    if (auto l = marker_level_word(w)) return l;
    if (w.empty() || cd_digit_at(t_, e + 1)) return MarkerLevel::negative;
    std::string run;
    for (std::size_t i = e + 1; i < t_.size() && is_alnum(t_[i]); ++i) append_utf8(run, t_[i]);
    if (vocab(run)) return MarkerLevel::negative;  // "CD4-CCR7+": a second marker follows
    return std::nullopt;                           // "CD4-T cells": the hyphen joins words
  }
  return std::nullopt;
}

// Lists the readings of one member's letters from the longest name down to the bare "CD" + digits,
// picks one with the panel's help, then settles the level. For "CD56bright" the empty suffix
// leaves "bright", which offers CD56 as positive.
MarkerMention Parser::resolve(const Member& m, std::optional<MarkerLevel> sign, bool non) {
  const std::string base = "CD" + m.digits;
  const std::string& letters = m.letters;
  std::vector<Candidate> cands;
  if (letters.size() <= kMaxCdLetters) {
    std::size_t k = 0;
    for (std::size_t len = letters.size(); len >= 1; --len) {
      if (accepts(base, std::string_view(letters).substr(0, len))) {
        k = len;
        break;
      }
    }
    for (std::size_t j = letters.size() + 1; j-- > 0;) {
      std::string_view prefix = std::string_view(letters).substr(0, j);
      std::string_view rest = std::string_view(letters).substr(j);
      if (!accepts(base, prefix)) continue;
      std::string token = base + std::string(prefix);
      if (rest.empty()) {
        cands.push_back({token, std::nullopt, true});
        continue;
      }
      if (auto l = marker_level_word(rest)) {
        cands.push_back({token, l, true});
        continue;
      }
      auto first = std::find_if(kLevelPrefixes.begin(), kLevelPrefixes.end(),
                                [&](std::string_view p) { return ascii_istarts_with(rest, p); });
      // A capital must follow the level word to show that a new word begins: "CD4hiHLA" offers CD4
      // as positive, but the "int" in "CD4intra" is not taken as a level.
      if (first != kLevelPrefixes.end() && rest.size() > first->size() && is_ascii_upper(rest[first->size()])) {
        cands.push_back({token, marker_level_word(*first), false});
        continue;
      }
      // Other text ends the name if it starts with a capital, but just after the longest accepted
      // suffix, whose length is k (0 if there is none). With "RA" as that suffix, "CD45RAFITC"
      // offers CD45RA; without the test on k it would also offer CD45, which a panel holding CD45
      // would then prefer.
      if (j == k && is_ascii_upper(rest[0])) cands.push_back({token, std::nullopt, false});
    }
  }

  std::string marker;
  std::optional<MarkerLevel> own;
  bool takes = false;
  // Also reached when there are more letters than kMaxCdLetters, since the splits are then not
  // tried. Letters that begin with no isoform suffix leave n at 0 and give the bare base.
  if (cands.empty()) {
    // No reading fits ("CD4brightish"): keep an isoform letter if it begins the rest.
    std::string upper = ascii_upper(letters.substr(0, std::min<std::size_t>(letters.size(), 2)));
    std::size_t n = 0;
    for (std::string_view s : kIsoformSuffixes) {
      if (upper.starts_with(s)) {
        n = s.size();
        break;
      }
    }
    marker = key_of(base + letters.substr(0, n));
  } else {
    const Candidate* win = &cands.front();
    std::string win_key;
    bool chosen = false;
    // Candidates run from longest to shortest, so the first one found on the panel is the longest
    // name it has.
    if (panel_) {
      for (const auto& c : cands) {
        std::string key = key_of(c.token);
        if (panel_->count(key)) {
          win = &c;
          win_key = std::move(key);
          chosen = true;
          break;
        }
      }
      if (!chosen) {
        const std::string base_key = key_of(base);
        const std::string& tok = cands.front().token;
        const char last = tok.back();
        // A single lower-case letter the vocabulary does not know gives way to the base. win stays
        // on the first candidate, so its claim to the sign still holds: "CD4a+" becomes CD4,
        // positive.
        if (tok.size() == base_key.size() + 1 && last >= 'a' && last <= 'z' && !vocab(tok) && panel_->count(base_key)) {
          win_key = base_key;  // "CD4a" on a panel that has CD4
          chosen = true;
        }
      }
    }
    if (!chosen) win_key = key_of(win->token);
    marker = std::move(win_key);
    own = win->level;
    takes = win->takes_sign;
  }

  // "non" outranks a level written in the letters, which outranks the group's sign: in
  // "CD4hi/CD8-" CD4 stays positive and CD8 takes the minus.
  std::optional<MarkerLevel> level;
  if (non) {
    level = MarkerLevel::negative;
  } else if (own) {
    level = own;
  } else if (takes) {
    level = sign;
  }
  return MarkerMention{std::move(marker), level.value_or(MarkerLevel::positive), level.has_value()};
}

std::vector<MarkerMention> Parser::run() {
  std::vector<MarkerMention> out;
  std::optional<Group> previous;
  const std::size_t n = t_.size();
  bool resumed = false;
  for (std::size_t i = 0; i < n;) {
    // A marker must start a word or follow directly on the mention before it. Without resumed, the
    // "t" in "CD56brightCD16dim" would make the scan pass over CD16.
    if (!cd_digit_at(t_, i) || !(i == 0 || resumed || !is_alnum(t_[i - 1]))) {
      ++i;
      resumed = false;
      continue;
    }
    std::vector<Member> members;
    std::size_t p = i + 2;
    for (;;) {
      Member m;
      while (p < n && is_digit(t_[p])) m.digits.push_back(static_cast<char>(t_[p++]));
      while (p < n && is_ascii_letter(t_[p]) && !cd_digit_at(t_, p)) {
        m.letters.push_back(static_cast<char>(t_[p++]));
      }
      members.push_back(std::move(m));
      // One step reaches the digit of "CD4/8"; three skip the "/CD" of "CD4/CD8". In "CD4+/CD8-"
      // the plus ends the group first, so the two keep separate signs.
      if (p + 1 < n && t_[p] == '/') {
        if (is_digit(t_[p + 1])) {
          p += 1;
          continue;
        }
        if (cd_digit_at(t_, p + 1)) {
          p += 3;
          continue;
        }
      }
      break;
    }
    const std::size_t e = p;
    bool is_double = false;
    std::optional<MarkerLevel> sign = group_sign(e, is_double);
    const bool non = preceded_by_non(t_, i);
    if (non) sign = MarkerLevel::negative;

    Group g{i, e, out.size(), members.size()};
    for (const auto& m : members) out.push_back(resolve(m, sign, non));

    // In "CD4 CD8 double negative" the level is found after CD8 and copied to CD4. The text
    // between starts at the end of the previous group, so a sign or an unrelated word there blocks
    // the copy, as does a level already given. It reaches back one group, no further.
    if (is_double && sign && previous) {
      std::string between;
      for (std::size_t q = previous->end; q < i; ++q) append_utf8(between, t_[q]);
      std::string joined = full_lower(trim_unicode(between));
      bool any_explicit = false;
      for (std::size_t q = 0; q < previous->mention_count; ++q) {
        any_explicit = any_explicit || out[previous->first_mention + q].is_explicit;
      }
      if ((joined.empty() || joined == "/" || joined == "and") && !any_explicit) {
        for (std::size_t q = 0; q < previous->mention_count; ++q) {
          out[previous->first_mention + q].level = *sign;
          out[previous->first_mention + q].is_explicit = true;
        }
      }
    }
    previous = g;
    i = e;
    resumed = true;
  }
  return out;
}

}  // namespace

std::optional<MarkerLevel> marker_level_word(std::string_view word) {
  if (word.empty()) return std::nullopt;
  for (const auto& w : kLevelWords) {
    if (ascii_iequals(word, w.word)) return w.level;
  }
  return std::nullopt;
}

std::optional<std::string> vocabulary_marker(std::string_view text) { return lookup_vocabulary_marker(text); }

bool accepts_cd_suffix(std::string_view base, const MarkerTokenSet* panel_tokens, std::string_view suffix) {
  if (suffix.empty()) return true;
  std::string whole = std::string(base) + std::string(suffix);
  auto v = vocabulary_marker(whole);
  if (v) return true;
  if (is_isoform_suffix(ascii_upper(suffix))) return true;
  if (!panel_tokens) return false;
  return panel_tokens->count(ascii_upper(whole)) > 0;
}

std::vector<MarkerMention> cd_marker_mentions(std::string_view text, const MarkerTokenSet* panel_tokens) {
  return Parser(text, panel_tokens).run();
}

}  // namespace qv
