/*
 * Checks the catalogue of tools offered to the models: its exact serialised text, the form shared
 * by its schemas, details of single tools, and the table behind it. The catalogue is compared with
 * a stored fixture and an ordered name list, then each schema is walked recursively. The last
 * tests compare the catalogue, the read-only set and the refusal status with the rows of one
 * traits table, so a tool added or moved has to agree in all of them.
 */
#include "app/copilot/groundwork/tool_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <set>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// The result refers into the caller's vector, so that vector must be a named variable that
// outlives it; a temporary would leave the reference dangling. An unknown name throws, which fails
// the test with the name in the message.
const ToolDefinition& by_name(const std::vector<ToolDefinition>& tools, std::string_view name) {
  for (const auto& t : tools) {
    if (t.name == name) return t;
  }
  throw std::runtime_error("no tool " + std::string(name));
}

// Keys come out in the object's own iteration order, which lets the tests check order as well as
// presence.
std::vector<std::string> keys_of(const Json& o) {
  std::vector<std::string> out;
  for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
  return out;
}

// Keys are sorted before dumping, so the fixture doesn't depend on the order in which the schemas
// were put together.
std::string catalogue_text() { return dump_json(sorted_keys(tool_catalogue_json(build_tool_catalogue()))); }

// The committed fixture holds the 27 definitions as offered to the models;
// tools/reference/tool_catalogue_check.py re-serialises it independently and
// checks every schema against the JSON Schema meta-schema.
TEST(ToolCatalogue, MatchesTheCommittedFixture) {
  const std::string path = test::fixture("ai/tool_catalogue.json");
  // Setting this variable, even to an empty value, rewrites the fixture before the comparison, so
  // the test then compares the catalogue with its own output; run it again without the variable to
  // get a real check. The temporary stream closes at the end of its statement, so the file is
  // complete before it is read back. Binary mode keeps the line ending the same on every platform.
  if (std::getenv("QV_WRITE_TOOL_CATALOGUE")) {
    std::ofstream(path, std::ios::binary) << catalogue_text() << "\n";
  }
  EXPECT_EQ(test::read_file(path), catalogue_text() + "\n");
}

TEST(ToolCatalogue, TwentySevenDistinctEntriesInTableOrder) {
  auto a = build_tool_catalogue();
  auto b = build_tool_catalogue();
  ASSERT_EQ(a.size(), 27u);
  // Two separate builds must serialise alike, so the catalogue carries nothing over from one call
  // to the next.
  EXPECT_EQ(dump_json(tool_catalogue_json(a)), dump_json(tool_catalogue_json(b)));
  std::vector<std::string> names;
  for (const auto& t : a) names.push_back(t.name);
  // The order is part of the check: the table test further down pairs entries with rows by
  // position.
  EXPECT_EQ(names, (std::vector<std::string>{"list_parameters",
                                             "get_sample_metadata",
                                             "get_statistics",
                                             "create_gate",
                                             "create_quadrant_gates",
                                             "create_boolean_gate",
                                             "evaluate_gate",
                                             "list_gates",
                                             "set_plot_parameters",
                                             "set_transform",
                                             "suggest_gating_strategy",
                                             "analyze_distributions",
                                             "analyze_bivariate_distribution",
                                             "name_populations",
                                             "toggle_compensation",
                                             "delete_gate",
                                             "rename_gate",
                                             "run_auto_gate",
                                             "run_statistical_test",
                                             "get_compensation_matrix",
                                             "predict_populations",
                                             "apply_model_gates",
                                             "propose_singlet_gate",
                                             "propose_scatter_gate",
                                             "find_threshold",
                                             "build_figure",
                                             "export_figure"}));
  // This catches a name repeated both in the table and in the list above, which the comparison
  // alone would accept.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 27u);
}

