/*
 * Resolves a channel's names in stages that run from certain to speculative, stopping at the first
 * that gives an identity. The long name is tried before the short one; each is tested for the word
 * "dump", then looked up whole, and only then split into combined parts. A whole-name lookup goes
 * from the exact key to the key without acquisition settings, then without conjugates, and last to
 * one-edit fuzzy matching. The vocabulary is only read, so the calls share no state apart from the
 * lock around notices on standard error.
 */
#include "core/markers/matcher.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

#include "core/markers/text.hpp"

namespace qv {

const char* marker_category_name(MarkerCategory c) {
  switch (c) {
    case MarkerCategory::Marker: return "Marker";
    case MarkerCategory::Scatter: return "Scatter";
    case MarkerCategory::Technical: return "Technical";
    case MarkerCategory::Viability: return "Viability";
    case MarkerCategory::Dump: return "Dump";
    case MarkerCategory::Unresolved: return "Unresolved";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "Unresolved";
}

namespace {

// The line is built before the lock is taken and written with a single call, so notices from
// several threads do not interleave.
void fuzzy_notice(std::string_view matched, std::string_view key) {
  static std::mutex m;
  std::string line = "[quarivent-core] fuzzy-matched ";
  line.append(matched).append(" -> ").append(key).append(", verify\n");
  std::lock_guard<std::mutex> g(m);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

std::vector<std::string> trimmed_nonempty(const std::vector<std::string>& parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) {
    std::string_view t = trim_unicode(p);
    if (!t.empty()) out.emplace_back(t);
  }
  return out;
}

// The text is stored as given, so callers trim it first.
MarkerMatch make_marker_match(std::string_view text, std::string_view source, std::string_view kind,
                              std::string canonical, MarkerCategory category) {
  MarkerMatch m;
  m.raw = std::string(text);
  m.source = std::string(source);
  m.match_kind = std::string(kind);
  m.canonical = std::move(canonical);
  m.category = category;
  return m;
}

// Category, kind and canonical id keep their defaults, which is what marks the result as
// unresolved.
MarkerMatch unresolved_match(std::string_view text, std::string_view source) {
  MarkerMatch m;
  m.raw = std::string(text);
  m.source = std::string(source);
  return m;
}

MarkerMatch make_dump_match(std::string_view text, std::string_view source, std::vector<std::string> components) {
  // Sorting must come first, because unique drops only neighbouring duplicates. An empty list is
  // valid and still gives a dump.
  std::sort(components.begin(), components.end());
  components.erase(std::unique(components.begin(), components.end()), components.end());
  MarkerMatch m;
  m.raw = std::string(trim_unicode(text));
  m.source = std::string(source);
  m.match_kind = "dump";
  m.dump_components = std::move(components);
  m.canonical = "DUMP";
  m.category = MarkerCategory::Dump;
  return m;
}

// Cuts known conjugates from either end of a squashed name, longest names
// first, until none fits; returns what was cut. Unless `may_cut_all`, a
// conjugate that would leave nothing is not cut (the name is the conjugate).
std::vector<std::string> cut_conjugates(const MarkerVocabulary& v, std::string& w, bool may_cut_all) {
  std::vector<std::string> cut;
  // Each cut restarts the walk from the longest name. With "pecy5", "cy5" and "pe" listed,
  // "cd4pecy5" loses "pecy5" in one cut; trying shorter names first would record "cy5" and "pe"
  // instead.
  for (bool again = !w.empty(); again && !w.empty();) {
    again = false;
    for (const auto& f : v.fluorophores) {
      // A name of equal length would empty the text, and a longer one cannot fit.
      if (!may_cut_all && f.size() >= w.size()) continue;
      if (w.ends_with(f)) {
        // The caller's string is shortened in place, so on return it holds what is left after the
        // cuts.
        w.erase(w.size() - f.size());
      } else if (w.starts_with(f)) {
        w.erase(0, f.size());
      } else {
        continue;
      }
      cut.push_back(f);
      again = true;
      break;
    }
  }
  return cut;
}

}  // namespace

namespace detail {

std::optional<ExactHit> lookup_exact(const MarkerVocabulary& v, std::string_view squashed) {
  const std::pair<const AliasTable*, MarkerCategory> order[] = {
      {&v.viability_aliases, MarkerCategory::Viability},
      {&v.scatter_aliases, MarkerCategory::Scatter},
      {&v.technical_aliases, MarkerCategory::Technical},
      {&v.marker_aliases, MarkerCategory::Marker},
  };
  std::string key(squashed);
  for (const auto& [table, category] : order) {
    if (auto it = table->find(key); it != table->end()) return ExactHit{it->second, category};
  }
  return std::nullopt;
}

std::string strip_acquisition_config(const MarkerVocabulary& v, std::string_view text) {
  // Each match becomes a space so that its neighbours do not fuse: "CD3(PE)A" turns into "CD3 A",
  // where the "A" stands alone and the last pass can remove it.
  std::string s = v.bracketed_text.replace_all(text, " ");
  // Must run before the plain wavelength pass. In "670/100 nm" that pass would take only "100 nm"
  // and leave a stray 670 in the key.
  s = v.filter_spec.replace_all(s, " ");
  s = v.wavelength_nm.replace_all(s, " ");
  return v.signal_type_word.replace_all(s, " ");
}

std::size_t osa_distance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  // Row-major table in which cell (i, j) holds the distance between the first i bytes of a and the
  // first j bytes of b.
  std::vector<std::size_t> d((n + 1) * (m + 1));
  auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * (m + 1) + j]; };
  for (std::size_t i = 0; i <= n; ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      std::size_t best = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // The last two bytes are swapped, so the cost is one more than for the prefixes two shorter:
      // "fict" and "fitc" are 1 apart, where substitutions alone would give 2. The index checks
      // keep i - 2 and j - 2 from wrapping.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, at(i - 2, j - 2) + 1);
      }
      at(i, j) = best;
    }
  }
  return at(n, m);
}

