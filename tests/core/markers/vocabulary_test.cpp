/*
 * Checks how the marker vocabulary document becomes an index of squashed keys, and which documents
 * the loader accepts. Names are reduced to a bare key by squash_key, and each section's table maps
 * such keys to one identity, which lookup_exact returns with its category. Some tests use the
 * embedded document through the shared index, others pass small documents to
 * load_marker_vocabulary and look at the tables or the error text. Because all names pass through
 * the same squashing, two entries that squash alike would compete for one key, and one test rules
 * that out for the stored document.
 */
#include "core/markers/matcher.hpp"
#include "core/markers/text.hpp"
#include "core/markers/vocabulary.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <set>
#include <thread>

namespace qv {
namespace {

using namespace detail;

// Turns a failed load into an exception carrying the load error, so that a test using the index
// fails with that message instead of dereferencing an index that was never built.
const MarkerVocabulary& stored() {
  const VocabularyLoad& l = marker_vocabulary();
  if (!l.ok()) throw std::runtime_error(l.error);
  return *l.vocabulary;
}

// Several keys lead to the same identity, so the table size counts spellings while this set counts
// entries: the marker table has 131 keys for 60 identities.
std::set<std::string> ids_of(const AliasTable& t) {
  std::set<std::string> ids;
  for (const auto& [k, id] : t) ids.insert(id);
  return ids;
}

TEST(MarkerVocabulary, StoredDocumentCounts) {
  const VocabularyLoad& l = marker_vocabulary();
  ASSERT_TRUE(l.ok()) << l.error;
  const MarkerVocabulary& v = *l.vocabulary;
  // These totals are tied to the stored document. Adding an entry or an alias with a new key means
  // updating them, and an alias that squashes to a key its entry already has leaves them
  // unchanged.
  EXPECT_EQ(ids_of(v.marker_aliases).size(), 60u);
  EXPECT_EQ(ids_of(v.scatter_aliases).size(), 6u);
  EXPECT_EQ(ids_of(v.technical_aliases).size(), 4u);
  EXPECT_EQ(ids_of(v.viability_aliases), std::set<std::string>{"VIABILITY"});
  EXPECT_EQ(v.marker_aliases.size(), 131u);
  EXPECT_EQ(v.scatter_aliases.size(), 24u);
  EXPECT_EQ(v.technical_aliases.size(), 7u);
  EXPECT_EQ(v.viability_aliases.size(), 14u);

  // Longest key first, and byte order among keys of equal length. The order matters to code that
  // tries the dyes in turn: "pe" begins both "percp" and "pecy7", so if it came first it would
  // match inside them and leave "rcp" or "cy7" behind.
  const std::vector<std::string> order = {"percpefluor710",
                                          "alexafluor488",
                                          "alexafluor647",
                                          "alexafluor700",
                                          "pacificorange",
                                          "viobrightfitc",
                                          "apcefluor780",
                                          "viobright515",
                                          "kromeorange",
                                          "pacificblue",
                                          "petexasred",
                                          "apcvio770",
                                          "efluor450",
                                          "percpcy55",
                                          "alexa700",
                                          "percpcy5",
                                          "pevio615",
                                          "pevio770",
                                          "viogreen",
                                          "apcr700",
                                          "pecf594",
                                          "qdot565",
                                          "qdot605",
                                          "qdot655",
                                          "qdot705",
                                          "qdot800",
                                          "vioblue",
                                          "amcyan",
                                          "apccy7",
                                          "buv395",
                                          "buv737",
                                          "pecy55",
                                          "vio515",
                                          "vio667",
                                          "vio770",
                                          "af488",
                                          "af532",
                                          "af594",
                                          "af647",
                                          "af700",
                                          "apch7",
                                          "bb515",
                                          "bb700",
                                          "bv421",
                                          "bv480",
                                          "bv510",
                                          "bv521",
                                          "bv570",
                                          "bv605",
                                          "bv650",
                                          "bv710",
                                          "bv711",
                                          "bv750",
                                          "bv786",
                                          "ef450",
                                          "pecy5",
                                          "pecy7",
                                          "percp",
                                          "fitc",
                                          "apc",
                                          "ecd",
                                          "pe"};
  EXPECT_EQ(v.fluorophores, order);
  // Equal to the length of the list above, so the set and the ordered list hold the same number of
  // dyes.
  EXPECT_EQ(v.fluorophore_set.size(), 62u);
}

// Reads the stored document independently and checks that every name of every
// entry reaches that entry: no squashed key is shared between two entries of a
// section, between two sections, or with a fluorophore.
TEST(MarkerVocabulary, StoredDocumentHasNoKeyCollisions) {
  const MarkerVocabulary& v = stored();
  // Parsed here a second time, apart from the loader, because the finished tables can no longer
  // show a collision: a key holds one identity, and the losing entry is simply gone.
  YAML::Node doc = YAML::Load(std::string(embedded_marker_vocabulary_text()));
  const std::pair<const char*, const AliasTable*> sections[] = {{"markers", &v.marker_aliases},
                                                                {"scatter", &v.scatter_aliases},
                                                                {"technical", &v.technical_aliases},
                                                                {"viability", &v.viability_aliases}};
  std::map<std::string, std::string> section_of_key;
  for (const auto& [name, table] : sections) {
    for (const auto& kv : doc[name]) {
      std::string id = kv.first.as<std::string>();
      std::vector<std::string> names{id};
      if (kv.second["aliases"]) {
        for (const auto& a : kv.second["aliases"]) names.push_back(a.as<std::string>());
      }
      // The loader takes `cd` as a further name in the markers section only, so the other sections
      // must not expect a key for it.
      if (std::string(name) == "markers" && kv.second["cd"]) {
        names.push_back(kv.second["cd"].as<std::string>());
      }
      for (const auto& n : names) {
        std::string k = squash_key(n);
        // Names that squash to nothing get no key, so the `at` call below would throw for them.
        ASSERT_FALSE(k.empty()) << n;
        EXPECT_EQ(table->at(k), id) << name << ": " << n << " is taken by another entry";
        // emplace keeps the section that used the key first. Meeting the key again within that
        // section is fine, for example when an alias squashes to the same key as its identity;
        // meeting it in another section is an error.
        auto [it, fresh] = section_of_key.emplace(k, name);
        EXPECT_TRUE(fresh || it->second == name) << k << " in " << it->second << " and " << name;
        EXPECT_EQ(v.fluorophore_set.count(k), 0u) << k << " is also a fluorophore";
      }
    }
  }
}

TEST(MarkerVocabulary, SquashKey) {
  // Only ASCII letters and digits survive, in lower case. Other characters are dropped without a
  // substitute, so IFN with a Greek gamma becomes "ifn" while "IFN-g" becomes "ifng", and text
  // made only of punctuation gives an empty key.
  const std::pair<const char*, const char*> cases[] = {{"PE-Cy5.5", "pecy55"},   {"Ki 67", "ki67"},
                                                       {"HLA-DR", "hladr"},      {"7-AAD", "7aad"},
                                                       {"Event #", "event"},     {"CD45RA", "cd45ra"},
                                                       {"cd-45 ra", "cd45ra"},   {"-/.# ", ""},
                                                       {"\xCE\xB1\xC3\xA9", ""},  // Greek alpha, e acute
                                                       {"IFN-\xCE\xB3", "ifn"},  {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(squash_key(in), out) << in;
}

TEST(MarkerVocabulary, AliasesAndCdSynonyms) {
  const MarkerVocabulary& v = stored();
  // Covers several spellings of one entry, CD numbers that stand for another name, such as CD185
  // for CXCR5, and near neighbours that must stay apart: CD8a belongs to CD8, but CD8b is an
  // identity of its own.
  const std::pair<const char*, const char*> cases[] = {
      {"IL4/IL5", "IL4"}, {"IL4 IL5", "IL4"}, {"IL4,5", "IL4"},   {"CD185", "CXCR5"}, {"CD195", "CCR5"},
      {"CD8a", "CD8"},    {"CD8b", "CD8B"},   {"CD127", "CD127"}, {"B220", "CD45R"},  {"p40", "IL12"},
      {"F4 80", "F4/80"}, {"IFN-a", "IFNA"},  {"IFN-g", "IFNG"},  {"PD L1", "PD-L1"}};
  for (const auto& [name, id] : cases) {
    auto hit = lookup_exact(v, squash_key(name));
    // Fatal, because the lines below read the hit.
    ASSERT_TRUE(hit) << name;
    EXPECT_EQ(hit->canonical, id) << name;
    EXPECT_EQ(hit->category, MarkerCategory::Marker) << name;
  }
  auto eventno = lookup_exact(v, squash_key("Event #"));
  ASSERT_TRUE(eventno);
  EXPECT_EQ(eventno->canonical, "EVENT");
  EXPECT_EQ(eventno->category, MarkerCategory::Technical);
  // This dye resolves as a viability stain, although the similar efluor450 is in the fluorophore
  // list. Only the exact key decides.
  auto dye = lookup_exact(v, squash_key("eFluor506"));
  ASSERT_TRUE(dye);
  EXPECT_EQ(dye->category, MarkerCategory::Viability);
  EXPECT_FALSE(lookup_exact(v, "fitc"));  // a fluorophore is never an identity
}

// The keys only other readers use change nothing in the index.
TEST(MarkerVocabulary, OtherReadersKeysHaveNoEffect) {
  YAML::Node doc = YAML::Load(std::string(embedded_marker_vocabulary_text()));
  for (const char* s : {"markers", "scatter", "technical", "viability"}) {
    // A yaml-cpp node is a handle to shared data, so removing keys through the loop's copy changes
    // `doc` itself.
    for (auto kv : doc[s]) {
      for (const char* k : {"class", "parent", "intracellular", "note"}) kv.second.remove(k);
    }
  }
  // The loader takes text, so the stripped document is written out again and goes through the same
  // parsing as the stored one.
  YAML::Emitter out;
  out << doc;
  VocabularyLoad bare = load_marker_vocabulary(out.c_str());
  ASSERT_TRUE(bare.ok()) << bare.error;
  const MarkerVocabulary& v = stored();
  EXPECT_EQ(bare.vocabulary->marker_aliases, v.marker_aliases);
  EXPECT_EQ(bare.vocabulary->scatter_aliases, v.scatter_aliases);
  EXPECT_EQ(bare.vocabulary->technical_aliases, v.technical_aliases);
  EXPECT_EQ(bare.vocabulary->viability_aliases, v.viability_aliases);
  // The dyes are compared as an ordered list, so a change in their order would show as well.
  EXPECT_EQ(bare.vocabulary->fluorophores, v.fluorophores);
}

// Each case is a small document with either an expected error or a check of the resulting tables.
// Cases that expect an error leave `check` null, since there is no index to inspect.
TEST(MarkerVocabulary, DocumentRules) {
  struct Case {
    const char* what;
    const char* doc;
    const char* error;  // substring of the error, or nullptr when the load succeeds
    std::function<void(const MarkerVocabulary&)> check;
  };
  const std::vector<Case> cases = {
      {"missing sections are empty", "markers:\n  CD3:\n", nullptr,
       [](const MarkerVocabulary& v) {
         // An entry without a body is valid: the identity itself still becomes a key.
         EXPECT_EQ(v.marker_aliases, (AliasTable{{"cd3", "CD3"}}));
         EXPECT_TRUE(v.viability_aliases.empty());
         EXPECT_TRUE(v.fluorophores.empty());
       }},
      {"section names are compared exactly; unknown keys ignored",
       "Markers:\n  CD3: {}\nversion: 3\nscatter:\n  FSC-A: {aliases: [Forward]}\n", nullptr,
       [](const MarkerVocabulary& v) {
         EXPECT_TRUE(v.marker_aliases.empty());
         // One key from the identity, "fsca", and one from its alias, "forward".
         EXPECT_EQ(v.scatter_aliases.size(), 2u);
       }},
      {"cd honoured in markers only", "markers:\n  CCR5: {cd: CD195}\nscatter:\n  FSC-A: {cd: CD999}\n", nullptr,
       [](const MarkerVocabulary& v) {
         EXPECT_EQ(v.marker_aliases.at("cd195"), "CCR5");
         // The `cd` value under scatter is ignored without an error, so "cd999" is absent.
         EXPECT_EQ(v.scatter_aliases, (AliasTable{{"fsca", "FSC-A"}}));
       }},
      {"an entry given twice: the later one replaces the earlier",
       "markers:\n  CD3: {aliases: [T3]}\n  CD3: {aliases: [Leu4]}\n", nullptr,
       [](const MarkerVocabulary& v) {
         // The aliases are not merged: "t3" disappears with the first entry. This leniency covers
         // entries only; a section or a field inside an entry given twice is refused further down.
         EXPECT_EQ(v.marker_aliases, (AliasTable{{"cd3", "CD3"}, {"leu4", "CD3"}}));
       }},
      {"a repeated key within one entry is harmless", "technical:\n  HDR-T: {aliases: [HDR-T, hdr t]}\n", nullptr,
       [](const MarkerVocabulary& v) {
         // The identity and both aliases squash to "hdrt", which leaves a single key.
         EXPECT_EQ(v.technical_aliases, (AliasTable{{"hdrt", "HDR-T"}}));
       }},
      {"punctuation-only fluorophores are dropped, spellings of one dye kept once",
       "fluorophores: [\"--\", PE-Cy5.5, PECy5.5, pe]\n", nullptr,
       [](const MarkerVocabulary& v) {
         // "--" squashes to nothing, and both PE-Cy5.5 and PECy5.5 become "pecy55".
         EXPECT_EQ(v.fluorophores, (std::vector<std::string>{"pecy55", "pe"}));
       }},
      {"names that squash to nothing are left out", "markers:\n  CD3: {aliases: [\"--\", \"\u03b1\"]}\n  \"::\": {}\n",
       nullptr,
       [](const MarkerVocabulary& v) {
         EXPECT_EQ(v.marker_aliases, (AliasTable{{"cd3", "CD3"}}));
         // A name and label that both squash to nothing stay unresolved. If empty keys were
         // stored, the "::" entry would match every such channel.
         EXPECT_EQ(canonical_marker_for_channel(v, "::", "--").category, MarkerCategory::Unresolved);
       }},
      {"not YAML", "markers: [unclosed\n", "parsing vocab: ", nullptr},
      {"not a mapping", "- CD3\n- CD4\n", "parsing vocab: ", nullptr},
      {"fluorophores not a sequence", "fluorophores: {PE: 1}\n", "fluorophores: invalid type: map", nullptr},
      {"fluorophore not a string", "fluorophores: [[PE]]\n", "expected a string", nullptr},
      {"section not a mapping", "markers: [CD3, CD4]\n", "markers: invalid type: sequence", nullptr},
      {"aliases not a sequence", "markers:\n  CD3: {aliases: T3}\n", "markers.CD3.aliases: invalid type: string \"T3\"",
       nullptr},
      {"a section given twice", "markers:\n  CD3:\nmarkers:\n  CD4:\n", "parsing vocab: duplicate field `markers`",
       nullptr},
      {"aliases given twice", "markers:\n  CD3:\n    aliases: [a]\n    aliases: [b]\n", "duplicate field `aliases`",
       nullptr},
      {"cd given twice", "markers:\n  CCR5:\n    cd: CD195\n    cd: CD196\n", "duplicate field `cd`", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VocabularyLoad l = load_marker_vocabulary(c.doc);
    if (c.error) {
      EXPECT_FALSE(l.ok());
      EXPECT_NE(l.error.find(c.error), std::string::npos) << l.error;
      // Searching backwards from position 0 can match only at the start, so this is a prefix test:
      // each error, whatever its detail, begins with the same words.
      EXPECT_EQ(l.error.rfind("parsing vocab: ", 0), 0u) << l.error;
    } else {
      // Stops before the check below dereferences an index that is not there.
      ASSERT_TRUE(l.ok()) << l.error;
      c.check(*l.vocabulary);
    }
  }
}

TEST(MarkerVocabulary, ConcurrentFirstCallsShareOneIndex) {
  // Sized before any thread starts, so each thread writes to its own slot and the vector never
  // reallocates under them.
  std::vector<const MarkerVocabulary*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // `i` is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&, i] { seen[i] = marker_vocabulary().vocabulary.get(); });
  }
  // Joining first makes every write to `seen` visible to the reads below.
  for (auto& t : threads) t.join();
  for (auto* p : seen) {
    // Eight null pointers would also be equal to each other, so a failed load has to be caught
    // separately.
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(p, seen.front());
  }
}

}  // namespace
}  // namespace qv
