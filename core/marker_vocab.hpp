// The marker vocabulary (which canonical identity a channel name stands for)
// and the matcher that turns a parameter's two names ($PnN, $PnS) into one of
// those identities.
//
// The vocabulary is a YAML document stored inside the program
// (core/data/markers.yaml), loaded once per process into an immutable index.
// Every lookup compares squashed keys (see squash_key), so matching ignores
// case, punctuation and spacing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/regex.hpp"

namespace qv {

using AliasTable = std::unordered_map<std::string, std::string>;  // squashed key -> canonical id

struct MarkerVocabulary {
  // Squashed fluorophore names, longest first, ties by bytes, no repeats;
  // stripping walks them in this order.
  std::vector<std::string> fluorophores;
  std::unordered_set<std::string> fluorophore_set;
  AliasTable marker_aliases;
  AliasTable scatter_aliases;
  AliasTable technical_aliases;
  AliasTable viability_aliases;

  Regex bracketed_text{R"(\([^)]*\))"};
  Regex filter_spec{R"((?i)\d{3,4}\s*/\s*\d{2,4}\s*nm)"};
  Regex wavelength_nm{R"((?i)\b\d{3,4}\s*nm\b)"};
  Regex signal_type_word{R"((?i)\b(?:log|lin)?[ahw]\b)"};
  Regex combination_separator{R"((?i)\s*(?:[/+&]|\band\b)\s*)"};
  Regex token_separator{R"([\s\-/]+)"};
  Regex dump_separator{R"([\s/+&,]+)"};
  // Squashed generic detector names, never fuzzy-matched: FL1, FL2 ... and the
  // laser-colour detectors (BL2, RL1, VL4, YL1, UL3), which are otherwise one
  // letter from IL2, IL4 ...
  Regex generic_detector{R"(^(?:fl|bl|rl|vl|yl|ul)\d+$)"};
};

// The outcome of loading: the index, or the error text ("parsing vocab: ...").
struct VocabularyLoad {
  std::shared_ptr<const MarkerVocabulary> vocabulary;
  std::string error;
  bool ok() const { return vocabulary != nullptr; }
};

// The stored vocabulary, loaded on the first call anywhere in the process;
// every later call returns the same outcome. Concurrent first calls load once.
const VocabularyLoad& marker_vocabulary();

// The stored document's bytes, as compiled into the program.
std::string_view embedded_marker_vocabulary_text();

// Builds the index from a document's text.
VocabularyLoad load_marker_vocabulary(std::string_view document);

// ASCII letters lower-cased, ASCII digits kept, every other byte dropped.
std::string squash_key(std::string_view text);

// ---- Channel-to-marker matching -------------------------------------------

enum class MarkerCategory : std::uint8_t {
  Marker = 0,
  Scatter = 1,
  Technical = 2,
  Viability = 3,
  Dump = 4,
  Unresolved = 5,
};

const char* marker_category_name(MarkerCategory c);

struct MarkerMatch {
  std::string raw;     // the trimmed text that was resolved
  std::string source;  // "PnS" or "PnN"
  // "exact", "config-stripped", "fluor-stripped", "fuzzy-fluor", "fuzzy",
  // "dump"; empty when unresolved.
  std::string match_kind;
  std::vector<std::string> stripped_fluorophores;  // squashed, in removal order
  std::vector<std::string> dump_components;        // canonical ids, unique, bytewise order
  std::optional<std::string> canonical;            // "DUMP" for a dump; absent when unresolved
  MarkerCategory category = MarkerCategory::Unresolved;

  bool operator==(const MarkerMatch&) const = default;
};

// The identity of one parameter from its short and long name (either may be
// empty). Never fails. Fuzzy matches write
// "[quarivent-core] fuzzy-matched {} -> {}, verify" to standard error.
MarkerMatch canonical_marker_for_channel(const MarkerVocabulary& v, std::string_view pnn,
                                         std::string_view pns);

// One name: the dump test, then canonicalisation, then the combined-marker split.
MarkerMatch resolve_channel_field(const MarkerVocabulary& v, std::string_view text,
                                  std::string_view source);

// Exact, config-stripped and fluor-stripped; with fallbacks also the token
// step and whole-name fuzzy matching.
MarkerMatch canonicalise_channel_name(const MarkerVocabulary& v, std::string_view text,
                                      std::string_view source, bool fallbacks);

struct ExactHit {
  std::string canonical;
  MarkerCategory category;
};
// Viability, scatter, technical, then marker table; the first holder wins.
std::optional<ExactHit> lookup_exact(const MarkerVocabulary& v, std::string_view squashed);

// Removes bracketed text, filter specifications, wavelengths and stand-alone
// signal-type words, each replaced by a space.
std::string strip_acquisition_config(const MarkerVocabulary& v, std::string_view text);

enum class VocabSection : std::uint8_t { Markers, Viability, Fluorophores };

struct FuzzyHit {
  std::optional<std::string> canonical;  // absent for a fluorophore
  VocabSection section;
  std::string key;  // the squashed vocabulary key that matched
};
struct FuzzyCandidate {
  std::optional<std::string> canonical;
  std::size_t distance;
  VocabSection section;
  std::string key;
};

// The one entry (or fluorophore) a squashed key is one edit from; none when
// the key is short, a generic detector name (fl1, fl2, ...), or close to two
// different entries.
std::optional<FuzzyHit> fuzzy_vocabulary_hit(const MarkerVocabulary& v, std::string_view key);

std::optional<FuzzyCandidate> fuzzy_candidate(std::string_view probe, std::string_view probe_digits,
                                              std::string_view key, VocabSection section,
                                              const std::optional<std::string>& canonical);

// Optimal-string-alignment distance (adjacent swaps cost 1, no substring
// edited twice).
std::size_t osa_distance(std::string_view a, std::string_view b);

// The ASCII digits of a text, in order.
std::string digit_sequence(std::string_view text);

std::vector<std::string> resolve_components(const MarkerVocabulary& v,
                                            const std::vector<std::string>& pieces,
                                            std::string_view source);

MarkerMatch make_dump_match(std::string_view text, std::string_view source,
                            std::vector<std::string> components);
MarkerMatch make_marker_match(std::string_view text, std::string_view source,
                              std::string_view kind, std::string canonical,
                              MarkerCategory category);
MarkerMatch unresolved_match(std::string_view text, std::string_view source);

// Trims Unicode White_Space from both ends of UTF-8 text.
std::string_view trim_unicode(std::string_view text);

}  // namespace qv