std::optional<FuzzyCandidate> fuzzy_candidate(std::string_view probe, std::string_view probe_digits,
                                              std::string_view key, VocabSection section,
                                              const std::optional<std::string>& canonical) {
  const std::size_t n = probe.size(), m = key.size();
  // Marker and viability keys must have the probe's length, so only a substitution or a swap can
  // match them. Fluorophores may also differ by one added or missing letter.
  if (section != VocabSection::Fluorophores && m != n) return std::nullopt;
  // A length gap above one already means two edits, so the distance table is not built. The larger
  // size comes first in the subtraction because the sizes are unsigned.
  if ((n > m ? n - m : m - n) > 1) return std::nullopt;
  // Digit guard: CD4 never becomes CD45, nor CD2O CD20.
  std::size_t at = 0;
  for (char c : key) {
    if (c < '0' || c > '9') continue;
    // Digits must agree in order as well as in value: "cd14" and "cd41" are one swap apart, yet
    // "14" against "41" is refused.
    if (at == probe_digits.size() || probe_digits[at] != c) return std::nullopt;
    ++at;
  }
  // Refuses a probe with digits left over after the key's have run out.
  if (at != probe_digits.size()) return std::nullopt;
  std::size_t dist = osa_distance(probe, key);
  if (dist >= 2) return std::nullopt;
  return FuzzyCandidate{canonical, dist, section, std::string(key)};
}

