// The shared real files: instruments, reference files and files that are
// not FCS at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/fcs/reader.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Empty fields between tabs are kept, so columns keep their numbers, but an empty field at the end
// of the line is lost: "a\t\tb" gives three fields and "a\tb\t" only two. A row may therefore come
// back without its last column.
std::vector<std::string> split_tab(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string f;
  while (std::getline(ss, f, '\t')) out.push_back(f);
  return out;
}

// The manifest's rows of the files that some reader reads, its header left out.
std::vector<std::vector<std::string>> readable_manifest_rows(const fs::path& data) {
  std::ifstream m(data / "fcs" / "manifest.tsv");
  std::string line;
  std::getline(m, line);
  std::vector<std::vector<std::string>> rows;
  while (std::getline(m, line)) {
    auto f = split_tab(line);
    EXPECT_GE(f.size(), 10u) << line;
    // The check above records a failure but does not stop the function, so short rows must be
    // skipped before f[9] is read.
    if (f.size() < 10) continue;
    const std::string& name = f[0];
    const bool read_by_someone = f[9].find("ok") != std::string::npos || f[9].find("opt:") != std::string::npos;
    // Names are matched in two ways: "invalid-" may stand anywhere in the path, while "not-fcs/"
    // must be its beginning, which is what rfind with position 0 tests.
    if (!read_by_someone || name.find("invalid-") != std::string::npos || name.rfind("not-fcs/", 0) == 0) continue;
    // The name is a reference into f and must not be used once the row has been moved away.
    rows.push_back(std::move(f));
  }
  return rows;
}

TEST(RealFcsFiles, EveryFileAReaderReadsOpensWithTheManifestCounts) {
  QV_REQUIRE_SHARED_DATA(data);
  int opened = 0;
  for (const auto& f : readable_manifest_rows(data)) {
    const std::string& name = f[0];
    SCOPED_TRACE(name);
    try {
      auto file = read_fcs_file((data / "fcs" / name).string());
      // The manifest's counts are text, so the numbers are turned into strings; a malformed count
      // then shows up as a mismatch instead of a conversion error.
      EXPECT_EQ(std::to_string(file.total_events), f[3]);
      EXPECT_EQ(std::to_string(file.parameters.size()), f[4]);
      EXPECT_EQ(file.events.rows(), file.total_events);
      ++opened;
    } catch (const CoreError& e) {
      // This failure does not end the test, so one unreadable file does not hide the results of
      // the files after it.
      ADD_FAILURE() << e.display();
    }
  }
  // The floor keeps the test from passing when the manifest is empty or lost most of its rows,
  // since the loop would then check little or nothing.
  EXPECT_GE(opened, 60);
}

// The manifest gives "multi" for a file of several data sets, and their number
// in the readers' column ("ok-multi 4 datasets") or in the notes ("two data sets").
std::uint64_t manifest_data_sets(const std::vector<std::string>& f) {
  // Column 8 settles the plain case. Otherwise the count is searched for in the readers' column
  // first and in the notes second: "ok-multi 4 datasets" gives 4.
  if (f[8] == "1") return 1;
  EXPECT_EQ(f[8], "multi");
  std::smatch m;
  if (std::regex_search(f[9], m, std::regex("ok-multi (\\d+) datasets"))) return std::stoull(m[1]);
  // The notes are the last column, and split_tab drops it when it is empty, so a row may have just
  // ten fields.
  const std::string notes = f.size() > 10 ? f[10] : "";
  if (notes.find("two data sets") != std::string::npos) return 2;
  ADD_FAILURE() << "no count of data sets in the manifest: " << f[0];
  // No file can match 0, because the caller's count starts at 1.
  return 0;
}

