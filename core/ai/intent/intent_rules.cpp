#include "core/ai/intent/intent_rules.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/ai/intent/intent_words.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

namespace w = intent_words;

constexpr std::size_t kMaxVocabularyWords = 8;

// Letters and digits of the word test: ASCII letters and digits, and from
// U+00AA on the alphabetic characters and (from U+00B2) the numeric ones.
bool wide_word_char(char32_t c) { return c >= 0xAA && (qv::is_alphabetic(c) || (c >= 0xB2 && qv::is_numeric(c))); }

bool is_ascii_alnum(char32_t c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

bool in_list(std::string_view word, FixedWords list) { return std::find(list.begin(), list.end(), word) != list.end(); }

// The words of a message as the vocabulary test reads them. More than eight
// words fail every vocabulary, so reading stops at the ninth. Each run of
// word characters is lower-cased on its own: the characters between runs
// have no lower-case forms, and the one mapping that looks at its
// neighbours (final sigma) changes no word boundary and no listed word.
class VocabularyWords {
 public:
  // One pass also gathers the phrase test's letters (none once an ASCII
  // letter or digit is seen); it ends early when neither needs more text.
  explicit VocabularyWords(std::string_view text) : letters_(std::string()) {
    std::size_t i = 0, run = std::string_view::npos;
    while (i < text.size() && !(too_many_ && !letters_)) {
      auto d = utf8_at(text, i);
      bool ascii_alnum = is_ascii_alnum(d.cp);
      bool wide = d.cp >= 0x80 && wide_word_char(d.cp);
      if (ascii_alnum) {
        letters_.reset();
      } else if (wide && letters_) {
        letters_->append(text.substr(i, d.len));
      }
      bool word = ascii_alnum || wide || d.cp == '\'' || d.cp == 0x2019;
      if (word && run == std::string_view::npos) run = i;
      if (!word && run != std::string_view::npos) {
        if (!too_many_) add_run(text.substr(run, i - run));
        run = std::string_view::npos;
      }
      i += d.len;
    }
    if (run != std::string_view::npos && !too_many_) add_run(text.substr(run, i - run));
  }

  // The phrase test's letters: none when the text holds an ASCII letter or digit.
  const std::optional<std::string>& phrase_letters() const { return letters_; }

  bool in(FixedWords words, FixedWords core) const {
    if (too_many_ || count_ == 0) return false;
    bool has_core = false;
    for (std::size_t i = 0; i < count_; ++i) {
      if (!in_list(words_[i], words)) return false;
      if (!has_core && in_list(words_[i], core)) has_core = true;
    }
    return has_core;
  }

 private:
  void add_run(std::string_view run) {
    std::string lowered = qv::full_lower(run);
    // U+2019 (E2 80 99) becomes an apostrophe.
    std::size_t k = 0;
    for (std::size_t j = 0; j < lowered.size();) {
      if (lowered.compare(j, 3, "\xE2\x80\x99") == 0) {
        lowered[k++] = '\'';
        j += 3;
      } else {
        lowered[k++] = lowered[j++];
      }
    }
    lowered.resize(k);
    std::string_view s = lowered;
    std::size_t j = 0;
    while (j < s.size()) {
      auto d = utf8_at(s, j);
      if (!(d.cp == '\'' || is_ascii_alnum(d.cp) || wide_word_char(d.cp))) {
        j += d.len;
        continue;
      }
      std::size_t begin = j;
      while (j < s.size()) {
        auto e = utf8_at(s, j);
        if (!(e.cp == '\'' || is_ascii_alnum(e.cp) || wide_word_char(e.cp))) break;
        j += e.len;
      }
      std::string_view t = s.substr(begin, j - begin);
      while (!t.empty() && t.front() == '\'') t.remove_prefix(1);
      while (!t.empty() && t.back() == '\'') t.remove_suffix(1);
      if (t.empty()) continue;
      if (count_ == kMaxVocabularyWords) {
        too_many_ = true;
        return;
      }
      words_[count_++] = std::string(t);
    }
  }

  std::optional<std::string> letters_;
  std::array<std::string, kMaxVocabularyWords> words_{};
  std::size_t count_ = 0;
  bool too_many_ = false;
};

// The phrase test's letters and digits; none when the text holds an ASCII
// letter or digit.
std::optional<std::string> phrase_letters(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (is_ascii_alnum(b)) return std::nullopt;
      ++i;
      continue;
    }
    auto d = utf8_at(text, i);
    if (wide_word_char(d.cp)) kept.append(text.substr(i, d.len));
    i += d.len;
  }
  return kept;
}

std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += utf8_at(s, i).len) ++n;
  return n;
}

// Phrases longest first (by characters; equal lengths keep their order).
std::vector<std::string_view> longest_first(FixedWords phrases) {
  std::vector<std::pair<std::size_t, std::string_view>> keyed;
  keyed.reserve(phrases.size());
  for (std::string_view p : phrases) keyed.emplace_back(char_count(p), p);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string_view> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

// Greedy and without backtracking: the first phrase of the order that begins
// what is left is taken.
bool covered_by_phrases(std::string_view rest, const std::vector<std::string_view>& order) {
  if (rest.empty()) return false;
  while (!rest.empty()) {
    auto it = std::find_if(order.begin(), order.end(),
                           [&](std::string_view p) { return !p.empty() && rest.substr(0, p.size()) == p; });
    if (it == order.end()) return false;
    rest.remove_prefix(it->size());
  }
  return true;
}

const std::vector<std::string_view>& cjk_declines() {
  static const auto order = longest_first(w::kCjkDeclinePhrases);
  return order;
}
const std::vector<std::string_view>& cjk_affirmations() {
  static const auto order = longest_first(w::kCjkAffirmations);
  return order;
}
const std::vector<std::string_view>& cjk_greetings() {
  static const auto order = longest_first(w::kCjkGreetings);
  return order;
}

// Every character that is a letter or digit (Unicode), case kept.
std::string letters_and_digits(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    auto d = utf8_at(text, i);
    if ((qv::is_alphabetic(d.cp) || qv::is_numeric(d.cp))) out.append(text.substr(i, d.len));
    i += d.len;
  }
  return out;
}

