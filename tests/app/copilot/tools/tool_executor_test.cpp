/*
 * Exercises execute_tool as the single entry point for tool calls, mostly with calls that should
 * be refused. The tests fix the order of checks: the name is looked up first, by exact match, then
 * tools that need data ask for an open file, and only then are arguments read. Two loops over
 * build_tool_catalogue keep the catalogue and the executor in step, and the last test feeds
 * malformed arguments to each catalogue tool while watching the FCS cache for files that should
 * not have been opened.
 */
#include "app/copilot/tools/tool_executor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// The default ID is not empty, so a test that expects an empty tool_call_id shows that the
// executor did not copy it from the call.
ToolCall call(std::string name, const char* args = "{}", std::string id = "call-7") {
  return ToolCall{std::move(id), std::move(name), parse_json(args)};
}

WorkspaceContext context(const char* text) { return read_workspace_context(parse_json(text)); }

const char* kNoFile = "Error: No FCS file is currently loaded. Please open a file first.";

// Changes of case, added spaces and a trailing underscore all make a name unknown. The message
// repeats the name as it was sent, and this answer carries the call's own ID.
TEST(ToolExecutor, NamesMatchExactlyAndUnknownNamesKeepTheCallId) {
  WorkspaceContext c = context(R"({"gates": []})");
  for (const char* name : {"List_gates", "list_gates ", " list_gates", "LIST_GATES", "propose_scatter_gate",
                           "propose_singlet_gate", "find_threshold", "", "x", "analyze_bivariate_distribution_"}) {
    SCOPED_TRACE(name);
    ToolResult r = execute_tool(call(name, "{}", "id-42"), c);
    EXPECT_EQ(r.text, std::string("Unknown tool: ") + name);
    EXPECT_TRUE(r.is_error);
    EXPECT_EQ(r.tool_call_id, "id-42");
    EXPECT_TRUE(r.actions.empty());
  }
  // A name with an embedded NUL is not the name before it.
  ToolResult nul = execute_tool(ToolCall{"i", std::string("list_gates\0x", 12), Json::object()}, c);
  EXPECT_TRUE(nul.is_error);
  EXPECT_EQ(nul.text, "Unknown tool: " + std::string("list_gates\0x", 12));
}

TEST(ToolExecutor, FixedRefusalsWhateverTheArguments) {
  WorkspaceContext with_file = context(R"({"gates": [], "active_file_path": "/no/such/file.fcs"})");
  WorkspaceContext none = context(R"({"gates": []})");
  struct Case {
    const char* name;
    const char* text;
  };
  for (Case k : {Case{"build_figure", "Error: Figures can be built only in the Copilot panel of the app."},
                 Case{"export_figure", "Error: Figures can be built only in the Copilot panel of the app."},
                 Case{"create_quadrant_gates", "Error: This tool runs only inside a Copilot conversation."},
                 Case{"create_boolean_gate", "Error: This tool runs only inside a Copilot conversation."}}) {
    // Two of these are not JSON objects, so the refusal must not depend on reading any key.
    for (const char* args : {"{}", R"({"spec": {"kind": "histogram"}, "x_parameter_index": 2})", "[1]", "null"}) {
      for (const auto* c : {&with_file, &none}) {
        SCOPED_TRACE(std::string(k.name) + " " + args);
        ToolResult r = execute_tool(call(k.name, args), *c);
        EXPECT_EQ(r.text, k.text);
        EXPECT_TRUE(r.is_error);
        // Unlike the unknown-name answer, a refusal by a known tool leaves the ID empty.
        EXPECT_EQ(r.tool_call_id, "");
        EXPECT_TRUE(r.actions.empty());
      }
    }
  }
}

TEST(ToolExecutor, OpenFileGuardComesBeforeAnyArgument) {
  WorkspaceContext none = context(R"({"gates": []})");
  for (const char* name :
       {"list_parameters", "get_sample_metadata", "suggest_gating_strategy", "get_compensation_matrix",
        "get_statistics", "analyze_distributions", "analyze_bivariate_distribution", "run_statistical_test",
        "run_auto_gate", "predict_populations"}) {
    // These arguments would fail on type or shape. Getting the no-file text for each of them shows
    // that the file check ran first.
    for (const char* args : {"{}", R"({"parameter_index": "2", "gate_id": 5})", "[]", "\"x\""}) {
      SCOPED_TRACE(std::string(name) + " " + args);
      ToolResult r = execute_tool(call(name, args), none);
      EXPECT_EQ(r.text, kNoFile);
      EXPECT_TRUE(r.is_error);
      EXPECT_EQ(r.tool_call_id, "");
    }
  }
  // This tool has a wording of its own for the missing file, and it must not propose an action
  // either.
  ToolResult t = execute_tool(call("toggle_compensation", R"({"enable": true})"), none);
  EXPECT_EQ(t.text, "Error: No file loaded");
  EXPECT_TRUE(t.is_error);
  EXPECT_TRUE(t.actions.empty());
}

