/*
 * Turns free text into a GatingRequest by matching it against fixed vocabularies. The text is
 * normalised once into several forms (a word list, two forms without blanks, marker tokens), and
 * numbered steps read whichever form suits their vocabulary. The order of the steps matters: NK-T
 * suppresses NK, the populations found feed the subset step, which may drop some and add parents,
 * and the last steps judge what is left over. An edit request ends the run before any gate is
 * looked for. Nothing is kept between calls.
 */
#include "core/ai/request/gating_request.hpp"

#include <algorithm>

#include "core/ai/request/request_vocabulary.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

using namespace vocab;

template <class List>
bool in_list(const List& list, std::string_view w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

template <class List>
bool contains_any(std::string_view text, const List& list) {
  return std::any_of(list.begin(), list.end(),
                     [&](std::string_view p) { return text.find(p) != std::string_view::npos; });
}

template <class List>
bool starts_with_any(std::string_view w, const List& list) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view p) { return w.starts_with(p); });
}

bool digit_at(std::string_view w, std::size_t i) { return i < w.size() && w[i] >= '0' && w[i] <= '9'; }

void add_unique(std::vector<std::string>& list, std::string_view entry) {
  if (!in_list(list, entry)) list.emplace_back(entry);
}

bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto l = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (l(a[i]) != l(b[i])) return false;
  }
  return true;
}

const char* level_suffix(MarkerLevel l) {
  switch (l) {
    case MarkerLevel::positive: return "+";
    case MarkerLevel::dim: return "lo";
    case MarkerLevel::negative: return "-";
  }
  return "+";
}

// Markers whose positive form step 12 does not report as uncovered. The caller checks the level,
// so "CD4-" can still be reported.
bool is_standard_positive_marker(std::string_view m) {
  constexpr std::array kCovered{"CD3"sv, "CD4"sv, "CD8"sv, "CD19"sv, "CD20"sv, "CD56"sv, "CD14"sv, "CD16"sv};
  return in_list(kCovered, m);
}

// Signs go first, then "lo": "CD127lo" and "CD127lo-" both give "CD127", while "CD127-lo" keeps
// its inner sign.
std::string strip_level_suffix(std::string_view e) {
  while (!e.empty() && (e.back() == '-' || e.back() == '+')) e.remove_suffix(1);
  while (e.ends_with("lo")) e.remove_suffix(2);
  return std::string(e);
}

}  // namespace

// Tests the start alone, so "cd45ra" and "cd4+" pass. digit_at checks the length, which makes a
// bare "cd" false instead of a read past the end.
bool is_marker_word(std::string_view w) {
  return (w.starts_with("cd") && digit_at(w, 2)) || (w.starts_with("ccr") && digit_at(w, 3)) ||
         (w.starts_with("cxcr") && digit_at(w, 4));
}

// The strips run in a fixed order, signs before levels, so "cd127lo+" gives "CD127". "hi" goes
// after "lo": "cd4hi" gives "CD4", but "cd4lohi" gives "CD4LO".
std::string marker_from_word(std::string_view w) {
  for (;;) {
    if (!w.empty() && (w.back() == '+' || w.back() == '-')) {
      w.remove_suffix(1);
    } else if (w.ends_with("\u2212")) {
      w.remove_suffix(3);
    } else {
      break;
    }
  }
  while (w.ends_with("lo")) w.remove_suffix(2);
  while (w.ends_with("hi")) w.remove_suffix(2);
  std::string out(w);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool names_cell_type(const WordList& words, std::string_view text, std::string_view letter) {
  auto is_cell_word = [](std::string_view w) { return starts_with_any(w, CELL_WORD_PREFIXES); };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    bool counts = false;
    if (w == letter && i + 1 < words.size() && is_cell_word(words[i + 1]) && !(i > 0 && words[i - 1] == "nk")) {
      counts = true;  // "t cells", "b zellen"; not "nk t cells"
    } else if (is_cell_word(w) && i + 1 < words.size() && words[i + 1] == letter) {
      counts = true;  // "cellules t"
    } else if (w.size() >= letter.size() + 1 + 4 && w.starts_with(letter) && w[letter.size()] == '-' &&
               is_cell_word(std::string_view(w).substr(letter.size() + 1))) {
      // At least four bytes must follow the hyphen: "t-cell" has 6 bytes and 1 + 1 + 4 is 6, so it
      // just passes.
      counts = true;  // "t-cells"
    }
    if (counts && !is_negated(words, i)) return true;
  }
  const std::string f = whitespace_free(text);
  for (std::string_view suffix : CELL_TYPE_SUFFIXES) {
    std::string with = std::string(letter) + std::string(suffix);
    // With the blanks gone "nk t" reads "nkt", so an entry that also occurs right behind "nk" does
    // not count as a plain cell name.
    if (f.find(with) != std::string::npos && f.find("nk" + with) == std::string::npos) return true;
  }
  return false;
}

