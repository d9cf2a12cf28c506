/*
 * Checks the statistics, counting and event export commands by sending JSON arguments and
 * comparing replies, error texts and written files with values worked out by hand. The first tests
 * share a fixture that writes a file of eight events and one with a $TOT of 0 into a temporary
 * folder, so an expected count can be traced from the event numbers. The later tests read shared
 * instrument files, where the expectation comes from a separate Python script, from a second
 * command or from the same call on a fuller cache. Some of those run the command line program and
 * judge its exit code and output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "core/stats/descriptive.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// Both bounds belong to the gate. With FSC-A = 10 e, a range from 20 to 60 takes events 2 to 6,
// and one from 0 to 70 takes the whole small file.
Json range(int p, double lo, double hi) { return {{"type", "range"}, {"param_index", p}, {"min", lo}, {"max", hi}}; }

// FSC-A = 10 e, FL1-A = e + 1, FL2-A = e - 3.5 for events e = 0..7.
class StatsCommands : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so both files are written afresh and one
  // test's exports cannot reach another.
  void SetUp() override {
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"FL1-A", "CD3"}, {"FL2-A"}};
    for (int e = 0; e < 8; ++e) s.events.push_back({10.0 * e, e + 1.0, e - 3.5});
    path_ = test::write_fcs(dir_ / "small.fcs", s).string();
    // The second file reuses the parameters of the first, so gates on index 0 or 1 stay valid for
    // it; only the events go and $TOT becomes 0.
    s.keywords = {{"$TOT", "0"}};
    s.events.clear();
    empty_ = test::write_fcs(dir_ / "empty.fcs", s).string();
  }
  // Tests also put their exports in this folder, next to the FCS files, which lets them look for
  // temporary files left beside a target.
  test::TempDir dir_;
  std::string path_, empty_;
};

// Asks for parameter 1 twice and for parameter 999, which the file lacks. The duplicate is
// answered twice and the index out of range is dropped without an error, so two equal entries are
// expected.
TEST_F(StatsCommands, GateStatisticsReply) {
  // Events 2..6 inside the gate, 0..4 inside the parent: 2, 3, 4 counted.
  Json r = test::call_ok(
      "get_gate_statistics",
      {{"path", path_}, {"gate", range(0, 20, 60)}, {"parentGate", range(1, 0, 5)}, {"parameterIndices", {1, 1, 999}}});
  // FL1-A is e + 1, so the counted events 2, 3 and 4 have the values 3, 4 and 5.
  SummaryStatistics s = compute_summary_statistics(std::vector<double>{3, 4, 5});
  Json p = Json::object();
  p["param_index"] = 1;
  p["param_name"] = "FL1-A";
  append_summary_json(p, s);
  // Gate and parent together hold 3 of 8 events, or 37.5 %, and 3 of the parent's 5, or 60 %. The
  // denominator of percent_of_parent is the parent alone, not the file.
  Json want = {{"gate_id", ""},
               {"gate_name", ""},
               {"count", 3},
               {"total_events", 8},
               {"percent_of_total", 37.5},
               {"parent_count", 5},
               {"percent_of_parent", 60.0},
               {"parameter_stats", Json::array({p, p})}};
  // Comparing the written text pins the order of the keys and the form of the numbers too, which a
  // comparison of JSON values could let pass.
  EXPECT_EQ(dump_json(r), dump_json(want));

  // Without a parent; every parameter by default.
  r = test::call_ok("get_gate_statistics", {{"path", path_}, {"gate", range(0, 0, 70)}});
  EXPECT_EQ(r["count"], 8);
  EXPECT_EQ(r["percent_of_total"], 100.0);
  // Without a parent both parent fields are present as null, not 0, so a reader can tell "no
  // parent" from "empty parent".
  EXPECT_TRUE(r["parent_count"].is_null());
  EXPECT_TRUE(r["percent_of_parent"].is_null());
  ASSERT_EQ(r["parameter_stats"].size(), 3u);
  EXPECT_EQ(r["parameter_stats"][2]["param_name"], "FL2-A");
  // Only values above zero enter the geometric mean. FL2-A runs from -3.5 to 3.5 here, so four of
  // the eight events count.
  EXPECT_EQ(r["parameter_stats"][2]["geometric_mean_n"], 4);  // 0.5 … 3.5

  // A parent no event satisfies; an empty gate.
  r = test::call_ok("get_gate_statistics", {{"path", path_},
                                            {"gate", range(0, 0, 70)},
                                            {"parentGate", range(0, 500, 600)},
                                            {"parameterIndices", Json::array({0})}});
  EXPECT_EQ(r["parent_count"], 0);
  // A parent count of 0 gives no ratio, so the percentage is null while the count itself stays a
  // number.
  EXPECT_TRUE(r["percent_of_parent"].is_null());
  EXPECT_EQ(r["count"], 0);
  // A parameter asked for on an empty population still gets its entry, with a count of 0 and a
  // null mean.
  EXPECT_EQ(r["parameter_stats"][0]["count"], 0);
  EXPECT_TRUE(r["parameter_stats"][0]["mean"].is_null());
  r = test::call_ok("get_gate_statistics",
                    {{"path", path_}, {"gate", range(0, 0, 70)}, {"parameterIndices", Json::array()}});
  // An empty index list means no parameters, unlike a missing one, which means the whole set.
  EXPECT_TRUE(r["parameter_stats"].empty());

  // $TOT of 0.
  r = test::call_ok("get_gate_statistics", {{"path", empty_}, {"gate", range(0, 0, 70)}});
  // With no events in the file, the share of the total is defined as 0 and not as null, unlike the
  // share of an empty parent.
  EXPECT_EQ(r["percent_of_total"], 0.0);
}

// Sends the same gate and parent to the counting commands and to get_gate_statistics, whose counts
// and percentages must match. A change to gating or rounding in one of them alone breaks this
// test.
TEST_F(StatsCommands, CountingCommandsAgree) {
  // The parent fields are Json and not numbers so that a row can expect null. The last row expects
  // a parent count of 0 with a null percentage.
  struct Case {
    Json gate, parent;
    std::uint64_t count;
    Json parent_count, pct_parent;
  } cases[] = {
      {range(0, 0, 70), nullptr, 8, nullptr, nullptr},
      {range(0, 20, 60), range(1, 0, 5), 3, 5, 60.0},
      {range(0, 0, 70), range(0, 500, 600), 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    // A null parentGate is sent as such in the first row and must act like a missing one.
    Json args = {{"path", path_}, {"gate", c.gate}, {"parentGate", c.parent}};
    Json e = test::call_ok("evaluate_gate_with_parent", args);
    EXPECT_EQ(e["count"], c.count);
    EXPECT_EQ(e["total"], 8);
    // The percentage is compared exactly, so it is worked out in the same steps: 3 / 8 * 100 =
    // 37.5.
    EXPECT_EQ(e["percent"], static_cast<double>(c.count) / 8 * 100);
    EXPECT_EQ(e["parentCount"], c.parent_count);
    EXPECT_EQ(e["percentOfParent"], c.pct_parent);
    Json g = test::call_ok("get_gate_statistics", args);
    EXPECT_EQ(g["count"], e["count"]);
    EXPECT_EQ(g["percent_of_total"], e["percent"]);
    // evaluate_gate takes no parent, so it can be compared only on the row without one. Its reply
    // must consist of these three keys in this order.
    if (c.parent.is_null()) {
      Json plain = test::call_ok("evaluate_gate", {{"path", path_}, {"gate", c.gate}});
      EXPECT_EQ(dump_json(plain), dump_json(Json{{"count", c.count}, {"total", 8}, {"percent", e["percent"]}}));
    }
  }
  // evaluate_gate never compensates, whatever it is sent.
  Json plain = test::call_ok(
      "evaluate_gate",
      {{"path", path_}, {"gate", range(1, 0, 3)}, {"spilloverChannels", {"FL1-A"}}, {"spilloverValues", {1, 2}}});
  // One channel with two values would be a malformed matrix, yet no error comes back. The raw
  // FL1-A values 1, 2 and 3 lie in the gate, which gives 3.
  EXPECT_EQ(plain["count"], 3);
  EXPECT_EQ(test::call_ok("evaluate_gate", {{"path", empty_}, {"gate", range(0, 0, 1)}})["percent"], 0.0);
}

// The matrix rows are the spilling channels and the columns the receiving ones, so 0.5 in the
// first row is the share of FL1 seen in FL2. An empty channel list turns compensation off, and the
// values beside it are then not checked: three values without channels still give the raw mean.
TEST_F(StatsCommands, CompensationAndItsErrors) {
  // FL1 spills 50 % into FL2: compensated FL2 = FL2 - 0.5 FL1.
  Json spill = {{"spilloverChannels", {"FL1-A", "FL2-A"}}, {"spilloverValues", {1, 0.5, 0, 1}}};
  Json args = {{"path", path_}, {"gate", range(0, 0, 70)}, {"parameterIndices", {2}}};
  args.update(spill);
  Json r = test::call_ok("get_gate_statistics", args);
  std::vector<double> comp;
  // This comes to 0.5 e - 4, so the mean over events 0 to 7 is 0.5 * 3.5 - 4 = -2.25, against 0
  // for the raw values.
  for (int e = 0; e < 8; ++e) comp.push_back((e - 3.5) - 0.5 * (e + 1.0));
  // The tolerance leaves room for rounding, since the command need not compute the compensated
  // values in the same steps as the loop above.
  EXPECT_NEAR(r["parameter_stats"][0]["mean"].get<double>(), compute_summary_statistics(comp).mean, 1e-12);
  // Raw events give another mean.
  EXPECT_EQ(test::call_ok("get_gate_statistics", {{"path", path_},
                                                  {"gate", range(0, 0, 70)},
                                                  {"parameterIndices", {2}},
                                                  {"spilloverChannels", Json::array()},
                                                  {"spilloverValues", {1, 2, 3}}})["parameter_stats"][0]["mean"],
            0.0);

  // Three channels need 3 * 3 = 9 values, and the matrix below has 8. The three commands that
  // compensate must word the error alike.
  const std::string wrong = "Invalid spillover matrix: expected 9 values for 3 channels";
  Json bad = {{"spilloverChannels", {"FSC-A", "FL1-A", "FL2-A"}}, {"spilloverValues", {1, 0, 0, 0, 1, 0, 0, 0}}};
  for (const char* cmd : {"get_gate_statistics", "evaluate_gate_with_parent"}) {
    Json a = {{"path", path_}, {"gate", range(0, 0, 70)}};
    a.update(bad);
    EXPECT_EQ(call_error(cmd, a), wrong) << cmd;
  }
  // The matrix is checked even when there is no request to compute, so an empty batch does not
  // hide a bad one.
  Json b = {{"path", path_}, {"requests", Json::array()}};
  b.update(bad);
  EXPECT_EQ(call_error("get_batch_gate_statistics", b), wrong);
  // One value for one channel has the right size, so this call gets past the size check and fails
  // on the channel name.
  Json unknown = {
      {"path", path_}, {"gate", range(0, 0, 70)}, {"spilloverChannels", {"FL9-A"}}, {"spilloverValues", {1}}};
  EXPECT_EQ(call_error("get_gate_statistics", unknown), "Channel 'FL9-A' not found in FCS file");
}

// Covers three layers: arguments that do not decode, which name the key and the command; gates
// that decode but do not fit the file; and batches whose requests contradict each other.
TEST_F(StatsCommands, ArgumentAndGateErrors) {
  // In a batch, a duplicate id or an ancestor missing from the set fails the whole call, whereas
  // an index out of range in one gate spoils only that gate's result. The key parameter_indices
  // has to be present although its value may be null, hence the "missing field" row.
  struct Case {
    const char* cmd;
    Json args;
    std::string error;
  } cases[] = {
      {"get_gate_statistics",
       {{"path", path_}},
       "invalid args `gate` for command `get_gate_statistics`: command get_gate_statistics missing required key gate"},
      {"get_gate_statistics",
       {{"path", path_}, {"gate", range(0, 0, 1)}, {"parameterIndices", {-1}}},
       "invalid args `parameterIndices` for command `get_gate_statistics`: invalid value: integer `-1`, expected "
       "usize"},
      {"get_gate_statistics", {{"path", path_}, {"gate", range(9, 0, 1)}}, "Parameter index 9 out of range"},
      {"get_gate_statistics",
       {{"path", path_}, {"gate", range(0, 0, 1)}, {"parentGate", range(8, 0, 1)}},
       "Parameter index 8 out of range"},
      {"evaluate_gate",
       {{"path", path_}, {"gate", {{"type", "boolean"}, {"operation", "and"}, {"operands", Json::array()}}}},
       "Boolean gate has no operands"},
      {"get_batch_gate_statistics",
       {{"path", path_}, {"requests", {{{"id", "a"}, {"gate", range(0, 0, 1)}, {"ancestor_ids", Json::array()}}}}},
       "invalid args `requests` for command `get_batch_gate_statistics`: missing field `parameter_indices`"},
      {"get_batch_gate_statistics",
       {{"path", path_}, {"requests", {5}}},
       "invalid args `requests` for command `get_batch_gate_statistics`: invalid type: integer `5`, expected struct "
       "GateStatsRequest"},
      {"get_batch_gate_statistics",
       {{"path", path_},
        {"requests",
         {{{"id", "a"}, {"gate", range(0, 0, 1)}, {"ancestor_ids", Json::array()}, {"parameter_indices", nullptr}},
          {{"id", "a"}, {"gate", range(0, 0, 1)}, {"ancestor_ids", Json::array()}, {"parameter_indices", nullptr}}}}},
       "Failed to compute statistics: Gating error: Duplicate gate id: a"},
      {"get_batch_gate_statistics",
       {{"path", path_},
        {"requests",
         {{{"id", "a"}, {"gate", range(0, 0, 1)}, {"ancestor_ids", {"b"}}, {"parameter_indices", nullptr}}}}},
       "Failed to compute statistics: Gate not found: ancestor 'b' of gate 'a' was not included in the request set"},
  };
  // The comparison covers the full text, so a change of wording or of the order of checks shows up
  // here. The arguments are printed to tell apart rows that share a command.
  for (const auto& c : cases) EXPECT_EQ(call_error(c.cmd, c.args), c.error) << c.cmd << " " << c.args.dump();
  // Only the start of this message is compared: rfind with position 0 can match nowhere but at the
  // beginning.
  const std::string missing = (dir_ / "missing.fcs").string();
  EXPECT_EQ(
      call_error("evaluate_gate", {{"path", missing}, {"gate", range(0, 0, 1)}}).rfind("Failed to open FCS file: ", 0),
      0u);
}

// One batch mixes two good gates with two that cannot be evaluated. The bad ones carry their own
// error and leave the others untouched.
TEST_F(StatsCommands, BatchReply) {
  // The child stands before its ancestor on purpose: a request may refer to one further down the
  // list, and results come back in the order of the requests.
  Json reqs = {
      {{"id", "child"}, {"gate", range(1, 0, 5)}, {"ancestor_ids", {"root"}}, {"parameter_indices", {0}}},
      {{"id", "root"}, {"gate", range(0, 20, 60)}, {"ancestor_ids", Json::array()}, {"parameter_indices", nullptr}},
      {{"id", "bad"}, {"gate", range(5, 0, 1)}, {"ancestor_ids", Json::array()}, {"parameter_indices", {8}}},
      {{"id", "label"},
       {"gate", {{"type", "label"}, {"set_id", "s1"}, {"code", 0}}},
       {"ancestor_ids", Json::array()},
       {"parameter_indices", Json::array()}},
  };
  Json r = test::call_ok("get_batch_gate_statistics", {{"path", path_}, {"requests", reqs}});
  EXPECT_EQ(r["parameter_names"], Json({"FSC-A", "FL1-A", "FL2-A"}));
  ASSERT_EQ(r["results"].size(), 4u);
  const Json& child = r["results"][0];
  EXPECT_EQ(child["gate_id"], "child");
  // The child's own gate takes events 0 to 4 and its ancestor takes 2 to 6, so the count is that
  // of the overlap.
  EXPECT_EQ(child["count"], 3);  // events 2, 3, 4
  EXPECT_EQ(child["parent_count"], 5);
  EXPECT_EQ(child["percent_of_parent"], 60.0);
  EXPECT_FALSE(child.contains("error"));
  // These are the FSC-A values of events 2, 3 and 4, the parameter the child asked for.
  SummaryStatistics s = compute_population_statistics({20, 30, 40});
  EXPECT_EQ(child["parameter_stats"][0]["mean"], s.mean);
  EXPECT_EQ(child["parameter_stats"][0]["robust_cv"], *s.robust_cv);
  // Null indices stand for the whole parameter list, here three entries, as a missing list does in
  // get_gate_statistics.
  EXPECT_EQ(r["results"][1]["parameter_stats"].size(), 3u);
  EXPECT_TRUE(r["results"][1]["parent_count"].is_null());
  // This request has two bad indices, 5 in the gate and 8 in its parameter list. The one in the
  // gate is reported, and no statistics are given.
  EXPECT_EQ(r["results"][2]["error"], "Parameter index 5 out of range");
  EXPECT_TRUE(r["results"][2]["parameter_stats"].empty());
  // A gate on a label set that is not loaded is an error of that one result too, not a count of 0.
  EXPECT_EQ(r["results"][3]["error"],
            "Label set 's1' is not loaded, so the population it defines cannot be evaluated. Re-import the labels for "
            "this file.");
  // The names of the file's parameters are returned even without requests, and results comes first
  // in the text.
  EXPECT_EQ(dump_json(test::call_ok("get_batch_gate_statistics", {{"path", path_}, {"requests", Json::array()}})),
            R"({"results":[],"parameter_names":["FSC-A","FL1-A","FL2-A"]})");
}

// The reply is the number of rows written, while the file is compared byte for byte, including the
// mark at its start and the line break at its end.
TEST_F(StatsCommands, EventCsvExport) {
  const std::string out = (dir_ / "events.csv").string();
  // This is the UTF-8 byte order mark, which opens the file even when it has no columns.
  const std::string bom = "\xEF\xBB\xBF";
  // Repeated indices give repeated columns, and an empty index list gives a bare header line and 0
  // rows though eight events pass. With compensation, only the matrix channels get the Comp-
  // prefix. Event 1 has FL1 = 2 and FL2 = -2.5, so its compensated FL2 is -2.5 - 0.5 * 2 = -3.5.
  struct Case {
    Json extra;
    std::uint64_t rows;
    std::string text;
  } cases[] = {
      {{{"gate", range(0, 20, 30)}}, 2, bom + "FSC-A,FL1-A,FL2-A\n20,3,-1.5\n30,4,-0.5\n"},
      {{{"gate", range(0, 20, 30)}, {"parameterIndices", {2, 2}}}, 2, bom + "FL2-A,FL2-A\n-1.5,-1.5\n-0.5,-0.5\n"},
      {{{"parameterIndices", Json::array()}}, 0, bom + "\n"},
      {{{"gate", range(0, 500, 600)}}, 0, bom + "FSC-A,FL1-A,FL2-A\n"},
      {{{"gate", range(0, 0, 10)}, {"spilloverChannels", {"FL1-A", "FL2-A"}}, {"spilloverValues", {1, 0.5, 0, 1}}},
       2,
       bom + "FSC-A,Comp-FL1-A,Comp-FL2-A\n0,1,-4\n10,2,-3.5\n"},
      {{{"gate", nullptr}, {"parameterIndices", {0}}}, 8, bom + "FSC-A\n0\n10\n20\n30\n40\n50\n60\n70\n"},
  };
  // Each round writes to the same path, so from the second one on the export also has to replace
  // an existing file completely.
  for (const auto& c : cases) {
    Json args = {{"path", path_}, {"outputPath", out}};
    args.update(c.extra);
    Json r = test::call_ok("export_events_csv", args);
    EXPECT_EQ(r, c.rows) << c.extra.dump();
    EXPECT_EQ(test::read_file(out), c.text) << c.extra.dump();
    EXPECT_EQ(test::temp_files_in(fs::path(out).parent_path()), 0u);
  }
  // The output path is checked before the FCS file is read.
  EXPECT_EQ(call_error("export_events_csv", {{"path", "/no/such.fcs"}, {"outputPath", "events.csv"}}),
            "Output path must be absolute: events.csv");
  // An index out of range is refused here, whereas get_gate_statistics leaves it out: a file short
  // of a column would be hard to notice.
  EXPECT_EQ(call_error("export_events_csv", {{"path", path_}, {"outputPath", out}, {"parameterIndices", {3}}}),
            "Parameter index 3 out of range (this file has 3 parameters, 0-2)");
  // A failed export keeps the earlier file.
  {
    // The braces end each fault before the next one begins. The three steps report under different
    // messages, and a failure at Sync appears as one of writing an event.
    test::ScopedWriteFault fault(WriteStep::Create, EISDIR);
    EXPECT_EQ(call_error("export_events_csv", {{"path", path_}, {"outputPath", out}}),
              "Failed to create file: Is a directory (os error 21)");
  }
  {
    test::ScopedWriteFault fault(WriteStep::Write, ENOSPC);
    EXPECT_EQ(call_error("export_events_csv", {{"path", path_}, {"outputPath", out}}),
              "Failed to write header: No space left on device (os error 28)");
  }
  {
    test::ScopedWriteFault fault(WriteStep::Sync, EIO);
    EXPECT_EQ(call_error("export_events_csv", {{"path", path_}, {"outputPath", out}}),
              "Failed to write event: Input/output error (os error 5)");
  }
  // Whichever step failed, the temporary file must be gone.
  EXPECT_EQ(test::temp_files_in(fs::path(out).parent_path()), 0u);
  // The text is that of the last table row above, the last export that succeeded. Reordering the
  // table changes what must be expected here.
  EXPECT_EQ(test::read_file(out), bom + "FSC-A\n0\n10\n20\n30\n40\n50\n60\n70\n");
}

// An export aimed at the FCS file it reads (by its own path or through a
// link) is refused before anything is written: the recorded events stay.
TEST_F(StatsCommands, ExportsNeverReplaceTheirFcsFile) {
  // The whole file is kept in memory so that each refusal can be checked against its exact bytes.
  const std::string before = test::read_file(path_);
  // A symbolic link can be resolved to the original path, but a hard link is an equal second name
  // for the same data. Comparing paths alone would miss it.
  const std::string symlink = (dir_ / "link.fcs").string(), hardlink = (dir_ / "hard.fcs").string();
  fs::create_symlink(path_, symlink);
  fs::create_hard_link(path_, hardlink);
  const Json gate = {{"id", "g"}, {"name", "G"}, {"gate", range(0, 0, 10)}};
  for (const std::string& target : {path_, symlink, hardlink}) {
    SCOPED_TRACE(target);
    // The message repeats the path as the caller gave it, not the file a link leads to.
    const std::string message = "Output path is the FCS file being exported: " + target + "; choose another file name";
    EXPECT_EQ(call_error("export_events_csv", {{"path", path_}, {"outputPath", target}}), message);
    EXPECT_EQ(
        call_error("export_statistics_csv", {{"path", path_}, {"gateStats", Json::array()}, {"outputPath", target}}),
        message);
    // This command names its paths fcsPath and outPath, unlike the two CSV exports, so the refusal
    // has to work under both spellings.
    EXPECT_EQ(call_error("export_gating_ml", {{"fcsPath", path_},
                                              {"outPath", target},
                                              {"gates", Json::array({gate})},
                                              {"compensation", {{"kind", "uncompensated"}}}}),
              message);
    EXPECT_EQ(test::read_file(path_), before);
    EXPECT_EQ(test::temp_files_in(dir_.path()), 0u);
  }
  // Another file of the folder is written as before.
  const std::string other = (dir_ / "other.csv").string();
  // The refusal concerns the file and not its folder, so a neighbouring name works; without a gate
  // it gets all 8 events.
  EXPECT_EQ(test::call_ok("export_events_csv", {{"path", path_}, {"outputPath", other}}), 8u);
  EXPECT_TRUE(test::call_ok("export_gating_ml", {{"fcsPath", path_},
                                                 {"outPath", (dir_ / "g.xml").string()},
                                                 {"gates", Json::array({gate})},
                                                 {"compensation", {{"kind", "uncompensated"}}}})["written"] == 1);
  EXPECT_EQ(test::read_file(path_), before);
}

// Runs a command through quarivent-invoke, as a user would.
Json invoke_ok(const std::string& cmd, const Json& args) {
  auto r = test::run_invoke(cmd, args.dump());
  EXPECT_EQ(r.exit_code, 0) << cmd << ": " << r.err;
  // A failure is recorded without ending the test, and the caller goes on with a null value.
  return r.exit_code == 0 ? parse_json(r.out) : Json();
}

// Compares the program's reply with numbers computed by a Python script from the same FCS file, so
// an error shared by the command and its own C++ helpers can still be seen.
TEST(StatsRealFiles, AgreeWithAnIndependentComputation) {
  QV_REQUIRE_SHARED_DATA(data);
  // Missing numpy is a failure and not a skip, so the comparison cannot drop out unnoticed. The
  // full path keeps another python3 on the PATH from being picked.
  if (!fs::exists("/usr/bin/python3") || std::system("/usr/bin/python3 -c 'import numpy' 2>/dev/null") != 0) {
    FAIL() << "Debian's python3-numpy (tools/setup.sh) is not installed";
  }
  test::TempDir tmp;
  struct Case {
    const char* file;
    double lo, hi;
  } cases[] = {
      {"fcs/compensation/Compensation Controls_Blue B Stained Control_005.fcs", 20000, 150000},
      {"fcs/instruments/Applied Biosystems - Attune.fcs", 10000, 1e9},
      {"fcs/instruments/Cytek NL-2000.fcs", -1e12, 1e12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (data / c.file).string();
    Json r = invoke_ok("get_gate_statistics", {{"path", path}, {"gate", range(0, c.lo, c.hi)}});
    // Two computations agree easily on an empty or tiny population, so a gate that catches too
    // little stops the test.
    ASSERT_GT(r["count"].get<std::uint64_t>(), 100u);
    const fs::path reply = tmp / "reply.json";
    // The stream is a temporary object, so the file is flushed and closed at the end of this
    // statement, before the script opens it.
    std::ofstream(reply) << r.dump();
    // The file names contain spaces, so the paths are quoted for the shell. Error output is joined
    // to normal output so that a Python traceback shows up in the failed comparison.
    std::string cmd = "/usr/bin/python3 '" + test::fixture("stats_reference.py").string() + "' '" + path + "' " +
                      format_double(c.lo) + " " + format_double(c.hi) + " '" + reply.string() + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (std::size_t k = std::fread(buf, 1, sizeof buf, p)) out.append(buf, k);
    ::pclose(p);
    // The script's text is the verdict: any difference it prints, or any warning, makes the
    // comparison fail.
    EXPECT_EQ(out, "ok\n");
  }
}

// Compensated statistics on cold caches, where only the columns a command
// reads are computed, answer exactly as with every matrix channel already
// computed: the counts and every statistic, for each kind of parameter list.
TEST(StatsRealFiles, CompensatedRepliesDoNotDependOnWhatTheCacheHolds) {
  QV_REQUIRE_SHARED_DATA(data);
  // The numbers are parameter indices and limits for one particular file, so a row cannot be
  // pointed at another file without choosing them again.
  struct Case {
    const char* file;
    Json scatter_gate;
    int marker;  // a matrix channel
  } cases[] = {
      {"fcs/compensation/Compensation Controls_Blue B Stained Control_005.fcs",
       {{"type", "rectangle"},
        {"x_param_index", 0},
        {"y_param_index", 3},
        {"x_min", 50000.0},
        {"x_max", 250000.0},
        {"y_min", 20000.0},
        {"y_max", 250000.0}},
       8},
      {"fcs/instruments/Saeys_11.fcs",
       {{"type", "rectangle"},
        {"x_param_index", 8},
        {"y_param_index", 16},
        {"x_min", 20000.0},
        {"x_max", 200000.0},
        {"y_min", 5000.0},
        {"y_max", 200000.0}},
       7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (data / c.file).string();
    // The cache lives in this process, so the calls below use call_command; a separately started
    // program would have a cache of its own.
    auto file = get_or_load_fcs_file(path);
    ASSERT_TRUE(file->spillover.has_value());
    const SpilloverArgs spill{file->spillover->channels, file->spillover->values};
    const Json comp{{"spilloverChannels", spill.channels}, {"spilloverValues", spill.values}};
    // The gate is on a matrix channel, so compensated values decide who is counted and not just
    // the statistics.
    const Json marker_gate = range(c.marker, 1000, 1e9);
    std::vector<std::pair<const char*, Json>> calls;
    // The four lists ask for every parameter, for none, for the marker alone, and for a gate axis
    // together with the marker. With none, only the columns the gates read are needed.
    for (const Json& indices : {Json(nullptr), Json::array(), Json::array({c.marker}),
                                Json::array({c.scatter_gate["x_param_index"], c.marker})}) {
      Json tree = {
          {{"id", "cells"}, {"gate", c.scatter_gate}, {"ancestor_ids", Json::array()}, {"parameter_indices", indices}},
          {{"id", "bright"}, {"gate", marker_gate}, {"ancestor_ids", {"cells"}}, {"parameter_indices", indices}}};
      calls.push_back({"get_batch_gate_statistics", {{"path", path}, {"requests", tree}}});
    }
    calls.push_back(
        {"get_gate_statistics",
         {{"path", path}, {"gate", marker_gate}, {"parentGate", c.scatter_gate}, {"parameterIndices", {c.marker}}}});
    calls.push_back(
        {"evaluate_gate_with_parent", {{"path", path}, {"gate", marker_gate}, {"parentGate", c.scatter_gate}}});
    for (auto& [cmd, args] : calls) {
      SCOPED_TRACE(cmd + (" " + args.dump()).substr(0, 200));
      args.update(comp);
      // This has to be done for each call, because the previous round ended with every matrix
      // channel computed.
      remove_compensated_events_for_path(path);
      auto cold = call_command(cmd, args);
      ASSERT_TRUE(cold.ok) << cold.error;
      get_or_compute_compensated_events(path, file, spill);  // every matrix channel
      auto warm = call_command(cmd, args);
      ASSERT_TRUE(warm.ok) << warm.error;
      // The replies are compared as text, without a tolerance, so even a difference in the last
      // printed digit counts.
      EXPECT_EQ(cold.value.dump(), warm.value.dump());
    }
    // Drops the loaded file before the next row, so large files do not pile up in the cache.
    evict_fcs_file(path);
  }
}

// Runs the installed instrument files through the program and checks the commands against each
// other, since no reference numbers exist for these files here.
TEST(StatsRealFiles, CommandsAnswerThroughInvoke) {
  QV_REQUIRE_SHARED_DATA(data);
  test::TempDir tmp;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data / "fcs")) {
    const std::string name = entry.path().filename().string();
    const std::string rel = fs::relative(entry.path(), data / "fcs").string();
    // The walk covers the whole fcs folder, but only regular files under instruments are taken,
    // and names containing .txt are left out.
    if (!entry.is_regular_file() || rel.rfind("instruments/", 0) != 0 || name.find(".txt") != std::string::npos)
      continue;
    SCOPED_TRACE(rel);
    const std::string path = entry.path().string();
    // Both gates are wide enough to take any ordinary finite value. Despite its id, "half" does
    // not halve anything; it serves as a child whose parent count must equal the count of "all".
    Json tree = {
        {{"id", "all"},
         {"gate", range(0, -1e300, 1e300)},
         {"ancestor_ids", Json::array()},
         {"parameter_indices", nullptr}},
        {{"id", "half"},
         {"gate",
          {{"type", "rectangle"},
           {"x_param_index", 0},
           {"y_param_index", 1},
           {"x_min", -1e300},
           {"x_max", 1e300},
           {"y_min", -1e300},
           {"y_max", 1e300}}},
         {"ancestor_ids", {"all"}},
         {"parameter_indices", {0, 1}}},
    };
    // invoke_ok would record a failure for a file that cannot be opened, so the raw result is
    // inspected first.
    auto raw = test::run_invoke("get_batch_gate_statistics", Json{{"path", path}, {"requests", tree}}.dump());
    // Files the reader refuses are the reader's tests' concern; they must fail cleanly here.
    if (raw.exit_code == 1 && raw.err.rfind("Failed to open FCS file: ", 0) == 0) continue;
    ASSERT_EQ(raw.exit_code, 0) << raw.err;
    Json batch = parse_json(raw.out);
    // Counted after the refusal check, so refused files do not help to reach the minimum at the
    // end.
    ++files;
    Json eval = invoke_ok("evaluate_gate_with_parent", {{"path", path}, {"gate", range(0, -1e300, 1e300)}});
    const auto& all = batch["results"][0];
    EXPECT_EQ(all["count"], eval["count"]);
    EXPECT_EQ(all["parameter_stats"].size(), batch["parameter_names"].size());
    EXPECT_EQ(batch["results"][1]["parent_count"], all["count"]);
    // Exported rows: one per event of the population.
    const std::string csv = (tmp / "e.csv").string();
    // No gate is given, so this is the number of events in the file. Its equality with the count
    // of "all" also shows that the wide gate lost none.
    Json rows = invoke_ok("export_events_csv", {{"path", path}, {"outputPath", csv}, {"parameterIndices", {0, 1}}});
    EXPECT_EQ(rows, all["count"]);
    std::string text = test::read_file(csv);
    // One line more than the rows, for the header. This holds as long as neither column name
    // contains a line break.
    EXPECT_EQ(static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n')), rows.get<std::uint64_t>() + 1);
  }
  // Without this minimum the test would pass if the folder were empty or the reader refused each
  // file.
  EXPECT_GE(files, 15);
}

}  // namespace
}  // namespace qv
