// What a gating request in the analyst's own words asks for: the standard
// populations, the quality-control gates (singlets, live, scatter), T-cell
// subset steps, and what no step covers. Words and fixed vocabularies only;
// no model call, no state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ai/request/request_text.hpp"

namespace qv::ai {

enum class ScatterChoice : std::uint8_t { cells = 0, lymphocytes = 1, leukocytes = 2 };

enum class SplitKind : std::uint8_t { memory = 0, treg = 1, quadrants = 2 };

struct SubsetSplit {
  std::optional<std::pair<std::string, std::string>> marker_pair;  // (x, y), upper case
  std::optional<std::string> parent;
  SplitKind kind = SplitKind::quadrants;
  bool operator==(const SubsetSplit&) const = default;
};

struct GatingRequest {
  // Of "CD3", "CD4-T", "CD8-T", "NK-T", "NK", "B-cell", "Monocyte".
  std::vector<std::string> populations;
  // Markers with level suffix ("CD25+", "CD127lo", "CD4-") and population
  // words that no step covers ("dendritic").
  std::vector<std::string> not_covered;
  std::vector<SubsetSplit> subsets;
  bool wants_singlets = false;
  bool wants_live = false;
  std::optional<ScatterChoice> scatter;
  bool operator==(const GatingRequest&) const = default;
};

// None for an edit request (delete, rename, undo, ...) and for a text that
// asks for no gate at all.
std::optional<GatingRequest> analyze_gating_request(std::string_view text);

// Whether the words name T cells (letter "t") or B cells ("b"); `text` is the
// normalised text the words came from.
bool names_cell_type(const WordList& words, std::string_view text, std::string_view letter);

// Lower-case "cd", "ccr" or "cxcr" followed by an ASCII digit.
bool is_marker_word(std::string_view word);

// Trailing signs, then "lo" and "hi" repeats removed, ASCII upper-cased:
// "cd127lo" -> "CD127".
std::string marker_from_word(std::string_view word);

}  // namespace qv::ai
