/*
 * Loads a YAML vocabulary of channel names into lookup tables and resolves a channel's free text
 * to one of its entries. load_marker_vocabulary checks the document and fills the tables;
 * marker_vocabulary does so once for the embedded text. Matching starts at
 * canonical_marker_for_channel, which tries the PnS text and then the PnN text through
 * resolve_channel_field; that handles dump lists and combinations and leaves single names to
 * canonicalise_channel_name, which goes from exact lookup through stripping to fuzzy matching.
 * Table keys and probes must both pass through squash_key, or they will not meet. A bad document
 * or an unknown name is reported in the result, not thrown.
 */
#include "core/marker_vocab.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "core/embedded.hpp"

extern const qv::EmbeddedFile qv_marker_vocab_files[];
extern const std::size_t qv_marker_vocab_files_count;

namespace qv {

// ---- Text helpers -----------------------------------------------------------

std::string squash_key(std::string_view text) {
  // Keeps ASCII letters, lowered, and digits: "CD45-RA" and "cd45 ra" both give "cd45ra". Bytes of
  // non-ASCII characters are dropped, so a Greek letter leaves no trace, and a text of punctuation
  // gives an empty key.
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string digit_sequence(std::string_view text) {
  // Digits are joined across whatever stands between them: "cd45ra7" gives "457". fuzzy_candidate
  // compares names by this sequence.
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

namespace {

// Out of reach of decode_at, whose four-byte form yields at most 0x1FFFFF.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the character at `pos`; `len` gets its byte length (1 for an invalid byte).
char32_t decode_at(std::string_view s, std::size_t pos, std::size_t& len) {
  // Plain char may be signed; without the cast, bytes from 0x80 up would fail the range tests
  // below.
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(pos);
  len = 1;
  if (c < 0x80) return c;
  std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  // n is 0 for a continuation byte with no lead byte before it. The size test comes before any
  // further byte is read, so a character cut off by the end of the text is invalid, not read past.
  if (n == 0 || c >= 0xF8 || pos + n > s.size()) return kInvalid;
  // Keeps the payload bits of the lead byte: five for two bytes, four for three, three for four.
  // For C2 A0 this gives 2, and the loop makes (2 << 6) | 0x20 = 0xA0, the no-break space.
  char32_t cp = c & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(pos + i) & 0xC0) != 0x80) return kInvalid;
    cp = (cp << 6) | (b(pos + i) & 0x3F);
  }
  // Set after all continuation bytes have passed, so an invalid sequence advances the caller by
  // one byte.
  len = n;
  return cp;
}

bool is_white_space(char32_t c) {
  // These are code points, not bytes: 0x85 and 0xA0 must come from decode_at, since as raw bytes
  // they can be part of another character.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

char32_t ascii_lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

// More than two non-white-space characters, all the same one ("-----", "xxX").
bool is_placeholder(std::string_view s) {
  std::size_t count = 0;
  char32_t first = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t len = 1;
    char32_t c = decode_at(s, pos, len);
    // The offset lies past the last Unicode code point, so a bad byte cannot equal a valid
    // character, while the same bad byte repeated still counts as a repeat.
    if (c == kInvalid) c = 0x110000 + static_cast<unsigned char>(s[pos]);  // compare raw bytes
    pos += len;
    if (is_white_space(c)) continue;
    c = ascii_lower(c);
    if (count == 0) {
      first = c;
    } else if (c != first) {
      return false;
    }
    ++count;
  }
  // "--" is too short to count, while "- - -" has three equal characters once the spaces are
  // skipped.
  return count > 2;
}

bool is_blank(std::string_view s) { return trim_unicode(s).empty(); }

}  // namespace

std::string_view trim_unicode(std::string_view s) {
  // The result is a view into s and lives no longer than the caller's text.
  std::size_t b = 0;
  while (b < s.size()) {
    std::size_t len = 1;
    char32_t c = decode_at(s, b, len);
    if (c == kInvalid || !is_white_space(c)) break;
    b += len;
  }
  std::size_t e = s.size();
  while (e > b) {
    std::size_t start = e - 1;
    // Steps back over at most three continuation bytes to the start of the last character, without
    // passing the front already trimmed.
    while (start > b && e - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
      --start;
    }
    std::size_t len = 1;
    char32_t c = decode_at(s, start, len);
    // The decoded character must end exactly at e. With a space followed by a stray 0x80, the walk
    // back lands on the space, whose length 1 does not reach e, so trimming stops and the bad byte
    // is kept.
    if (c == kInvalid || start + len != e || !is_white_space(c)) break;
    e = start;
  }
  return s.substr(b, e - b);
}

