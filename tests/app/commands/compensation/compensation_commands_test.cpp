/*
 * Drives the compensation commands from start to finish: matrix export and import, validity,
 * single edits, matrices computed from stained controls, FMO thresholds and the spillover keyword
 * of a file. Inputs are mostly small CSV and FCS files written to a temporary folder, with real
 * example files in the last two tests. Matrices are flat lists, row by row, with the source
 * channel as row and the receiving channel as column. Most refusals are compared with their full
 * text, so rewording a message breaks tests here. Loaded FCS files stay in a cache, so the tests
 * that load them evict them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/session/file_cache.hpp"
#include "core/compensation/matrix.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// The UTF-8 byte order mark, which an exported file starts with and which import must skip, or it
// would end up in the header.
const std::string kBom = "\xEF\xBB\xBF";

TEST(CompensationCommands, ExportImportRoundTrip) {
  test::TempDir tmp;
  const std::string out = (tmp / "m.csv").string();
  auto r =
      call_command("export_compensation_matrix", {{"path", out}, {"channels", {"A", "B"}}, {"values", {1, 0.1, 0, 1}}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.is_null());
  // The header row begins with an empty corner cell, and whole numbers are written without a
  // decimal point, so 1.0 appears as 1.
  EXPECT_EQ(test::read_file(out), kBom + ",A,B\nA,1,0.1\nB,0,1\n");
  // Shows that a successful export leaves no temporary file beside its target.
  EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);

  auto imp = call_command("import_compensation_matrix", {{"path", out}});
  ASSERT_TRUE(imp.ok) << imp.error;
  EXPECT_EQ(imp.value, Json::parse(R"({"channels":["A","B"],"values":[1.0,0.1,0.0,1.0],"size":2,"is_valid":true})"));

  // Byte for byte stable, also for names that need quoting.
  const Json channels = {"PE,Cy7-A", "APC \"H\"", "FITC-A"};
  // Values chosen to strain number formatting: a tiny one, a negative zero and a third, which has
  // no finite decimal form. If digits were lost in writing or reading, the second export could
  // differ from the first.
  const Json values = {1, 0.0123456789, 1e-9, 0.25, 1, -0.0, 0, 1.0 / 3, 1};
  ASSERT_TRUE(
      call_command("export_compensation_matrix", {{"path", out}, {"channels", channels}, {"values", values}}).ok);
  const std::string first = test::read_file(out);
  auto back = call_command("import_compensation_matrix", {{"path", out}});
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.value["channels"], channels);
  ASSERT_TRUE(call_command("export_compensation_matrix",
                           {{"path", out}, {"channels", back.value["channels"]}, {"values", back.value["values"]}})
                  .ok);
  EXPECT_EQ(test::read_file(out), first);

  // A matrix that is singular only half-way through an entry-by-entry fill.
  test::write_bytes(tmp / "swap.csv", ",A,B\nA,0,1\nB,1,0\n");
  // The finished matrix has determinant 0 * 0 - 1 * 1 = -1 and is valid. Putting its first 0 into
  // an identity matrix, though, gives determinant 0 * 1 - 0 * 0 = 0, so validity may be judged
  // only once the entries are all in place.
  auto swap = call_command("import_compensation_matrix", {{"path", (tmp / "swap.csv").string()}});
  ASSERT_TRUE(swap.ok) << swap.error;
  EXPECT_EQ(swap.value["values"], Json::parse("[0.0,1.0,1.0,0.0]"));
}

TEST(CompensationCommands, ImportAndExportFailures) {
  test::TempDir tmp;
  // The two rows are equal, so the determinant is 1 * 2 - 2 * 1 = 0.
  test::write_bytes(tmp / "singular.csv", ",A,B\nA,1,2\nB,1,2\n");
  test::write_bytes(tmp / "inf.csv", ",A,B\nA,1,inf\nB,0,1\n");
  test::write_bytes(tmp / "blank.csv", "  \n\n");
  // A lone E9 byte followed by a line break is not valid UTF-8, so the file has to be refused at
  // the reading stage.
  test::write_bytes(tmp / "latin1.csv", ",A\xE9\nA,1\n");
  fs::create_directory(tmp / "folder");
  struct Case {
    fs::path path;
    std::string message;
  };
  // Row and column in the messages count from 1: the inf in the first row, second value, is
  // reported as row 1, column 2. The os error numbers are those of Linux.
  const std::vector<Case> cases = {
      {tmp / "singular.csv", "Invalid matrix: Matrix is singular and cannot be inverted"},
      {tmp / "inf.csv",
       "Invalid matrix: Compensation error: Spillover coefficient at row 1, column 2 is not a finite "
       "number"},
      {tmp / "blank.csv", "Empty compensation file"},
      {tmp / "missing.csv", "Failed to read compensation file: No such file or directory (os error 2)"},
      {tmp / "folder", "Failed to read compensation file: Is a directory (os error 21)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(call_error("import_compensation_matrix", {{"path", c.path.string()}}), c.message);
  // rfind with position 0 can match just at the start, so this is a prefix test. The rest of the
  // message is left open.
  EXPECT_NE(call_error("import_compensation_matrix", {{"path", (tmp / "latin1.csv").string()}})
                .rfind("Failed to read compensation file: ", 0),
            std::string::npos);

  const std::string out = (tmp / "out.csv").string();
  // The target exists beforehand, so the final read can show that refused exports leave its
  // content alone.
  test::write_bytes(out, "earlier");
  struct Export {
    Json args;
    std::string message;
  };
  // The second entry is wrong twice: its folder is missing and it has two values for one channel.
  // The expected message is about the folder, so the path must be checked before the dimensions.
  // The last entry has valid arguments and fails just at the final step, because a folder already
  // has the target's name.
  const std::vector<Export> exports = {
      {{{"path", "rel.csv"}, {"channels", {"A"}}, {"values", {1}}}, "Output path must be absolute: rel.csv"},
      {{{"path", (tmp / "no" / "m.csv").string()}, {"channels", {"A"}}, {"values", {1, 0}}},
       "Parent directory does not exist: " + (tmp / "no").string()},
      {{{"path", out}, {"channels", {"A", "B"}}, {"values", {1, 0, 1}}},
       "Invalid matrix dimensions: 2 channels but 3 values"},
      {{{"path", out}, {"channels", {"A\nB"}}, {"values", {1}}},
       "Channel name 'A\nB' cannot be written to a compensation file"},
      {{{"path", (tmp / "folder").string()}, {"channels", {"A"}}, {"values", {1}}},
       "Failed to finalize compensation save: Is a directory (os error 21)"},
  };
  for (const auto& e : exports) EXPECT_EQ(call_error("export_compensation_matrix", e.args), e.message);
  EXPECT_EQ(test::read_file(out), "earlier");
  // Covers the export that failed at its final step too: its temporary file must be gone as well.
  EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);
}

TEST(CompensationCommands, ValidityAndEdits) {
  struct Case {
    Json channels, values, answer;
  };
  // Valid means that the matrix can be inverted, not that it looks like a usual spillover matrix.
  // An empty matrix counts as valid, and so does {0, 1, 1, 0} with its zero diagonal, since its
  // determinant is -1. {1, 2, 2, 4} is not, as 1 * 4 - 2 * 2 = 0.
  const std::vector<Case> valid = {
      {Json::array(), Json::array(), true}, {{"A", "B"}, {1, 0.1, 0, 1}, true},
      {{"A", "B"}, {1, 2, 2, 4}, false},    {{"A"}, {0}, false},
      {{"A", "B"}, {0, 1, 1, 0}, true},     {{"A", "B"}, {-3, 7, 1e6, 0.5}, true},
  };
  for (const auto& c : valid) {
    auto r = call_command("spillover_matrix_is_valid", {{"channels", c.channels}, {"values", c.values}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, c.answer) << c.values.dump();
  }
  // A wrong number of values is an error, not an answer of false.
  EXPECT_EQ(call_error("spillover_matrix_is_valid", {{"channels", {"A", "B"}}, {"values", {1, 0, 1}}}),
            "Invalid matrix: expected 4 values for 2 channels, got 3");

  auto mod = [](Json m) { return call_command("modify_spillover_value", {{"modification", m}}); };
  auto r = mod(
      {{"channels", {"A", "B"}}, {"values", {1, 0, 0, 1}}, {"from_index", 0}, {"into_index", 1}, {"new_value", 0.2}});
  ASSERT_TRUE(r.ok) << r.error;
  // from_index is the row and into_index the column, so the change lands at 0 * 2 + 1 = 1 in the
  // flat list.
  EXPECT_EQ(r.value, Json::parse(R"({"channels":["A","B"],"values":[1.0,0.2,0.0,1.0],"size":2,"is_valid":true})"));
  // The positions stand for channels, values, from_index, into_index and new_value. Setting entry
  // (0, 0) to 1 turns {0, 1, 1, 0} into {1, 1, 1, 0}, which can still be inverted.
  auto arr = mod(Json::array({{"A", "B"}, {0, 1, 1, 0}, 0, 0, 1}));  // the record's array form
  ASSERT_TRUE(arr.ok) << arr.error;
  EXPECT_EQ(arr.value["values"], Json::parse("[1.0,1.0,1.0,0.0]"));

  struct Bad {
    Json m;
    std::string message;
  };
  // Indexes count from 0, so 2 is just past the end for two channels. In the third entry the input
  // matrix is valid and the edit makes it singular, so the result has to be checked after the
  // change.
  const std::vector<Bad> bad = {
      {{{"channels", {"A", "B"}}, {"values", {1, 0, 0, 1}}, {"from_index", 2}, {"into_index", 0}, {"new_value", 1}},
       "Index out of bounds: from=2, into=0, size=2"},
      {{{"channels", {"A", "B"}}, {"values", {1, 0, 0}}, {"from_index", 0}, {"into_index", 0}, {"new_value", 1}},
       "Invalid matrix: expected 4 values for 2 channels, got 3"},
      {{{"channels", {"A", "B"}}, {"values", {1, 0, 0, 1}}, {"from_index", 0}, {"into_index", 0}, {"new_value", 0}},
       "Failed to modify spillover: Matrix is singular and cannot be inverted"},
      {{{"channels", {"A"}}, {"values", {1}}, {"from_index", 0}, {"into_index", 0}},
       "invalid args `modification` for command `modify_spillover_value`: missing field `new_value`"},
  };
  for (const auto& b : bad) EXPECT_EQ(call_error("modify_spillover_value", {{"modification", b.m}}), b.message);
}

// Three detectors; each control bright in its own channel for a third of its
// events, every other detector seeing a tenth of every channel's light.
fs::path write_control(const fs::path& dir, const std::string& name, std::size_t stained,
                       const std::vector<std::string>& order) {
  test::FcsSpec s;
  s.datatype = 'D';
  for (const auto& p : order) s.params.push_back({p});
  const std::vector<std::string> det = {"FL1-A", "FL2-A", "FL3-A"};
  for (std::size_t e = 0; e < 600; ++e) {
    std::vector<double> truth = {100.0 + static_cast<double>(e % 17), 90.0 + static_cast<double>(e % 13),
                                 80.0 + static_cast<double>(e % 11)};
    // 200 of the 600 events are bright, and e is added so that their values differ. A cut at the
    // top 20 %, which is 120 events, therefore falls wholly inside the bright ones.
    if (e % 3 == 0) truth[stained] = 5000.0 + static_cast<double>(e);
    std::vector<double> row;
    for (const auto& p : order) {
      // stained and truth follow the fixed order in det, while columns follow order, so each
      // column is matched by name. A name that is not a detector gets a constant 1.
      auto it = std::find(det.begin(), det.end(), p);
      if (it == det.end()) {
        row.push_back(1.0);
        continue;
      }
      const std::size_t j = static_cast<std::size_t>(it - det.begin());
      double obs = 0;
      // For stained = 0 and e = 0 the truth is 5000, 90, 80. FL1-A then records 5000 + 9 + 8 =
      // 5017 and FL2-A records 500 + 90 + 8 = 598.
      for (std::size_t i = 0; i < 3; ++i) obs += truth[i] * (i == j ? 1.0 : 0.1);
      row.push_back(obs);
    }
    s.events.push_back(row);
  }
  return test::write_fcs(dir / name, s);
}

TEST(CompensationCommands, AutoCompensateThroughCommand) {
  test::TempDir tmp;
  // The detectors stand in a different order in each control, and FSC-A is present in two of them,
  // so taking columns by position instead of by name would give a wrong matrix.
  auto c1 = write_control(tmp.path(), "c1.fcs", 0, {"FSC-A", "FL1-A", "FL2-A", "FL3-A"});
  auto c2 = write_control(tmp.path(), "c2.fcs", 1, {"FL3-A", "FL2-A", "FL1-A"});
  auto c3 = write_control(tmp.path(), "c3.fcs", 2, {"FL2-A", "FL3-A", "FSC-A", "FL1-A"});
  const Json det = {"FL1-A", "FL2-A", "FL3-A"};
  // The second control is spelled in lower case and has an extra key: channel names match
  // regardless of case, and unknown keys in a control are ignored.
  Json controls = {{{"channel", "FL1-A"}, {"path", c1.string()}},
                   {{"channel", "fl2-a"}, {"path", c2.string()}, {"note", "ignored"}},
                   {{"channel", "FL3-A"}, {"path", c3.string()}}};
  auto r = call_command("auto_compensate", {{"controls", controls},
                                            {"unstainedPath", nullptr},
                                            {"detectorChannels", det},
                                            {"positivePercent", 20},
                                            {"negativePercent", nullptr}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value["channels"], det);
  EXPECT_EQ(r.value["size"], 3);
  EXPECT_FALSE(r.value.contains("is_valid"));
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      // Row i is the control stained in channel i. The diagonal must be exactly 1, and the others
      // come back as the tenth that write_control mixed in.
      const double v = r.value["values"][i * 3 + j].get<double>();
      if (i == j)
        EXPECT_EQ(v, 1.0);
      else
        EXPECT_NEAR(v, 0.1, 0.001) << i << "," << j;
    }
  const Json& d = r.value["diagnostics"][1];
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"channel", "positive_count", "negative_count", "positive_median",
                                            "negative_median", "stain_index", "spillover_values"}));
  // The diagnostics repeat the channel as the caller spelled it, while the spillover entries use
  // the detector's spelling.
  EXPECT_EQ(d["channel"], "fl2-a");
  EXPECT_EQ(d["positive_count"], 120);  // the top 20 % of 600
  EXPECT_EQ(d["spillover_values"][1], Json::parse(R"(["FL2-A",1.0])"));

  struct Case {
    Json args;
    std::string message;
  };
  const Json one = {{{"channel", "FL1-A"}, {"path", c1.string()}}};
  // The first entry has neither controls nor detectors, and the message shows that controls are
  // checked first. Both percentages exclude their limits, so 0 and 100 are refused.
  const std::vector<Case> cases = {
      {{{"controls", Json::array()}, {"detectorChannels", Json::array()}}, "No single-stain controls provided"},
      {{{"controls", one}, {"detectorChannels", Json::array()}}, "No detector channels specified"},
      {{{"controls", one}, {"detectorChannels", det}, {"positivePercent", 0}},
       "positivePercent must be greater than 0 and less than 100, got 0"},
      {{{"controls", one}, {"detectorChannels", det}, {"negativePercent", 100}},
       "negativePercent must be greater than 0 and less than 100, got 100"},
      {{{"controls", one}, {"detectorChannels", det}, {"positivePercent", -2.5}},
       "positivePercent must be greater than 0 and less than 100, got -2.5"},
      {{{"controls", one}, {"detectorChannels", det}, {"positivePercent", "15"}},
       "invalid args `positivePercent` for command `auto_compensate`: invalid type: string \"15\", expected f64"},
      {{{"controls", {{{"path", c1.string()}}}}, {"detectorChannels", det}},
       "invalid args `controls` for command `auto_compensate`: missing field `channel`"},
      {{{"controls", one}},
       "invalid args `detectorChannels` for command `auto_compensate`: command auto_compensate "
       "missing required key detectorChannels"},
      {{{"controls", one}, {"detectorChannels", {"FL1-A", "FL9-A"}}},
       "Auto-compensation failed: Compensation error: Channel 'FL9-A' not found in FCS file"},
      {{{"controls", {{{"channel", "FL4-A"}, {"path", c1.string()}}}}, {"detectorChannels", det}},
       "Auto-compensation failed: Compensation error: Control channel 'FL4-A' not found in detector list"},
  };
  for (const auto& c : cases) EXPECT_EQ(call_error("auto_compensate", c.args), c.message) << c.args.dump();

  // Argument text as the page sends it: a control (a record) refuses a key
  // given twice inside the argument message, while a key repeated at the top
  // of the argument object keeps its last value.
  const std::string path = dump_json(Json(c1.string()));
  // These arguments are raw text because a Json object holds a key once and could not express the
  // repeats.
  struct TextCase {
    std::string args;
    int exit_code;
    std::string err;
  };
  // In the last text the earlier values, an empty detector list and a percentage of 0, would each
  // be refused, so exit code 0 proves that the later ones won. It also shows that a repeated
  // unknown key inside a control does no harm.
  const std::vector<TextCase> texts = {
      {R"({"controls": [{"channel": "FL1-A", "channel": "FL2-A", "path": )" + path +
           R"(}], "detectorChannels": ["FL1-A"]})",
       1, "invalid args `controls` for command `auto_compensate`: duplicate field `channel`\n"},
      {R"({"controls": [{"channel": "FL1-A", "path": )" + path + R"(, "path": )" + path +
           R"(}], "detectorChannels": ["FL1-A"]})",
       1, "invalid args `controls` for command `auto_compensate`: duplicate field `path`\n"},
      {R"({"controls": [{"channel": "FL1-A", "path": )" + path +
           R"(, "note": 1, "note": 2}], "detectorChannels": [],)"
           R"( "detectorChannels": ["FL1-A", "FL2-A", "FL3-A"], "positivePercent": 0, "positivePercent": 20})",
       0, ""},
  };
  for (const auto& c : texts) {
    SCOPED_TRACE(c.args);
    const auto r = test::run_invoke("auto_compensate", c.args);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    if (c.exit_code != 0) {
      EXPECT_EQ(r.err, c.err);
    }
  }
  const std::string missing = (tmp / "none.fcs").string();
  EXPECT_EQ(call_error("auto_compensate",
                       {{"controls", {{{"channel", "FL1-A"}, {"path", missing}}}}, {"detectorChannels", det}})
                .rfind("Failed to open FCS file: ", 0),
            0u);
  for (const auto& p : {c1, c2, c3}) evict_fcs_file(p.string());
}

TEST(CompensationCommands, FmoThresholdsThroughCommand) {
  test::TempDir tmp;
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"PE-A", "CD4"}};
  // PE-A holds 1 to 100 once each, so the median lies between 50 and 51, at 50.5.
  for (int i = 1; i <= 100; ++i) s.events.push_back({0.0, static_cast<double>(i)});
  const std::string path = test::write_fcs(tmp / "fmo.fcs", s).string();
  Json controls = {{{"path", path}, {"missing_channel", "pe-a"}}, {{"path", path}, {"missing_channel", "PE-A"}}};
  // Two controls may name the same channel in different case, and each gets its own row. FITC-A is
  // not in the file, which does no harm as long as no control names it, as the last call of this
  // test does.
  auto r = call_command("calculate_fmo_thresholds", {{"controls", controls}, {"detectorChannels", {"PE-A", "FITC-A"}}});
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.value.size(), 2u);
  EXPECT_EQ(r.value[0]["channel"], "pe-a");
  EXPECT_EQ(r.value[1]["channel"], "PE-A");
  EXPECT_EQ(r.value[0]["fmo_median"], 50.5);
  // 50 / 1.349 is about 37.06, so the threshold is about 124.63. The comparison is exact, so even
  // a reordering of the arithmetic that changes the last bit would fail here.
  EXPECT_EQ(r.value[0]["threshold"].get<double>(), 50.5 + 2 * (50 / 1.349));
  EXPECT_EQ(r.value[0]["gate_boundary"], r.value[0]["threshold"]);
  std::vector<std::string> keys;
  for (auto it = r.value[0].begin(); it != r.value[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"channel", "threshold", "fmo_median", "fmo_spread", "gate_boundary"}));

  EXPECT_EQ(call_error("calculate_fmo_thresholds", {{"controls", Json::array()}, {"detectorChannels", {"PE-A"}}}),
            "No FMO controls provided");
  EXPECT_EQ(call_error("calculate_fmo_thresholds", {{"controls", controls}, {"detectorChannels", Json::array()}}),
            "No detector channels specified");
  EXPECT_EQ(call_error("calculate_fmo_thresholds", {{"controls", {{{"path", path}, {"missing_channel", "FITC-A"}}}},
                                                    {"detectorChannels", {"FITC-A"}}}),
            "FMO threshold calculation failed: Compensation error: Channel 'FITC-A' not found in FMO FCS file");
  evict_fcs_file(path);
}

TEST(CompensationCommands, FileSpilloverAndInvoke) {
  test::TempDir tmp;
  test::FcsSpec s;
  s.params = {{"FL1-A"}, {"FL2-A"}};
  s.events = {{1, 2}, {3, 4}};
  const std::string plain = test::write_fcs(tmp / "plain.fcs", s).string();
  // The keyword lists the channel count, the names and then the values row by row. It is set after
  // the plain file has been written, so that one stays without a matrix.
  s.keywords = {{"$SPILLOVER", "2,FL1-A,FL2-A,1,0.1,0,1"}};
  const std::string with = test::write_fcs(tmp / "with.fcs", s).string();
  auto r = call_command("get_spillover_matrix", {{"path", plain}});
  ASSERT_TRUE(r.ok) << r.error;
  // A file without the keyword is a success with a null answer, not an error.
  EXPECT_TRUE(r.value.is_null());
  auto inv = test::run_invoke("get_spillover_matrix", Json({{"path", with}}).dump());
  EXPECT_EQ(inv.exit_code, 0) << inv.err;
  EXPECT_EQ(Json::parse(inv.out),
            Json::parse(R"({"channels":["FL1-A","FL2-A"],"values":[1.0,0.1,0.0,1.0],"size":2,"is_valid":true})"));
  auto v = test::run_invoke("spillover_matrix_is_valid", R"({"channels":["A"],"values":[0]})");
  // An invalid matrix is a normal answer: the command prints false and still exits with 0.
  EXPECT_EQ(v.exit_code, 0) << v.err;
  EXPECT_EQ(Json::parse(v.out), false);
  evict_fcs_file(plain);
  evict_fcs_file(with);
}

// The published matrix of the example file: imported, it compensates the
// events so that multiplying them back by the matrix gives the recorded ones
// (test_comp_example.npy holds the recorded events, row by row).
TEST(CompensationCommands, RealMatrixFileCompensatesExample) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "fcs" / "compensation";
  auto imp = call_command("import_compensation_matrix", {{"path", (dir / "comp_complete_example.csv").string()}});
  ASSERT_TRUE(imp.ok) << imp.error;
  ASSERT_EQ(imp.value["size"], 14);
  EXPECT_EQ(imp.value["channels"][0], "Ax488-A");  // the header has no corner cell
  EXPECT_EQ(imp.value["values"][1], 0.2986);

  auto channels = imp.value["channels"].get<std::vector<std::string>>();
  auto values = imp.value["values"].get<std::vector<double>>();
  const std::string path = (dir / "test_comp_example.fcs").string();
  auto file = get_or_load_fcs_file(path);
  // Maps each matrix channel to its column in the file, because the two orders need not agree and
  // the file may have further columns.
  std::vector<std::size_t> cols;
  for (const auto& c : channels) {
    auto* p = find_parameter(*file, c);
    ASSERT_NE(p, nullptr) << c;
    cols.push_back(p->index);
  }
  auto m = spillover_matrix_from_values(channels, values);
  auto comp = apply_compensation(file->events, m, cols);
  const std::string raw = test::read_file(dir / "test_comp_example.npy");
  // The size must match exactly: the recorded file is read as bare 8-byte doubles with no header,
  // and the copies below rely on it being long enough.
  ASSERT_EQ(raw.size(), comp.rows() * comp.cols() * 8);
  const std::size_t n = channels.size();
  double worst = 0;
  for (std::size_t e = 0; e < comp.rows(); ++e)
    for (std::size_t j = 0; j < n; ++j) {
      double recorded;
      // Copying the bytes avoids reading a double from a place in the string that may not be
      // aligned for one.
      std::memcpy(&recorded, raw.data() + (e * comp.cols() + cols[j]) * 8, 8);
      double back = 0;
      // Undoes the compensation for channel j: each true signal k is weighted by what row k spills
      // into column j.
      for (std::size_t k = 0; k < n; ++k) back += comp.at(e, cols[k]) * values[k * n + j];
      // The error is relative, but the divisor is at least 1, so recorded values near zero are
      // judged by absolute difference instead of being blown up.
      worst = std::max(worst, std::fabs(back - recorded) / std::max(1.0, std::fabs(recorded)));
    }
  EXPECT_LT(worst, 1e-9);
  evict_fcs_file(path);
}

// The four bead controls: each row has its own channel at 1 and the result
// can be inverted. Their files' own SPILL keyword is the identity; the beads
// show real spill (Red A into Green A most of all).
TEST(CompensationCommands, RealBeadControls) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "fcs" / "compensation";
  const std::vector<std::pair<std::string, std::string>> beads = {
      {"Red B-A", "Compensation Controls_Red B Stained Control_003.fcs"},
      {"Red A-A", "Compensation Controls_Red A Stained Control_004.fcs"},
      {"Blue B-A", "Compensation Controls_Blue B Stained Control_005.fcs"},
      {"Green A-A", "Compensation Controls_Green A Stained Control_006.fcs"}};
  Json controls = Json::array(), det = Json::array();
  // The order of beads sets both the rows and the columns of the result, and the index expected
  // below depends on it.
  for (const auto& [ch, f] : beads) {
    controls.push_back({{"channel", ch}, {"path", (dir / f).string()}});
    det.push_back(ch);
  }
  auto r = call_command("auto_compensate", {{"controls", controls}, {"detectorChannels", det}});
  ASSERT_TRUE(r.ok) << r.error;
  auto own = call_command("get_spillover_matrix", {{"path", (dir / beads[0].second).string()}});
  ASSERT_TRUE(own.ok) << own.error;
  // Equal channel order is what allows the two value lists to be compared index by index.
  EXPECT_EQ(own.value["channels"], det);
  auto values = r.value["values"].get<std::vector<double>>();
  auto spill = own.value["values"].get<std::vector<double>>();
  double largest = 0;
  std::size_t at = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    // In a flat 4 x 4 matrix the diagonal sits at 0, 5, 10 and 15, the multiples of 5.
    if (i % 5 == 0) {
      EXPECT_EQ(values[i], 1.0);
    }
    // The comma joins two assignments under one condition, so at stays in step with largest.
    if (std::fabs(values[i] - spill[i]) > largest) largest = std::fabs(values[i] - spill[i]), at = i;
  }
  // Index 7 is row 1, column 3, as 1 * 4 + 3 = 7.
  EXPECT_EQ(at, 7u);  // Red A-A into Green A-A
  EXPECT_GT(largest, 0.8);
  EXPECT_LT(largest, 1.0);
  EXPECT_TRUE(spillover_values_are_valid(r.value["channels"].get<std::vector<std::string>>(), values));
  for (const auto& b : beads) evict_fcs_file((dir / b.second).string());
}

}  // namespace
}  // namespace qv