TEST(RealFcsFiles, FilesOfSeveralDataSetsSayHowManyTheyHold) {
  QV_REQUIRE_SHARED_DATA(data);
  int several = 0;
  for (const auto& f : readable_manifest_rows(data)) {
    const std::string& name = f[0];
    SCOPED_TRACE(name);
    const std::uint64_t expected = manifest_data_sets(f);
    // Declared outside the try block because its warnings are examined after it; when the read
    // fails, the loop goes on to the next file before they are touched.
    FcsFile file;
    try {
      file = read_fcs_file((data / "fcs" / name).string());
    } catch (const CoreError& e) {
      ADD_FAILURE() << e.display();
      continue;
    }
    // A file with no MultipleDataSets warning counts as holding one data set, so a missing warning
    // fails for a file of several and a needless one fails for a file of one.
    std::uint64_t found = 1;
    for (const auto& w : file.warnings) {
      EXPECT_NE(w.kind, FcsWarning::Kind::NextDataInvalid) << fcs_warning_message(w);
      if (w.kind == FcsWarning::Kind::MultipleDataSets) found = w.data_sets;
    }
    EXPECT_EQ(found, expected);
    // The comparison adds 1 for a file of several data sets and 0 for the others. The exact total
    // below also catches a manifest that has lost such rows.
    several += expected > 1;
  }
  EXPECT_EQ(several, 6);
}

TEST(RealFcsFiles, FilesThatAreNotFcsOrBrokenAreRefusedClearly) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::pair<const char*, const char*> cases[] = {
      {"not-fcs/corrupted.fcs",
       "FCS parsing error: File is 10 bytes, shorter than the 58-byte FCS HEADER: not an FCS file, or truncated"},
      {"not-fcs/testFCS2.fcs", "Unsupported FCS version: <html "},
      {"face/fcsdata--invalid-bad_data_set_type.fcs",
       "FCS parsing error: Unsupported $MODE Uncorrelated: only list mode (L) is supported"},
  };
  for (auto [name, message] : cases) {
    try {
      read_fcs_file((data / "fcs" / name).string());
      // Without this a file that opens would pass unnoticed, as the message is compared only in
      // the handler.
      ADD_FAILURE() << name << " opened";
    } catch (const CoreError& e) {
      EXPECT_EQ(e.display(), message);
    }
  }
}

// "(a, b, ...)" lines of a description file, in order.
std::vector<std::vector<double>> tuples(const fs::path& p) {
  std::ifstream in(p);
  std::string line;
  std::vector<std::vector<double>> out;
  // The whole line must be one bracketed list made of number characters, commas and spaces, so
  // prose lines that merely contain brackets are skipped. The line "(1, 2.5)" gives {1, 2.5}; stod
  // passes over the space after the comma.
  const std::regex tuple(R"(^\s*\(([-0-9.eE+, ]+)\)\s*$)");
  std::smatch sm;
  while (std::getline(in, line)) {
    if (!std::regex_match(line, sm, tuple)) continue;
    std::vector<double> v;
    std::stringstream ss(sm[1].str());
    std::string x;
    while (std::getline(ss, x, ',')) v.push_back(std::stod(x));
    out.push_back(v);
  }
  return out;
}

