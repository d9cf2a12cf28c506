/*
 * Checks how a JSON value becomes a WorkspaceContext: which fields may be left out, how null
 * differs from an empty list, how an array stands in for an object, and what message a malformed
 * value gives. The accepting tests parse a text and look at the resulting struct. The refusing
 * ones mostly go through a helper that turns the thrown JsonError into its text, so that a table
 * can compare exact wording. The same reader is then reached through the ai_name_populations
 * command, which puts the argument and command names before the message. The number-array reader
 * is also tested alone.
 */
#include "app/copilot/groundwork/workspace_context.hpp"

#include <gtest/gtest.h>

#include "tests/support/call_command.hpp"

namespace qv::ai {
namespace {

// Gives the text of the JsonError, or "" when the context was read without one, so a case that is
// wrongly accepted shows up as an empty message. An exception of another type is not caught here
// and fails the calling test.
std::string fault(const std::string& text) {
  try {
    read_workspace_context(parse_json(text));
  } catch (const JsonError& e) {
    return e.what();
  }
  return "";
}

// `gates` is the one field given, and the other seven must come out unset rather than as default
// values. The table of faults below holds the counterpart: `{}` is refused because `gates` itself
// is required.
TEST(WorkspaceContext, AnEmptyGateListIsACompleteContext) {
  WorkspaceContext c = read_workspace_context(parse_json(R"({"gates": []})"));
  EXPECT_FALSE(c.active_file_path);
  EXPECT_TRUE(c.gates.empty());
  EXPECT_FALSE(c.current_plot);
  EXPECT_FALSE(c.spillover_channels);
  EXPECT_FALSE(c.spillover_values);
  EXPECT_FALSE(c.parameter_aliases);
  EXPECT_FALSE(c.open_files);
  EXPECT_FALSE(c.sample_groups);
}

// Keys the structs do not know are skipped, whatever they hold: `unknown` is null at the top
// level, and `extra` in g1 is a nested object. Neither may disturb the fields around it.
TEST(WorkspaceContext, ReadsEveryFieldOfThePagesForm) {
  WorkspaceContext c = read_workspace_context(parse_json(R"({
    "active_file_path": "/data/a.fcs",
    "gates": [
      {"id": "g1", "name": "Lymphocytes", "gate_type": "polygon", "parent_id": null, "event_count": 41230,
       "percent_of_parent": 62, "axes": "FSC-A vs SSC-A", "axis_indices": [0, 3],
       "population_gate": {"type": "range", "param_index": 2, "min": 1, "max": 5},
       "origin": "drawn by hand", "this_conversation": true, "extra": {"any": [1, 2]}},
      {"id": "g2", "name": "B", "gate_type": "boolean", "parent_id": "g1"}
    ],
    "current_plot": {"x_parameter": 3, "y_parameter": 4, "x_transform": "logicle", "y_transform": "linear"},
    "spillover_channels": ["FL1", "FL2"], "spillover_values": [1, 0.1, 0.2, 1],
    "parameter_aliases": [{"index": 5, "alias": "CD4"}],
    "open_files": [{"name": "a.fcs", "path": "/data/a.fcs"}],
    "sample_groups": [{"id": "s", "name": "Ctrl", "file_paths": []}],
    "unknown": null
  })"));
  EXPECT_EQ(c.active_file_path, "/data/a.fcs");
  ASSERT_EQ(c.gates.size(), 2u);
  const auto& g = c.gates[0];
  EXPECT_EQ(g.event_count, 41230u);
  // The JSON has the integer 62, which a floating point field takes as 62.0. The reverse is
  // refused: 12.5 for `event_count` is a fault in the table below.
  EXPECT_EQ(g.percent_of_parent, 62.0);
  EXPECT_EQ(g.axis_indices, (std::vector<std::uint64_t>{0, 3}));
  // An ASSERT, not an EXPECT, because the next line dereferences the optional.
  ASSERT_TRUE(g.population_gate);
  EXPECT_TRUE(g.population_gate->is<GateSpec::Range>());
  EXPECT_TRUE(g.this_conversation);
  // g2 leaves this key out and gets false. Leaving it out is the only way to omit it: an explicit
  // null is a fault, unlike for the optional fields.
  EXPECT_FALSE(c.gates[1].this_conversation);
  EXPECT_EQ(c.gates[1].parent_id, "g1");
  EXPECT_FALSE(c.gates[1].event_count);
  EXPECT_EQ(c.current_plot->x_transform, "logicle");
  EXPECT_EQ(c.spillover_values, (std::vector<double>{1, 0.1, 0.2, 1}));
  EXPECT_EQ(c.parameter_aliases->at(0).alias, "CD4");
  EXPECT_EQ(c.open_files->at(0).path, "/data/a.fcs");
  EXPECT_TRUE(c.sample_groups->at(0).file_paths.empty());
}

// Two states must stay apart in the optionals: null leaves them unset, while `[]` sets them to a
// list of length zero. Code that only tested for emptiness would lose that difference. `gates` is
// not optional, so it is given as a list here; null for it is refused.
TEST(WorkspaceContext, NullMeansNotGivenAndEmptyListsStayLists) {
  WorkspaceContext c = read_workspace_context(
      parse_json(R"({"gates": [], "spillover_values": null, "spillover_channels": null, "current_plot": null,
                     "open_files": null, "sample_groups": null, "parameter_aliases": null, "active_file_path": null})"));
  EXPECT_FALSE(c.spillover_values);
  EXPECT_FALSE(c.spillover_channels);
  WorkspaceContext e =
      read_workspace_context(parse_json(R"({"gates": [], "spillover_values": [], "spillover_channels": []})"));
  // Both optionals have to be set before the lines below may dereference them.
  ASSERT_TRUE(e.spillover_values && e.spillover_channels);
  EXPECT_TRUE(e.spillover_values->empty());
  EXPECT_TRUE(e.spillover_channels->empty());
}

// Without keys, position decides the field: null is `active_file_path`, then come the gates, the
// plot, the channels and the values. The array may end early, but not anywhere. Five of the eight
// context elements are enough here, while two are a fault in the table below; a gate passes with
// seven of its eleven and fails with five. Reordering the fields would therefore change what such
// input means.
TEST(WorkspaceContext, TheArrayFormTakesFieldsInDeclarationOrder) {
  WorkspaceContext c = read_workspace_context(
      parse_json(R"([null, [["g1", "A", "range", null, 7, 1.5, "FL1"]], [0, 1, "linear", "log"], ["FL1"], [1]])"));
  ASSERT_EQ(c.gates.size(), 1u);
  EXPECT_EQ(c.gates[0].event_count, 7u);
  EXPECT_EQ(c.gates[0].axes, "FL1");
  // The gate's array stops at `axes`, so the flag takes the same false as a key left out of an
  // object.
  EXPECT_FALSE(c.gates[0].this_conversation);
  EXPECT_EQ(c.current_plot->y_transform, "log");
  EXPECT_EQ(c.spillover_values, (std::vector<double>{1}));
}

// A null `message` marks a case whose wording belongs to another reader; the loop then only asks
// that some fault was reported.
struct FaultCase {
  const char* context;
  const char* message;
};

// Each context fails with the JSON reader's text of its first fault; keys are
// visited in ascending byte order, so the first fault is the one under the
// smallest key.
TEST(WorkspaceContext, FaultsAreReportedInTheReadersWords) {
  // Key names are case-sensitive: `Gates` counts as an unknown key, so `gates` is still missing.
  // For a count, 12.5 is an `invalid type`, whereas -3 is an integer outside the range and so an
  // `invalid value`. Arrays fail differently at either end: for the four-element plot, two
  // elements name the struct and its size, and five give `expected fewer elements in array`.
  // Strings are not converted to numbers, so "40" is no percentage.
  const FaultCase cases[] = {
      {R"({})", "missing field `gates`"},
      {R"({"Gates": []})", "missing field `gates`"},
      {R"({"gates": null})", "invalid type: null, expected a sequence"},
      {R"({"gates": {}})", "invalid type: map, expected a sequence"},
      {R"("text")", R"(invalid type: string "text", expected struct WorkspaceContext)"},
      {R"({"gates": [5]})", "invalid type: integer `5`, expected struct GateContextEntry"},
      {R"({"gates": [{"name": "A", "gate_type": "range"}]})", "missing field `id`"},
      {R"({"gates": [{"id": "g", "gate_type": "range"}]})", "missing field `name`"},
      {R"({"gates": [{"id": "g", "name": "A", "gate_type": "range", "this_conversation": null}]})",
       "invalid type: null, expected a boolean"},
      {R"({"gates": [{"id": "g", "name": "A", "gate_type": "range", "event_count": 12.5}]})",
       "invalid type: floating point `12.5`, expected usize"},
      {R"({"gates": [{"id": "g", "name": "A", "gate_type": "range", "event_count": -3}]})",
       "invalid value: integer `-3`, expected usize"},
      {R"({"gates": [{"id": "g", "name": "A", "gate_type": "range", "axis_indices": [0, -1]}]})",
       "invalid value: integer `-1`, expected usize"},
      {R"({"gates": [{"id": "g", "name": "A", "gate_type": "range", "percent_of_parent": "40"}]})",
       R"(invalid type: string "40", expected f64)"},
      {R"({"gates": [{"id": 1, "name": 2, "gate_type": "range"}]})", "invalid type: integer `1`, expected a string"},
      // "axes" sorts before "name": its fault comes first though written later.
      {R"({"gates": [{"name": 2, "id": "g", "gate_type": "x", "axes": 3}]})",
       "invalid type: integer `3`, expected a string"},
      // "current_plot" sorts before "gates".
      {R"({"gates": null, "current_plot": [1, 2]})", "invalid length 2, expected struct PlotContext with 4 elements"},
      {R"({"gates": [], "current_plot": [1, 2, "a", "b", "c"]})", "invalid length 5, expected fewer elements in array"},
      {R"({"gates": [], "current_plot": {"x_parameter": 1, "y_parameter": 2, "y_transform": "log"}})",
       "missing field `x_transform`"},
      {R"({"gates": [], "current_plot": "x"})", R"(invalid type: string "x", expected struct PlotContext)"},
      {R"([null, []])", "invalid length 2, expected struct WorkspaceContext with 8 elements"},
      {R"([null, [], null, null, null, null, null, null, null])", "invalid length 9, expected fewer elements in array"},
      {R"({"gates": [["g", "A", "range", null, 1]]})",
       "invalid length 5, expected struct GateContextEntry with 11 elements"},
      {R"({"gates": [], "parameter_aliases": [[1]]})",
       "invalid length 1, expected struct ParameterAlias with 2 elements"},
      {R"({"gates": [], "parameter_aliases": [{"alias": "CD4"}]})", "missing field `index`"},
      {R"({"gates": [], "open_files": [["a"]]})", "invalid length 1, expected struct OpenFileEntry with 2 elements"},
      {R"({"gates": [], "sample_groups": [["s", "n"]]})",
       "invalid length 2, expected struct SampleGroupEntry with 3 elements"},
      {R"({"gates": [], "sample_groups": [{"id": "s", "name": "n", "file_paths": [1]}]})",
       "invalid type: integer `1`, expected a string"},
      {R"({"gates": [], "spillover_values": [1, "2"]})", R"(invalid type: string "2", expected f64)"},
      {R"({"gates": [], "spillover_values": 1})", "invalid type: integer `1`, expected a sequence"},
      {R"({"gates": [], "spillover_channels": [1]})", "invalid type: integer `1`, expected a string"},
      {R"({"gates": [], "active_file_path": 4})", "invalid type: integer `4`, expected a string"},
      {R"({"gates": [{"id": "g", "name": "A", "gate_type": "range", "population_gate": {"type": "nope"}}]})",
       nullptr},  // the gate reader's own text
  };
  for (const auto& c : cases) {
    std::string got = fault(c.context);
    if (c.message) {
      EXPECT_EQ(got, c.message) << c.context;
    } else {
      // Since "" means that no fault occurred, any other text passes.
      EXPECT_NE(got, "") << c.context;
    }
  }
}

// The reader's message must arrive unchanged behind the prefix. The first request has no
// `workspace_context` at all, so the fault lies in the request itself.
TEST(WorkspaceContext, TheCommandNamesTheRequestArgumentInItsRefusal) {
  EXPECT_EQ(test::call_error("ai_name_populations",
                             Json{{"request", Json{{"file_path", "/x.fcs"}, {"gate_ids", Json::array()}}}}),
            "invalid args `request` for command `ai_name_populations`: missing field `workspace_context`");
  // An empty object counts as given, so the fault moves one level down, from `workspace_context`
  // to the `gates` inside it.
  EXPECT_EQ(test::call_error("ai_name_populations", Json{{"request", Json{{"file_path", "/x.fcs"},
                                                                          {"gate_ids", Json::array()},
                                                                          {"workspace_context", Json::object()}}}}),
            "invalid args `request` for command `ai_name_populations`: missing field `gates`");
}

// Integers widen to double, but true is not taken as 1. Null is a fault too, not an empty list,
// although the `spillover_values` field accepts null as not given.
TEST(ReadF64Array, ConvertsIntegersAndRefusesTheRest) {
  EXPECT_EQ(read_f64_array(parse_json("[1, -2, 0.5, 1e300]")), (std::vector<double>{1, -2, 0.5, 1e300}));
  EXPECT_THROW(read_f64_array(parse_json("[true]")), JsonError);
  EXPECT_THROW(read_f64_array(parse_json("null")), JsonError);
}

}  // namespace
}  // namespace qv::ai
