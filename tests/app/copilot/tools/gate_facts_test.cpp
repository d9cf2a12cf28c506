/*
 * Checks the replies of list_gates and evaluate_gate, which report figures already held in the
 * workspace context. Each test turns JSON into a WorkspaceContext with read_workspace_context and
 * runs the tool by name through execute_tool. No file path is set, so counts and percentages come
 * from that JSON and are not computed from events.
 */
#include "app/copilot/tools/gate_facts.hpp"

#include <gtest/gtest.h>

#include "app/copilot/tools/tool_executor.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"

namespace qv::ai {
namespace {

WorkspaceContext context(const char* text) { return read_workspace_context(parse_json(text)); }

ToolResult run(const char* name, const char* args, const WorkspaceContext& c) {
  return execute_tool(ToolCall{"c1", name, parse_json(args)}, c);
}

// The four gates cover a full entry, a child made in this conversation, an entry with the optional
// fields missing, and one with an empty parent_id and null axes.
const char* kGates = R"({"gates": [
  {"id": "g1", "name": "Lymphocytes", "gate_type": "polygon", "event_count": 41230, "percent_of_parent": 62.45,
   "axes": "FSC-A vs SSC-A", "origin": "drawn by hand"},
  {"id": "g2", "name": "Singlets", "gate_type": "polygon", "parent_id": "g1", "event_count": 39001,
   "percent_of_parent": 94.6, "axes": "FSC-A vs FSC-H", "origin": "an earlier conversation", "this_conversation": true},
  {"id": "g3", "name": "Bare", "gate_type": "boolean"},
  {"id": "g4", "name": "Top", "gate_type": "range", "parent_id": "", "axes": null, "origin": "template"}
]})";

TEST(ListGatesTool, OneLinePerGateWithMakers) {
  ToolResult r = run("list_gates", "{}", context(kGates));
  // Percentages get one decimal, so 62.45 reads 62.5%. On g2 the this_conversation flag wins over
  // the origin text. Missing axes read "?", a missing or empty parent reads "(root)", missing
  // figures read 0, and without an origin the "made by" part is dropped.
  EXPECT_EQ(r.text,
            "Gates (4):\n"
            "- Lymphocytes [g1] (type: polygon on FSC-A vs SSC-A, parent: (root), events: 41230, 62.5%, made by: "
            "drawn by hand)\n"
            "- Singlets [g2] (type: polygon on FSC-A vs FSC-H, parent: g1, events: 39001, 94.6%, made by: you, in "
            "this conversation)\n"
            "- Bare [g3] (type: boolean on ?, parent: (root), events: 0, 0.0%)\n"
            "- Top [g4] (type: range on ?, parent: (root), events: 0, 0.0%, made by: template)");
  EXPECT_FALSE(r.is_error);
  // The call carried the id "c1", yet the result's id is empty: execute_tool does not copy it
  // over.
  EXPECT_EQ(r.tool_call_id, "");
  EXPECT_TRUE(r.actions.empty());
}

TEST(ListGatesTool, NoGatesTextIsFixedByteForByte) {
  // The tool takes no arguments, so an array or null in their place must not turn the reply into
  // an error.
  for (const char* args : {"{}", "[]", "null"}) {
    ToolResult r = run("list_gates", args, context(R"({"gates": []})"));
    EXPECT_EQ(r.text, "No gates defined yet. Use create_gate to add gates.");
    EXPECT_EQ(r.text, kNoGatesText);
    EXPECT_FALSE(r.is_error);
  }
}

TEST(EvaluateGateTool, FiguresOfTheExactIdOrARefusal) {
  WorkspaceContext c = context(kGates);
  struct Case {
    const char* args;
    const char* text;
    bool error;
  };
  // The id must match exactly: "G1" and " g1" are refused because neither case nor spaces are
  // forgiven. A number, null or an argument list that is not an object counts as a missing
  // gate_id, which gives a different message from an unknown one.
  for (Case k : {
           Case{R"({"gate_id": "g1"})", "Gate 'Lymphocytes' (polygon):\n  Events: 41230\n  % of parent: 62.5%", false},
           Case{R"({"gate_id": "g3"})", "Gate 'Bare' (boolean):\n  Events: 0\n  % of parent: 0.0%", false},
           Case{R"({"gate_id": "G1"})", "Error: Gate 'G1' not found. Use list_gates to see available gates.", true},
           Case{R"({"gate_id": " g1"})", "Error: Gate ' g1' not found. Use list_gates to see available gates.", true},
           Case{R"({"gate_id": 1})", "Error: gate_id is required", true},
           Case{R"({"gate_id": null})", "Error: gate_id is required", true},
           Case{R"({})", "Error: gate_id is required", true},
           Case{R"(["g1"])", "Error: gate_id is required", true},
       }) {
    SCOPED_TRACE(k.args);
    ToolResult r = run("evaluate_gate", k.args, c);
    EXPECT_EQ(r.text, k.text);
    EXPECT_EQ(r.is_error, k.error);
    EXPECT_EQ(r.tool_call_id, "");
  }
}

}  // namespace
}  // namespace qv::ai
