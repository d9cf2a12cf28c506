/*
 * Checks that a create_gate call ends either as one CreateGateAction or as a refusal listing its
 * reasons. Tests that call prepare_create_gate directly can hand in a parent's ancestry; the
 * others go through execute_tool, as a model's call does. expect_prepared and expect_refused
 * describe the two outcomes, and most expectations are written as reason codes that
 * render_gate_refusal turns into text. The tests use small written FCS files and real instrument
 * files, and those that load a readable file call evict_fcs_file for its path when done with it.
 */
#include "app/copilot/tools/create_gate.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/copilot/tools/gate_verdict_text.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/compensation_example.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

namespace fs = std::filesystem;

// Both headers are written out here instead of being taken from the renderer, so a change of
// wording there makes a test fail. This one opens refusals about the panel, the other those about
// the arguments themselves.
const std::string kPanelHeader = "The gate was NOT created: its name or channels do not match this panel.";
const std::string kArgumentsHeader = "The gate was NOT created. Its arguments could not describe a usable gate:";

// The default id is the one that expect_prepared and expect_refused look for, so results checked
// by them must come from calls that keep it.
ToolCall call(const std::string& args, std::string id = "call-9") {
  return ToolCall{std::move(id), "create_gate", parse_json(args)};
}

// nullopt means that no file is active, which is a different case from a path that cannot be read.
WorkspaceContext with_file(std::optional<std::string> path) {
  WorkspaceContext c;
  c.active_file_path = std::move(path);
  return c;
}

// Bypasses the executor so that a test can supply the parent itself. The default has neither
// ancestors nor an unresolved name, as for a top-level gate.
ToolResult prepare(const std::string& args, const WorkspaceContext& context, const ParentResolution& parent = {}) {
  return prepare_create_gate(parent, call(args), context);
}

// The action must carry the call's arguments unchanged. Only the beginning of the text is
// compared, because a note about the coordinates may follow the rendered gate.
void expect_prepared(const ToolResult& r, const std::string& args) {
  EXPECT_FALSE(r.is_error) << r.text;
  EXPECT_EQ(r.tool_call_id, "call-9");
  ASSERT_EQ(r.actions.size(), 1u) << r.text;
  // get_if gives null when the result holds another kind of action, so the assertion below must
  // come before a is used.
  const auto* a = std::get_if<CreateGateAction>(&r.actions[0]);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->definition, parse_json(args));
  EXPECT_EQ(r.text.rfind(render_pending_gate_text(parse_json(args)), 0), 0u) << r.text;
}

// The refusal's reason lines ("  - ...").
std::vector<std::string> reason_lines(const ToolResult& r) {
  std::vector<std::string> out;
  std::stringstream ss(r.text);
  for (std::string line; std::getline(ss, line);)
    if (line.rfind("  - ", 0) == 0) out.push_back(line.substr(4));
  return out;
}

// The whole text is compared, so the reasons must be complete and in the order in which the checks
// report them. The wording comes from the same renderer on both sides and is therefore not tested
// here.
void expect_refused(const ToolResult& r, const std::vector<std::string>& reasons) {
  EXPECT_TRUE(r.is_error);
  EXPECT_EQ(r.tool_call_id, "call-9");
  EXPECT_TRUE(r.actions.empty());
  EXPECT_EQ(r.text, render_gate_refusal(reasons));
}

// Complete in itself: both indices, all four bounds, and each minimum below its maximum. A refusal
// of this gate must then come from something else, such as its parent.
const char* kRectangle = R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
                             "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})";

// The ParentResolution here has no ancestors and keeps the name that could not be resolved. That
// name alone refuses a well-formed rectangle, before any channel data could matter.
TEST(CreateGate, UnresolvedParentIsRefusedWithoutAFile) {
  const ToolResult r = prepare(kRectangle, with_file(std::nullopt), ParentResolution{{}, "Lymphs"});
  EXPECT_EQ(
      r.text,
      kPanelHeader +
          "\n  - parent 'Lymphs' is neither a gate proposed earlier in this conversation nor exactly one existing "
          "gate, so the gate would have nothing to sit under. Set parent_gate_name to the EXACT name of a gate "
          "you proposed (or that list_gates shows), or omit it for a top-level gate.");
  EXPECT_TRUE(r.is_error);
  EXPECT_TRUE(r.actions.empty());
  EXPECT_EQ(r.tool_call_id, "call-9");
  // The failure kind is held in a field of its own, so a caller can tell a mismatch with the panel
  // from unusable arguments without reading the text.
  EXPECT_EQ(r.failure, GateFailureKind::PanelMismatch);
  EXPECT_TRUE(r.missing_channels.empty());
  // Arguments that cannot describe a gate are of the other kind.
  EXPECT_EQ(prepare(R"({"name": "Lymphocytes"})", with_file(std::nullopt)).failure, GateFailureKind::DisjointFromData);
}

