/*
 * Runs the change-proposing tools through execute_tool and fixes the exact text, error flag and
 * action that come back. The table-driven tests build a WorkspaceContext from JSON or from a
 * written FCS file, list calls with their expected outcome as Case rows, and hand the rows to
 * check(). A row with an action stands for an accepted proposal and a row without one for a
 * refusal, so one helper covers both. Answers that fit neither shape, such as the one for a file
 * without a stored matrix, are asserted by hand.
 */
#include "app/copilot/tools/change_proposals.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/copilot/groundwork/copilot_action_json.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Builds the context through read_workspace_context instead of setting fields, so the gate tests
// also depend on how that reader takes in keys such as origin and this_conversation.
WorkspaceContext context(const char* text) { return read_workspace_context(parse_json(text)); }

// One call with its expected outcome. The members are plain pointers that own nothing, so a text
// built at run time and passed as c_str() must come from a string that lives until the loop over
// the rows has ended.
struct Case {
  const char* tool;
  const char* args;
  const char* text;                   // the whole text the model reads
  std::optional<const char*> action;  // the action as the page receives it; none for a refusal
};

// Runs one row and picks the expectations by whether the row carries an action. The arguments are
// parsed from text, which lets a row hold JSON that is not an object.
void check(const Case& k, const WorkspaceContext& c) {
  SCOPED_TRACE(std::string(k.tool) + " " + k.args);
  ToolResult r = execute_tool(ToolCall{"toolu_01", k.tool, parse_json(k.args)}, c);
  EXPECT_EQ(r.text, k.text);
  if (k.action) {
    EXPECT_FALSE(r.is_error);
    EXPECT_EQ(r.tool_call_id, "toolu_01");
    // The assertion returns from this helper before actions[0] is read on an empty list. It leaves
    // only check(), so the caller's loop still goes on to the next row.
    ASSERT_EQ(r.actions.size(), 1u);
    // Comparing the dumped string also fixes which keys are present: an ordinary delete has no
    // destructive key at all, while a toggle without a boolean carries enable as null.
    EXPECT_EQ(copilot_action_json(r.actions[0]).dump(), *k.action);
  } else {
    EXPECT_TRUE(r.is_error);
    EXPECT_EQ(r.tool_call_id, "");
    EXPECT_TRUE(r.actions.empty());
  }
}

// An index must be a JSON integer that is not negative. 2.0, 1e2, "2", true and -1 all get the
// same message as a missing index, and 1e2 is refused although its value is whole.
TEST(PlotAndTransformProposals, ArgumentsAndDefaults) {
  WorkspaceContext c = context(R"({"gates": []})");
  const char* both_required = "Error: Both x_parameter_index and y_parameter_index are required";
  // The set_transform rows treat the two arguments differently. An axis that is missing or not a
  // string becomes both, while an unlisted string such as diagonal is passed through. A missing
  // transform_type becomes linear, but a given string must match a listed name exactly, so Log and
  // "log " with its trailing space are refused. Arguments that are not an object, such as ["log"],
  // count as having no keys.
  for (const Case& k : {
           // The same index on both axes is accepted, and so is 999 in the next row: the context
           // names no file, and the proposal is made without a check against a channel count.
           Case{"set_plot_parameters", R"({"x_parameter_index": 3, "y_parameter_index": 3})",
                "Plot will be updated to show parameter [3] vs [3].",
                R"({"type":"set_plot_parameters","x_parameter":3,"y_parameter":3})"},
           Case{"set_plot_parameters", R"({"x_parameter_index": 0, "y_parameter_index": 999})",
                "Plot will be updated to show parameter [0] vs [999].",
                R"({"type":"set_plot_parameters","x_parameter":0,"y_parameter":999})"},
           Case{"set_plot_parameters", R"({"x_parameter_index": 2.0, "y_parameter_index": 1})", both_required, {}},
           Case{"set_plot_parameters", R"({"x_parameter_index": "2", "y_parameter_index": 1})", both_required, {}},
           Case{"set_plot_parameters", R"({"x_parameter_index": 1e2, "y_parameter_index": 1})", both_required, {}},
           Case{"set_plot_parameters", R"({"x_parameter_index": -1, "y_parameter_index": 1})", both_required, {}},
           Case{"set_plot_parameters", R"({"x_parameter_index": true, "y_parameter_index": 1})", both_required, {}},
           Case{"set_plot_parameters", R"({"x_parameter_index": 1})", both_required, {}},
           Case{"set_plot_parameters", R"([1, 2])", both_required, {}},
           Case{"set_transform", "{}", "Transform will be set to 'linear' on both axis.",
                R"({"type":"set_transform","axis":"both","transform_type":"linear"})"},
           Case{"set_transform", "[\"log\"]", "Transform will be set to 'linear' on both axis.",
                R"({"type":"set_transform","axis":"both","transform_type":"linear"})"},
           Case{"set_transform", "\"log\"", "Transform will be set to 'linear' on both axis.",
                R"({"type":"set_transform","axis":"both","transform_type":"linear"})"},
           Case{"set_transform", R"({"axis": "x", "transform_type": "log"})",
                "Transform will be set to 'log' on x axis.",
                R"({"type":"set_transform","axis":"x","transform_type":"log"})"},
           Case{"set_transform", R"({"axis": "diagonal", "transform_type": "asinh"})",
                "Transform will be set to 'asinh' on diagonal axis.",
                R"({"type":"set_transform","axis":"diagonal","transform_type":"asinh"})"},
           Case{"set_transform", R"({"axis": 3, "transform_type": "logicle"})",
                "Transform will be set to 'logicle' on both axis.",
                R"({"type":"set_transform","axis":"both","transform_type":"logicle"})"},
           Case{"set_transform",
                R"({"transform_type": "Log"})",
                "Error: Invalid transform type: Log. Use linear, log, logicle, or asinh.",
                {}},
           Case{"set_transform",
                R"({"transform_type": "log "})",
                "Error: Invalid transform type: log . Use linear, log, logicle, or asinh.",
                {}},
           Case{"set_transform",
                R"({"transform_type": ""})",
                "Error: Invalid transform type: . Use linear, log, logicle, or asinh.",
                {}},
       })
    check(k, c);
}

