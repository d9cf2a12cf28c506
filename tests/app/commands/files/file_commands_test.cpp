/*
 * Runs the file commands through the invoke entry point, with JSON text in and out, on small FCS
 * files written for each test. It pins the exact summary, including key order and nulls, the order
 * of the keywords, and the scale suggested for each channel. Each test writes its file, runs the
 * command on its path, then checks the exit code before reading the output.
 */
#include <gtest/gtest.h>

#include "app/analysis/fcs_info.hpp"
#include "core/json.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

std::string args(const std::string& path) { return dump_json(Json{{"path", path}}); }

TEST(FileCommands, OpenFcsFileAnswersTheSummary) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FL1-A", "CD3"}, {"FL2-A"}};
  // An infinite range has no JSON number, so it comes back as null, while the first channel
  // reports 262144.0.
  s.params[1].range = "inf";
  s.events = {{1, 2}};
  // The lower-case $src is still found and becomes the sample name. The spillover text holds the
  // size, two channel names and the rows 1,2 and 2,4. Its determinant is 1*4 - 2*2 = 0, so the
  // matrix is reported as present but not valid.
  s.keywords = {{"$src", "tube 1"}, {"$DATE", "01-Jan-2024"}, {"$SPILLOVER", "2,FL1-A,FL2-A,1,2,2,4"}};
  const auto p = test::write_fcs(dir / "a.fcs", s).string();
  auto r = test::run_invoke("open_fcs_file", args(p));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Trailing newlines are cut off before the comparison; the rest must match exactly.
  EXPECT_EQ(r.out.substr(0, r.out.find_last_not_of('\n') + 1),
            R"({"path":")" + p +
                R"(","version":"Fcs3_1","total_events":1,"parameter_count":2,"sample_name":"tube 1",)"
                R"("date":"01-Jan-2024","cytometer":null,"parameters":[{"index":0,"short_name":"FL1-A",)"
                R"("long_name":"CD3","range":262144.0,"bit_width":32,"derived":false},{"index":1,)"
                R"("short_name":"FL2-A","long_name":null,"range":null,"bit_width":32,"derived":false}],)"
                R"("has_compensation":true,"compensation_channels":["FL1-A","FL2-A"],"spillover":{"channels":)"
                R"(["FL1-A","FL2-A"],"values":[1.0,2.0,2.0,4.0],"size":2,"is_valid":false},"warnings":[]})");
  auto info = test::run_invoke("get_fcs_info", args(p));
  EXPECT_EQ(info.out, r.out);
  auto bad = test::run_invoke("open_fcs_file", args((dir / "missing.fcs").string()));
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_NE(bad.err.find("Failed to open FCS file: I/O error: No such file or directory (os error 2)"),
            std::string::npos);
  // Evicting a path that was never opened is not an error and answers null.
  EXPECT_EQ(test::run_invoke("evict_fcs_file", args("/never/opened")).out.substr(0, 4), "null");
}

TEST(FileCommands, KeywordsInByteOrder) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"A"}};
  s.events = {{1}};
  // Mixed-case names come back in upper case. In byte order the $ sign sorts before the letters,
  // so ALPHA and ZETA end up last.
  s.keywords = {{"zeta", "1"}, {"$FIL", ""}, {"Alpha", "2"}};
  const auto p = test::write_fcs(dir / "k.fcs", s).string();
  auto r = test::run_invoke("get_fcs_keywords", args(p));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto j = parse_json(r.out);
  std::vector<std::string> keys;
  // Each entry is an array with the keyword name first.
  for (const auto& e : j) keys.push_back(e[0].get<std::string>());
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_LT(std::find(keys.begin(), keys.end(), "$BYTEORD"), std::find(keys.begin(), keys.end(), "$DATATYPE"));
  EXPECT_EQ(keys.back(), "ZETA");
  EXPECT_EQ(keys[keys.size() - 2], "ALPHA");
  auto info = parse_json(test::run_invoke("open_fcs_file", args(p)).out);
  EXPECT_EQ(info["sample_name"], "");  // an empty $FIL beats $SRC
}

TEST(FileCommands, SuggestTransforms) {
  test::TempDir dir;
  auto column = [](std::size_t n, auto f) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = f(i);
    return v;
  };
  const std::size_t n = 1000;
  // The columns sit on either side of the limits. FSC-A and Time stay linear despite many
  // negatives. Two negatives in 1000 give FL1-A logicle, but one in FL2-A is ignored. FL3-A runs
  // from 1 to 199801 and gets log. FL4-A spans 5 to 4000, a ratio of 800, and gets logicle, while
  // FL5-A spans 20 to 4000, a ratio of 200, and stays linear.
  std::vector<std::pair<std::string, std::vector<double>>> cols = {
      {"FSC-A", column(n, [](std::size_t i) { return i % 3 == 0 ? -5.0 : 10.0; })},
      {"Time", column(n, [](std::size_t i) { return double(i) - 500; })},
      {"FL1-A", column(n, [](std::size_t i) { return i < 2 ? -1.0 : 10.0; })},
      {"FL2-A", column(n, [](std::size_t i) { return i < 1 ? -1.0 : 10.0; })},
      {"FL3-A", column(n, [](std::size_t i) { return 1.0 + i * 200.0; })},
      {"FL4-A", column(n, [](std::size_t i) { return i == 0   ? 5.0
                                                     : i == 1 ? 4000.0
                                                              : 1000.0; })},
      {"FL5-A", column(n, [](std::size_t i) { return i == 0   ? 20.0
                                                     : i == 1 ? 4000.0
                                                              : 1000.0; })},
      {"FL6-A", column(n, [](std::size_t) { return 0.0; })},
  };
  test::FcsSpec s;
  // Type D is double precision in the FCS standard, so the values are stored without rounding.
  s.datatype = 'D';
  for (auto& [name, _] : cols) s.params.emplace_back(name);
  // The data is built by column but written by event, so it is transposed here.
  s.events.assign(n, std::vector<double>(cols.size()));
  for (std::size_t e = 0; e < n; ++e)
    for (std::size_t c = 0; c < cols.size(); ++c) s.events[e][c] = cols[c].second[e];
  const auto p = test::write_fcs(dir / "t.fcs", s).string();
  auto r = test::run_invoke("suggest_transforms", args(p));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto j = parse_json(r.out);
  // Both arrays follow the order of cols, so a new column needs an entry in each.
  const char* expected[] = {"linear", "linear", "logicle", "linear", "log", "logicle", "linear", "linear"};
  const bool negatives[] = {true, true, true, false, false, false, false, false};
  for (std::size_t c = 0; c < cols.size(); ++c) {
    EXPECT_EQ(j[c]["suggested_transform"], expected[c]) << cols[c].first;
    EXPECT_EQ(j[c]["has_negatives"], negatives[c]) << cols[c].first;
    EXPECT_EQ(j[c]["param_index"], c);
  }
  // An all-zero column must give a range of 0, not the NaN that dividing zero by zero would
  // produce.
  EXPECT_EQ(j[7]["dynamic_range"], 0.0);
  // The first 59 characters end just after the third key, which pins the order of the leading
  // fields.
  EXPECT_EQ(dump_json(j[0]).substr(0, 59), R"({"param_index":0,"param_name":"FSC-A","suggested_transform")");
}

}  // namespace
}  // namespace qv