// Every catalogue tool has its body now; none answers "not available".
TEST(ToolExecutor, EveryToolRunsItsOwnBody) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"FL1-A", "CD3"}};
  s.events = {{1, 2}, {3, 4}};
  const std::string path = test::write_fcs(dir / "a.fcs", s).string();
  WorkspaceContext c;
  c.active_file_path = path;
  for (const auto& def : build_tool_catalogue()) {
    SCOPED_TRACE(def.name);
    // The same arguments go to each tool and many may refuse them; only the one phrase is ruled
    // out, not an error.
    ToolResult r = execute_tool(call(def.name, R"({"parameter_index": 1})"), c);
    EXPECT_EQ(r.text.find(" is not available in this version"), std::string::npos) << r.text;
  }
  // create_gate leaves the file check to its own preparation.
  WorkspaceContext none;
  EXPECT_NE(execute_tool(call("create_gate"), none).text, kNoFile);
}

// Every name the catalogue offers is known to the executor, except the
// conversation's own proposer tools, which only the conversation runs.
TEST(ToolExecutor, EveryCatalogueToolIsDispatched) {
  WorkspaceContext none;
  for (const auto& def : build_tool_catalogue()) {
    SCOPED_TRACE(def.name);
    ToolResult r = execute_tool(call(def.name), none);
    const bool proposer =
        def.name == "propose_singlet_gate" || def.name == "propose_scatter_gate" || def.name == "find_threshold";
    // Compares two booleans, so it fails both ways: when an offered tool is unknown to the
    // executor, and when one of the three proposer names is dispatched.
    EXPECT_EQ(r.text.rfind("Unknown tool: ", 0) == 0, proposer) << r.text;
  }
}

// The innermost value is an empty array, so depth 2 gives [[[]]]. Building it in a loop avoids
// recursion here; whatever walks the value later meets the full depth.
Json deep_nesting(int depth) {
  Json v = Json::array();
  for (int i = 0; i < depth; ++i) v = Json::array({std::move(v)});
  return v;
}

// Hostile calls for every tool name: wrong shapes, wrong key types, numbers
// beyond 64 bits, deep nesting and paths naming other files. None may crash,
// propose a change it was not asked for, or open any file but the active one.
TEST(ToolExecutor, HostileCallsForEveryTool) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}};
  s.events = {{1, 2, 3}, {3, 4, 5}};
  // Two channel names followed by the matrix row by row: 1, 0.1 and 0.2, 1. It gives the
  // compensation tools something to read from this file.
  s.keywords = {{"$SPILLOVER", "2,FL1-A,FL2-A,1,0.1,0.2,1"}};
  const std::string active = test::write_fcs(dir / "active.fcs", s).string();
  const std::string other = test::write_fcs(dir / "other.fcs", s).string();
  // Both files must be out of the cache before the list of allowed paths is taken. If the second
  // one were in that list, opening it would go unnoticed.
  evict_fcs_file(active);
  evict_fcs_file(other);

  WorkspaceContext c = context(R"({"gates": [
      {"id": "g1", "name": "Lymphocytes", "gate_type": "polygon", "event_count": 10, "percent_of_parent": 50.0}]})");
  c.active_file_path = active;

  // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds. Some entries are
  // not objects at all, and others put the second file's path under several likely keys.
  std::vector<Json> hostile = {
      parse_json("[1, 2, 3]"),
      parse_json("\"list_gates\""),
      Json(nullptr),
      parse_json("12"),
      parse_json("true"),
      deep_nesting(5000),
      Json{{"gate_id", deep_nesting(2000)}, {"gates", deep_nesting(2000)}},
      parse_json(R"({"x_parameter_index": 18446744073709551616, "y_parameter_index": 1e300})"),
      parse_json(R"({"x_parameter_index": -1, "y_parameter_index": 3.0, "parameter_index": true})"),
      parse_json(R"({"gate_id": 1, "new_name": ["a"], "enable": "true", "axis": {}, "transform_type": 7})"),
      parse_json(R"({"gates": {"gate_id": "g1"}, "markers": "CD3", "parameter_indices": [-1, 2.5, "3"]})"),
      Json{{"path", other}, {"file_path", other}, {"fcs_path", other}, {"fcsPath", other}},
      Json{{"gates", Json::array({Json{{"positive_markers", Json{{"path", other}}}}, "x", nullptr, 3})}},
  };

  // Files other tests of this process cached stay; nothing else may come in.
  const std::vector<std::string> before = cached_fcs_paths();
  auto allowed = [&](const std::string& p) {
    return p == active || std::find(before.begin(), before.end(), p) != before.end();
  };
  for (const auto& def : build_tool_catalogue()) {
    for (std::size_t i = 0; i < hostile.size(); ++i) {
      SCOPED_TRACE(def.name + " hostile #" + std::to_string(i));
      // The argument is copied, since the same list is used again for the next tool.
      ToolResult r = execute_tool(ToolCall{"h", def.name, hostile[i]}, c);
      EXPECT_FALSE(r.text.empty());
      // set_transform and toggle_compensation have defaults that make any
      // argument value a valid (defaulted) request; nothing else may propose.
      if (def.name != "set_transform" && def.name != "toggle_compensation") {
        EXPECT_TRUE(r.actions.empty()) << r.text;
      } else {
        EXPECT_LE(r.actions.size(), 1u);
      }
      // Checked after each call rather than once at the end, so the trace names the tool and the
      // input that opened the file.
      for (const auto& p : cached_fcs_paths()) EXPECT_TRUE(allowed(p)) << p;
    }
  }
  evict_fcs_file(active);
}

}  // namespace
}  // namespace qv::ai
