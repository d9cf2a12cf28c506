// The proposers' number writers and JSON pieces: rounding (halves away from
// zero), vertex lists, rectangles, the provenance object, the method phrase
// and the create_gate hint (its values written as JSON strings).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/copilot/proposers/proposal_json.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {
namespace {

using proposer::format_adaptive_number;
using proposer::ThresholdFinding;

// The number of decimals follows from the value before it is rounded. 999.96 is below 1000, so it
// keeps one decimal and becomes "1000.0", while 1000 itself is written without any. In the same
// way 9.999 gets the two decimals of a one-digit number and reads "10.00".
TEST(AdaptiveNumberText, DecimalsShrinkWithMagnitudeAndHalvesGoAwayFromZero) {
  // 2.125 and 10.25 have exact binary forms, so they are true halves and move away from zero, to
  // 2.13 and 10.3. 2.675 is stored slightly below the half, so 2.67 is right for it. The negative
  // rows would fail if halves were rounded upward instead.
  const std::vector<std::pair<double, const char*>> cases = {
      {999.96, "1000.0"}, {1000, "1000"},     {9.999, "10.00"},     {0.5, "0.5000"},   {0, "0.0000"},
      {1000.5, "1001"},   {-1000.5, "-1001"}, {2.125, "2.13"},      {-2.125, "-2.13"}, {10.25, "10.3"},
      {0.3, "0.3000"},    {2.675, "2.67"},    {std::nan(""), "nan"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(format_adaptive_number(v), text) << v;
}

TEST(JsonRoundedNumber, RoundsByMagnitude) {
  // This scale differs from the text writer's: 1.23456 keeps four decimals here, where the text
  // form would have two, and 123.45 keeps one.
  const std::vector<std::pair<double, double>> cases = {{1.23456, 1.2346}, {123.45, 123.5},   {99.99995, 100.0},
                                                        {0.00005, 0.0001}, {-123.45, -123.5}, {1000, 1000}};
  for (const auto& [v, r] : cases) EXPECT_EQ(json_rounded_number(v), Json(r)) << v;
  // JSON has no number for infinity or NaN, so both must become null to keep the output parseable.
  EXPECT_TRUE(json_rounded_number(std::numeric_limits<double>::infinity()).is_null());
  EXPECT_TRUE(json_rounded_number(std::nan("")).is_null());
  // Dumping shows the type as well as the value: a whole result stays a floating-point number and
  // is written with ".0".
  EXPECT_EQ(dump_json(json_rounded_number(1002)), "1002.0");
}

TEST(VerticesCoordinates, RoundsEachNumber) {
  // A NaN coordinate turns into null in its own place. The pair keeps two entries, so the other
  // coordinate does not shift.
  const Json v = vertices_coordinates({{123.456, 1.234567}, {std::nan(""), -0.5}});
  EXPECT_EQ(dump_json(v), R"({"vertices":[[123.5,1.2346],[null,-0.5]]})");
}

ProposerPopulation population(std::optional<std::string> name, std::optional<std::string> id) {
  ProposerPopulation p;
  // This copy must come before the move below, which leaves the optional's string unspecified.
  // With no name the population is called "All events" and has no parent gate name.
  p.name = name.value_or("All events");
  p.parent_gate_name = std::move(name);
  p.parent_gate_id = std::move(id);
  return p;
}

TEST(ProposalArguments, WritesOneParentKey) {
  // This population carries both a name and an id. The name wins and the id is dropped, so the
  // arguments never hold two ways to find the parent. The absent y index leaves its key out
  // instead of writing null.
  const Json by_name = proposal_arguments("CD4+", "range", 3, std::nullopt, population("CD3+", "g-1"));
  EXPECT_EQ(by_name["parent_gate_name"], "CD3+");
  EXPECT_FALSE(by_name.contains("parent_gate_id"));
  EXPECT_FALSE(by_name.contains("y_parameter_index"));
  const Json by_id = proposal_arguments("Singlets", "polygon", 0, 1, population(std::nullopt, "g-1"));
  EXPECT_EQ(by_id["parent_gate_id"], "g-1");
  EXPECT_EQ(by_id["y_parameter_index"], 1u);
  EXPECT_FALSE(by_id.contains("parent_gate_name"));
  // With neither name nor id the gate belongs at the root, which is expressed by writing no parent
  // key.
  const Json root = proposal_arguments("Cells", "polygon", 0, 1, population(std::nullopt, std::nullopt));
  EXPECT_FALSE(root.contains("parent_gate_id") || root.contains("parent_gate_name"));
}

TEST(RectangleProposal, HasConfidenceAndRoundedBounds) {
  // The bounds go in as x_min, x_max, y_min, y_max. Comparing the dumped text pins the key order
  // too, and shows that 73000.26 keeps a decimal (73000.3) that the adaptive text form would drop.
  const Json r = rectangle_proposal("CD4+", 3, 1, population("Lymphocytes", std::nullopt),
                                    {412.345, 1002.0, -5.00004, 73000.26}, "moderate");
  EXPECT_EQ(r["gate_type"], "rectangle");
  EXPECT_EQ(r["confidence"], "moderate");
  EXPECT_EQ(r["parent_gate_name"], "Lymphocytes");
  EXPECT_EQ(dump_json(r["coordinates"]), R"({"x_min":412.3,"x_max":1002.0,"y_min":-5.0,"y_max":73000.3})");
}

// Baseline finding with two modes. Its separation is left unset on purpose, so the tests can check
// the output without one first and then set it.
ThresholdFinding valley_finding() {
  ThresholdFinding f;
  f.valley_ratio = 0.31;
  f.modes = {120, 4500};
  f.method = "valley";
  f.confidence = "high";
  f.cut = 812.34567;
  f.analyzed = 1000;
  f.above = 400;
  return f;
}

TEST(ThresholdProvenance, HoldsExactlyItsMembers) {
  ThresholdFinding f = valley_finding();
  const Json p = threshold_provenance(f, std::nullopt, {{4, f.cut}}, 150);
  std::vector<std::string> keys;
  for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
  // Sorted so that the comparison covers the set of keys and not their order. A key added to or
  // lost from the provenance fails here.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"above", "analyzed", "confidence", "cuts", "measuredIn", "method", "modes",
                                            "separation", "source", "tool", "transform"}));
  EXPECT_EQ(p["source"], "data-driven");
  EXPECT_EQ(p["tool"], "find_threshold");
  // An unknown population or separation is written as null; the key itself stays present.
  EXPECT_TRUE(p["measuredIn"].is_null());
  EXPECT_TRUE(p["separation"].is_null());
  EXPECT_EQ(dump_json(p["cuts"]), R"([{"parameter":4,"value":812.3}])");
  // The cofactor is put into a sentence, so it follows the adaptive text rules: 150 reads "150.0"
  // and 2.5 reads "2.50".
  EXPECT_EQ(p["transform"], "asinh, cofactor 150.0");
  EXPECT_EQ(dump_json(p["modes"]), "[120.0,4500.0]");
  f.separation = 2.346;
  const Json q = threshold_provenance(f, std::string("CD3+"), {}, 2.5);
  EXPECT_EQ(q["measuredIn"], "CD3+");
  // Separation is rounded to two decimals, 2.346 to 2.35. The rounding used for coordinates would
  // have kept 2.346.
  EXPECT_EQ(q["separation"], 2.35);
  EXPECT_EQ(q["transform"], "asinh, cofactor 2.50");
}

