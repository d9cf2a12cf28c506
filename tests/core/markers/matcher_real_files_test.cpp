// Matches every channel of the real files in the shared data folder and prints
// the table, so a reader can judge the identities found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <set>

#include "core/error.hpp"
#include "core/fcs/reader.hpp"
#include "core/markers/matcher.hpp"
#include "core/markers/vocabulary.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Picks the alias table whose identities a category may report. Dump and Unresolved have none and
// give null, so the caller must test the pointer; it points into v and lives no longer than v
// does.
const AliasTable* table_for(const MarkerVocabulary& v, MarkerCategory c) {
  switch (c) {
    case MarkerCategory::Marker: return &v.marker_aliases;
    case MarkerCategory::Scatter: return &v.scatter_aliases;
    case MarkerCategory::Technical: return &v.technical_aliases;
    case MarkerCategory::Viability: return &v.viability_aliases;
    default: return nullptr;
  }
}

// The table maps an alias key to its identity, so this searches the values, one by one, rather
// than looking up a key.
bool names_entry(const AliasTable& t, const std::string& id) {
  return std::any_of(t.begin(), t.end(), [&](const auto& kv) { return kv.second == id; });
}

TEST(ChannelMatchRealFiles, EveryChannelOfEveryFileResolvesWithoutFailing) {
  // Also introduces `data`, the folder path used in the rest of the test.
  QV_REQUIRE_SHARED_DATA(data);
  const VocabularyLoad& l = marker_vocabulary();
  // Must stay ahead of the dereference below, as there is no vocabulary to use when loading
  // failed.
  ASSERT_TRUE(l.ok()) << l.error;
  const MarkerVocabulary& v = *l.vocabulary;

  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(data / "fcs")) {
    if (!e.is_regular_file()) continue;
    std::string ext = e.path().extension().string();
    // Tables and arrays that lie beside the cytometry files are passed over. Every other extension
    // is tried, so .LMD files are read too; the comparison is case-sensitive.
    if (ext == ".txt" || ext == ".tsv" || ext == ".csv" || ext == ".npy") continue;
    files.push_back(e.path());
  }
  // Directory iteration has no fixed order; sorting keeps the printed table comparable between
  // runs.
  std::sort(files.begin(), files.end());

  std::size_t read = 0, channels = 0;
  std::map<MarkerCategory, std::size_t> by_category;
  for (const auto& path : files) {
    FcsFile f;
    try {
      f = read_fcs_file(path.string());
    } catch (const CoreError& e) {
      // A file the reader refuses is listed and skipped, not counted as a failure. The minimum
      // count at the end catches the case where too many are refused. An exception other than
      // CoreError still fails the test.
      std::cout << "# " << fs::relative(path, data).string() << ": not read (" << e.display() << ")\n";
      continue;
    }
    ++read;
    std::cout << "# " << fs::relative(path, data).string() << "\n";
    for (const auto& p : f.parameters) {
      // An absent $PnS becomes an empty string, which sends the matcher to $PnN.
      const std::string pns = p.long_name.value_or("");
      MarkerMatch m = canonical_marker_for_channel(v, p.short_name, pns);
      ++channels;
      ++by_category[m.category];
      std::cout << "  " << std::left << std::setw(22) << p.short_name << " | " << std::setw(28) << pns << " | "
                << std::setw(10) << marker_category_name(m.category) << " " << std::setw(12)
                << m.canonical.value_or("-") << " " << std::setw(15) << (m.match_kind.empty() ? "-" : m.match_kind)
                << " " << m.source;
      for (const auto& s : m.stripped_fluorophores) std::cout << " -" << s;
      if (!m.dump_components.empty()) {
        std::cout << " [";
        for (const auto& c : m.dump_components) std::cout << c << " ";
        std::cout << "]";
      }
      std::cout << std::endl;  // keeps notices of the next channel after this row

      SCOPED_TRACE(path.string() + " $PnN \"" + p.short_name + "\" $PnS \"" + pns + "\"");
      EXPECT_TRUE(m.source == "PnS" || m.source == "PnN");
      // Unresolved, no canonical name and an empty match kind must come together: having one
      // without the others would be a half-filled record.
      const bool unresolved = m.category == MarkerCategory::Unresolved;
      EXPECT_EQ(unresolved, !m.canonical.has_value());
      EXPECT_EQ(unresolved, m.match_kind.empty());
      // A dump reports the fixed name DUMP, which is looked up in no alias table; what it combines
      // is in the components, in sorted order.
      if (m.category == MarkerCategory::Dump) {
        EXPECT_EQ(m.canonical, "DUMP");
        EXPECT_TRUE(std::is_sorted(m.dump_components.begin(), m.dump_components.end()));
      } else if (const AliasTable* t = table_for(v, m.category)) {
        // A resolved name must be an identity of its own category's table, so a scatter name filed
        // under Marker fails here.
        EXPECT_TRUE(names_entry(*t, *m.canonical)) << *m.canonical;
      }
    }
  }
  std::cout << "# " << read << " files read, " << channels << " channels:";
  for (const auto& [c, n] : by_category) std::cout << " " << marker_category_name(c) << " " << n;
  std::cout << "\n";

  // The folder holds dozens of readable files; far fewer means the walk went wrong.
  EXPECT_GE(read, 40u);
  // Indexing a map adds a zero for a category that was never met, so its absence fails the check
  // instead of throwing.
  EXPECT_GT(by_category[MarkerCategory::Scatter], 50u);
  EXPECT_GT(by_category[MarkerCategory::Marker], 20u);
}

