// Small text operations on what the analyst typed, in any of the Latin, CJK
// and Hangul scripts: the blank between Latin and East Asian script, word
// splitting, the two whitespace-free forms, the negation test, prefix matching
// of words, the concept test that combines them, and the set of CD marker
// tokens a name carries.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/markers/mentions.hpp"

namespace qv::ai {

using WordList = std::vector<std::string>;

// One idea a request may name: words beginning with a prefix (subject to the
// negation test), or a phrase inside the whitespace-free text.
struct RequestConcept {
  std::span<const std::string_view> prefixes;
  std::span<const std::string_view> phrases;
};

// A blank between an ASCII letter or digit and a CJK ideograph, kana or
// Hangul syllable, either way round ("T細胞" -> "T 細胞").
std::string space_between_scripts(std::string_view text);

// Words of Alphabetic or numeric characters and ' - /, split at everything
// else; hyphens trimmed from both ends (an all-hyphen piece leaves an empty
// word). No lower-casing.
WordList split_words(std::string_view text);

// Without any White_Space character / without U+0020 only.
std::string whitespace_free(std::string_view text);
std::string without_spaces(std::string_view text);

// The word at `index` follows a negation word, looking back at most three
// words and skipping articles.
bool is_negated(const WordList& words, std::size_t index);

// Indices, ascending, of the words beginning with one of the prefixes.
std::vector<std::size_t> prefix_word_indices(const WordList& words, std::span<const std::string_view> prefixes);

// `words` must be split_words(text).
bool mentions_concept(const WordList& words, std::string_view text, const RequestConcept& concept_);
// The same with whitespace_free(text) already made.
bool mentions_concept_free(const WordList& words, std::string_view ws_free, const RequestConcept& concept_);

// The CD markers a name mentions with their levels, ordered by marker bytes
// then level; of repeats (same marker and level) the last one stays.
std::vector<MarkerMention> name_token_set(std::string_view text);

// Whether a name token set has (marker, level).
bool has_token(const std::vector<MarkerMention>& tokens, std::string_view marker, MarkerLevel level);

}  // namespace qv::ai
