/*
 * Pins the wording of the replies that the copilot's file tools give about an FCS file: the
 * parameter list with its marker notes, the metadata text, the gating checklist and the error for
 * a file that cannot be loaded. A test writes a small file into a temporary directory or takes a
 * shared sample, on_file puts its path and aliases into a WorkspaceContext, and run calls the tool
 * by name through execute_tool. The first keyword test and the last test call the functions
 * beneath the tools directly. Since replies are mostly compared whole, a change of wording in a
 * tool needs the same change here.
 */
#include "app/copilot/tools/file_facts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/copilot/tools/tool_executor.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"
#include "app/analysis/fcs_info.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Goes through execute_tool with the arguments as JSON text, so the dispatch by tool name is
// tested along with the tool itself. The default is an empty argument object.
ToolResult run(const char* name, const WorkspaceContext& c, const char* args = "{}") {
  return execute_tool(ToolCall{"c1", name, parse_json(args)}, c);
}

// Aliases are given as JSON text and pass through read_parameter_aliases, so that reading is
// covered as well. The default is the JSON value null, which stands for no aliases.
WorkspaceContext on_file(const std::string& path, const char* aliases = "null") {
  WorkspaceContext c;
  c.active_file_path = path;
  c.parameter_aliases = read_parameter_aliases(parse_json(aliases));
  return c;
}

// This is the last entry of the marker notes and so the end of the reply, which is why no newline
// follows it. A listing with marker notes must end with exactly this text.
const std::string kNotMeasuredNote =
    "- A marker not annotated above (by the file or an analyst's alias) is not measured here: do not gate it on "
    "another channel; tell the user it is missing. If the user says an unlabelled channel carries it, ask them to "
    "set that channel's display name (Edit Parameter Names). A child gate's name may restate markers its parent "
    "gates selected.";

TEST(ListParametersTool, RealFileWithAliasesAndMarkerNotes) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  // 7: an alias naming a marker overrides the file; 5: an alias naming none
  // gives way to the file; 8: an alias equal to the file label is no alias;
  // the second alias of index 7 is not used.
  WorkspaceContext c = on_file(path, R"([{"index": 7, "alias": "  CD56 "}, {"index": 5, "alias": "gate me"},
                                         {"index": 8, "alias": "cd4 APC-A"}, {"index": 7, "alias": "CD19"}])");
  ToolResult r = run("list_parameters", c);
  EXPECT_FALSE(r.is_error);
  // The alias "  CD56 " comes out trimmed, and the bracket keeps the file's own label visible
  // beside it. Indices start at 0, so ten parameters end at [9].
  EXPECT_EQ(r.text,
            "File: Miltenyi Biotec - MACSQuant Analyzer.fcs (66165 events, 10 parameters)\n\nParameters:\n"
            "[0] HDR-TM (Time)\n"
            "[1] FSC-A (FSC-A)\n"
            "[2] SSC-A (SSC-A)\n"
            "[3] FL1-A (cd45 VioBlue-A)\n"
            "[4] FL2-A (cd8 FITC-A)\n"
            "[5] FL3-A (cd3 PE-A)\n"
            "[6] FL4-A (PI/PE-Cy5-A)\n"
            "[7] FL5-A (CD56) [analyst alias; file label: PE-Cy7-A]\n"
            "[8] FL6-A (cd4 APC-A)\n"
            "[9] FL7-A (APC-Cy7-A)"
            "\n\nMarker notes:\n" +
                kNotMeasuredNote);
}

TEST(ListParametersTool, MassCytometryFileOfFiftyThreeChannels) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "mass" / "130515_C2_stim_CD19-.fcs").string();
  ToolResult r = run("list_parameters", on_file(path));
  EXPECT_FALSE(r.is_error);
  const std::string head =
      "File: 130515_C2_stim_CD19-.fcs (15942 events, 53 parameters)\n\nParameters:\n"
      "[0] Time ()\n"
      "[1] Cell_length ()\n"
      "[2] (Rh103)Di (BC103)\n";
  // Only the start is compared here. If the reply were shorter than head, substr would return what
  // there is and the comparison would fail without throwing.
  EXPECT_EQ(r.text.substr(0, head.size()), head);
  // Index 52 is the last of 53 channels. The search text ties that line to the notes heading, so a
  // further parameter line between them would fail the test; the reply is printed because a bare
  // position says little.
  EXPECT_NE(r.text.find("\n[52] (Pt195)Di (Cisplatin)\n\nMarker notes:\n"), std::string::npos) << r.text;
  EXPECT_TRUE(r.text.ends_with(kNotMeasuredNote));
}