std::optional<FuzzyHit> fuzzy_vocabulary_hit(const MarkerVocabulary& v, std::string_view key) {
  if (key.size() < 3 || v.generic_detector.search(key)) return std::nullopt;
  const std::string digits = digit_sequence(key);
  std::vector<FuzzyCandidate> found;
  auto consider = [&](std::string_view k, VocabSection s, const std::optional<std::string>& id) {
    if (auto c = fuzzy_candidate(key, digits, k, s, id)) found.push_back(std::move(*c));
  };
  // Scatter and technical names are not candidates, so they are never reached by a fuzzy match.
  for (const auto& [k, id] : v.marker_aliases) consider(k, VocabSection::Markers, id);
  for (const auto& [k, id] : v.viability_aliases) consider(k, VocabSection::Viability, id);
  for (const auto& k : v.fluorophores) consider(k, VocabSection::Fluorophores, std::nullopt);
  if (found.empty()) return std::nullopt;

  std::size_t best = found.front().distance;
  for (const auto& c : found) best = std::min(best, c.distance);
  const FuzzyCandidate* first = nullptr;
  // Aliases of one canonical id fall into one group and do not conflict. Fluorophores carry no id
  // and so share a single group: a name close to two of them still counts as a fluorophore.
  std::set<std::pair<VocabSection, std::string>> groups;
  for (const auto& c : found) {
    // Only the nearest candidates compete, so a key at distance 0 is not made ambiguous by others
    // at distance 1.
    if (c.distance != best) continue;
    if (!first) first = &c;
    groups.emplace(c.section, c.canonical.value_or(""));
  }
  if (groups.size() != 1) return std::nullopt;  // close to two entries: never guess
  return FuzzyHit{first->canonical, first->section, first->key};
}

// With fallbacks off, the result rests on exact keys alone and nothing is written to standard
// error.
MarkerMatch canonicalise_channel_name(const MarkerVocabulary& v, std::string_view text, std::string_view source,
                                      bool fallbacks) {
  const std::string t(trim_unicode(text));
  const std::string k = squash_key(t);

  if (auto hit = lookup_exact(v, k)) {
    return make_marker_match(t, source, "exact", hit->canonical, hit->category);
  }

  const std::string k2 = squash_key(strip_acquisition_config(v, t));
  if (!k2.empty() && k2 != k) {
    if (auto hit = lookup_exact(v, k2)) {
      return make_marker_match(t, source, "config-stripped", hit->canonical, hit->category);
    }
  }

  // When the whole name looks like acquisition settings, the unstripped key is used. "(PE-CD4)"
  // strips to nothing, but "pecd4" can still lose "pe" and be found as "cd4".
  std::string w = k2.empty() ? k : k2;
  std::vector<std::string> stripped = cut_conjugates(v, w, false);
  if (!stripped.empty() && !w.empty()) {
    // Only the marker table is asked, so a remainder that names a scatter, technical or viability
    // entry does not count here.
    if (auto it = v.marker_aliases.find(w); it != v.marker_aliases.end()) {
      MarkerMatch m = make_marker_match(t, source, "fluor-stripped", it->second, MarkerCategory::Marker);
      m.stripped_fluorophores = std::move(stripped);
      return m;
    }
  }

  if (!fallbacks) return unresolved_match(t, source);

  // Token step: drop tokens that are (or are one edit from) a fluorophore.
  std::vector<std::string> tokens = trimmed_nonempty(v.token_separator.split(t));
  if (!tokens.empty()) {
    std::vector<std::string> kept;
    bool misspelt_fluor = false;
    for (const auto& tok : tokens) {
      std::string kt = squash_key(tok);
      // Tokens without an ASCII letter or digit, such as a lone "+", are dropped along with
      // correctly spelt fluorophores.
      if (kt.empty() || v.fluorophore_set.count(kt)) continue;
      // Known names are kept before the fuzzy test, so a real entry one letter from a dye is not
      // thrown away as a misspelling.
      if (v.marker_aliases.count(kt) || v.scatter_aliases.count(kt) || v.technical_aliases.count(kt) ||
          v.viability_aliases.count(kt)) {
        kept.push_back(tok);
        continue;
      }
      auto h = fuzzy_vocabulary_hit(v, kt);
      if (h && h->section == VocabSection::Fluorophores) {
        fuzzy_notice(tok, h->key);
        misspelt_fluor = true;
        continue;
      }
      kept.push_back(tok);
    }
    if (misspelt_fluor && !kept.empty()) {
      std::string joined;
      for (const auto& tok : kept) {
        if (!joined.empty()) joined += ' ';
        joined += tok;
      }
      // Fallbacks are off, so this recursion goes one level deep. With "cd4" and "fitc" known,
      // "CD4-FICT" drops "FICT" and resolves "CD4" exactly, reported as "fuzzy-fluor". The raw
      // text is then the joined kept tokens, not the full name.
      MarkerMatch inner = canonicalise_channel_name(v, joined, source, false);
      if (inner.category != MarkerCategory::Unresolved) {
        inner.match_kind = "fuzzy-fluor";
        return inner;
      }
    }
  }

  // Whole-name fuzzy match against marker and viability entries.
  auto h = fuzzy_vocabulary_hit(v, squash_key(strip_acquisition_config(v, t)));
  // A name close to a dye gives no identity. This test also guarantees that the canonical id read
  // below is present.
  if (!h || h->section == VocabSection::Fluorophores) return unresolved_match(t, source);
  fuzzy_notice(t, h->key);
  return make_marker_match(t, source, "fuzzy", *h->canonical,
                           h->section == VocabSection::Viability ? MarkerCategory::Viability : MarkerCategory::Marker);
}

}  // namespace detail