TEST(MethodPhrase, NamesHowTheCutWasFound) {
  // One finding is changed step by step, so later expectations depend on what earlier steps left
  // in it. The separation of 3 set below is still there when the method changes.
  ThresholdFinding f = valley_finding();
  EXPECT_EQ(method_phrase(f), "at the density valley between modes near 120.0 and 4500 (valley/peak density 0.31)");
  f.separation = 3;
  EXPECT_EQ(method_phrase(f),
            "at the density valley between modes near 120.0 and 4500 (valley/peak density 0.31, mixture separation D "
            "3.0)");
  f.method = "mixture";
  EXPECT_EQ(method_phrase(f),
            "where a two-component mixture separates populations near 120.0 and 4500 (separation D 3.0; the "
            "histogram shows a shoulder, not a valley)");
  f.method = "lower_tail";
  // The tail methods describe a single mode, so the list is cut to one entry. The separation is
  // still set but does not appear in their sentences.
  f.modes = {5.5};
  EXPECT_EQ(method_phrase(f),
            "ONE mode only (near 5.50), taken as the positives with a dim tail below: the cut is a provisional lower "
            "edge of that mode, not a valley");
  f.method = "upper_tail";
  EXPECT_EQ(method_phrase(f), "ONE mode only (near 5.50): the cut is a provisional upper tail of it, not a valley");
}

TEST(CreateGateHint, NamesTheParentByNameOnlyAndStaysValidJson) {
  EXPECT_EQ(create_gate_hint("P3", "CD4+", population("CD3+", std::nullopt)),
            "To propose it, call create_gate with {\"from_proposal\": \"P3\", \"name\": \"CD4+\", "
            "\"parent_gate_name\": \"CD3+\"}. Do not retype the coordinates.");
  // A parent known only by id is left out of the hint altogether, although proposal_arguments
  // would write that id.
  EXPECT_EQ(create_gate_hint("P1", "Singlets", population(std::nullopt, "g-0123456789ab")),
            "To propose it, call create_gate with {\"from_proposal\": \"P1\", \"name\": \"Singlets\"}. Do not retype "
            "the coordinates.");
  // A name with a quote or backslash must not break the object the model copies.
  const std::string hint = create_gate_hint("P2", "CD4\"+", population("T \\ cells", std::nullopt));
  // The hint is prose around a single object, so the text from the first to the last brace is that
  // object. Parsing it back proves that the quote and the backslash were escaped and survive
  // unchanged.
  const std::size_t open = hint.find('{');
  const std::size_t close = hint.rfind('}');
  const Json object = parse_json(hint.substr(open, close - open + 1));
  EXPECT_EQ(object["name"], "CD4\"+");
  EXPECT_EQ(object["parent_gate_name"], "T \\ cells");
}

}  // namespace
}  // namespace qv::ai