// Schemas have exactly properties/required/type, keys in byte order at every
// depth, no defaults, bounds or closing keys, and item counts as integers.
TEST(ToolCatalogue, EverySchemaHasTheSameForm) {
  const std::set<std::string> allowed{"description", "enum", "items", "maxItems", "minItems", "properties", "type"};
  // A std::function is used because the lambda calls itself, which it does through the captured
  // reference. The path in "where" grows with each level, as in
  // "name_populations.gates.items.gate_id", so a failure names the exact spot.
  std::function<void(const Json&, const std::string&)> check_argument = [&](const Json& arg, const std::string& where) {
    // ASSERT returns from this one call of the lambda, not from the test, so a malformed argument
    // is abandoned while the others are still checked.
    ASSERT_TRUE(arg.is_object()) << where;
    for (const auto& k : keys_of(arg)) EXPECT_TRUE(allowed.count(k)) << where << " has " << k;
    EXPECT_FALSE(arg.contains("required")) << where;
    for (const char* k : {"minItems", "maxItems"}) {
      // The key is optional, and reading a missing key from a const object is undefined, so
      // contains has to come first.
      if (arg.contains(k)) {
        EXPECT_TRUE(arg[k].is_number_integer()) << where << " " << k;
      }
    }
    // Items and properties can nest in each other, so both are followed down to the innermost
    // schema.
    if (arg.contains("items")) check_argument(arg["items"], where + ".items");
    if (arg.contains("properties")) {
      for (auto it = arg["properties"].begin(); it != arg["properties"].end(); ++it) {
        check_argument(it.value(), where + "." + it.key());
      }
    }
  };
  for (const auto& t : build_tool_catalogue()) {
    const Json& s = t.input_schema;
    // "required" is present even when no argument is needed, in which case it is an empty array.
    EXPECT_EQ(keys_of(s), (std::vector<std::string>{"properties", "required", "type"})) << t.name;
    EXPECT_EQ(s["type"], "object");
    EXPECT_TRUE(s["required"].is_array()) << t.name;
    // Sorting must leave the text unchanged, which proves the order at every depth and not just
    // for the three keys above.
    EXPECT_EQ(dump_json(s), dump_json(sorted_keys(s))) << t.name << " keys out of byte order";
    // A required name that isn't among the properties would ask the model for an argument the
    // schema never describes.
    for (const auto& r : s["required"]) EXPECT_TRUE(s["properties"].contains(r.get<std::string>())) << t.name;
    for (auto it = s["properties"].begin(); it != s["properties"].end(); ++it) {
      check_argument(it.value(), t.name + "." + it.key());
    }
  }
}

