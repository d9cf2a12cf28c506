/*
 * Parses the marker YAML into section entry lists and flattens these into hash tables from
 * squashed name to canonical id. The read_ helpers check the shape of each node and carry a dotted
 * path, so that a thrown VocabError names the place at fault. load_marker_vocabulary catches that
 * error and returns its text, so callers test ok() instead of catching it. marker_vocabulary runs
 * the loader once on the embedded document and keeps the outcome, error included, for the life of
 * the process.
 */
#include "core/markers/vocabulary.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/embedded.hpp"
#include "core/markers/text.hpp"

extern const qv::EmbeddedFile qv_marker_vocab_files[];
extern const std::size_t qv_marker_vocab_files_count;

namespace qv {

namespace {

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

// yaml-cpp counts lines and columns from zero, hence the + 1; a node without a position adds
// nothing to the message.
std::string where(const YAML::Node& n) {
  YAML::Mark m = n.Mark();
  if (m.is_null()) return "";
  return " at line " + std::to_string(m.line + 1) + " column " + std::to_string(m.column + 1);
}

std::string describe(const YAML::Node& n) {
  switch (n.Type()) {
    case YAML::NodeType::Null: return "null";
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
  if (!n.IsScalar()) invalid_type(path, n, "a string");
  return n.Scalar();
}

std::vector<std::string> read_strings(const std::string& path, const YAML::Node& n) {
  std::vector<std::string> out;
  // A bare "aliases:" parses as null and counts as an empty list, not as a type error.
  if (n.IsNull()) return out;
  if (!n.IsSequence()) invalid_type(path, n, "a sequence of strings");
  for (const auto& item : n) out.push_back(read_string(path, item));
  return out;
}

// Unknown keys are skipped, but a second `aliases` or `cd` is an error, so neither can silently
// replace the first.
EntryMeta read_entry(const std::string& path, const YAML::Node& n) {
  EntryMeta e;
  if (n.IsNull()) return e;  // "CD4:" alone is matched by its key
  if (!n.IsMap()) invalid_type(path, n, "an entry mapping");
  bool seen_aliases = false, seen_cd = false;
  for (const auto& kv : n) {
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

// `at` remembers where each key sits in `out`. For the keys CD3, CD4, CD3 the result is CD3 with
// the third entry's content, then CD4.
Section read_section(const std::string& name, const YAML::Node& n) {
  Section out;
  if (n.IsNull()) return out;
  if (!n.IsMap()) invalid_type(name, n, "a mapping of entries");
  std::map<std::string, std::size_t> at;
  for (const auto& kv : n) {
    std::string key = read_string(name, kv.first);
    EntryMeta e = read_entry(name + "." + key, kv.second);
    auto [it, fresh] = at.emplace(key, out.size());
    if (fresh) {
      out.emplace_back(key, std::move(e));
    } else {
      out[it->second].second = std::move(e);
    }
  }
  return out;
}

// A later put overwrites an earlier one, so when two names squash to the same key the entry
// further down the section wins. "CD-4" and "cd4" collide this way, both becoming "cd4". This is
// why a Section has to keep its order.
AliasTable build_alias_table(const Section& section, bool honour_cd) {
  AliasTable t;
  // A name that squashes to nothing (punctuation only) would make every blank
  // or punctuation-only channel name that entry, so it is left out.
  auto put = [&](const std::string& name, const std::string& id) {
    std::string k = squash_key(name);
    if (!k.empty()) t[std::move(k)] = id;
  };
  for (const auto& [key, meta] : section) {
    put(key, key);
    for (const auto& a : meta.aliases) put(a, key);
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
        msg += " at line " + std::to_string(e.mark.line + 1) + " column " + std::to_string(e.mark.column + 1);
      }
      throw VocabError(msg);
    }
    // An empty document parses as null and fails here, so a blank text is reported as an error and
    // not as an empty vocabulary.
    if (!root.IsMap()) invalid_type("document", root, "a mapping of sections");

    const char* names[] = {"markers", "scatter", "technical", "viability", "fluorophores"};
    std::map<std::string, YAML::Node> found;
    for (const auto& kv : root) {
      if (!kv.first.IsScalar()) continue;
      const std::string& k = kv.first.Scalar();
      if (std::find(std::begin(names), std::end(names), k) == std::end(names)) continue;
      if (!found.emplace(k, kv.second).second) {
        throw VocabError("duplicate field `" + k + "`" + where(kv.first));
      }
    }
    // A section absent from the document gives an empty table, not an error.
    auto section = [&](const char* name) {
      auto it = found.find(name);
      return it == found.end() ? Section{} : read_section(name, it->second);
    };
    // Sections are read in this fixed order, so with several mistakes the first one reported
    // follows it, not the document.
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
    // Longest first puts "apccy7" ahead of "apc". The tie on bytes also brings equal keys
    // together, which std::unique below needs to remove repeats.
    std::sort(v->fluorophores.begin(), v->fluorophores.end(), [](const std::string& a, const std::string& b) {
      if (a.size() != b.size()) return a.size() > b.size();
      return a < b;
    });
    v->fluorophores.erase(std::unique(v->fluorophores.begin(), v->fluorophores.end()), v->fluorophores.end());
    v->fluorophore_set.insert(v->fluorophores.begin(), v->fluorophores.end());
    v->marker_aliases = build_alias_table(markers, true);
    v->scatter_aliases = build_alias_table(scatter, false);
    v->technical_aliases = build_alias_table(technical, false);
    v->viability_aliases = build_alias_table(viability, false);
    // Set last, so a throw anywhere above leaves the pointer null and ok() false.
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
  // An empty view makes the loader report an error, so an absent document needs no check here.
  return {};
}

const VocabularyLoad& marker_vocabulary() {
  static const VocabularyLoad loaded = load_marker_vocabulary(embedded_marker_vocabulary_text());
  return loaded;
}

}  // namespace qv