// ---- Loading ------------------------------------------------------------------

namespace {

// A type of its own, so that load_marker_vocabulary turns faults of the document into its error
// text and lets others, such as std::bad_alloc, pass.
struct VocabError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct EntryMeta {
  std::vector<std::string> aliases;
  std::optional<std::string> cd;
};

// Entries in document order; a key given twice keeps its first place and takes
// the later entry's content.
using Section = std::vector<std::pair<std::string, EntryMeta>>;

std::string where(const YAML::Node& n) {
  YAML::Mark m = n.Mark();
  if (m.is_null()) return "";
  // yaml-cpp counts lines and columns from zero.
  return " at line " + std::to_string(m.line + 1) + " column " + std::to_string(m.column + 1);
}

std::string describe(const YAML::Node& n) {
  switch (n.Type()) {
    case YAML::NodeType::Null: return "null";
    // yaml-cpp keeps scalars as text, so an unquoted 5 is described as a string too.
    case YAML::NodeType::Scalar: return "string \"" + n.Scalar() + "\"";
    case YAML::NodeType::Sequence: return "sequence";
    case YAML::NodeType::Map: return "map";
    default: return "undefined";
  }
}

[[noreturn]] void invalid_type(const std::string& path, const YAML::Node& n, const char* expected) {
  throw VocabError(path + ": invalid type: " + describe(n) + ", expected " + expected + where(n));
}

std::string read_string(const std::string& path, const YAML::Node& n) {
  // Unquoted numbers pass as their text. A null is not a scalar, so an empty list item is refused.
  if (!n.IsScalar()) invalid_type(path, n, "a string");
  return n.Scalar();
}

std::vector<std::string> read_strings(const std::string& path, const YAML::Node& n) {
  std::vector<std::string> out;
  if (n.IsNull()) return out;
  if (!n.IsSequence()) invalid_type(path, n, "a sequence of strings");
  for (const auto& item : n) out.push_back(read_string(path, item));
  return out;
}

EntryMeta read_entry(const std::string& path, const YAML::Node& n) {
  EntryMeta e;
  if (n.IsNull()) return e;  // "CD4:" alone is matched by its key
  if (!n.IsMap()) invalid_type(path, n, "an entry mapping");
  // Flags are needed because a first field with a null value leaves nothing in the entry by which
  // a second could be noticed.
  bool seen_aliases = false, seen_cd = false;
  for (const auto& kv : n) {
    // Keys that are not scalars are skipped, as are unknown names further down.
    if (!kv.first.IsScalar()) continue;
    const std::string& k = kv.first.Scalar();
    if (k == "aliases") {
      if (seen_aliases) throw VocabError(path + ": duplicate field `aliases`" + where(kv.first));
      seen_aliases = true;
      e.aliases = read_strings(path + ".aliases", kv.second);
    } else if (k == "cd") {
      if (seen_cd) throw VocabError(path + ": duplicate field `cd`" + where(kv.first));
      seen_cd = true;
      if (!kv.second.IsNull()) e.cd = read_string(path + ".cd", kv.second);
    }
  }
  return e;
}

Section read_section(const std::string& name, const YAML::Node& n) {
  Section out;
  if (n.IsNull()) return out;
  if (!n.IsMap()) invalid_type(name, n, "a mapping of entries");
  // Maps a key to its index in out, so that a repeated key finds its first place without a search
  // through the section.
  std::map<std::string, std::size_t> at;
  for (const auto& kv : n) {
    std::string key = read_string(name, kv.first);
    EntryMeta e = read_entry(name + "." + key, kv.second);
    auto [it, fresh] = at.emplace(key, out.size());
    if (fresh) {
      out.emplace_back(key, std::move(e));
    } else {
      // The earlier content is replaced whole; aliases of the two entries are not merged.
      out[it->second].second = std::move(e);
    }
  }
  return out;
}

AliasTable build_alias_table(const Section& section, bool honour_cd) {
  AliasTable t;
  // A name that squashes to nothing (punctuation only) would make every blank
  // or punctuation-only channel name that entry, so it is left out.
  auto put = [&](const std::string& name, const std::string& id) {
    std::string k = squash_key(name);
    // Ids keep the document's spelling: an entry "HLA-DR" is stored as "hladr" with the id
    // "HLA-DR". When two entries claim one name, the later in the document gets it.
    if (!k.empty()) t[std::move(k)] = id;
  };
  for (const auto& [key, meta] : section) {
    put(key, key);
    for (const auto& a : meta.aliases) put(a, key);
    // Markers are loaded with honour_cd set; in the other sections a cd field is checked for its
    // type but adds no name.
    if (honour_cd && meta.cd) put(*meta.cd, key);
  }
  return t;
}

}  // namespace