TEST(ToolCatalogue, SchemaDetailsTheModelsRelyOn) {
  // The references taken below point into this vector, so it has to stay in scope and unchanged
  // for the whole test.
  auto tools = build_tool_catalogue();
  const Json& create = by_name(tools, "create_gate").input_schema;
  EXPECT_EQ(keys_of(create["properties"]),
            (std::vector<std::string>{"coordinates", "from_proposal", "gate_type", "name", "parent_gate_id",
                                      "parent_gate_name", "x_parameter_index", "y_parameter_index"}));
  // Only the name is required, so a call may leave out the coordinates and either form of parent
  // reference.
  EXPECT_EQ(create["required"], Json::array({"name"}));
  EXPECT_FALSE(create["properties"]["coordinates"].contains("properties"));

  // All of these can be called with no arguments. The dump tells an empty array from a missing or
  // null value.
  for (const char* name : {"create_quadrant_gates", "predict_populations", "apply_model_gates", "propose_singlet_gate",
                           "find_threshold", "toggle_compensation", "suggest_gating_strategy", "list_parameters"}) {
    EXPECT_EQ(dump_json(by_name(tools, name).input_schema["required"]), "[]") << name;
  }
  EXPECT_EQ(dump_json(by_name(tools, "list_gates").input_schema), R"({"properties":{},"required":[],"type":"object"})");

  // Equal limits mean exactly four names. Comparing the dumped text also rules out a floating
  // value, which would print as "4.0".
  const Json& names = by_name(tools, "create_quadrant_gates").input_schema["properties"]["names"];
  EXPECT_EQ(dump_json(names["minItems"]), "4");
  EXPECT_EQ(dump_json(names["maxItems"]), "4");
  const Json& operands = by_name(tools, "create_boolean_gate").input_schema["properties"]["operand_gate_ids"];
  EXPECT_EQ(dump_json(operands["minItems"]), "1");
  EXPECT_FALSE(operands.contains("maxItems"));
  const Json& indices = by_name(tools, "run_auto_gate").input_schema["properties"]["parameter_indices"];
  // The two dumps are joined as text, so "22" stands for a minimum of 2 and a maximum of 2, not
  // for twenty-two.
  EXPECT_EQ(dump_json(indices["minItems"]) + dump_json(indices["maxItems"]), "22");
  const Json& stat = by_name(tools, "run_statistical_test").input_schema;
  EXPECT_EQ(keys_of(stat["properties"]), (std::vector<std::string>{"gate_ids", "parameter_index", "test_type"}));
  // The required list keeps an order of its own, unlike the property keys, which are sorted.
  EXPECT_EQ(stat["required"], Json::array({"test_type", "parameter_index", "gate_ids"}));
  EXPECT_EQ(dump_json(stat["properties"]["gate_ids"]["minItems"]), "2");

  const Json& figure = by_name(tools, "build_figure").input_schema;
  EXPECT_EQ(figure["properties"].size(), 17u);
  // As the keys are sorted, the first and last of the 17 mark the two ends of the range without
  // listing them all.
  EXPECT_EQ(keys_of(figure["properties"]).front(), "bracket_pairs");
  EXPECT_EQ(keys_of(figure["properties"]).back(), "title");
  EXPECT_EQ(figure["required"], Json::array({"measure", "compare_by", "gates"}));
  // Each bracket pair is itself an array of strings, so the argument is a list of lists.
  EXPECT_EQ(dump_json(figure["properties"]["bracket_pairs"]["items"]), R"({"items":{"type":"string"},"type":"array"})");
  const Json& format = by_name(tools, "export_figure").input_schema["properties"]["format"];
  EXPECT_EQ(dump_json(format), R"({"enum":["svg","pdf","png"],"type":"string"})");
  const Json& item = by_name(tools, "name_populations").input_schema["properties"]["gates"]["items"];
  EXPECT_EQ(keys_of(item["properties"]),
            (std::vector<std::string>{"current_name", "gate_id", "negative_markers", "positive_markers"}));

  // These tools share one definition of the parent arguments; a copy edited for a single tool
  // would fail here.
  for (const char* name : {"propose_singlet_gate", "propose_scatter_gate", "find_threshold"}) {
    const Json& p = by_name(tools, name).input_schema["properties"];
    EXPECT_EQ(p["parent_gate_id"], measuring_parent_properties()["parent_gate_id"]) << name;
    EXPECT_EQ(p["parent_gate_name"], measuring_parent_properties()["parent_gate_name"]) << name;
  }
}

TEST(ToolCatalogue, DescriptionTypography) {
  auto tools = build_tool_catalogue();
  const std::string& apply = by_name(tools, "apply_model_gates").description;
  std::size_t empty_lines = 0;
  // The search resumes two characters on, past both line breaks of the match, so no break is
  // counted in two matches.
  for (std::size_t at = apply.find("\n\n"); at != std::string::npos; at = apply.find("\n\n", at + 2)) ++empty_lines;
  EXPECT_EQ(empty_lines, 3u);
  // Three empty lines account for 3 x 2 = 6 line breaks, so the description has no single breaks
  // inside its four paragraphs.
  EXPECT_EQ(std::count(apply.begin(), apply.end(), '\n'), 6);
  EXPECT_NE(apply.find("`predict_populations`"), std::string::npos);
  const std::string dash = "\u2014";
  auto count = [&](const std::string& s) {
    std::size_t n = 0;
    // The dash takes several bytes in UTF-8, but a match can't begin at one of its later bytes, so
    // stepping by one counts each dash once.
    for (auto at = s.find(dash); at != std::string::npos; at = s.find(dash, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(by_name(tools, "suggest_gating_strategy").description), 1u);
  EXPECT_EQ(count(measuring_parent_properties()["parent_gate_id"]["description"].get<std::string>()), 1u);
  EXPECT_EQ(count(measuring_parent_properties()["parent_gate_name"]["description"].get<std::string>()), 1u);
  EXPECT_NE(by_name(tools, "run_auto_gate")
                .input_schema["properties"]["gate_name_prefix"]["description"]
                .get<std::string>()
                .find("'Pop' \u2192 'Pop 1'"),
            std::string::npos);
}

TEST(ReadOnlyTools, TheTenReadersAsTheCatalogueHasThem) {
  auto ro = build_read_only_tools();
  auto all = build_tool_catalogue();
  std::vector<std::string> names;
  for (const auto& t : ro) {
    names.push_back(t.name);
    // Descriptions and schemas are compared with the full catalogue, so the read-only list can't
    // drift into wording of its own.
    const auto& same = by_name(all, t.name);
    EXPECT_EQ(t.description, same.description);
    EXPECT_EQ(t.input_schema, same.input_schema);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"list_parameters", "get_sample_metadata", "get_statistics",
                                             "evaluate_gate", "list_gates", "suggest_gating_strategy",
                                             "analyze_distributions", "analyze_bivariate_distribution",
                                             "run_statistical_test", "get_compensation_matrix"}));
}