// Channels of real files whose names carry a conjugate or spelling the
// matcher once missed; each must read as the identity its label names.
TEST(ChannelMatchRealFiles, KnownChannelsReadAsTheirIdentity) {
  QV_REQUIRE_SHARED_DATA(data);
  const VocabularyLoad& l = marker_vocabulary();
  ASSERT_TRUE(l.ok()) << l.error;
  // The channel is found by file and $PnN, but the expected identity may come from its $PnS label;
  // the notes beside some rows give that label.
  struct Case {
    std::string file, pnn, canonical;
    MarkerCategory category;
    std::string kind;
  };
  const std::string macs = "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs";
  const std::string moflo = "fcs/instruments/Beckman Coulter - MoFlo XDP.fcs";
  const std::string cyan = "fcs/instruments/Beckman Coulter - Cyan.fcs";
  const std::string lmd = "fcs/instruments/System II listmode with extra info in bits D10-D15.LMD";
  const std::vector<Case> cases = {
      {macs, "FL1-A", "CD45", MarkerCategory::Marker, "fluor-stripped"},  // cd45 VioBlue-A
      {macs, "FL4-A", "VIABILITY", MarkerCategory::Viability, "exact"},   // PI/PE-Cy5-A
      {macs, "FL2-A", "CD8", MarkerCategory::Marker, "fluor-stripped"},   // cd8 FITC-A
      {moflo, "FSC-Log_Area", "FSC-A", MarkerCategory::Scatter, "exact"},
      {moflo, "FSC-Log_Height", "FSC-H", MarkerCategory::Scatter, "exact"},
      {moflo, "SSC-Log_Area", "SSC-A", MarkerCategory::Scatter, "exact"},
      {lmd, "FL3 LOG", "CD45", MarkerCategory::Marker, "fluor-stripped"},  // CD45 ECD
      {cyan, "Event Count", "EVENT", MarkerCategory::Technical, "exact"},
      {cyan, "Pulse Width", "WIDTH", MarkerCategory::Technical, "exact"},
  };
  // Several rows share a file, so each file is read once and kept for later rows.
  std::map<std::string, FcsFile> files;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " " + c.pnn);
    if (!files.count(c.file)) files[c.file] = read_fcs_file((data / c.file).string());
    // References into a std::map stay valid when later files are added.
    const FcsFile& f = files[c.file];
    auto p = std::find_if(f.parameters.begin(), f.parameters.end(),
                          [&](const FcsParameter& q) { return q.short_name == c.pnn; });
    // Stops before p is dereferenced if the file has no such channel.
    ASSERT_NE(p, f.parameters.end());
    MarkerMatch m = canonical_marker_for_channel(*l.vocabulary, p->short_name, p->long_name.value_or(""));
    EXPECT_EQ(m.canonical, c.canonical);
    EXPECT_EQ(m.category, c.category);
    EXPECT_EQ(m.match_kind, c.kind);
  }
}

}  // namespace
}  // namespace qv