std::optional<GatingRequest> analyze_gating_request(std::string_view text) {
  const std::string spaced = space_between_scripts(text);
  std::string norm = full_lower(spaced);
  // U+2212 takes three bytes in UTF-8. With a hyphen in its place the later checks need to know
  // one sign; each pass removes one occurrence, so the loop ends.
  for (std::size_t p; (p = norm.find("\u2212")) != std::string::npos;) norm.replace(p, 3, "-");
  const WordList words = split_words(norm);
  // Marker tokens come from the spaced text, before lower-casing and before the minus sign is
  // replaced.
  const std::vector<MarkerMention> tokens = name_token_set(spaced);
  const std::string ws_free = whitespace_free(norm);
  const std::string no_blanks = without_spaces(norm);
  auto has = [&](std::string_view m, MarkerLevel l) { return has_token(tokens, m, l); };
  constexpr auto pos = MarkerLevel::positive;
  constexpr auto neg = MarkerLevel::negative;

  // 1. Edit requests.
  for (std::size_t i = 0; i < words.size(); ++i) {
    // One edit word anywhere outweighs every gate the text names.
    if (in_list(EDIT_WORDS, words[i])) return std::nullopt;
    if (i + 1 < words.size()) {
      for (const auto& p : EDIT_WORD_PAIRS) {
        if (words[i] == p.first && words[i + 1] == p.second) return std::nullopt;
      }
    }
  }
  if (contains_any(norm, EDIT_PHRASES)) return std::nullopt;

  GatingRequest r;

  // 2. Dead-cell exclusion.
  bool dead_exclusion = norm.find("dead cell exclusion") != std::string::npos;
  for (std::size_t i = 0; i + 1 < words.size() && !dead_exclusion; ++i) {
    dead_exclusion = words[i].starts_with("exclud") && words[i + 1] == "dead";
  }

  // 3. Singlets.
  r.wants_singlets =
      mentions_concept_free(words, ws_free, SINGLET_CONCEPT) || mentions_concept_free(words, ws_free, DOUBLET_CONCEPT);

  // 4. Live.
  for (std::size_t i = 0; i < words.size() && !r.wants_live; ++i) {
    r.wants_live = in_list(LIVE_WORDS, words[i]) && !is_negated(words, i);
  }
  if (!r.wants_live) r.wants_live = dead_exclusion || contains_any(no_blanks, LIVE_PHRASES);

  // 5. Scatter.
  for (std::size_t i : prefix_word_indices(words, LYMPHOCYTE_PREFIXES)) {
    if (is_negated(words, i)) continue;
    // "lymphocytes b" or "t lymphocytes" names a cell type, not a scatter gate; the search goes on
    // to the next mention.
    if (i + 1 < words.size() && (words[i + 1] == "b" || words[i + 1] == "t")) continue;
    if (i > 0 && (words[i - 1] == "t" || words[i - 1] == "b")) continue;
    r.scatter = ScatterChoice::lymphocytes;
    break;
  }
  if (!r.scatter) {
    if (contains_any(no_blanks, LYMPHOCYTE_PHRASES)) {
      r.scatter = ScatterChoice::lymphocytes;
    } else if (mentions_concept_free(words, ws_free, DEBRIS_CONCEPT)) {
      r.scatter = ScatterChoice::cells;
    }
  }

  // 6. NK-T and NK cells.
  bool wants_nkt = has("CD3", pos) && has("CD56", pos);
  for (std::size_t i = 0; i < words.size() && !wants_nkt; ++i) {
    const std::string& w = words[i];
    wants_nkt = w == "nkt" || w.starts_with("nkt-") || w == "nk-t" ||
                (w == "nk" && i + 1 < words.size() && words[i + 1] == "t");
  }
  bool wants_nk = false;
  // "nk-t" also begins with "nk-", and CD56+ stands for NK below, so without this guard an NK-T
  // request would ask for NK too.
  if (!wants_nkt) {
    for (std::size_t i = 0; i < words.size() && !wants_nk; ++i) {
      const std::string& w = words[i];
      wants_nk = (w == "nk" || w == "nks" || w.starts_with("nk-")) && !is_negated(words, i);
    }
    if (!wants_nk) {
      wants_nk = norm.find("natural killer") != std::string::npos || contains_any(no_blanks, NK_CELL_PHRASES) ||
                 has("CD56", pos);
    }
  }

  // 7. T cells.
  const bool wants_t_cells = names_cell_type(words, norm, "t");

  // 8. Populations.
  auto& pops = r.populations;
  if (!tokens.empty()) {
    // CD3- bars the three T-cell entries of this step, whatever is said of CD4 or CD8.
    if (!has("CD3", neg)) {
      // CD4- and CD8- together bar both subsets, so CD3+ CD4- CD8- falls through to plain "CD3".
      const bool double_negative = has("CD4", neg) && has("CD8", neg);
      bool added = false;
      if (has("CD4", pos) && !double_negative) {
        pops.push_back("CD4-T");
        added = true;
      }
      if (has("CD8", pos) && !double_negative) {
        pops.push_back("CD8-T");
        added = true;
      }
      // "CD3" stands in when no narrower population was added: CD3+ CD4+ gives "CD4-T" alone.
      if (!added && !wants_nkt && (has("CD3", pos) || (wants_t_cells && !wants_nk))) pops.push_back("CD3");
    }
  } else if (!wants_nkt && wants_t_cells && !wants_nk) {
    pops.push_back("CD3");
  }
  if (wants_nkt) pops.push_back("NK-T");
  if (wants_nk) pops.push_back("NK");
  if (names_cell_type(words, norm, "b") || has("CD19", pos) || has("CD20", pos)) pops.push_back("B-cell");
  if (mentions_concept_free(words, ws_free, MONOCYTE_CONCEPT) || has("CD14", pos)) pops.push_back("Monocyte");

  // 9. Marker pair.
  std::optional<std::pair<std::string, std::string>> pair;
  for (const auto& w : words) {
    std::size_t slash = w.find('/');
    if (slash == std::string::npos) continue;
    std::string_view left = std::string_view(w).substr(0, slash);
    std::string_view right = std::string_view(w).substr(slash + 1);
    if (is_marker_word(left) && is_marker_word(right)) {
      pair.emplace(marker_from_word(left), marker_from_word(right));
      break;
    }
  }
  if (!pair) {
    // "×" is no word character and would vanish in the split; read it as the
    // connector "x" ("cd4 × cd8").
    std::string with_x = norm;
    for (std::size_t p = 0; (p = with_x.find("\u00d7", p)) != std::string::npos;) with_x.replace(p, 2, " x ");
    // Each replacement turns two bytes into three, so equal sizes mean that no sign was found and
    // the first word list can be used again.
    const WordList around = with_x.size() == norm.size() ? words : split_words(with_x);
    for (std::size_t i = 0; !pair && i + 2 < around.size(); ++i) {
      if (is_marker_word(around[i]) && is_marker_word(around[i + 2]) && in_list(VERSUS_WORDS, around[i + 1])) {
        pair.emplace(marker_from_word(around[i]), marker_from_word(around[i + 2]));
      }
    }
  }

  // 10. Memory and regulatory T cells.
  bool wants_memory = false;
  for (std::size_t i = 0; i < words.size() && !wants_memory; ++i) {
    wants_memory =
        (in_list(MEMORY_WORDS, words[i]) || starts_with_any(words[i], MEMORY_PREFIXES)) && !is_negated(words, i);
  }
  if (!wants_memory) wants_memory = contains_any(ws_free, MEMORY_PHRASES);
  bool wants_treg = false;
  for (std::size_t i : prefix_word_indices(words, TREG_PREFIXES)) {
    if (!is_negated(words, i)) {
      wants_treg = true;
      break;
    }
  }
  if (!wants_treg) wants_treg = contains_any(ws_free, TREG_PHRASES);

  // 11. Subset requests.
  const bool wants_quadrants =
      std::any_of(words.begin(), words.end(), [](const std::string& w) { return in_list(QUADRANT_WORDS, w); }) ||
      contains_any(ws_free, QUADRANT_PHRASES);
  // A pair alone makes no subset, nor do quadrants without a pair; memory and regulatory T cells
  // need no pair.
  if ((pair && (wants_quadrants || wants_memory || wants_treg)) || (!pair && (wants_memory || wants_treg))) {
    if (pair) {
      auto drop = [&](std::string_view pop) { pops.erase(std::remove(pops.begin(), pops.end(), pop), pops.end()); };
      // A marker that is an axis of the pair is not also a gate in front of it. With CD4 and CD8
      // as the axes of quadrants both subsets go, and CD3 becomes the parent if T cells are named.
      if (pair->first == "CD4" || pair->second == "CD4") drop("CD4-T");
      if (pair->first == "CD8" || pair->second == "CD8") drop("CD8-T");
    }
    std::vector<std::string> parents;
    for (const auto& p : pops) {
      if (p == "CD4-T" || p == "CD8-T" || p == "CD3") parents.push_back(p);
    }
    if (wants_treg) {
      // A regulatory split gets exactly one parent: CD4-T, unless CD8-T is there without CD4-T.
      const bool cd8_only = in_list(parents, "CD8-T") && !in_list(parents, "CD4-T");
      parents = {cd8_only ? "CD8-T" : "CD4-T"};
    } else if (parents.empty() && (wants_t_cells || wants_memory || has("CD3", pos))) {
      parents = {"CD3"};
    }
    // The parent of a split must be requested itself, even where the text did not name it; one
    // already listed keeps its place.
    for (const auto& p : parents) add_unique(pops, p);
    const SplitKind kind = wants_treg ? SplitKind::treg : wants_memory ? SplitKind::memory : SplitKind::quadrants;
    for (const auto& p : parents) r.subsets.push_back(SubsetSplit{pair, p, kind});
    // Reached by a quadrant split alone, since the other two kinds have set a parent above.
    if (parents.empty()) r.subsets.push_back(SubsetSplit{pair, std::nullopt, kind});
  }

  // 12. What no step covers.
  auto& nc = r.not_covered;
  for (const auto& t : tokens) {
    if (t.level == pos && is_standard_positive_marker(t.marker)) continue;
    // CD3- belongs to an NK request and needs no report there.
    if (t.marker == "CD3" && t.level == neg && wants_nk) continue;
    add_unique(nc, t.marker + level_suffix(t.level));
  }
  for (std::string_view w : UNMAPPED_POPULATION_WORDS) {
    bool named = false;
    for (std::size_t i = 0; i < words.size() && !named; ++i) {
      named = words[i].starts_with(w) && !is_negated(words, i);
    }
    if (named && std::none_of(nc.begin(), nc.end(), [&](const std::string& e) { return ascii_iequal(e, w); })) {
      nc.emplace_back(w);
    }
  }
  if (!r.subsets.empty()) {
    // With a subset present, its own markers need no report: "CD45RA+" is stripped to "CD45RA" and
    // then looked up in the vocabulary and in both places of the pair.
    auto covered = [&](const std::string& e) {
      const std::string stripped = strip_level_suffix(e);
      if (in_list(SUBSET_MARKERS, stripped) || in_list(SUBSET_WORDS, e)) return true;
      return std::any_of(r.subsets.begin(), r.subsets.end(), [&](const SubsetSplit& s) {
        return s.marker_pair && (s.marker_pair->first == stripped || s.marker_pair->second == stripped);
      });
    };
    nc.erase(std::remove_if(nc.begin(), nc.end(), covered), nc.end());
  }

  // 13. A text that asks for no gate gives none.
  if (!r.wants_singlets && !r.scatter && !r.wants_live && pops.empty() && r.subsets.empty()) return std::nullopt;
  // not_covered has no say in the test above: a text whose single finding is an uncovered marker
  // gives none as well.
  return r;
}

}  // namespace qv::ai
