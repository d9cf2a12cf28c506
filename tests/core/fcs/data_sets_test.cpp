// Files of several data sets: the first is read, the others are counted
// through $NEXTDATA, and a $NEXTDATA that leads nowhere is reported.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/core/fcs/fcs_test_util.hpp"

namespace qv {
namespace {

using test::FcsSpec;

// Pads with zeros to at least eight digits, so a $NEXTDATA value below 100000000 has the same
// length whatever it is: 608 becomes "00000608". The buffer holds the 20 digits of the largest
// 64-bit value and the terminator.
std::string fixed8(std::uint64_t v) {
  char b[24];
  std::snprintf(b, sizeof b, "%08llu", static_cast<unsigned long long>(v));
  return b;
}

// The first event's first value marks which data set was read, and cutting the events to two gives
// the row count that the tests expect.
FcsSpec data_set(double first_value, const std::string& next_data) {
  FcsSpec s = test::two_param_spec();
  s.events = {{first_value, 2}, {3, 4}};
  s.keywords = {{"$NEXTDATA", next_data}};
  return s;
}

// `sets` data sets, each pointing at the next; the last one's $NEXTDATA is `last`.
std::string chain(std::size_t sets, const std::string& last = "0") {
  std::string bytes;
  for (std::size_t i = 0; i < sets; ++i) {
    if (i + 1 == sets) {
      bytes += test::make_fcs(data_set(static_cast<double>(i + 1), last));
      break;
    }
    // The offset is part of the bytes it measures, so the size is taken with an eight-digit
    // placeholder; the real offset has the same length and the size still holds. It is the set's
    // own length and not a file position, because $NEXTDATA counts from the start of the data set
    // that holds it.
    const std::size_t size = test::make_fcs(data_set(1, fixed8(0))).size();
    bytes += test::make_fcs(data_set(static_cast<double>(i + 1), fixed8(size)));
  }
  return bytes;
}

struct Found {
  // Stays 1 when no MultipleDataSets warning gives a count.
  std::uint64_t data_sets = 1;
  std::optional<FcsWarning> broken;
};

Found data_sets_of(const FcsFile& f) {
  Found out;
  for (const auto& w : f.warnings) {
    if (w.kind == FcsWarning::Kind::MultipleDataSets) out.data_sets = w.data_sets;
    if (w.kind == FcsWarning::Kind::NextDataInvalid) out.broken = w;
  }
  return out;
}

TEST(FcsDataSets, FurtherDataSetsAreCountedAndTheFirstIsRead) {
  test::TempDir dir;
  for (std::size_t sets : {1u, 2u, 3u, 500u}) {
    SCOPED_TRACE(sets);
    const FcsFile f = read_fcs_file(test::write_bytes(dir / "chain.fcs", chain(sets)).string());
    EXPECT_EQ(f.events.rows(), 2u);
    EXPECT_EQ(f.events.at(0, 0), 1.0);  // the first data set's events
    const Found found = data_sets_of(f);
    EXPECT_EQ(found.data_sets, sets);
    // The streamed part is evaluated only when the check fails, so an empty `broken` is not
    // dereferenced here.
    EXPECT_FALSE(found.broken) << found.broken->data_set;
    if (sets == 3) {
      ASSERT_FALSE(f.warnings.empty());
      const FcsWarning& w = f.warnings.back();
      EXPECT_EQ(fcs_warning_message(w), "This file holds 3 data sets; only the first is read");
      EXPECT_EQ(
          dump_json(fcs_warning_json(w)),
          R"({"kind":"multiple_data_sets","data_sets":3,"message":"This file holds 3 data sets; only the first is read"})");
    }
  }
}

TEST(FcsDataSets, ANextDataThatLeadsNowhereIsReportedAndTheFirstIsStillRead) {
  test::TempDir dir;
  const std::size_t one = test::make_fcs(data_set(1, fixed8(0))).size();
  struct Case {
    const char* label;
    std::string bytes;
    std::uint64_t data_sets;
    FcsWarning::NextDataProblem problem;
    // Position from the start of the file; empty when there is none to give: "-608" is refused as
    // a number, and 18446744073709551615 plus the start of the second set no longer fits 64 bits.
    std::optional<std::uint64_t> offset;
  };
  using P = FcsWarning::NextDataProblem;
  const std::string garbage(200, 'x');
  const Case cases[] = {
      {"past the end", chain(1, fixed8(one)), 1, P::PastEnd, one},
      {"past the end, second set", chain(2, "99999999"), 2, P::PastEnd, one + 99999999},
      {"beyond 64 bits", chain(2, "18446744073709551615"), 2, P::PastEnd, std::nullopt},
      {"into its own HEADER", chain(1, "00000010"), 1, P::InsideDataSet, 10},
      {"onto itself would loop", chain(3, "1"), 3, P::InsideDataSet, 2 * one + 1},
      {"not a number", chain(2, "-608"), 2, P::NotAWholeNumber, std::nullopt},
      {"no HEADER there", chain(1, fixed8(one)) + garbage, 1, P::NoDataSet, one},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    FcsFile f;
    ASSERT_NO_THROW(f = read_fcs_file(test::write_bytes(dir / "broken.fcs", c.bytes).string()));
    EXPECT_EQ(f.events.rows(), 2u);
    EXPECT_EQ(f.events.at(0, 0), 1.0);
    const Found found = data_sets_of(f);
    EXPECT_EQ(found.data_sets, c.data_sets);
    ASSERT_TRUE(found.broken);
    // Data sets are numbered from 1 and counting stops at the broken link, so the set named here
    // equals the count.
    EXPECT_EQ(found.broken->data_set, c.data_sets);
    EXPECT_EQ(found.broken->next_problem, c.problem);
    EXPECT_EQ(found.broken->next_offset, c.offset);
    EXPECT_EQ(found.broken->file_size, c.bytes.size());
  }
  // The message quotes the keyword as written, zeros included, but gives the position in plain
  // digits. An offset equal to the file size already counts as past the end.
  const FcsFile f = read_fcs_file(test::write_bytes(dir / "past.fcs", chain(1, fixed8(one))).string());
  ASSERT_FALSE(f.warnings.empty());
  EXPECT_EQ(fcs_warning_message(f.warnings.back()),
            "$NEXTDATA of data set 1 (\"" + fixed8(one) + "\") points to byte " + std::to_string(one) +
                ", past the end of the file (" + std::to_string(one) +
                " bytes); further data sets cannot be found, only the first is read");
}

}  // namespace
}  // namespace qv
