// The matcher: a parameter's two names ($PnN, $PnS) to one identity of the
// marker vocabulary (a marker, scatter, technical or viability channel, a dump
// of several markers, or unresolved).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/markers/vocabulary.hpp"

namespace qv {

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
MarkerMatch canonical_marker_for_channel(const MarkerVocabulary& v, std::string_view pnn, std::string_view pns);

// The answer of canonical_marker_for_channel(v, "", label) when that is an
// exact, config-stripped or fluor-stripped match or a combined channel (whose
// components are then not resolved); unresolved where the matcher would go on
// to its fuzzy steps, which are skipped here and announce nothing. For callers
// that accept only certain matches.
MarkerMatch certain_marker_for_label(const MarkerVocabulary& v, std::string_view label);

// The steps of the matcher, exported for their tests.
namespace detail {

// Exact, config-stripped and fluor-stripped; with fallbacks also the token
// step and whole-name fuzzy matching.
MarkerMatch canonicalise_channel_name(const MarkerVocabulary& v, std::string_view text, std::string_view source,
                                      bool fallbacks);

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

}  // namespace detail

}  // namespace qv
