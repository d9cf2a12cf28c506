// Label files previewed and imported as label sets, and label sets kept in
// and restored from workspace snapshots, through the dispatcher.
#include <gtest/gtest.h>

#include <fstream>

#include "app/session/label_store.hpp"
#include "core/clustering/populations.hpp"
#include "core/gating/label_import.hpp"
#include "core/gating/label_snapshot.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using test::call_command;
using test::call_error;

// Fixture for the label tests: a fresh label store and a six-event FCS file for each test, with
// helpers that write label files and call the commands on that FCS file.
class LabelCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store outlives a single test, so sets left by an earlier one would upset the checks on
    // how many are registered.
    testing::reset_label_store();
    fcs = write_events(dir / "six.fcs", 6);
  }
  // Event i holds the values i and 2i. The tests here depend on the number of events, which has to
  // equal the number of labels.
  std::string write_events(const std::filesystem::path& p, int n) {
    test::FcsSpec spec;
    spec.params = {test::FcsWriterParam("FSC-A"), test::FcsWriterParam("SSC-A")};
    for (int i = 0; i < n; ++i) spec.events.push_back({double(i), double(2 * i)});
    return test::write_fcs(p, spec).string();
  }
  // Binary mode keeps the line ends as given on every platform. Using a name again replaces the
  // earlier file of that name.
  std::string labels(const std::string& name, const std::string& text) {
    auto p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  Json preview(const std::string& path, bool header) {
    return test::call_ok("preview_label_file",
                         {{"request", {{"fcsPath", fcs}, {"labelPath", path}, {"hasHeader", header}}}});
  }
  // The request goes in as an array here and as an object in preview, so the order of the four
  // elements matters. The column counts from 0.
  Json import(const std::string& path, bool header, std::uint64_t column) {
    return test::call_ok("import_label_column", {{"request", Json::array({fcs, path, header, column})}});
  }
  test::TempDir dir;
  std::string fcs;
};

TEST_F(LabelCommands, PreviewDescribesColumnsAndGuessesTheHeader) {
  auto p = labels("l.csv", "id;cluster\n0;a\n1;b\n2;a\n3; a \n4;\n5;b\n");
  Json v = preview(p, true);
  EXPECT_EQ(v["delimiter"], ";");
  // The header line is not counted: seven lines leave six rows, one for each event.
  EXPECT_EQ(v["rowCount"], 6);
  EXPECT_EQ(v["matchesFile"], true);
  EXPECT_EQ(v["looksLikeHeader"], true);
  EXPECT_EQ(v["columns"][1]["name"], "cluster");
  // The sample shows the cell with its blanks, while the distinct count treats it as the label a
  // and leaves the empty cell out, giving 2 for a and b.
  EXPECT_EQ(v["columns"][1]["sample"][3], " a ");
  EXPECT_EQ(v["columns"][1]["distinctInSample"], 2);
  Json off = preview(p, false);
  // Read without a header, the first line becomes a row as well, so 7 rows no longer match 6
  // events and the columns get numbered names.
  EXPECT_EQ(off["rowCount"], 7);
  EXPECT_EQ(off["matchesFile"], false);
  EXPECT_EQ(off["columns"][0]["name"], "Column 1");

  // Every first-row text recurs in its own column: not a header.
  EXPECT_EQ(preview(labels("r.tsv", "a\tx\nb\ty\na\tx\nb\tz\n"), true)["looksLikeHeader"], false);
  EXPECT_EQ(preview(labels("r.tsv", "a\tx\nb\ty\na\tx\nb\tz\n"), true)["delimiter"], "tab");
  // A word above a number is not enough for a header guess in a file of only two lines.
  EXPECT_EQ(preview(labels("short.csv", "cluster\n1\n"), false)["looksLikeHeader"], false);
  EXPECT_EQ(
      call_error("preview_label_file",
                 {{"request", {{"fcsPath", fcs}, {"labelPath", (dir / "none.csv").string()}, {"hasHeader", true}}}})
          .rfind("Could not read " + (dir / "none.csv").string() + ": ", 0),
      0u);
  // The number 1 is not taken as true: a hasHeader that is not a boolean fails the call.
  EXPECT_NE(call_error("preview_label_file", {{"request", {{"fcsPath", fcs}, {"labelPath", p}, {"hasHeader", 1}}}})
                .find("invalid args `request` for command `preview_label_file`"),
            std::string::npos);
}

