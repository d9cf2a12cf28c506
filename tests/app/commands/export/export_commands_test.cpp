/*
 * Checks the CSV exports byte for byte: gate statistics sent as JSON, ready-made page text, and
 * raw event columns. Each test writes into a temporary directory and compares the file with text
 * built from the shared byte order mark and header. Numbers are written without exponents, and
 * missing statistics become empty fields. Failure cases check the exact message and, where a file
 * was already there, that its content survives.
 */
#include "app/commands/export/export_commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// UTF-8 byte order mark, which the writers put at the start of each file.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kHeader =
    "Gate ID,Gate Name,Count,% of Total,% of Parent,Parameter,Mean,Median,Geo Mean,Std Dev,CV,rCV,Min,Max\n";

// The arguments are Json so that a caller can pass nullptr for a missing statistic. The maximum of
// 1e21 shows that large values are written out in full. The count of 3 never reaches the CSV,
// because the Count column takes the gate's own count.
Json param(const char* name, Json mean, Json geo, Json cv, Json rcv) {
  return {{"param_index", 0},      {"param_name", name}, {"count", 3},
          {"mean", mean},          {"median", 2},        {"geometric_mean", geo},
          {"geometric_mean_n", 3}, {"std_dev", 1},       {"cv", cv},
          {"robust_cv", rcv},      {"min", 1},           {"max", 1e21}};
}