// The this_conversation flag decides how a deletion is presented. g-new has it and gets the short
// text; g-old and g-anon lack it, so their actions carry destructive as true and the text becomes
// a warning. Renaming g-old carries no such mark.
TEST(GateProposals, DeleteAndRename) {
  WorkspaceContext c = context(R"({"gates": [
    {"id": "g-new", "name": "CD4+ T cells", "gate_type": "polygon", "origin": "the Copilot", "this_conversation": true},
    {"id": "g-old", "name": "Lymphocytes", "gate_type": "polygon", "origin": "drawn by hand"},
    {"id": "g-anon", "name": "Singlets", "gate_type": "polygon"}
  ]})");
  // Starts with the closing bracket because the texts below open it before naming the maker.
  // Sharing the tail leaves the gate's name, its id and its maker as the only differences between
  // the two warnings.
  const std::string destructive_tail =
      "). Deleting it discards that work. It is shown to the analyst as a destructive step that needs its own "
      "approval and is never part of \"Apply all\". Only propose this when the user asked to delete this gate; to "
      "improve on it, propose a new gate beside it and let the analyst compare. Tell the user plainly that this "
      "deletes existing work.";
  // The words after "made by" are the gate's origin field, copied as it stands in the context.
  const std::string old_text =
      "DESTRUCTIVE: gate 'Lymphocytes' [g-old] was not made by you in this conversation (made by: drawn by hand" +
      destructive_tail;
  // g-anon has no origin field, so the maker reads "not recorded".
  const std::string anon_text =
      "DESTRUCTIVE: gate 'Singlets' [g-anon] was not made by you in this conversation (made by: not recorded" +
      destructive_tail;
  // Ids match by exact case, so G-OLD does not find g-old. The rename rows fix the order of the
  // checks: gate_id first, then new_name, then the lookup. With gate_id "missing" and no new name
  // the answer is about new_name, and only once a name is given is the gate reported as not found.
  // A name that another gate already has, Singlets, is accepted.
  for (const Case& k : {
           Case{"delete_gate", R"({"gate_id": "g-new"})",
                "Gate 'CD4+ T cells' [g-new] will be deleted when you approve the action.",
                R"({"type":"delete_gate","gate_id":"g-new"})"},
           Case{"delete_gate", R"({"gate_id": "g-old"})", old_text.c_str(),
                R"({"type":"delete_gate","gate_id":"g-old","destructive":true})"},
           Case{"delete_gate", R"({"gate_id": "g-anon"})", anon_text.c_str(),
                R"({"type":"delete_gate","gate_id":"g-anon","destructive":true})"},
           Case{"delete_gate",
                R"({"gate_id": "G-OLD"})",
                "Error: Gate 'G-OLD' not found. Use list_gates to see available gates.",
                {}},
           Case{"delete_gate", R"({"gate_id": ["g-old"]})", "Error: gate_id is required", {}},
           Case{"rename_gate", R"({"gate_id": "g-old", "new_name": "Lymphs"})",
                "Gate 'Lymphocytes' [g-old] will be renamed to 'Lymphs' when you approve the action.",
                R"({"type":"rename_gate","gate_id":"g-old","new_name":"Lymphs"})"},
           Case{"rename_gate", R"({"gate_id": "g-old", "new_name": ""})",
                "Gate 'Lymphocytes' [g-old] will be renamed to '' when you approve the action.",
                R"({"type":"rename_gate","gate_id":"g-old","new_name":""})"},
           Case{"rename_gate", R"({"gate_id": "g-old", "new_name": "Singlets"})",
                "Gate 'Lymphocytes' [g-old] will be renamed to 'Singlets' when you approve the action.",
                R"({"type":"rename_gate","gate_id":"g-old","new_name":"Singlets"})"},
           Case{"rename_gate", "{}", "Error: gate_id is required", {}},
           Case{"rename_gate", R"({"new_name": "x"})", "Error: gate_id is required", {}},
           Case{"rename_gate", R"({"gate_id": "missing"})", "Error: new_name is required", {}},
           Case{"rename_gate", R"({"gate_id": "g-old", "new_name": 5})", "Error: new_name is required", {}},
           Case{"rename_gate",
                R"({"gate_id": "missing", "new_name": "x"})",
                "Error: Gate 'missing' not found. Use list_gates to see available gates.",
                {}},
       })
    check(k, c);
}