namespace {

using detail::canonicalise_channel_name;

std::vector<std::string> resolve_components(const MarkerVocabulary& v, const std::vector<std::string>& pieces,
                                            std::string_view source) {
  std::vector<std::string> out;
  for (const auto& p : pieces) {
    // The word "dump" marks the field and is not a component of it.
    if (is_blank(p) || squash_key(p) == "dump") continue;
    MarkerMatch m = canonicalise_channel_name(v, p, source, true);
    // Scatter, technical and unresolved pieces are left out silently. Order and repeats are kept
    // here; make_dump_match sorts and removes duplicates.
    if ((m.category == MarkerCategory::Marker || m.category == MarkerCategory::Viability) && m.canonical) {
      out.push_back(*m.canonical);
    }
  }
  return out;
}

// The conjugates a piece is made of, when it is nothing but conjugates and
// acquisition configuration ("PE-Cy5-A"); empty otherwise.
std::vector<std::string> bare_conjugate(const MarkerVocabulary& v, std::string_view piece) {
  std::string w = squash_key(detail::strip_acquisition_config(v, piece));
  // Cutting everything is allowed here, because a piece made only of conjugates has to shrink to
  // nothing.
  std::vector<std::string> cut = cut_conjugates(v, w, true);
  // Any remainder means the piece names something besides a conjugate, and the empty list tells
  // the caller so.
  if (!w.empty()) cut.clear();
  return cut;
}

// A dye or marker written with its conjugate as a combined name ("PI/PE-Cy5"): one
// piece names the identity, every other piece is a bare conjugate. Anything
// else (two identities, a repeated one, no conjugate) gives nothing.
std::optional<MarkerMatch> slashed_conjugate(const MarkerVocabulary& v, std::string_view text,
                                             const std::vector<std::string>& parts, std::string_view source) {
  std::optional<MarkerMatch> found;
  std::vector<std::string> conjugates;
  for (const auto& p : parts) {
    if (std::vector<std::string> cut = bare_conjugate(v, p); !cut.empty()) {
      conjugates.insert(conjugates.end(), cut.begin(), cut.end());
      continue;
    }
    if (found) return std::nullopt;
    MarkerMatch m = canonicalise_channel_name(v, p, source, true);
    if (m.category != MarkerCategory::Marker && m.category != MarkerCategory::Viability) {
      return std::nullopt;
    }
    found = std::move(m);
  }
  if (!found || conjugates.empty()) return std::nullopt;
  // The match came from a single piece, so its raw text is replaced by the whole combined name.
  found->raw = std::string(trim_unicode(text));
  // Viability and fuzzy matches keep their own kind and do not list the conjugates; only a marker
  // found without guessing is reported as "fluor-stripped".
  const bool certain_marker =
      found->category == MarkerCategory::Marker &&
      (found->match_kind == "exact" || found->match_kind == "config-stripped" || found->match_kind == "fluor-stripped");
  if (certain_marker) {
    found->match_kind = "fluor-stripped";
    found->stripped_fluorophores.insert(found->stripped_fluorophores.end(), conjugates.begin(), conjugates.end());
  }
  return found;
}

MarkerMatch resolve_channel_field(const MarkerVocabulary& v, std::string_view text, std::string_view source) {
  // A hyphen does not separate here, so "CD3 dump" is a dump while "CD3-dump" squashes to
  // "cd3dump" and is not.
  std::vector<std::string> pieces = v.dump_separator.split(text);
  if (std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return squash_key(p) == "dump"; })) {
    return make_dump_match(text, source, resolve_components(v, trimmed_nonempty(pieces), source));
  }

  // The whole name is tried before any split, so an entry that itself contains a slash or "and" is
  // not broken apart.
  MarkerMatch m = canonicalise_channel_name(v, text, source, true);
  if (m.category != MarkerCategory::Unresolved) return m;

  std::vector<std::string> parts = trimmed_nonempty(v.combination_separator.split(text));
  if (parts.size() < 2) return m;
  std::vector<std::string> ids = resolve_components(v, parts, source);
  // Counting distinct ids keeps "CD4/CD4" from becoming a dump, while "CD14/CD19", with both
  // known, becomes one even without the word.
  std::set<std::string> distinct(ids.begin(), ids.end());
  if (distinct.size() >= 2) return make_dump_match(text, source, std::move(ids));
  if (auto one = slashed_conjugate(v, text, parts, source)) return std::move(*one);
  return m;
}

}  // namespace

