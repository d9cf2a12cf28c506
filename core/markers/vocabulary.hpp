// The marker vocabulary: which canonical identity a channel name stands for.
//
// The vocabulary is a YAML document stored inside the program
// (core/data/markers.yaml), loaded once per process into an immutable index.
// Every lookup compares squashed keys (see squash_key in core/markers/text.hpp),
// so matching ignores case, punctuation and spacing.
#pragma once

#include <memory>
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

}  // namespace qv