TEST(ListParametersTool, AliasWithoutFileLabelAndCombinedChannelNote) {
  test::TempDir dir;
  test::FcsSpec s;
  // The first string is the channel name and the second its label. The four channels cover no
  // label, a label naming several markers, no label but an alias, and a label with a blank alias.
  s.params = {{"FSC-A"}, {"FL1-A", "CD3/CD14/CD19"}, {"FL2-A"}, {"FL3-A", "CD8 PE"}};
  s.events = {{1, 2, 3, 4}};
  // An alias of spaces only counts as no alias, so channel 3 keeps the file's "CD8 PE" without a
  // bracket.
  WorkspaceContext c = on_file(test::write_fcs(dir / "lin.fcs", s).string(),
                               R"([{"index": 2, "alias": "CD4"}, {"index": 3, "alias": "   "}])");
  ToolResult r = run("list_parameters", c);
  // With no file label to set against the alias, the bracket on [2] holds only "analyst alias".
  // Notes about single channels come before the fixed closing note.
  EXPECT_EQ(r.text,
            "File: lin.fcs (1 events, 4 parameters)\n\nParameters:\n"
            "[0] FSC-A ()\n"
            "[1] FL1-A (CD3/CD14/CD19)\n"
            "[2] FL2-A (CD4) [analyst alias]\n"
            "[3] FL3-A (CD8 PE)"
            "\n\nMarker notes:\n"
            "- [1] FL1-A (CD3/CD14/CD19) is a combined dump/lineage channel: it cannot show which of its markers is "
            "positive, so it cannot define CD3+ (or any one of them) alone. Gate it only as a whole (e.g. 'Lin-').\n" +
                kNotMeasuredNote);
}

TEST(ListParametersTool, PanelWithoutMarkersHasNoNotesAndLoadFailuresPassThrough) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"SSC-A"}};
  s.events = {{1, 2}};
  ToolResult r = run("list_parameters", on_file(test::write_fcs(dir / "scatter.fcs", s).string()));
  // Neither channel has a label or an alias, so the whole notes section is left out, heading
  // included, and the reply ends without a newline.
  EXPECT_EQ(r.text, "File: scatter.fcs (1 events, 2 parameters)\n\nParameters:\n[0] FSC-A ()\n[1] SSC-A ()");

  const std::string missing = (dir / "gone.fcs").string();
  // The expected text is taken from the loader's own exception, so the test checks that the
  // message passes through behind "Error: " and does not depend on how the loader words it.
  std::string expected;
  try {
    (void)build_fcs_info(missing);
  } catch (const std::exception& e) {
    expected = std::string("Error: ") + e.what();
  }
  // Had build_fcs_info not thrown, expected would still be empty and the comparisons below would
  // mean nothing, so the test stops here.
  ASSERT_FALSE(expected.empty());
  for (const char* tool :
       {"list_parameters", "suggest_gating_strategy", "get_sample_metadata", "get_compensation_matrix"}) {
    SCOPED_TRACE(tool);
    ToolResult f = run(tool, on_file(missing));
    EXPECT_TRUE(f.is_error);
    EXPECT_EQ(f.text, expected);
  }
}

TEST(SampleMetadataTool, StandardKeywordsByContainment) {
  // The count covers all keywords in the input, shown or not: 2 in total although neither is a
  // standard one.
  EXPECT_EQ(sample_metadata_text({{"$P1N", "FSC-A"}, {"$PAR", "1"}}),
            "Sample metadata (2 total keywords):\nNo standard metadata keywords found.");
  // A keyword is shown when it contains a standard one, whatever its case: $COMP holds $COM,
  // $CYTSN holds $CYT, $fil matches $FIL and MY$OPERATOR holds $OP. CYT fails for want of the
  // dollar sign. The lines keep the order of the input; a sort by bytes would put $fil after $TOT.
  EXPECT_EQ(sample_metadata_text({{"$COMP", "x"},
                                  {"$CYTSN", "42"},
                                  {"$P1N", "FSC-A"},
                                  {"$fil", "a.fcs"},
                                  {"$TIMESTEP", "0.1"},
                                  {"$TOT", "9"},
                                  {"CYT", "no dollar"},
                                  {"MY$OPERATOR", "me"}}),
            "Sample metadata (8 total keywords):\n$COMP: x\n$CYTSN: 42\n$fil: a.fcs\n$TOT: 9\nMY$OPERATOR: me");
  for (const char* k : {"$CYT", "$DATE", "$BTIM", "$ETIM", "$SRC", "$SYS", "$INST", "$EXP", "$OP", "$COM", "$PROJ",
                        "$SMNO", "$TOT", "$FIL", "$DATATYPE"})
    EXPECT_TRUE(is_standard_metadata_keyword(k)) << k;
  // "$DAT" is only a part of $DATE and $DATATYPE. The keyword has to contain the standard name,
  // not the other way round, so it is refused, as is the empty string.
  for (const char* k : {"$PAR", "$BYTEORD", "$MODE", "$BEGINDATA", "$P1S", "CYT", "$DAT", ""})
    EXPECT_FALSE(is_standard_metadata_keyword(k)) << k;
}