// The catalogue, the read-only set and the refusals are columns of one
// table; the executor's bodies are its last (ToolExecutor's tests).
TEST(ToolTable, CatalogueReadOnlySetAndRefusalsComeFromOneTable) {
  const auto all = build_tool_catalogue();
  // The loop uses one index for both sequences, so unequal sizes have to stop the test before it
  // starts.
  ASSERT_EQ(all.size(), TOOL_TRAITS.size());
  std::vector<std::string> read_only;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const ToolTraits& row = TOOL_TRAITS[i];
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(all[i].name, row.name);
    EXPECT_EQ(is_read_only_tool_name(row.name), row.read_only);
    if (row.read_only) read_only.push_back(std::string(row.name));
    // An error on a call that did run is the case in which the refusable column decides the
    // result. EXPECT_STREQ compares the characters, as the status is a C string and plain equality
    // would compare pointers.
    EXPECT_STREQ(classify_tool_status(row.name, true, false), row.refusable ? "refused" : "failed");
  }
  std::vector<std::string> offered;
  for (const auto& t : build_read_only_tools()) offered.push_back(t.name);
  // Order counts here as well: the read-only tools appear in the order of their table rows.
  EXPECT_EQ(offered, read_only);
  EXPECT_EQ(std::vector<std::string>(READ_ONLY_TOOL_NAMES.begin(), READ_ONLY_TOOL_NAMES.end()), read_only);
  // The match is exact, so a different capital letter or an empty name doesn't count as read-only.
  EXPECT_FALSE(is_read_only_tool_name("List_gates"));
  EXPECT_FALSE(is_read_only_tool_name(""));
}

TEST(ClassifyToolStatus, RefusalOnlyForTheRefusableNamesExactly) {
  struct Case {
    const char* name;
    bool is_error, not_run;
    const char* status;
  };
  // "not_run" wins over an error, as the create_gate row with both flags shows, and also applies
  // without one, as for list_gates. Unknown or wrongly capitalised names fall back to "failed" on
  // an error.
  const Case cases[] = {
      {"create_gate", true, false, "refused"},       {"find_threshold", true, false, "failed"},
      {"create_gate", true, true, "not_run"},        {"create_gate", false, false, "ran"},
      {"Create_gate", true, false, "failed"},        {"made_up_tool", true, false, "failed"},
      {"apply_model_gates", true, false, "refused"}, {"run_auto_gate", true, false, "refused"},
      {"name_populations", true, false, "failed"},   {"list_gates", false, true, "not_run"},
  };
  for (const auto& c : cases) EXPECT_STREQ(classify_tool_status(c.name, c.is_error, c.not_run), c.status) << c.name;
  // This covers the whole refusable list, so a name added there is tested without a new row above.
  for (auto name : REFUSABLE_TOOLS) EXPECT_STREQ(classify_tool_status(name, true, false), "refused");
}

}  // namespace
}  // namespace qv::ai