VocabularyLoad load_marker_vocabulary(std::string_view document) {
  VocabularyLoad out;
  try {
    YAML::Node root;
    try {
      root = YAML::Load(std::string(document));
    } catch (const YAML::Exception& e) {
      std::string msg = e.msg;
      if (!e.mark.is_null()) {
        msg += " at line " + std::to_string(e.mark.line + 1) + " column " +
               std::to_string(e.mark.column + 1);
      }
      throw VocabError(msg);
    }
    // An empty document is null rather than a map and is refused here. That is also how a missing
    // embedded file shows up.
    if (!root.IsMap()) invalid_type("document", root, "a mapping of sections");

    const char* names[] = {"markers", "scatter", "technical", "viability", "fluorophores"};
    std::map<std::string, YAML::Node> found;
    for (const auto& kv : root) {
      if (!kv.first.IsScalar()) continue;
      const std::string& k = kv.first.Scalar();
      // Unknown sections are ignored, so their content is not checked.
      if (std::find(std::begin(names), std::end(names), k) == std::end(names)) continue;
      // A section given twice is an error, unlike an entry given twice within a section, where the
      // later one wins.
      if (!found.emplace(k, kv.second).second) {
        throw VocabError("duplicate field `" + k + "`" + where(kv.first));
      }
    }
    auto section = [&](const char* name) {
      auto it = found.find(name);
      // A missing section counts as an empty one.
      return it == found.end() ? Section{} : read_section(name, it->second);
    };
    Section markers = section("markers");
    Section scatter = section("scatter");
    Section technical = section("technical");
    Section viability = section("viability");
    std::vector<std::string> fluor_texts;
    if (auto it = found.find("fluorophores"); it != found.end()) {
      fluor_texts = read_strings("fluorophores", it->second);
    }

    auto v = std::make_shared<MarkerVocabulary>();
    for (const auto& f : fluor_texts) {
      std::string k = squash_key(f);
      if (!k.empty()) v->fluorophores.push_back(std::move(k));
    }
    // Longest first, so that the cutting in canonicalise_channel_name takes "apccy7" off
    // "cd4apccy7" before it can try "cy7". Ordering equal lengths by text puts duplicates side by
    // side, as std::unique needs.
    std::sort(v->fluorophores.begin(), v->fluorophores.end(),
              [](const std::string& a, const std::string& b) {
                if (a.size() != b.size()) return a.size() > b.size();
                return a < b;
              });
    v->fluorophores.erase(std::unique(v->fluorophores.begin(), v->fluorophores.end()),
                          v->fluorophores.end());
    // The vector serves the ordered cutting, the set the test of whole tokens.
    v->fluorophore_set.insert(v->fluorophores.begin(), v->fluorophores.end());
    v->marker_aliases = build_alias_table(markers, true);
    v->scatter_aliases = build_alias_table(scatter, false);
    v->technical_aliases = build_alias_table(technical, false);
    v->viability_aliases = build_alias_table(viability, false);
    // Assigned last, so a failure on the way leaves no half-filled vocabulary beside the error.
    out.vocabulary = std::move(v);
  } catch (const VocabError& e) {
    out.error = std::string("parsing vocab: ") + e.what();
  }
  return out;
}

std::string_view embedded_marker_vocabulary_text() {
  for (std::size_t i = 0; i < qv_marker_vocab_files_count; ++i) {
    if (std::string_view(qv_marker_vocab_files[i].path) == "markers.yaml") {
      return qv_marker_vocab_files[i].bytes();
    }
  }
  return {};
}