// Without a file, or with one that cannot be read, the checks that need no
// file still run: a gate that cannot exist never reaches the analyst.
TEST(CreateGate, ShapeIsCheckedWithoutAUsableFile) {
  test::TempDir dir;
  // The temporary stream is closed at the end of this statement, so the content is on disk before
  // a tool opens the file.
  std::ofstream(dir / "broken.fcs") << "not an FCS file";
  for (const auto& context :
       {with_file(std::nullopt), with_file((dir / "missing.fcs").string()), with_file((dir / "broken.fcs").string())}) {
    SCOPED_TRACE(context.active_file_path.value_or("no file"));
    expect_prepared(prepare(kRectangle, context), kRectangle);
    // The index sweep needs the file: a large index passes here.
    const std::string far = R"({"gate_type": "range", "x_parameter_index": 900, "coordinates": {"min": 0, "max": 50}})";
    const ToolResult ok = prepare(far, context);
    expect_prepared(ok, far);
    EXPECT_EQ(ok.text, render_pending_gate_text(parse_json(far)));  // no data, so no placeholder note
    // Both problems are reported in one refusal: y_max is missing, and x runs from 9 down to 2. y
    // is not called inverted, since it has no upper bound to compare with.
    expect_refused(prepare(R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0,
                               "y_parameter_index": 1, "coordinates": {"x_min": 9, "x_max": 2, "y_min": 1}})",
                           context),
                   {"missing_coordinate:y_max", "inverted_interval:x"});
    // Indices and gate type are missing too, but the absent coordinates object is reported as the
    // only reason.
    expect_refused(prepare(R"({"name": "Lymphocytes"})", context), {"coordinates_not_an_object"});
    // A negative radius counts as an inverted interval: a centre of 1 with radius -1 would run
    // from 2 down to 0. The y radius of 2 is accepted.
    expect_refused(prepare(R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
                               "coordinates": {"center_x": 1, "center_y": 1, "radius_x": -1, "radius_y": 2}})",
                           context),
                   {"inverted_interval:x"});
    // Arguments that are not an object are refused with their own reason.
    for (const char* args : {R"("a rectangle")", "[1, 2]", "null", "3"}) {
      const ToolResult r = prepare(args, context);
      expect_refused(r, {"arguments_not_an_object"});
      // Checks the header against the literal, which expect_refused does not do as it compares
      // with the renderer's own output.
      EXPECT_EQ(r.text.rfind(kArgumentsHeader, 0), 0u);
    }
  }
}

TEST(CreateGate, PlaceholderNoteOnlyOnAPreparedGate) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"SSC-A"}};
  // The largest values, 262144 and 200000, are the ones the note quotes. The gate's 0 to 100 and
  // 10 to 90 lie inside the data's ranges, 0 to 262144 and 5 to 200000, so the gate is not
  // disjoint from the data and gets the note instead of a refusal.
  s.events = {{0, 5}, {262144, 200000}, {100, 1000}};
  const std::string path = test::write_fcs(dir / "p.fcs", s).string();
  const std::string args =
      R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
          "coordinates": {"x_min": 0, "x_max": 100, "y_min": 10, "y_max": 90}})";
  const ToolResult r = prepare(args, with_file(path));
  expect_prepared(r, args);
  EXPECT_EQ(r.text, render_pending_gate_text(parse_json(args)) +
                        "\n\nNote: the coordinates look like a 0-100 placeholder rather than values read from this "
                        "channel.\n  - the x channel's data reaches 262144.\n  - the y channel's data reaches 200000.\n"
                        "The gate was still prepared. If that was not deliberate, call analyze_distributions with the "
                        "channel indices — for example {\"parameter_indices\": [0, 1]} — and create it again using the "
                        "real range.");
  // Any blocking reason refuses it and drops the note.
  const std::string bad =
      R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1, "extra_parameter_index": 2,
          "coordinates": {"x_min": 0, "x_max": 100, "y_min": 10, "y_max": 90}})";
  // The index sweep reaches beyond the x and y keys: extra_parameter_index=2 is one past the last
  // channel of a two-channel file. Since the whole text is compared, a leftover note would fail
  // here.
  expect_refused(prepare(bad, with_file(path)), {"parameter_out_of_range:extra_parameter_index=2:file_has_2"});
  evict_fcs_file(path);
}