TEST(RealFcsFiles, ReferenceFilesHoldTheValuesTheirDescriptionsList) {
  QV_REQUIRE_SHARED_DATA(data);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(data / "fcs" / "face")) {
    const std::string desc = entry.path().filename().string();
    // The data file is found by its name: "x-desc.txt" describes "x.fcs" in the same directory,
    // and a description without such a file is skipped.
    const auto at = desc.find("-desc.txt");
    // The transformation files describe transform outputs, not stored values.
    if (at == std::string::npos || desc.rfind("transformation--", 0) == 0) continue;
    const fs::path fcs = entry.path().parent_path() / (desc.substr(0, at) + ".fcs");
    if (!fs::exists(fcs)) continue;
    auto rows = tuples(entry.path());
    SCOPED_TRACE(desc);
    auto file = read_fcs_file(fcs.string());
    const std::size_t tot = file.events.rows(), par = file.events.cols();
    // Descriptions with too few rows or another number of columns cannot be lined up with the
    // events and are left out. The test for no events comes before rows[0], which need not exist
    // in that case.
    if (rows.size() < tot || tot == 0 || rows[0].size() != par) continue;
    // Files that list channel values and then scaled ones: the log columns
    // are read scaled (10^(x*d/r)*o), the linear ones as channels.
    const bool scaled = rows.size() >= 2 * tot;
    for (std::size_t e = 0; e < tot; ++e)
      for (std::size_t p = 0; p < par; ++p) {
        const bool log = file.parameters[p].amplification.has_value();
        // The scaled rows follow all the channel rows. With 10 events, event 3 has its channel
        // values in rows[3] and its scaled values in rows[13].
        const double want = scaled && log ? rows[tot + e][p] : rows[e][p];
        // Descriptions round to two decimals.
        EXPECT_NEAR(file.events.at(e, p), want, 0.0051 + 1e-6 * std::abs(want)) << "event " << e << " param " << p;
      }
    ++compared;
  }
  // Several conditions above skip a file silently, so the number actually compared needs a lower
  // bound.
  EXPECT_GE(compared, 8);
}

TEST(RealFcsFiles, OffsetsThatDisagreeAreResolvedAsTheBytesShow) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::pair<const char*, bool> cases[] = {
      {"instruments/Beckman Coulter - Cyan.fcs", true},
      {"instruments/Accuri - C6.fcs", true},
      {"face/compensation--int-10_events_8_parameters.fcs", true},
      {"face/fcsdata--int-10000_events_random.fcs", false},
  };
  for (auto [name, header] : cases) {
    auto f = read_fcs_file((data / "fcs" / name).string());
    bool found = false;
    for (const auto& w : f.warnings)
      if (w.kind == FcsWarning::Kind::DataOffsetsDisagree) {
        found = true;
        // The flag tells whose offsets were taken, the HEADER's when true. Finding the warning is
        // checked apart from this, as the loop alone would accept a file that reported no
        // disagreement.
        EXPECT_EQ(w.used_header, header) << name;
      }
    EXPECT_TRUE(found) << name;
  }
  // The list-mode files with several data sets read the first.
  auto multi = read_fcs_file((data / "fcs" / "face/fcsdata--int-multiple_datasets.fcs").string());
  EXPECT_EQ(multi.total_events, 4u);
  // 10-bit values stored in 16-bit words.
  auto fc500 = read_fcs_file((data / "fcs" / "instruments/Beckman Coulter - Cytomics FC500.LMD").string());
  EXPECT_EQ(fc500.events.rows(), 27072u);
}

// Instruments that keep flags in the bits above a parameter's range: every
// value read lies within its range, and log channels within their decades.
TEST(RealFcsFiles, IntegerValuesStayWithinTheirRange) {
  QV_REQUIRE_SHARED_DATA(data);
  for (const char* name :
       {"instruments/System II listmode with extra info in bits D10-D15.LMD", "instruments/Accuri - C6.fcs"}) {
    SCOPED_TRACE(name);
    auto f = read_fcs_file((data / "fcs" / name).string());
    // This has to stop the test: with no rows, minmax_element returns the end of the column, which
    // must not be dereferenced below.
    ASSERT_GT(f.events.rows(), 0u);
    for (const auto& p : f.parameters) {
      // A linear parameter of range 1024 may hold 0 to 1023. A log parameter is read scaled, so
      // its bounds change: offset 1 and 4 decades give 1 to 10000.
      double lo = 0, hi = p.range - 1;
      if (p.amplification) {
        lo = p.amplification->offset;
        hi = p.amplification->offset * std::pow(10.0, p.amplification->decades);
      }
      auto col = f.events.column(p.index);
      const auto [mn, mx] = std::minmax_element(col.begin(), col.end());
      EXPECT_GE(*mn, lo) << p.short_name;
      EXPECT_LE(*mx, hi) << p.short_name;
    }
  }
}

}  // namespace
}  // namespace qv