const VocabularyLoad& marker_vocabulary() {
  // Loaded at the first call; C++ makes that initialisation safe across threads. A failed load is
  // kept as well and is not tried again.
  static const VocabularyLoad loaded = load_marker_vocabulary(embedded_marker_vocabulary_text());
  return loaded;
}

// ---- Matching -----------------------------------------------------------------

const char* marker_category_name(MarkerCategory c) {
  switch (c) {
    case MarkerCategory::Marker: return "Marker";
    case MarkerCategory::Scatter: return "Scatter";
    case MarkerCategory::Technical: return "Technical";
    case MarkerCategory::Viability: return "Viability";
    case MarkerCategory::Dump: return "Dump";
    case MarkerCategory::Unresolved: return "Unresolved";
  }
  // Reached for a value outside the enumeration.
  return "Unresolved";
}

namespace {

void fuzzy_notice(std::string_view matched, std::string_view key) {
  static std::mutex m;
  std::string line = "[quarivent-core] fuzzy-matched ";
  line.append(matched).append(" -> ").append(key).append(", verify\n");
  // The line is complete before the lock is taken and goes out in one call, so notices from
  // several threads do not mix.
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

}  // namespace

MarkerMatch make_marker_match(std::string_view text, std::string_view source,
                              std::string_view kind, std::string canonical,
                              MarkerCategory category) {
  MarkerMatch m;
  m.raw = std::string(text);
  m.source = std::string(source);
  m.match_kind = std::string(kind);
  m.canonical = std::move(canonical);
  m.category = category;
  return m;
}

MarkerMatch unresolved_match(std::string_view text, std::string_view source) {
  MarkerMatch m;
  // Leaves category and canonical at their defaults; callers recognise the result by its
  // Unresolved category, so that default must stay.
  m.raw = std::string(text);
  m.source = std::string(source);
  return m;
}

MarkerMatch make_dump_match(std::string_view text, std::string_view source,
                            std::vector<std::string> components) {
  // Sorted and without duplicates, so the same markers listed in another order give the same
  // components. The list may be empty: a bare "dump" is still a Dump match.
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

std::optional<ExactHit> lookup_exact(const MarkerVocabulary& v, std::string_view squashed) {
  // The order settles names found in several tables: one listed under both viability and markers
  // resolves as viability.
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
  // Hits become a space rather than nothing, so the text on either side does not fuse into
  // something a later pattern would read as one word.
  std::string s = v.bracketed_text.replace_all(text, " ");
  s = v.filter_spec.replace_all(s, " ");
  s = v.wavelength_nm.replace_all(s, " ");
  return v.signal_type_word.replace_all(s, " ");
}

std::size_t osa_distance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  // One flat table, row by row; cell (i, j) is the distance between the first i characters of a
  // and the first j of b, so the answer is in the last cell.
  std::vector<std::size_t> d((n + 1) * (m + 1));
  auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * (m + 1) + j]; };
  for (std::size_t i = 0; i <= n; ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      std::size_t best = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // Two swapped neighbours cost one edit instead of two: for "c4d" and "cd4" the last cell
      // takes at(1, 1) + 1 = 1.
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
  // Marker and viability names must keep their length, so just a replaced or swapped character is
  // forgiven there. Fluorophores may also have one character too many or too few.
  if (section != VocabSection::Fluorophores && m != n) return std::nullopt;
  // The distance is at least the difference in length, so this drops hopeless keys before the
  // costly table is built.
  if ((n > m ? n - m : m - n) > 1) return std::nullopt;
  // Digit guard: CD4 never becomes CD45, nor CD2O CD20.
  std::size_t at = 0;
  for (char c : key) {
    if (c < '0' || c > '9') continue;
    if (at == probe_digits.size() || probe_digits[at] != c) return std::nullopt;
    ++at;
  }
  // Digits left over in the probe count as a mismatch too.
  if (at != probe_digits.size()) return std::nullopt;
  std::size_t dist = osa_distance(probe, key);
  // What remains is at distance 0 or 1.
  if (dist >= 2) return std::nullopt;
  return FuzzyCandidate{canonical, dist, section, std::string(key)};
}