TEST(SampleMetadataTool, RealFile) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  auto keywords = read_fcs_keywords(path);
  // Looks a keyword up by its exact name. A missing one is recorded with ADD_FAILURE, which lets
  // the lambda go on to return a string; FAIL would need a function returning void.
  auto value = [&](const char* k) {
    for (auto& [name, v] : keywords)
      if (name == k) return v;
    ADD_FAILURE() << k;
    return std::string();
  };
  ToolResult r = run("get_sample_metadata", on_file(path));
  EXPECT_FALSE(r.is_error);
  // The values come from the file itself, but the choice and order of the seven lines and the
  // total of 77 are fixed here. The $TOT value is the event count that the parameter listing shows
  // for the same file.
  EXPECT_EQ(r.text, "Sample metadata (77 total keywords):\n$CYT: " + value("$CYT") + "\n$DATATYPE: " +
                        value("$DATATYPE") + "\n$DATE: " + value("$DATE") + "\n$FIL: " + value("$FIL") +
                        "\n$OP: " + value("$OP") + "\n$SYS: " + value("$SYS") + "\n$TOT: 66165");
}

TEST(GatingStrategyTool, ChecklistVerbatimWithFileLabelsAndDefaults) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"FL1-A", "CD3 FITC"}};
  s.events = {{1, 2}};
  const std::string path = test::write_fcs(dir / "s.fcs", s).string();
  // Aliases are not used here: the file's own $PnS is shown.
  WorkspaceContext c = on_file(path, R"([{"index": 1, "alias": "CD4"}])");
  const std::string checklist =
      "\n\nFirst identify the assay from the user's request, the experiment context, the panel and the metadata. If "
      "it is unclear, say so and ask.\nFor conventional immunophenotyping, the default order is:\n1. Compensation "
      "\u2014 verify or apply it FIRST. Every fluorescence gate is drawn on compensated data; compensation is never "
      "a later step in a gating hierarchy.\n2. Transforms \u2014 biexponential/asinh for fluorescence channels, "
      "linear for scatter.\n3. Hygiene gates \u2014 scatter debris exclusion, then singlets (FSC-A vs FSC-H), then "
      "viability if a dye is present in the panel.\n4. Lineage gates \u2014 most general population first, then "
      "progressively specific subsets.\nOther assays need their own workflow (e.g. cell cycle: singlets on the "
      "DNA-dye area vs height or width, then DNA content; apoptosis: annexin V vs a viability dye; proliferation: dye "
      "dilution in the parent population). Compensation still comes before any fluorescence gate, and is never "
      "proposed after a gate has been drawn.\nPositivity cutoffs come from controls (FMO, unstained, biological "
      "positive/negative) when they exist; single-stain controls set compensation, not positivity.";
  ToolResult r = run("suggest_gating_strategy", c);
  EXPECT_EQ(r.text,
            "Available parameters for strategy suggestion:\n[0] FSC-A ()\n[1] FL1-A (CD3 FITC)\n\n"
            "Experiment: unknown\nSample: unknown\nSpecies: unknown" +
                checklist);
  // A sample_type that is a number is treated like a missing one and reads "unknown". It neither
  // raises an error nor affects the two valid fields.
  r = run("suggest_gating_strategy", c, R"({"experiment_type": "ICS", "sample_type": 3, "species": "mouse"})");
  EXPECT_EQ(r.text,
            "Available parameters for strategy suggestion:\n[0] FSC-A ()\n[1] FL1-A (CD3 FITC)\n\n"
            "Experiment: ICS\nSample: unknown\nSpecies: mouse" +
                checklist);
  // The tool only gives advice in text; it must not hand back an action to carry out.
  EXPECT_TRUE(r.actions.empty());
}

// The summary the tools read: $SRC stands in for a missing $FIL, and a stored
// matrix that cannot be inverted is still reported as the file's.
TEST(FileSummaryForTools, SourceNameAndSingularMatrix) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"FL1-A"}, {"FL2-A"}};
  s.events = {{1, 2, 3}};
  // The $SPILLOVER value holds the channel count, the channel names and then the matrix row by
  // row. Both rows are 1,1, so the determinant is 1*1 - 1*1 = 0 and no inverse exists.
  s.keywords = {{"$SRC", "donor 7"}, {"$SPILLOVER", "2,FL1-A,FL2-A,1,1,1,1"}};
  FcsInfo info = build_fcs_info(test::write_fcs(dir / "src.fcs", s).string());
  EXPECT_EQ(info.sample_name, "donor 7");
  EXPECT_TRUE(info.has_compensation);
  ASSERT_TRUE(info.compensation_channels);
  EXPECT_EQ(*info.compensation_channels, (std::vector<std::string>{"FL1-A", "FL2-A"}));
  // The pointer-like field is asserted before it is read. The matrix is kept and flagged with
  // is_valid false, while has_compensation stays true.
  ASSERT_TRUE(info.spillover);
  EXPECT_FALSE(info.spillover->is_valid);
}

}  // namespace
}  // namespace qv::ai
