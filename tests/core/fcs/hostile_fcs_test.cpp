// Crafted files that once cost unbounded time or memory, or were decoded as
// something they are not: each is refused with a message that says why, or
// read as it should be.
#include <gtest/gtest.h>

#include "core/error.hpp"
#include "core/fcs/parameter_index.hpp"
#include "core/fcs/reader.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Turns a refusal into its display text, so that a test can compare the whole message. A file that
// loads gives "(no error)", which matches none of the expected messages, and an exception of
// another type passes through and fails the test.
std::string load_error(const std::string& path) {
  try {
    read_fcs_file(path);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "(no error)";
}

TEST(HostileFcs, CraftedFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {"fcs_par_over_limit.fcs",
       "FCS parsing error: $PAR 10001 is more parameters than a file may have (10000 at most): the file is corrupt"},
      {"fcs_data_in_header.fcs",
       "FCS parsing error: DATA segment starts at byte 32, inside the HEADER (bytes 0-57) ($BEGINDATA 32, HEADER "
       "DATA offset 0): the file is corrupt"},
      {"fcs_data_in_text.fcs",
       "FCS parsing error: DATA segment starts at byte 70, inside the TEXT segment (bytes 58-172) ($BEGINDATA 70, "
       "HEADER DATA offset 0): the file is corrupt"},
  };
  // In the last two cases the HEADER gives 0 and $BEGINDATA gives the start: 32 falls in bytes
  // 0-57 and 70 in bytes 58-172, so each runs into a different segment.
  for (const auto& c : cases)
    EXPECT_EQ(load_error(test::fixture(std::string("hostile/") + c.file)), c.message) << c.file;
}

TEST(HostileFcs, TheParameterLimitIsASetting) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"A"}, {"B"}, {"C"}};
  s.events = {{1, 2, 3}};
  const auto path = test::write_fcs(dir / "three.fcs", s).string();
  EXPECT_EQ(max_fcs_parameters(), kDefaultMaxFcsParameters);
  // The limit outlives the call that sets it, so it is put back before the refusal is checked and
  // before the second read. With 2 in force the three parameters are one too many; with the
  // default the same file opens.
  set_max_fcs_parameters(2);
  const std::string refused = load_error(path);
  set_max_fcs_parameters(kDefaultMaxFcsParameters);
  EXPECT_EQ(refused,
            "FCS parsing error: $PAR 3 is more parameters than a file may have (2 at most): the file is corrupt");
  EXPECT_EQ(read_fcs_file(path).parameters.size(), 3u);
}

TEST(HostileFcs, AFileWithoutEventsMayPointItsDataAnywhere) {
  // Writers put 0 for the offsets of an empty DATA segment.
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"A"}};
  // Offset 0 would lie inside the HEADER, but the spec lists no events, so no byte has to be read
  // from there.
  s.header_data_start = "0";
  s.header_data_end = "0";
  s.text_begindata = "0";
  s.text_enddata = "0";
  const auto f = read_fcs_file(test::write_fcs(dir / "empty.fcs", s).string());
  EXPECT_EQ(f.total_events, 0u);
}

TEST(HostileFcs, ManySpilloverChannelsAreFoundByName) {
  const FcsFile f = read_fcs_file(test::fixture("hostile/fcs_spillover_many.fcs"));
  ASSERT_TRUE(f.spillover);
  ASSERT_EQ(f.spillover->channels.size(), 100u);
  // The first channel is FL100-A and the last FL1-A, so a list sorted by name would fail here.
  EXPECT_EQ(f.spillover->channels.front(), "FL100-A");
  EXPECT_EQ(f.spillover->channels.back(), "FL1-A");
  EXPECT_TRUE(f.warnings.empty());
}

TEST(ParameterIndex, AnswersAsTheScanDoes) {
  std::vector<FcsParameter> params(5);
  const char* shorts[] = {"FSC-A", "fl1-a", "CD3", "x", "ß"};
  const char* longs[] = {"", "CD4", "FL1-A", "fsc-a", "Straße"};
  for (std::size_t i = 0; i < params.size(); ++i) {
    params[i].index = i;
    params[i].short_name = shorts[i];
    // Parameter 0 keeps its long name unset; the empty string in longs[0] is not used.
    if (i > 0) params[i].long_name = longs[i];
  }
  const ParameterIndex index(params);
  // Some names can match twice: "fsc-a" is the long name of parameter 3 and, but for case, the
  // short name of parameter 0. The expected answer comes from find_parameter itself, so the index
  // is held to the scan's choice whatever that is.
  for (const char* name : {"FSC-A", "fsc-a", "FL1-A", "cd4", "CD3", "X", "SS", "STRASSE", "", "missing", "P1"}) {
    EXPECT_EQ(index.find(name), find_parameter(params, name)) << name;
  }
}

}  // namespace
}  // namespace qv