// The markers in a gate's name must be backed by its own axes or by its ancestors. The test keeps
// one child gate and changes the parent or the aliases around it, then turns to a channel that
// combines several markers.
TEST(CreateGate, ParentsSelectMarkersForTheirChildren) {
  test::TempDir dir;
  test::FcsSpec s;
  // By index, 2 carries CD3 alone, 3 carries CD4 alone, and 4 carries CD3, CD14 and CD19 together.
  s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}, {"FL4-A", "CD3/CD14/CD19"}};
  s.events = {{100, 100, 100, 100, 100}, {5000, 5000, 5000, 5000, 5000}};
  const std::string path = test::write_fcs(dir / "m.fcs", s).string();
  // The name claims CD3 and CD4 while the axes are the scatter channels 0 and 1, so nothing on the
  // gate itself backs either marker.
  const std::string child =
      R"({"name": "CD3+ CD4+", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
          "coordinates": {"x_min": 200, "x_max": 3000, "y_min": 200, "y_max": 3000}})";
  expect_refused(prepare(child, with_file(path)), {"marker_not_on_gate_axes:CD3:[0] FSC-A () vs [1] SSC-A ()",
                                                   "marker_not_on_gate_axes:CD4:[0] FSC-A () vs [1] SSC-A ()"});
  // The whole ancestry counts, the parent first.
  ParentResolution parent{{AncestorEntry{"CD4+", {3}, std::nullopt}, AncestorEntry{"CD3+ T", {}, "FL1-A"}}, {}};
  // The nearest ancestor lies on channel index 3 and the next one gives its channel by name,
  // FL1-A, instead of by index. Between them they cover CD4 and CD3, so the same child is now
  // prepared.
  expect_prepared(prepare(child, with_file(path), parent), child);
  // The analyst's alias names the marker a channel carries.
  WorkspaceContext aliased = with_file(path);
  // With these aliases channels 0 and 1 count as CD3 and CD4, so the same axes back both markers
  // and no parent is needed.
  aliased.parameter_aliases = std::vector<ParameterAlias>{{0, "CD3"}, {1, "CD4"}};
  expect_prepared(prepare(child, aliased), child);
  // The cocktail channel: CD19 nowhere else, so it is missing from this file.
  const ToolResult r = prepare(
      R"({"name": "CD19+ B cells", "gate_type": "range", "x_parameter_index": 4, "coordinates": {"min": 200, "max": 3000}})",
      with_file(path));
  // Being on the gate's axis is not enough for CD19: a signal on channel 4 may equally come from
  // CD3 or CD14, so a range there cannot select CD19 alone.
  expect_refused(r, {"marker_only_in_combined_channel:CD19:[4] FL4-A (CD3/CD14/CD19)"});
  EXPECT_NE(r.text.find("\nNot measured on its own in this file: CD19.\nDo not propose this gate again"),
            std::string::npos);
  // The turn reads the markers and the kind from the fields, not the text.
  EXPECT_EQ(r.missing_channels, std::vector<std::string>{"CD19"});
  EXPECT_EQ(r.failure, GateFailureKind::PanelMismatch);
  evict_fcs_file(path);
}

// One call on a real file. The reasons are normally complete codes, compared in order. If the
// first begins with '@', the rest of it is a fragment to search for in the text, used where the
// refusal quotes a data range that the table does not spell out.
struct RealCase {
  const char* file;
  const char* args;
  std::vector<std::string> reasons;  // empty: prepared
};