TEST_F(LabelCommands, ImportRegistersOneSetPerFileNameAndColumn) {
  auto p = labels("l.csv", "id,cluster,empty\n0,a,\n1,b,\n2,a,\n3, a ,\n4,,\n5,b,\n");
  Json info = import(p, true, 1);
  // The id follows from the FCS path, the label file's name and the column, so the same import
  // gives the same id again.
  EXPECT_EQ(info["setId"], label_set_id(fcs, "l.csv", 1));
  EXPECT_EQ(info["source"], "l.csv");
  // Codes are given in order of first appearance. The cell with blanks joins a, so a has rows 0, 2
  // and 3, b has rows 1 and 5, and row 4 is unlabelled: 3 + 2 + 1 = 6.
  EXPECT_EQ(dump_json(info["populations"]), R"([{"code":0,"name":"a","count":3},{"code":1,"name":"b","count":2}])");
  EXPECT_EQ(info["unlabelled"], 1);
  import(p, true, 1);
  import(p, true, 0);
  // Three imports leave two sets: the second import of column 1 takes the place of the first, and
  // column 0 adds its own.
  EXPECT_EQ(list_label_sets().size(), 2u);

  // The request counts columns from 0 and the message from 1, so index 5 is reported as column 6.
  EXPECT_EQ(call_error("import_label_column", {{"request", Json::array({fcs, p, true, 5})}}),
            "Gating error: column 6 does not exist; this file has 3");
  EXPECT_EQ(call_error("import_label_column", {{"request", Json::array({fcs, p, true, 2})}}),
            "Gating error: column 'empty' has no labels in it -- every value is empty");
  // With the header flag off, the heading counts as a label, which makes 7 labels for 6 events.
  EXPECT_EQ(call_error("import_label_column", {{"request", Json::array({fcs, p, false, 1})}}),
            "Gating error: these labels describe 7 events but the file has 6; they are addressed by event index, so "
            "they are not labels for this file");

  // Quoted labels are unquoted copies; the rest view the file's text.
  auto q = labels("q.csv", "id,cluster\n0,\"B, naive\"\n1,\"T \"\"helper\"\"\"\n2, \"B, naive\"\n3,x\n4,x\n5,\n");
  // The comma inside quotes does not split the cell, a doubled quote stands for one, and a blank
  // before the opening quote is dropped, so rows 0 and 2 share a label.
  EXPECT_EQ(dump_json(import(q, true, 1)["populations"]),
            R"([{"code":0,"name":"B, naive","count":2},{"code":1,"name":"T \"helper\"","count":1},)"
            R"({"code":2,"name":"x","count":2}])");
}

TEST_F(LabelCommands, SnapshotClearRestoreGivesTheSameSets) {
  // The fifth event has a quoted empty label. It counts among the six events but belongs to no
  // population, so the round trip covers unlabelled events too.
  auto p = labels("l.csv", "c\na\nb\na\nb\n\"\"\nc\n");
  import(p, true, 0);
  Json snaps = test::call_ok("snapshot_label_sets", Json::object());
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps[0]["events"], 6);
  EXPECT_EQ(snaps[0]["sourceFile"]["path"], fcs);
  // A copy is kept from before the store is cleared, to compare with the restored set.
  auto before = list_label_sets().front();
  test::call_ok("clear_label_sets", Json::object());
  EXPECT_TRUE(test::call_ok("snapshot_label_sets", Json::object()).empty());
  // The reply lists problems, so an empty one means every snapshot was restored.
  EXPECT_TRUE(test::call_ok("restore_label_sets", {{"fcsPath", fcs}, {"snapshots", snaps}}).empty());
  auto after = list_label_sets();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].id, before.id);
  EXPECT_EQ(after[0].labels->codes, before.labels->codes);
  EXPECT_EQ(after[0].labels->names, before.labels->names);
  EXPECT_EQ(after[0].labels->source, "l.csv");
}

TEST_F(LabelCommands, RestoreReportsEachBadSnapshotAndKeepsTheGoodOnes) {
  std::string other = write_events(dir / "other.fcs", 5);
  // Builds a snapshot with the id also as its source, which is what the problem texts begin with.
  // The events argument is only the claimed count and may differ from the number of codes, so that
  // a case can contradict itself.
  auto snap = [&](const char* id, std::vector<std::uint32_t> codes, std::vector<std::string> names,
                  std::uint64_t events) {
    Json s = {
        {"setId", id}, {"source", id}, {"names", names}, {"events", events}, {"codes", encode_label_codes(codes)}};
    return s;
  };
  // The last code marks an event without a label: it is accepted although only two names exist,
  // where an ordinary code beyond the names is refused.
  std::vector<std::uint32_t> six{0, 1, 0, 1, 0, 0xFFFFFFFFu};
  // Of these snapshots only this one names a source file, so only here can the recorded contents
  // be compared with those of the file at hand.
  Json wrong_file = snap("fp", six, {"a", "b"}, 6);
  wrong_file["sourceFile"] = {{"path", "/elsewhere.fcs"}, {"fingerprint", std::string(64, '0')}};
  // One name more than the 1000 allowed.
  std::vector<std::string> many(1001, "n");
  Json snaps = Json::array({
      snap("good", six, {"a", "b"}, 6),
      wrong_file,
      snap("count", six, {"a", "b"}, 5),
      snap("code", {0, 1, 7, 0, 1, 2}, {"a", "b", "c"}, 6),
      snap("names", six, many, 6),
      snap("events", {0, 1, 0, 1, 0}, {"a", "b"}, 5),
  });
  // Problems come in the order of the snapshots, and the good one adds no entry. The last snapshot
  // agrees with itself, 5 codes and 5 events, and fails only against the six events of the file.
  Json problems = test::call_ok("restore_label_sets", {{"fcsPath", fcs}, {"snapshots", snaps}});
  EXPECT_EQ(dump_json(problems),
            dump_json(Json::array({
                "fp: these labels were made for /elsewhere.fcs, and this file's contents differ -- they cannot be "
                "applied here by event index",
                "count: the workspace says 5 events but holds 6",
                "code: code 7 names no label -- this column is corrupt",
                "names: a label column may not define more than 1000 populations",
                "events: Gating error: these labels describe 5 events but the file has 6; they are addressed by "
                "event index, so they are not labels for this file",
            })));
  ASSERT_EQ(list_label_sets().size(), 1u);
  EXPECT_EQ(list_label_sets()[0].id, "good");
  // The good snapshot named no source file, so the restored set takes the file it was applied to.
  EXPECT_EQ(list_label_sets()[0].source_file.path, fcs);

  EXPECT_TRUE(test::call_ok("restore_label_sets", {{"fcsPath", other}, {"snapshots", Json::array()}}).empty());
  // An FCS file that cannot be read fails the whole call, even with no snapshots to restore.
  EXPECT_FALSE(
      call_error("restore_label_sets", {{"fcsPath", (dir / "gone.fcs").string()}, {"snapshots", Json::array()}})
          .empty());
  // A snapshot lacking a required field also fails the call as a whole, instead of becoming one
  // entry in the problem list.
  EXPECT_NE(call_error("restore_label_sets", {{"fcsPath", fcs}, {"snapshots", Json::array({Json{{"setId", "x"}}})}})
                .find("missing field `source`"),
            std::string::npos);
}

