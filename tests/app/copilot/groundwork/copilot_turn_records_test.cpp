/*
 * Pins the text forms of copilot turn data, comparing whole JSON strings so that key order, nulls
 * and omitted keys count. Actions go out through copilot_action_json and back through
 * read_copilot_action, while executions, usage and intent are written into an object the caller
 * supplies. The last test goes the other way, reading a request from an object or a positional
 * array and checking defaults and error texts. The tests share no state, so their order does not
 * matter.
 */
#include "app/copilot/groundwork/copilot_turn_records.hpp"

#include <gtest/gtest.h>

#include "app/copilot/scripted_tool_service.hpp"

namespace qv::ai {
namespace {

TEST(CopilotTurnRecords, ActionsAreWrittenVariantByVariantAndReadBack) {
  struct Case {
    CopilotAction action;
    const char* json;
  };
  // Absent values are treated in two ways. An unset enable is written as null, since unset and
  // false are different requests, while destructive is left out when false and appears only when
  // true.
  const std::vector<Case> cases{
      {CreateGateAction{Json{{"name", "T"}}}, R"({"type":"create_gate","definition":{"name":"T"}})"},
      {SetPlotParametersAction{3, 4}, R"({"type":"set_plot_parameters","x_parameter":3,"y_parameter":4})"},
      {SetTransformAction{"y", "logicle"}, R"({"type":"set_transform","axis":"y","transform_type":"logicle"})"},
      {ToggleCompensationAction{std::nullopt}, R"({"type":"toggle_compensation","enable":null})"},
      {ToggleCompensationAction{false}, R"({"type":"toggle_compensation","enable":false})"},
      {DeleteGateAction{"g1", false}, R"({"type":"delete_gate","gate_id":"g1"})"},
      {DeleteGateAction{"g1", true}, R"({"type":"delete_gate","gate_id":"g1","destructive":true})"},
      {RenameGateAction{"g1", "CD4"}, R"({"type":"rename_gate","gate_id":"g1","new_name":"CD4"})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dump_json(copilot_action_json(c.action)), c.json);
    // The second pass reads the expected text and writes it again, so a field lost by the reader
    // shows up as a difference in the string.
    EXPECT_EQ(dump_json(copilot_action_json(read_copilot_action(parse_json(c.json)))), c.json);
  }
  EXPECT_THROW(read_copilot_action(parse_json(R"({"type":"explode"})")), JsonError);
}

TEST(CopilotTurnRecords, ExecutionsKeepTheirKeyOrderAndNulls) {
  // The arguments have b before a on purpose: sorted keys would give {"a":2,"b":1} and fail the
  // comparison.
  ToolExecution planned{"predict_populations", Json{{"b", 1}, {"a", 2}}, "ok", false, ToolStatus::Ran, std::nullopt};
  ToolExecution stopped{"create_gate", Json::object(), "Not run: ...", false, ToolStatus::NotRun, 3};
  Json out = Json::object();
  write_tool_executions(out, {planned, stopped});
  EXPECT_EQ(dump_json(out),
            R"({"tool_executions":[{"tool_name":"predict_populations","arguments":{"b":1,"a":2},"result":"ok",)"
            R"("is_error":false,"status":"ran","duration_ms":null},{"tool_name":"create_gate","arguments":{},)"
            R"("result":"Not run: ...","is_error":false,"status":"not_run","duration_ms":3}]})");
  Json u = Json::object();
  write_token_usage(u, std::nullopt);
  write_intent_record(u, std::nullopt);
  EXPECT_EQ(dump_json(u), R"({"usage":null,"intent":null})");
  // The flags are the same in both calls and only the tool name differs, so the name decides
  // between Refused and Failed.
  EXPECT_EQ(tool_status_for("delete_gate", true, false), ToolStatus::Refused);
  EXPECT_EQ(tool_status_for("get_statistics", true, false), ToolStatus::Failed);
}

TEST(CopilotTurnRecords, TheRequestReadsAsObjectOrArrayOfSixToEight) {
  const Json messages = parse_json(R"([{"role":"user","content":"hi"}])");
  const Json workspace = parse_json(R"({"gates":[]})");
  ChatWithToolsRequest r =
      json::read<ChatWithToolsRequest>(Json{{"messages", messages}, {"workspace_context", workspace}});
  EXPECT_EQ(r.max_tokens, 4096u);
  EXPECT_EQ(r.max_iterations, 10u);
  EXPECT_FALSE(r.read_only);
  EXPECT_FALSE(r.intent_hint);
  EXPECT_FALSE(r.request_id);

  // In array form the position gives the meaning, with the system prompt between messages and
  // workspace. The 0 for max_iterations is kept as sent and does not turn into the default of 10.
  r = json::read<ChatWithToolsRequest>(
      Json::array({messages, "Be brief.", workspace, 8192, 0, true, "action", "id-1"}));
  EXPECT_EQ(r.system_prompt, "Be brief.");
  EXPECT_EQ(r.max_tokens, 8192u);
  EXPECT_EQ(r.max_iterations, 0u);
  EXPECT_TRUE(r.read_only);
  EXPECT_EQ(r.intent_hint, "action");
  EXPECT_EQ(r.request_id, "id-1");

  struct Bad {
    Json value;
    const char* message;
  };
  // Each message is a fragment searched for in the error text. 4294967296 is 2^32, one more than a
  // u32 can hold, so it has to be refused rather than wrapped to 0.
  const std::vector<Bad> bad{
      {Json::array({messages, nullptr, workspace, nullptr, nullptr}),
       "invalid length 5, expected struct ChatWithToolsRequest with 8 elements"},
      {Json{{"workspace_context", workspace}}, "missing field `messages`"},
      {Json{{"messages", messages}}, "missing field `workspace_context`"},
      {Json{{"messages", parse_json(R"([{"role":"robot","content":"x"}])")}, {"workspace_context", workspace}},
       "robot"},
      {Json{{"messages", parse_json(R"([{"role":"user"}])")}, {"workspace_context", workspace}},
       "missing field `content`"},
      {Json{{"messages", messages}, {"workspace_context", workspace}, {"max_iterations", 4294967296}}, "u32"},
  };
  for (const Bad& b : bad) {
    try {
      json::read<ChatWithToolsRequest>(b.value);
      // Reached only when the bad value was accepted. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << b.value.dump();
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace qv::ai