// Real files, read in place: panels with markers on their own channels, two
// channels of one marker, scatter pulses, and a compensated minimum below
// the raw one.
TEST(CreateGate, RealFiles) {
  QV_REQUIRE_SHARED_DATA(data);
  // Several rows differ in one choice of channel to show where a rule turns. Singlets on channels
  // 0 and 6 is prepared, but on 0 and 7 it pairs FSC-A with SSC-H, which are not two pulse
  // measures of one signal. Index 10 in a file of ten channels is one too many, and the same call
  // also names CD56, which the panel lacks, so it collects two reasons.
  const RealCase cases[] = {
      {"instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs",
       R"({"name": "CD4+ T cells", "gate_type": "range", "x_parameter_index": 8, "coordinates": {"min": 2, "max": 40}})",
       {}},
      {"instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs",
       R"({"name": "CD3+ CD8+", "gate_type": "rectangle", "x_parameter_index": 5, "y_parameter_index": 4,
           "coordinates": {"x_min": 1, "x_max": 40, "y_min": 1, "y_max": 40}})",
       {}},
      {"instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs",
       R"({"name": "CD4+ T cells", "gate_type": "rectangle", "x_parameter_index": 1, "y_parameter_index": 2,
           "coordinates": {"x_min": 2000, "x_max": 40000, "y_min": 1000, "y_max": 40000}})",
       {"marker_not_on_gate_axes:CD4:[1] FSC-A (FSC-A) vs [2] SSC-A (SSC-A)"}},
      {"instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs",
       R"({"name": "CD56+ NK", "gate_type": "range", "x_parameter_index": 10, "coordinates": {"min": 1, "max": 40}})",
       {"parameter_out_of_range:x_parameter_index=10:file_has_10", "marker_not_in_panel:CD56"}},
      {"mass/130515_C2_stim_CD19-.fcs",
       R"({"name": "CD14+ monocytes", "gate_type": "rectangle", "x_parameter_index": 8, "y_parameter_index": 10,
           "coordinates": {"x_min": 10, "x_max": 400, "y_min": 0, "y_max": 5}})",
       {}},
      {"mass/130515_C2_stim_CD19-.fcs",
       R"({"name": "CD14+ monocytes", "gate_type": "range", "x_parameter_index": 27, "coordinates": {"min": 10, "max": 400}})",
       {"marker_not_on_gate_axes:CD14:[27] (Sm154)Di (CD3)"}},
      {"instruments/Accuri - C6.fcs",
       R"({"name": "Singlets", "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 6,
           "coordinates": {"vertices": [[100000, 100000], [2000000, 1500000], [2000000, 2000000], [100000, 200000]]}})",
       {}},
      {"instruments/Accuri - C6.fcs",
       R"({"name": "Singlets", "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 7,
           "coordinates": {"vertices": [[100000, 100000], [2000000, 1500000], [2000000, 2000000], [100000, 200000]]}})",
       {"singlet_axes_not_a_pulse_pair:[0] FSC-A (FSC-A) vs [7] SSC-H (SSC-H)"}},
      {"instruments/Accuri - C6.fcs",
       R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"x_min": 1e9, "x_max": 2e9, "y_min": 100000, "y_max": 200000}})",
       {"@x:gate[1000000000,2000000000]_vs_data["}},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.args);
    const std::string path = (data / "fcs" / c.file).string();
    // Through the executor, as the model's call arrives.
    const ToolResult r = execute_tool(call(c.args), with_file(path));
    // The empty case has to be tested first, because the next condition reads reasons[0].
    if (c.reasons.empty()) {
      expect_prepared(r, c.args);
    } else if (c.reasons[0][0] == '@') {
      // Exactly one reason may appear: the x interval is at fault, and y must not be reported with
      // it.
      ASSERT_EQ(reason_lines(r).size(), 1u) << r.text;
      EXPECT_TRUE(r.is_error);
      // Dropping the '@' and adding a bracket gives "(x:gate[1000000000,2000000000]_vs_data[",
      // which stops just where the file's own range begins.
      EXPECT_NE(r.text.find("(" + c.reasons[0].substr(1)), std::string::npos) << r.text;
    } else {
      expect_refused(r, c.reasons);
    }
    evict_fcs_file(path);
  }
}

// PE-A runs down to -262 raw and to about -323 compensated: a gate at -320..-300
// meets the compensated data only.
TEST(CreateGate, AppliedCompensationDecidesTheDataRange) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "fcs" / "compensation";
  const std::string path = (dir / "test_comp_example.fcs").string();
  const SpilloverArgs m = test::read_spillover_csv(dir / "comp_complete_example.csv");
  const std::string args =
      R"({"name": "Low PE", "gate_type": "range", "x_parameter_index": 4, "coordinates": {"min": -320, "max": -300}})";
  // The gate's upper bound, -300, lies below the raw minimum of -262, so the two intervals do not
  // meet.
  expect_refused(prepare(args, with_file(path)), {"coords_disjoint_from_data:x:gate[-320,-300]_vs_data[-262,15241]"});
  WorkspaceContext compensated = with_file(path);
  // The channel names and the flat list of matrix values are set together, since the matrix can be
  // used only when the two agree in size.
  compensated.spillover_channels = m.channels;
  compensated.spillover_values = m.values;
  expect_prepared(prepare(args, compensated), args);
  // An inconsistent compensation report falls back to the raw range, unreported.
  WorkspaceContext malformed = compensated;
  // With one value removed, the list no longer holds a full square matrix for the channels. The
  // expected refusal is the same as for the file without compensation, down to the raw range it
  // quotes.
  malformed.spillover_values->pop_back();
  expect_refused(prepare(args, malformed), {"coords_disjoint_from_data:x:gate[-320,-300]_vs_data[-262,15241]"});
  evict_fcs_file(path);
}