TEST_F(LabelCommands, ImportsAClusterColumnOfARealFile) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string real = (data / "fcs" / "instruments" / "Cytek xP5.fcs").string();
  std::string text = "cluster\n";
  // One row for each event of the file, in turn T, B and NK: 7709 + 7709 + 7708 = 23126.
  for (int i = 0; i < 23126; ++i) text += i % 3 == 0 ? "T\n" : i % 3 == 1 ? "B\n" : "NK\n";
  auto p = labels("real.csv", text);
  Json info = test::call_ok("import_label_column", {{"request", Json::array({real, p, true, 0})}});
  EXPECT_EQ(info["populations"][0]["count"].get<int>() + info["populations"][1]["count"].get<int>() +
                info["populations"][2]["count"].get<int>(),
            23126);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(ClusterIntoPopulations, AnswersThroughInvokeOnARealFile) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string m = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  test::TempDir dir;
  auto r = test::run_invoke(
      "cluster_into_populations",
      Json{{"request", {{"fcsPath", m}, {"parameters", {2, 3, 4, 5}}, {"algorithm", "kmeans"}, {"k", 6}}}}.dump(),
      dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Json info = parse_json(r.out);
  // Each event must be counted once, either in a population or as unlabelled, so the sum has to
  // equal the file's event count.
  std::uint64_t total = info["unlabelled"];
  for (const auto& p : info["populations"]) total += p["count"].get<std::uint64_t>();
  EXPECT_EQ(total, 66165u);
  EXPECT_EQ(info["populations"].size(), 6u);
  // The request gave no seed, so the 42 in this text is the default.
  EXPECT_EQ(info["source"], "k-means (k=6), 4 parameters, seed 42");
  // Only the parameters and k are set. The ids agree only if the command fills in the same
  // defaults for the rest as a new ClusterJob has.
  ClusterJob job;
  job.parameters = {2, 3, 4, 5};
  job.k = 6;
  EXPECT_EQ(info["setId"], cluster_set_id(m, job));

  // The array form needs all six elements, with null for the optional ones, so four are refused.
  // The object form may leave optional fields out, as the successful request above does.
  struct Case {
    Json request;
    const char* error;
  } cases[] = {
      // The job's own refusal keeps its text (a task failure alone is wrapped).
      {Json::array({m, {2}, "kmeans", 1, nullptr, nullptr}),
       "Clustering error: clustering into 1 group is not a clustering; ask for at least 2"},
      {Json::array({m, {2}, "KMeans", 3, nullptr, nullptr}),
       "'KMeans' is not a clustering algorithm this supports. Use kmeans or gmm."},
      {Json::array({m, {2}, "kmeans", 3}),
       "invalid args `request` for command `cluster_into_populations`: invalid length 4, expected struct "
       "ClusterRequest with 6 elements"},
      {Json{{"fcsPath", m}, {"parameters", {2}}, {"algorithm", "gmm"}, {"k", 1.5}},
       "invalid args `request` for command `cluster_into_populations`: invalid type: floating point `1.5`, expected "
       "usize"},
  };
  for (const auto& c : cases) {
    auto e = test::run_invoke("cluster_into_populations", Json{{"request", c.request}}.dump(), dir.path());
    EXPECT_EQ(e.exit_code, 1);
    // The error stream must hold the message and a line end and nothing more, so extra wrapping or
    // logging there would fail this.
    EXPECT_EQ(e.err, std::string(c.error) + "\n");
  }
}

}  // namespace
}  // namespace qv
