/*
 * Checks the readers that take typed values out of a tool call's JSON arguments, and the JSON
 * written for the actions that result. A reader gives a value just when the JSON type fits and
 * otherwise reports it as absent, without converting or throwing, so a model's malformed argument
 * looks like one it never sent.
 */
#include "app/copilot/groundwork/tool_arguments.hpp"

#include <gtest/gtest.h>

#include "app/copilot/groundwork/copilot_action_json.hpp"

namespace qv::ai {
namespace {

TEST(ToolArguments, IntegersOnlyAsNonNegativeJsonIntegers) {
  struct Case {
    Json value;
    std::optional<std::uint64_t> read;
  };
  // The upper limit is 2^64 - 1: 18446744073709551615 is read, and one more is refused instead of
  // wrapping to 0. The spelling matters too, since 2.0 and 1e2 are whole in value but are not JSON
  // integers.
  for (const Case& k : {
           Case{parse_json("0"), 0},
           Case{parse_json("18446744073709551615"), UINT64_MAX},
           // Arguments a turn rewrites in code hold signed integers.
           Case{Json(3), 3},
           Case{Json(std::int64_t{-3}), std::nullopt},
           Case{parse_json("2.0"), std::nullopt},
           Case{parse_json("1e2"), std::nullopt},
           Case{parse_json("18446744073709551616"), std::nullopt},
           Case{parse_json("-1"), std::nullopt},
           Case{parse_json("\"2\""), std::nullopt},
           Case{parse_json("true"), std::nullopt},
           Case{parse_json("null"), std::nullopt},
           Case{parse_json("[2]"), std::nullopt},
       }) {
    SCOPED_TRACE(k.value.dump());
    EXPECT_EQ(non_negative_integer(k.value), k.read);
    // Reading by key must agree with reading the bare value, so each case goes through both.
    EXPECT_EQ(index_argument(Json{{"i", k.value}}, "i"), k.read);
  }
}

TEST(ToolArguments, ExactKeysTypedValuesAndFilteredLists) {
  Json args = parse_json(R"({"name": "CD4", "Name": 1, "flag": true, "ids": ["a", 1, null, "b", ["c"]],
                            "idx": [0, -1, 2.0, "3", 4, true, 18446744073709551616]})");
  EXPECT_EQ(text_argument(args, "name"), "CD4");
  EXPECT_EQ(text_argument(args, "Name"), std::nullopt);
  EXPECT_EQ(text_argument(args, "NAME"), std::nullopt);
  EXPECT_EQ(bool_argument(args, "flag"), true);
  EXPECT_EQ(bool_argument(args, "name"), std::nullopt);
  // Elements of the wrong type are dropped one by one and the rest keep their order.
  EXPECT_EQ(text_list_argument(args, "ids"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(index_list_argument(args, "idx"), (std::vector<std::uint64_t>{0, 4}));
  // A lone string is not taken as a list of one.
  EXPECT_EQ(text_list_argument(args, "name"), std::nullopt);
  for (const char* not_object : {"[\"name\"]", "\"name\"", "null", "7"}) {
    Json v = parse_json(not_object);
    EXPECT_EQ(tool_argument(v, "name"), nullptr);
    EXPECT_EQ(text_argument(v, "name"), std::nullopt);
  }
}

TEST(CopilotActionJson, TypeFirstThenFields) {
  Json definition = parse_json(R"({"name": "CD4+", "gate_type": "polygon", "coordinates": [[1, 2], [3, 4], [5, 0]]})");
  EXPECT_EQ(
      copilot_action_json(CreateGateAction{definition}).dump(),
      R"({"type":"create_gate","definition":{"name":"CD4+","gate_type":"polygon","coordinates":[[1,2],[3,4],[5,0]]}})");
  // A false second field leaves no key in the output, while an unset "enable" below is written as
  // null.
  EXPECT_EQ(copilot_action_json(DeleteGateAction{"g", false}).dump(), R"({"type":"delete_gate","gate_id":"g"})");
  EXPECT_EQ(copilot_action_json(ToggleCompensationAction{}).dump(), R"({"type":"toggle_compensation","enable":null})");
}

}  // namespace
}  // namespace qv::ai