// Hostile arguments give a refusal or one action, never a crash.
TEST(CreateGate, HostileArgumentsNeverCrash) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"SSC-A"}, {"FL4-A", "CD3/CD14/CD19"}};
  s.events = {{1, 2, 3}, {4000, 5000, 6000}};
  const std::string path = test::write_fcs(dir / "h.fcs", s).string();

  std::string nested = "1";
  // Puts 1 inside 400 nested arrays. Three of these stand where the polygon's vertices belong, to
  // test deep nesting.
  for (int i = 0; i < 400; ++i) nested = "[" + nested + "]";
  std::string many = R"({"name": "Big", "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
                          "coordinates": {"vertices": [)";
  // The coordinates reach 4999 and 3999, which overlaps the data's 1 to 4000 and 2 to 5000, so the
  // polygon is not refused as lying outside the data. The first vertex is [0,0], which the
  // replacement below relies on.
  for (int i = 0; i < 100000; ++i)
    many += (i ? ",[" : "[") + std::to_string(i % 5000) + "," + std::to_string(i % 4000) + "]";
  many += "]}}";
  std::string many_bad = many;
  // find returns the first match, so only vertex 0 changes. The 5 is the length of "[0,0]", and
  // the first coordinate becomes a string.
  many_bad.replace(many_bad.find("[0,0]"), 5, R"(["0",0])");
  // The rows strain depth, length, number limits and types. 18446744073709551615 is the largest
  // unsigned 64-bit integer, and the longer index does not fit in 64 bits at all. The rectangle's
  // bounds are valid doubles, but its width of 2e308 is beyond the largest double, about 1.8e308.
  const std::vector<std::string> hostile = {
      R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
          "coordinates": {"vertices": [)" +
          nested + "," + nested + "," + nested + "]}}",
      many,
      R"({"gate_type": "range", "x_parameter_index": 340282366920938463463374607431768211456,
          "coordinates": {"min": 1, "max": 2}})",
      R"({"gate_type": "range", "x_parameter_index": 18446744073709551615, "coordinates": {"min": 1e308, "max": 1.7e308}})",
      R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
          "coordinates": {"x_min": -1e308, "x_max": 1e308, "y_min": -1e308, "y_max": 1e308}})",
      R"({"parameter_indices": [18446744073709551615, 1e30, -9223372036854775808, [[0]]], "coordinates": {}})",
      R"({"name": ")" + std::string(100000, 'C') + R"(D3+", "gate_type": "range", "x_parameter_index": 2,
          "coordinates": {"min": 1, "max": 2}})",
      R"({"name": "CD3+CD3+CD3-CD3dimCD19CD14 singlet doublet", "gate_type": "range", "x_parameter_index": 2,
          "y_parameter_index": null, "coordinates": {"min": 1, "max": 2}})",
      R"({"gate_type": {"a": 1}, "coordinates": {"vertices": null}})",
      R"({"": "", "coordinates": {"": null}})",
  };
  // Both contexts are needed: without a file the checks that read channels and data do not run, so
  // the same arguments take a different path.
  for (const auto& context : {with_file(std::nullopt), with_file(path)}) {
    for (const std::string& args : hostile) {
      SCOPED_TRACE(args.substr(0, 120));
      const ToolResult r = execute_tool(call(args), context);
      EXPECT_EQ(r.tool_call_id, "call-9");
      // Whether a given row is refused or prepared is left open. What must hold is that the flag
      // and the actions agree: none with an error, exactly one without.
      EXPECT_EQ(r.actions.size(), r.is_error ? 0u : 1u) << r.text.substr(0, 400);
    }
    // The 100,000-vertex polygon within the data is prepared.
    EXPECT_FALSE(execute_tool(call(many), context).is_error);
    // One bad vertex among 100,000 refuses the whole gate, and the reason gives that vertex's
    // index, counted from 0.
    const ToolResult bad = execute_tool(call(many_bad), context);
    expect_refused(bad, {"vertex_not_numeric:0"});
  }
  evict_fcs_file(path);
}

}  // namespace
}  // namespace qv::ai