// An unresolved long name does not end the search; the short name is still tried.
MarkerMatch canonical_marker_for_channel(const MarkerVocabulary& v, std::string_view pnn_text,
                                         std::string_view pns_text) {
  const std::string_view pnn = trim_unicode(pnn_text);
  const std::string_view pns = trim_unicode(pns_text);
  const bool use_pns = !pns.empty() && !is_placeholder(pns);
  if (use_pns) {
    MarkerMatch m = resolve_channel_field(v, pns, "PnS");
    if (m.category != MarkerCategory::Unresolved) return m;
  }
  if (!pnn.empty()) {
    MarkerMatch m = resolve_channel_field(v, pnn, "PnN");
    if (m.category != MarkerCategory::Unresolved) return m;
  }
  // When nothing resolves, the long name is reported if it was usable, otherwise the short one.
  // With neither, the raw text is the trimmed long name, empty or a placeholder, and the source is
  // "PnN".
  if (use_pns) return unresolved_match(pns, "PnS");
  if (!pnn.empty()) return unresolved_match(pnn, "PnN");
  return unresolved_match(pns, "PnN");
}

// Stricter than canonical_marker_for_channel: it takes one label and uses neither fuzzy matching
// nor the combined-name split, so "CD14/CD19" becomes a dump only if the word is present.
MarkerMatch certain_marker_for_label(const MarkerVocabulary& v, std::string_view label) {
  const std::string_view pns = trim_unicode(label);
  if (pns.empty() || is_placeholder(pns)) return unresolved_match(pns, "PnN");
  std::vector<std::string> pieces = v.dump_separator.split(pns);
  if (std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return squash_key(p) == "dump"; })) {
    // The components are left empty, since resolving them would go through the fuzzy steps.
    return make_dump_match(pns, "PnS", {});
  }
  return canonicalise_channel_name(v, pns, "PnS", false);
}

}  // namespace qv