bool has_letter_or_digit(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (is_ascii_alnum(b)) return true;
      ++i;
      continue;
    }
    auto d = utf8_at(text, i);
    if ((qv::is_alphabetic(d.cp) || qv::is_numeric(d.cp))) return true;
    i += d.len;
  }
  return false;
}

bool contains_any(std::string_view text, FixedWords phrases) {
  return std::any_of(phrases.begin(), phrases.end(),
                     [&](std::string_view p) { return text.find(p) != std::string_view::npos; });
}

constexpr std::array<std::string_view, 6> kDeclineOpenings{"いいえ", "結構です", "不用", "不需要", "算了", "아니요"};

bool letters_covered(const VocabularyWords& words, const std::vector<std::string_view>& order) {
  const auto& letters = words.phrase_letters();
  return letters && covered_by_phrases(*letters, order);
}

bool is_decline(std::string_view text, const VocabularyWords& words) {
  if (words.in(w::kDeclineWords, w::kDeclineCore)) return true;
  if (!letters_covered(words, cjk_declines())) return false;
  std::string form = letters_and_digits(text);
  return std::any_of(kDeclineOpenings.begin(), kDeclineOpenings.end(),
                     [&](std::string_view p) { return form.compare(0, p.size(), p) == 0; });
}

bool is_affirmation(const VocabularyWords& words) {
  return words.in(w::kYesWords, w::kYesWords) || words.in(w::kGoAheadWords, w::kGoAheadCore) ||
         letters_covered(words, cjk_affirmations());
}

}  // namespace

std::optional<std::size_t> user_message_index(const std::vector<ChatMessage>& messages) {
  for (std::size_t i = messages.size(); i-- > 0;) {
    if (messages[i].role == ChatRole::User) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> previous_assistant_index(const std::vector<ChatMessage>& messages, std::size_t user) {
  for (std::size_t i = std::min(user, messages.size()); i-- > 0;) {
    if (messages[i].role == ChatRole::Assistant && !qv::is_blank(messages[i].content)) return i;
  }
  return std::nullopt;
}

bool all_words_in_vocabulary(std::string_view text, FixedWords words, FixedWords core) {
  return VocabularyWords(text).in(words, core);
}

bool is_phrase_sequence(std::string_view text, FixedWords phrases) {
  auto letters = phrase_letters(text);
  return letters && covered_by_phrases(*letters, longest_first(phrases));
}

namespace detail {

bool is_offer(std::string_view assistant_text) {
  std::string_view t = trim_unicode(assistant_text);
  // Closing quotes, brackets and Markdown emphasis after the question mark.
  for (;;) {
    if (t.empty()) break;
    char last = t.back();
    if (last == '"' || last == ')' || last == '*' || last == ']' || last == '_' || last == '`') {
      t.remove_suffix(1);
      continue;
    }
    std::string_view trimmed = trim_unicode(t);
    if (trimmed.size() == t.size()) break;
    t = trimmed;
  }
  std::string prepared = qv::full_lower(t);
  std::string_view p = prepared;
  if (contains_any(p, w::kStopNoticePhrases)) return true;
  std::size_t mark;
  if (!p.empty() && p.back() == '?') {
    mark = p.size() - 1;
  } else if (p.size() >= 3 && p.substr(p.size() - 3) == "\xEF\xBC\x9F") {  // "？"
    mark = p.size() - 3;
  } else {
    return false;
  }
  std::string_view before = p.substr(0, mark);
  std::size_t start = 0;
  for (std::size_t i = 0; i < before.size();) {
    auto d = utf8_at(before, i);
    i += d.len;
    switch (d.cp) {
      case '\n':
      case '.':
      case '!':
      case '?':
      case 0x3002:
      case 0xFF01:
      case 0xFF1F: start = i; break;
      default: break;
    }
  }
  return contains_any(before.substr(start), w::kOfferPhrases);
}

}  // namespace detail

std::optional<IntentKind> classify_by_rules(const std::vector<ChatMessage>& messages) {
  auto user = user_message_index(messages);
  if (!user) return std::nullopt;
  std::string_view text = trim_unicode(messages[*user].content);
  if (text.empty()) return IntentKind::Chat;

  VocabularyWords words(text);
  if (is_decline(text, words)) return IntentKind::Chat;

  if (auto prev = previous_assistant_index(messages, *user)) {
    if (detail::is_offer(messages[*prev].content)) {
      if (is_affirmation(words)) return IntentKind::Action;
      return std::nullopt;
    }
  } else if (words.in(w::kYesWords, w::kYesWords) && !words.in(w::kGoAheadWords, w::kGoAheadCore) &&
             !letters_covered(words, cjk_affirmations())) {
    // A bare "yes" or "ok" opening a conversation is small talk.
    return IntentKind::Chat;
  }

  if (!has_letter_or_digit(text)) return IntentKind::Chat;
  if (words.in(w::kGreetingWords, w::kGreetingCore) || letters_covered(words, cjk_greetings())) {
    return IntentKind::Chat;
  }
  return std::nullopt;
}

}  // namespace qv::ai
