/*
 * Runs the Gating-ML export and import commands by way of test::run_invoke, so arguments and
 * replies cross as JSON text and failures show as an exit code and a message. Tests that succeed
 * export gates to a temporary document and import that document again, since what the import gives
 * back shows what the export wrote. They take their FCS files from the shared data and need that
 * data to run. The last test feeds both commands bad input and checks that a failed export leaves
 * an existing file untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/fcs/reader.hpp"
#include "core/json.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A gate the format cannot express does not fail the export: it is listed under omitted with its
// reason, while its parent is still written.
TEST(GatingMlCommands, ExportThenImportThroughInvoke) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string fcs = (data / "gatingml" / "data2.fcs").string();
  test::TempDir tmp;
  // The output path already holds a file, so this export has to replace a document instead of
  // creating one.
  const std::string out = (tmp / "gates.xml").string();
  { std::ofstream(out) << "earlier document"; }
  Json gates = Json::array();
  gates.push_back(
      {{"id", "r"}, {"name", "Cells"}, {"gate", {{"type", "range"}, {"param_index", 0}, {"min", 10}, {"max", 20}}}});
  // The label gate sits below the range gate. Its parent can be written, so the reason given must
  // be about the gate itself.
  gates.push_back({{"id", "l"},
                   {"name", "Labelled"},
                   {"parentId", "r"},
                   {"gate", {{"type", "label"}, {"set_id", "s"}, {"code", 1}}}});
  Json args = {{"fcsPath", fcs}, {"outPath", out}, {"gates", gates}, {"compensation", {{"kind", "acquisition"}}}};
  auto r = test::run_invoke("export_gating_ml", dump_json(args));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Json reply = parse_json(r.out);
  EXPECT_EQ(reply["written"], 1);
  ASSERT_EQ(reply["omitted"].size(), 1u);
  // rfind with position 0 matches at the start only, so this tests a prefix and leaves the rest of
  // the sentence free.
  EXPECT_EQ(reply["omitted"][0].get<std::string>().rfind("Labelled: a population defined by per-cell labels", 0), 0u);
  // Neither a temporary file nor a partly written one may stay beside the document once the export
  // has succeeded.
  EXPECT_EQ(test::temp_files_in(fs::path(out).parent_path()), 0u);

  r = test::run_invoke("import_gating_ml",
                       dump_json(Json{{"fcsPath", fcs}, {"xmlPath", out}, {"currentMatrix", nullptr}}));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  reply = parse_json(r.out);
  // The keys are compared as a list, so their order in the reply is checked along with their
  // names.
  std::vector<std::string> keys;
  for (auto it = reply.begin(); it != reply.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"gates", "skipped", "markerBindings", "switchTo", "switchMatrix"}));
  ASSERT_EQ(reply["gates"].size(), 1u);
  EXPECT_EQ(reply["gates"][0]["name"], "Cells");
  EXPECT_EQ(reply["gates"][0]["parentId"], nullptr);
  EXPECT_EQ(reply["gates"][0]["gate"]["max"], 20);
  // The range is on FSC-A, outside the file's matrix: no switch is needed.
  EXPECT_EQ(reply["switchTo"], nullptr);
}

// A document's coordinates on a linear channel with a gain are scale units:
// the import multiplies them by $PnG, the export divides.
TEST(GatingMlCommands, CoordinatesOnGainedChannelsAreScaleUnits) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string fcs = (data / "gatingml" / "data1.fcs").string();
  const FcsFile f = read_fcs_file(fcs);
  const FcsParameter* fsc = find_parameter(f, "FSC-H");
  // The test means something only on a linear channel whose gain is not 1; with a gain of 1,
  // multiplying and dividing would both leave the number as it was.
  ASSERT_TRUE(fsc && fsc->gain && *fsc->gain != 1.0 && !fsc->amplification);
  const double g = *fsc->gain;

  const std::string published = (data / "gatingml" / "gates1.xml").string();
  // currentMatrix is left out here, where the first test passes null; the import accepts both.
  auto r = test::run_invoke("import_gating_ml", dump_json(Json{{"fcsPath", fcs}, {"xmlPath", published}}));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Json reply = parse_json(r.out);
  // This points into reply, so it may be used only until reply is assigned again after the second
  // import.
  const Json* range1 = nullptr;
  for (const auto& gate : reply["gates"])
    if (gate["id"] == "Range1") range1 = &gate;
  ASSERT_TRUE(range1);
  EXPECT_EQ((*range1)["gate"]["param_index"], fsc->index);
  EXPECT_EQ((*range1)["gate"]["min"].get<double>(), 100 * g);  // FSC-H from 100 in the document

  test::TempDir tmp;
  const std::string out = (tmp / "gates.xml").string();
  Json gates = Json::array();
  // The gate is given in the file's own values. With a gain of 2, for example, the bounds would be
  // 200 and 600 here and must appear as 100 and 300 in the document.
  gates.push_back({{"id", "r"},
                   {"name", "R"},
                   {"gate", {{"type", "range"}, {"param_index", fsc->index}, {"min", 100 * g}, {"max", 300 * g}}}});
  r = test::run_invoke(
      "export_gating_ml",
      dump_json(
          Json{{"fcsPath", fcs}, {"outPath", out}, {"gates", gates}, {"compensation", {{"kind", "uncompensated"}}}}));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(test::read_file(out).find("gating:min=\"100\""), std::string::npos) << test::read_file(out);
  r = test::run_invoke("import_gating_ml", dump_json(Json{{"fcsPath", fcs}, {"xmlPath", out}}));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  reply = parse_json(r.out);
  ASSERT_EQ(reply["gates"].size(), 1u);
  // The bounds have been divided by the gain and multiplied by it again, and each step may round,
  // so a relative difference of 1e-12 is allowed.
  EXPECT_NEAR(reply["gates"][0]["gate"]["min"].get<double>(), 100 * g, 1e-12 * 100 * g);
  EXPECT_NEAR(reply["gates"][0]["gate"]["max"].get<double>(), 300 * g, 1e-12 * 300 * g);
}

// The file names two channels "FCS": a gate on both exported and imported
// again must not come back on the first one twice.
TEST(GatingMlCommands, RepeatedChannelNameIsSkippedWithItsReason) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string fcs = (data / "fcs" / "face" / "fcsdata--invalid-duplicate_parameter_name.fcs").string();
  const FcsFile f = read_fcs_file(fcs);
  // Both names are checked first: if the sample's channels differed, the import would have nothing
  // ambiguous to report.
  ASSERT_GE(f.parameters.size(), 2u);
  ASSERT_EQ(f.parameters[0].short_name, "FCS");
  ASSERT_EQ(f.parameters[1].short_name, "FCS");
  test::TempDir tmp;
  const std::string out = (tmp / "gates.xml").string();
  Json gates = Json::array();
  // The two axes are different parameters, 0 and 1, but the document refers to a channel by name,
  // so both are written as FCS and the indices cannot be recovered from it.
  gates.push_back({{"id", "r"},
                   {"name", "Both"},
                   {"gate",
                    {{"type", "rectangle"},
                     {"x_param_index", 0},
                     {"y_param_index", 1},
                     {"x_min", -1e9},
                     {"x_max", 1e9},
                     {"y_min", -1e9},
                     {"y_max", 1e9}}}});
  auto r = test::run_invoke(
      "export_gating_ml",
      dump_json(
          Json{{"fcsPath", fcs}, {"outPath", out}, {"gates", gates}, {"compensation", {{"kind", "uncompensated"}}}}));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  r = test::run_invoke("import_gating_ml", dump_json(Json{{"fcsPath", fcs}, {"xmlPath", out}}));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Json reply = parse_json(r.out);
  // The export succeeds and the loss is reported on import: the gate is in skipped under its own
  // id, with a code and the channel name, and not in gates.
  EXPECT_TRUE(reply["gates"].empty()) << r.out;
  ASSERT_EQ(reply["skipped"].size(), 1u) << r.out;
  EXPECT_EQ(reply["skipped"][0]["id"], "r");
  EXPECT_EQ(reply["skipped"][0]["reason"], (Json{{"code", "ambiguousChannel"}, {"channel", "FCS"}}));
}

// Each case breaks one thing and names the text the failure must contain. The path in bad serves
// both as malformed input for the imports and as the output path for the exports that get past the
// path check.
TEST(GatingMlCommands, Failures) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string fcs = (data / "gatingml" / "data2.fcs").string();
  test::TempDir tmp;
  const std::string bad = (tmp / "bad.xml").string();
  // The closing tag does not match the open element, so the parser has to reject the document.
  std::ofstream(bad) << "<Gating-ML><oops></Gating-ML>";
  const std::string latin1 = (tmp / "latin1.xml").string();
  // A lone 0xE9 byte followed by '<' is not valid UTF-8, so this fails as an unreadable file
  // before XML is considered. The hex escape ends at '<' because that is no hex digit.
  std::ofstream(latin1) << "<Gating-ML>\xe9</Gating-ML>";
  struct Case {
    std::string command;
    Json args;
    std::string message_start;
  };
  // The index is far beyond the parameters of the file. The same gate would be accepted with an
  // index that exists.
  const Json gate = {
      {"id", "g"}, {"name", "G"}, {"gate", {{"type", "range"}, {"param_index", 99}, {"min", 0}, {"max", 1}}}};
  // The coefficient case gives 8 values where 3 channels need 3 x 3 = 9. The messages that end in
  // a colon stop there because the detail after it is not part of the check.
  const std::vector<Case> cases = {
      {"import_gating_ml", {{"fcsPath", fcs}, {"xmlPath", bad}}, "Invalid gate: this is not well-formed XML: "},
      {"import_gating_ml", {{"fcsPath", fcs}, {"xmlPath", latin1}}, "Could not read " + latin1 + ": "},
      {"import_gating_ml", {{"fcsPath", (tmp / "none.fcs").string()}, {"xmlPath", bad}}, "Failed to open FCS file: "},
      {"export_gating_ml",
       {{"fcsPath", fcs},
        {"outPath", "rel.xml"},
        {"gates", Json::array()},
        {"compensation", {{"kind", "uncompensated"}}}},
       "Output path must be absolute: rel.xml"},
      {"export_gating_ml",
       {{"fcsPath", fcs},
        {"outPath", bad},
        {"gates", Json::array({gate})},
        {"compensation", {{"kind", "uncompensated"}}}},
       "Invalid parameter index: 99"},
      {"export_gating_ml",
       {{"fcsPath", fcs},
        {"outPath", bad},
        {"gates", Json::array()},
        {"compensation",
         {{"kind", "matrix"},
          {"channels", {"FITC-A", "PE-A", "APC-A"}},
          {"values", Json::array({1, 0, 0, 0, 1, 0, 0, 1})}}}},
       "Invalid gate: the compensation matrix has 3 channels and 8 coefficients"},
      {"export_gating_ml",
       {{"fcsPath", fcs},
        {"outPath", bad},
        {"gates", Json::array()},
        {"compensation", {{"kind", "matrix"}, {"channels", {"Nope"}}, {"values", {1}}}}},
       "Channel 'Nope' not found in FCS file"},
  };
  for (const auto& c : cases) {
    auto r = test::run_invoke(c.command, dump_json(c.args));
    EXPECT_NE(r.exit_code, 0) << c.command;
    // Output and error text are joined, so the check does not depend on which stream carries the
    // message.
    EXPECT_NE((r.out + r.err).find(c.message_start), std::string::npos) << c.message_start << "\n" << r.out << r.err;
  }
  // A failed export left the earlier file as it was.
  EXPECT_EQ(test::read_file(bad), "<Gating-ML><oops></Gating-ML>");
}

}  // namespace
}  // namespace qv