std::optional<FuzzyHit> fuzzy_vocabulary_hit(const MarkerVocabulary& v, std::string_view key) {
  // In a one- or two-character key a single edit changes too much of the name to be evidence.
  if (key.size() < 3 || v.generic_detector.search(key)) return std::nullopt;
  const std::string digits = digit_sequence(key);
  std::vector<FuzzyCandidate> found;
  auto consider = [&](std::string_view k, VocabSection s, const std::optional<std::string>& id) {
    if (auto c = fuzzy_candidate(key, digits, k, s, id)) found.push_back(std::move(*c));
  };
  // Scatter and technical names are left out, so they are not matched by resemblance.
  for (const auto& [k, id] : v.marker_aliases) consider(k, VocabSection::Markers, id);
  for (const auto& [k, id] : v.viability_aliases) consider(k, VocabSection::Viability, id);
  for (const auto& k : v.fluorophores) consider(k, VocabSection::Fluorophores, std::nullopt);
  if (found.empty()) return std::nullopt;

  std::size_t best = found.front().distance;
  for (const auto& c : found) best = std::min(best, c.distance);
  const FuzzyCandidate* first = nullptr;
  std::set<std::pair<VocabSection, std::string>> groups;
  for (const auto& c : found) {
    if (c.distance != best) continue;
    if (!first) first = &c;
    // Two aliases of one entry fall into one group and are no conflict. Fluorophores carry no id
    // and so share a group: being near several of them still counts as a hit, and the first one
    // found is reported.
    groups.emplace(c.section, c.canonical.value_or(""));
  }
  if (groups.size() != 1) return std::nullopt;  // close to two entries: never guess
  return FuzzyHit{first->canonical, first->section, first->key};
}