// The outcome depends on the active file as well as on enable: a stored matrix gives a proposal, a
// readable file without one gives a plain answer, and an unreadable file gives an error.
TEST(CompensationProposal, EnableDisableToggleAndFilesWithoutAMatrix) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}};
  s.events = {{1, 2, 3}};
  // Copied before the keyword is added, so s stays without a matrix and can be written as
  // plain.fcs further down. The two files then differ in this keyword alone.
  test::FcsSpec with = s;
  // The keyword holds the channel count, the channel names and then the values row by row: two
  // channels, with the rows 1, 0.1 and 0.2, 1.
  with.keywords = {{"$SPILLOVER", "2,FL1-A,FL2-A,1,0.1,0.2,1"}};
  WorkspaceContext c;
  c.active_file_path = test::write_fcs(dir / "comp.fcs", with).string();
  const std::string tail = " The frontend will apply this change to the active display.";
  const std::string on = "Compensation will be enabled." + tail, off = "Compensation will be disabled." + tail,
                    toggle = "Compensation will be toggled." + tail;
  // Only a JSON boolean sets a state. The string "true", the number 1 and arguments without any
  // keys all mean toggle, which the action carries as null.
  for (const Case& k : {
           Case{"toggle_compensation", R"({"enable": true})", on.c_str(),
                R"({"type":"toggle_compensation","enable":true})"},
           Case{"toggle_compensation", R"({"enable": false})", off.c_str(),
                R"({"type":"toggle_compensation","enable":false})"},
           Case{"toggle_compensation", R"({"enable": "true"})", toggle.c_str(),
                R"({"type":"toggle_compensation","enable":null})"},
           Case{"toggle_compensation", R"({"enable": 1})", toggle.c_str(),
                R"({"type":"toggle_compensation","enable":null})"},
           Case{"toggle_compensation", "[]", toggle.c_str(), R"({"type":"toggle_compensation","enable":null})"},
       })
    check(k, c);

  // No stored matrix: plain words, no proposal, no id, not an error.
  c.active_file_path = test::write_fcs(dir / "plain.fcs", s).string();
  // check() cannot take this case, since it expects is_error to be true whenever there is no
  // action.
  ToolResult r = execute_tool(ToolCall{"t", "toggle_compensation", parse_json(R"({"enable": true})")}, c);
  EXPECT_EQ(r.text, "This file does not contain a spillover/compensation matrix. Compensation cannot be applied.");
  EXPECT_FALSE(r.is_error);
  EXPECT_EQ(r.tool_call_id, "");
  EXPECT_TRUE(r.actions.empty());

  // An unreadable file: its loader's words behind the tool's own.
  c.active_file_path = test::write_bytes(dir / "broken.fcs", "FCS3.1 not really").string();
  // No enable is passed. The "[]" row above shows that this alone is no error, so the failure here
  // comes from the file.
  r = execute_tool(ToolCall{"t", "toggle_compensation", Json::object()}, c);
  EXPECT_TRUE(r.is_error);
  // rfind with position 0 can match only at the start, which makes this a prefix test. The rest of
  // the loader's message is left open and printed on failure.
  EXPECT_EQ(r.text.rfind("Error: Failed to read file info: Failed to open FCS file: ", 0), 0u) << r.text;
}

// Repeats the outcomes on instrument files: the first has a stored matrix and yields a proposal,
// the second has none and gets the plain answer even though enable is true.
TEST(CompensationProposal, RealFilesWithAndWithoutAStoredMatrix) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext c;
  c.active_file_path = (data / "fcs" / "instruments" / "Cytek NL-2000.fcs").string();
  ToolResult r = execute_tool(ToolCall{"t9", "toggle_compensation", parse_json(R"({"enable": false})")}, c);
  EXPECT_EQ(r.text, "Compensation will be disabled. The frontend will apply this change to the active display.");
  EXPECT_EQ(r.tool_call_id, "t9");
  ASSERT_EQ(r.actions.size(), 1u);
  // Compares the typed action instead of its JSON. The action must hold false itself, because an
  // absent value would mean toggle.
  EXPECT_EQ(r.actions[0], CopilotAction{ToggleCompensationAction{false}});

  c.active_file_path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  r = execute_tool(ToolCall{"t9", "toggle_compensation", parse_json(R"({"enable": true})")}, c);
  EXPECT_EQ(r.text, "This file does not contain a spillover/compensation matrix. Compensation cannot be applied.");
  EXPECT_TRUE(r.actions.empty());
}

}  // namespace
}  // namespace qv::ai
