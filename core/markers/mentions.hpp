// CD markers named in free text ("CD4+ T cells", "CD56brightCD16dim",
// "non-CD3", "CD4/CD8 double negative", channel labels such as "CD8a-PE"):
// each mention with the expression level the text gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class MarkerLevel : std::uint8_t { positive = 0, dim = 1, negative = 2 };

// Upper-case marker texts in byte order, without repeats.
using MarkerTokenSet = std::set<std::string>;

struct MarkerMention {
  std::string marker;  // upper case
  MarkerLevel level = MarkerLevel::positive;
  // A sign, a level word or "non" decided the level; a mention without one is
  // stored as positive with this false.
  bool is_explicit = false;

  bool operator==(const MarkerMention&) const = default;
};

// "pos", "hi", "bright", ... "lo", "dim", "int", ... "neg", "negative";
// whole word, ASCII case-insensitive.
std::optional<MarkerLevel> marker_level_word(std::string_view word);

// The vocabulary's canonical marker for a text, ASCII upper-cased, when the
// text is certainly a biological marker (exact, config-stripped or
// fluor-stripped); none otherwise or without a vocabulary. Never fuzzy.
std::optional<std::string> vocabulary_marker(std::string_view text);

// Whether `suffix` (leading letters written after `base` = "CD" + digits)
// belongs to the marker's name: a vocabulary marker, an isoform suffix, or
// with a panel a token the panel has.
bool accepts_cd_suffix(std::string_view base, const MarkerTokenSet* panel_tokens, std::string_view suffix);

// Every "CD" + digits marker of the text, in order of appearance. With the
// panel's tokens, ambiguous readings favour markers the panel has.
std::vector<MarkerMention> cd_marker_mentions(std::string_view text, const MarkerTokenSet* panel_tokens = nullptr);

// Letters after a marker's digits beyond this many are not read as a suffix
// or level word (a hostile text would cost a lookup per letter otherwise).
inline constexpr std::size_t kMaxCdLetters = 64;

}  // namespace qv