TEST(StatisticsCsv, ExportLayout) {
  // Pins the header literal itself, since the expected texts below are built from it.
  ASSERT_EQ(kHeader.size(), 101u);
  test::TempDir tmp;
  const std::string out = (tmp / "stats.csv").string();
  // One row is written per parameter, with the gate's fields repeated, so this gate gives two
  // rows. 100.0 / 3.0 comes out as 33.333333333333336, 1e-7 as 0.0000001, and negative zero keeps
  // its sign as -0.
  Json gate1 = {{"gate_id", "g1"},
                {"gate_name", "Lymphocytes"},
                {"count", 50},
                {"total_events", 100},
                {"percent_of_total", 50.0},
                {"parent_count", 150},
                {"percent_of_parent", 100.0 / 3.0},
                {"parameter_stats", Json::array({param("FSC-A", 12.5, 2.0, 50.0, 1e-7),
                                                 param("SSC-A", -0.0, nullptr, nullptr, nullptr)})}};
  // The nulls get_gate_statistics writes for an empty or one-event population.
  Json empty_param = {{"param_index", 1},      {"param_name", "FL1-A"}, {"count", 0},
                      {"mean", nullptr},       {"median", nullptr},     {"geometric_mean", nullptr},
                      {"geometric_mean_n", 0}, {"std_dev", nullptr},    {"cv", nullptr},
                      {"robust_cv", nullptr},  {"min", nullptr},        {"max", nullptr}};
  // The parent fields are absent here, not null, and give the same empty field. The comma puts
  // quotes around the id, and the quotes inside the name are doubled.
  Json gate2 = {{"gate_id", "g,2"},  {"gate_name", "CD4 \"helper\""}, {"count", 0},
                {"total_events", 0}, {"percent_of_total", 0},         {"parameter_stats", Json::array({empty_param})}};
  // With no parameter statistics there is nothing to write a row for, so this gate does not appear
  // in the output at all.
  Json gate3 = {{"gate_id", "g3"},
                {"gate_name", "none"},
                {"count", 0},
                {"total_events", 0},
                {"percent_of_total", nullptr},
                {"parent_count", nullptr},
                {"percent_of_parent", nullptr},
                {"parameter_stats", Json::array()}};
  auto r =
      call_command("export_statistics_csv",
                   {{"path", "/ignored.fcs"}, {"gateStats", Json::array({gate1, gate2, gate3})}, {"outputPath", out}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.is_null());
  EXPECT_EQ(test::read_file(out),
            kBom + kHeader +
                "g1,Lymphocytes,50,50,33.333333333333336,FSC-A,12.5,2,2,1,50,0.0000001,1,1000000000000000000000\n"
                "g1,Lymphocytes,50,50,33.333333333333336,SSC-A,-0,2,,1,,,1,1000000000000000000000\n"
                "\"g,2\",\"CD4 \"\"helper\"\"\",0,0,,FL1-A,,,,,,,,\n");

  // An empty list still writes the mark and the header, and it replaces the earlier rows
  // completely. The empty path is accepted because the numbers come from gateStats.
  ASSERT_TRUE(
      call_command("export_statistics_csv", {{"path", ""}, {"gateStats", Json::array()}, {"outputPath", out}}).ok);
  EXPECT_EQ(test::read_file(out), kBom + kHeader);
}

TEST(StatisticsCsv, ExportFailures) {
  test::TempDir tmp;
  Json bad = {{"gate_id", "g"}, {"count", 1}};
  // The missing name is reported as an argument error for gateStats, in the command layer's own
  // wording.
  EXPECT_EQ(call_error("export_statistics_csv",
                       {{"path", "/a"}, {"gateStats", Json::array({bad})}, {"outputPath", "/x.csv"}}),
            "invalid args `gateStats` for command `export_statistics_csv`: missing field `gate_name`");
  EXPECT_EQ(
      call_error("export_statistics_csv", {{"path", "/a"}, {"gateStats", Json::array()}, {"outputPath", "rel.csv"}}),
      "Output path must be absolute: rel.csv");
  EXPECT_EQ(call_error("export_statistics_csv",
                       {{"path", "/a"}, {"gateStats", Json::array()}, {"outputPath", (tmp / "no" / "s.csv").string()}}),
            "Parent directory does not exist: " + (tmp / "no").string());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // export starts.
  std::ofstream(tmp / "keep.csv") << "earlier";
  // Makes the create step fail with EISDIR although the target is an ordinary file. The fault
  // stays active until the end of the test.
  test::ScopedWriteFault fault(WriteStep::Create, EISDIR);
  EXPECT_EQ(call_error("export_statistics_csv",
                       {{"path", "/a"}, {"gateStats", Json::array()}, {"outputPath", (tmp / "keep.csv").string()}}),
            "Failed to create file: Is a directory (os error 21)");
  EXPECT_EQ(test::read_file(tmp / "keep.csv"), "earlier");
}

TEST(StatisticsCsv, WritePageText) {
  test::TempDir tmp;
  struct Case {
    std::string contents, expected;
  } cases[] = {{"a,b\n", kBom + "a,b\n"}, {kBom + "x,y\n", kBom + "x,y\n"}, {"", kBom}};
  for (const auto& c : cases) {
    const std::string p = (tmp / "page.csv").string();
    ASSERT_TRUE(call_command("write_statistics_csv", {{"path", p}, {"contents", c.contents}}).ok);
    EXPECT_EQ(test::read_file(p), c.expected);
  }
  EXPECT_EQ(call_error("write_statistics_csv", {{"path", "stats.csv"}, {"contents", "a"}}),
            "Output path must be absolute: stats.csv");
  // The relative path is refused before a file appears in the working directory.
  EXPECT_FALSE(fs::exists("stats.csv"));
  // The target is itself a directory with something in it, so the write fails with the system's
  // own error text.
  fs::create_directories(tmp / "dir.csv" / "x");
  EXPECT_EQ(call_error("write_statistics_csv", {{"path", (tmp / "dir.csv").string()}, {"contents", "a"}}),
            "Failed to write CSV: Is a directory (os error 21)");
}

TEST(EventsCsv, WriterForms) {
  test::TempDir tmp;
  const std::string out = (tmp / "e.csv").string();
  std::vector<double> a = {5, -12, 1e21, 0.1, 1e-7, 10.0 / 3.0, -0.0, std::nan(""), INFINITY, -INFINITY};
  // b is a reversed, so row i pairs value i with value 9 - i and each special value is tested in
  // both columns. Row 0 is 5 and -inf, and row 9 is -inf and 5.
  std::vector<double> b(a.rbegin(), a.rend());
  EXPECT_EQ(write_events_csv(out, {"FSC-A", "name, with comma"}, {a, b}), 10u);
  EXPECT_EQ(test::read_file(out),
            kBom +
                "FSC-A,\"name, with comma\"\n"
                "5,-inf\n-12,inf\n1000000000000000000000,NaN\n0.1,-0\n0.0000001,3.3333333333333335\n"
                "3.3333333333333335,0.0000001\n-0,0.1\nNaN,1000000000000000000000\ninf,-12\n-inf,5\n");
  // Without columns the header is an empty line, so the file is the mark and one newline, with 0
  // rows reported.
  EXPECT_EQ(write_events_csv(out, {}, {}), 0u);
  EXPECT_EQ(test::read_file(out), kBom + "\n");

  // Many rows: blocks written in order.
  std::vector<double> big(100003);
  // Each value equals its row number, so a lost, repeated or swapped block would show up in the
  // comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<double>(i);
  EXPECT_EQ(write_events_csv(out, {"i"}, {big}), big.size());
  std::string text = test::read_file(out);
  std::string expected = kBom + "i\n";
  for (std::size_t i = 0; i < big.size(); ++i) expected += std::to_string(i) + "\n";
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace qv