MarkerMatch canonicalise_channel_name(const MarkerVocabulary& v, std::string_view text,
                                      std::string_view source, bool fallbacks) {
  const std::string t(trim_unicode(text));
  const std::string k = squash_key(t);

  if (auto hit = lookup_exact(v, k)) {
    return make_marker_match(t, source, "exact", hit->canonical, hit->category);
  }

  const std::string k2 = squash_key(strip_acquisition_config(v, t));
  // An empty k2 means the whole text was acquisition settings; an unchanged one has already failed
  // above.
  if (!k2.empty() && k2 != k) {
    if (auto hit = lookup_exact(v, k2)) {
      return make_marker_match(t, source, "config-stripped", hit->canonical, hit->category);
    }
  }

  // Cut known conjugates from either end, longest names first, until none fits.
  std::string w = k2.empty() ? k : k2;
  std::vector<std::string> stripped;
  for (bool cut = true; cut;) {
    cut = false;
    for (const auto& f : v.fluorophores) {
      // A conjugate as long as the rest is not cut, so w cannot be emptied and a name that is just
      // a fluorophore stays as it is.
      if (f.size() >= w.size()) continue;
      if (w.ends_with(f)) {
        w.erase(w.size() - f.size());
      } else if (w.starts_with(f)) {
        w.erase(0, f.size());
      } else {
        continue;
      }
      stripped.push_back(f);
      cut = true;
      // Starts again from the longest name after a cut. With bv421 and fitc listed, "fitccd4bv421"
      // becomes "fitccd4" and then "cd4".
      break;
    }
  }
  // If nothing was cut, w is a key that has already failed. The rest is looked up among markers
  // alone.
  if (!stripped.empty() && !w.empty()) {
    if (auto it = v.marker_aliases.find(w); it != v.marker_aliases.end()) {
      MarkerMatch m = make_marker_match(t, source, "fluor-stripped", it->second,
                                        MarkerCategory::Marker);
      m.stripped_fluorophores = std::move(stripped);
      return m;
    }
  }

  // The token step below calls this function with fallbacks off, so the recursion ends here after
  // one level.
  if (!fallbacks) return unresolved_match(t, source);

  // Token step: drop tokens that are (or are one edit from) a fluorophore.
  std::vector<std::string> tokens = trimmed_nonempty(v.token_separator.split(t));
  if (!tokens.empty()) {
    std::vector<std::string> kept;
    bool misspelt_fluor = false;
    for (const auto& tok : tokens) {
      std::string kt = squash_key(tok);
      if (kt.empty() || v.fluorophore_set.count(kt)) continue;
      // Known names are kept before the fuzzy test, so that one resembling a fluorophore is not
      // dropped.
      if (v.marker_aliases.count(kt) || v.scatter_aliases.count(kt) ||
          v.technical_aliases.count(kt) || v.viability_aliases.count(kt)) {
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
    // Retried just when a misspelt fluorophore was dropped. With fitc listed, a token "ftic" is
    // one swap away and goes, and the tokens left are resolved without it.
    if (misspelt_fluor && !kept.empty()) {
      std::string joined;
      for (const auto& tok : kept) {
        if (!joined.empty()) joined += ' ';
        joined += tok;
      }
      MarkerMatch inner = canonicalise_channel_name(v, joined, source, false);
      if (inner.category != MarkerCategory::Unresolved) {
        inner.match_kind = "fuzzy-fluor";
        return inner;
      }
    }
  }

  // Whole-name fuzzy match against marker and viability entries.
  auto h = fuzzy_vocabulary_hit(v, squash_key(strip_acquisition_config(v, t)));
  // A name that is itself a fluorophore, or near one, says nothing about the marker and stays
  // unresolved.
  if (!h || h->section == VocabSection::Fluorophores) return unresolved_match(t, source);
  fuzzy_notice(t, h->key);
  // canonical is set here: candidates without an id are fluorophores, and those returned above.
  return make_marker_match(
      t, source, "fuzzy", *h->canonical,
      h->section == VocabSection::Viability ? MarkerCategory::Viability : MarkerCategory::Marker);
}

std::vector<std::string> resolve_components(const MarkerVocabulary& v,
                                            const std::vector<std::string>& pieces,
                                            std::string_view source) {
  std::vector<std::string> out;
  for (const auto& p : pieces) {
    // The word "dump" marks the list and is not one of its components.
    if (is_blank(p) || squash_key(p) == "dump") continue;
    MarkerMatch m = canonicalise_channel_name(v, p, source, true);
    // Pieces that resolve to scatter or technical names, or not at all, are left out without
    // notice. Repeats stay in; make_dump_match removes them.
    if ((m.category == MarkerCategory::Marker || m.category == MarkerCategory::Viability) &&
        m.canonical) {
      out.push_back(*m.canonical);
    }
  }
  return out;
}

MarkerMatch resolve_channel_field(const MarkerVocabulary& v, std::string_view text,
                                  std::string_view source) {
  std::vector<std::string> pieces = v.dump_separator.split(text);
  // One piece reading "dump" in any case or punctuation makes the whole field a dump, even if no
  // other piece resolves.
  if (std::any_of(pieces.begin(), pieces.end(),
                  [](const std::string& p) { return squash_key(p) == "dump"; })) {
    return make_dump_match(text, source, resolve_components(v, trimmed_nonempty(pieces), source));
  }

  // The whole text is tried before it is split, so an entry whose name contains a separator is not
  // taken apart.
  MarkerMatch m = canonicalise_channel_name(v, text, source, true);
  if (m.category != MarkerCategory::Unresolved) return m;

  std::vector<std::string> parts = trimmed_nonempty(v.combination_separator.split(text));
  if (parts.size() < 2) return m;
  std::vector<std::string> ids = resolve_components(v, parts, source);
  std::set<std::string> distinct(ids.begin(), ids.end());
  // Two different entries are required: two aliases of the same one are no combination, and the
  // field stays unresolved.
  if (distinct.size() >= 2) return make_dump_match(text, source, std::move(ids));
  return m;
}

MarkerMatch canonical_marker_for_channel(const MarkerVocabulary& v, std::string_view pnn_text,
                                         std::string_view pns_text) {
  const std::string_view pnn = trim_unicode(pnn_text);
  const std::string_view pns = trim_unicode(pns_text);
  // A filler such as "-----" counts as no PnS text at all.
  const bool use_pns = !pns.empty() && !is_placeholder(pns);
  if (use_pns) {
    MarkerMatch m = resolve_channel_field(v, pns, "PnS");
    if (m.category != MarkerCategory::Unresolved) return m;
  }
  // Reached when PnS is unusable or did not resolve, so a resolvable PnN wins over an unknown PnS.
  if (!pnn.empty()) {
    MarkerMatch m = resolve_channel_field(v, pnn, "PnN");
    if (m.category != MarkerCategory::Unresolved) return m;
  }
  // Nothing resolved: the PnS text is reported in preference to PnN, provided it was usable.
  if (use_pns) return unresolved_match(pns, "PnS");
  if (!pnn.empty()) return unresolved_match(pnn, "PnN");
  return unresolved_match(pns, "PnN");
}

}  // namespace qv
