/*
 * Checks how test results are turned into text and JSON and how group descriptions are read from
 * JSON. P-values are tested at the edges where their text or mark changes. One result is compared
 * with its whole JSON text, so key order and null handling count. The group readers must give the
 * same group from array and object form and refuse malformed ones, and population_gate must
 * combine a group's own gate with its parent.
 */
#include "core/stats/results.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/stats/groups.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The text has three decimals from 0.001 up, four below that, and "< 0.0001" under 0.0001. The
// mark comes from the unrounded p with strict limits: 0.05 is "ns", while 0.0499999 is "*"
// although both print as 0.050. Likewise 0.00099996 prints as 0.0010 but still earns "***". NaN
// gets no star.
TEST(PValueText, TextAndMarks) {
  struct Case {
    double p;
    const char* text;
    const char* mark;
  } cases[] = {
      {0.05, "0.050", "ns"},         {0.0499999, "0.050", "*"},
      {0.01, "0.010", "*"},          {0.001, "0.001", "**"},
      {0.0001, "0.0001", "***"},     {0.00009, "< 0.0001", "****"},
      {0.00099996, "0.0010", "***"}, {0.00052, "0.0005", "***"},
      {0.0123, "0.012", "*"},        {1.0, "1.000", "ns"},
      {0.0625, "0.062", "ns"},       {0.1875, "0.188", "ns"},  // exact ties go to the even digit
      {0.2345, "0.234", "ns"},       {0.0375, "0.037", "*"},   // the doubles lie below their decimals
      {kNaN, "NaN", "ns"},           {0.0, "< 0.0001", "****"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(format_p_value(c.p), c.text);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(significance_stars(c.p), c.mark);
  }
}

// Null in the output has several sources here: a NaN statistic, an infinite degrees_of_freedom,
// and optional fields that were left unset. The formatted p-value differs: a NaN p gives the text
// "NaN", while a normality entry without any p gives null.
TEST(StatTestResultJson, KeysInOrderAndNonFiniteAsNull) {
  TestOutcome o;
  o.test_name = "Welch's t-test";
  o.statistic = kNaN;
  o.p_value = kNaN;
  o.degrees_of_freedom = std::numeric_limits<double>::infinity();
  o.group_labels = {"a", "b"};
  o.group_sizes = {1, 3};
  o.group_means = {2, kNaN};
  // The two lists are the standard deviations and the medians, one entry per group, in that order;
  // they appear as group_std_devs and group_medians below.
  StatTestResult r = stat_test_result_from_outcome(o, {kNaN, 1.5}, {2, 3});
  // Converting an outcome leaves normality and difference unset; the caller adds them afterwards,
  // as the next lines do.
  EXPECT_TRUE(r.normality.empty());
  EXPECT_FALSE(r.difference);
  // A refused check carries a reason and no w or p; a completed one carries both numbers and no
  // reason.
  r.normality.push_back({"a", 1, std::nullopt, std::nullopt, NormalityRefusal::TooFew});
  r.normality.push_back({"b", 3, 1.0, 0.9999999999999933, std::nullopt});
  // Compared as text rather than as parsed JSON, so that a changed key order or number form fails
  // too.
  EXPECT_EQ(dump_json(stat_test_result_json(r)),
            R"({"test_name":"Welch's t-test","statistic":null,"p_value":null,"p_value_formatted":"NaN",)"
            R"("significance":"ns","degrees_of_freedom":null,"denominator_degrees_of_freedom":null,"method":null,)"
            R"("significant":false,"group_labels":["a","b"],"group_sizes":[1,3],"group_means":[2.0,null],)"
            R"("group_std_devs":[null,1.5],"group_medians":[2.0,3.0],"normality":[)"
            R"({"label":"a","n":1,"w":null,"p_value":null,"p_value_formatted":null,"refusal":"too_few"},)"
            R"({"label":"b","n":3,"w":1.0,"p_value":0.9999999999999933,"p_value_formatted":"1.000","refusal":null}],)"
            R"("difference":null})");
}

TEST(GroupReaders, FormsAndRefusals) {
  auto vg = json::read<ValueGroup>(parse_json(R"(["x", [1, 2.5]])"));
  EXPECT_EQ(vg.label, "x");
  EXPECT_EQ(vg.values, (std::vector<double>{1, 2.5}));
  // In object form the key order is free, an unknown key is ignored, and an empty value list is
  // accepted.
  vg = json::read<ValueGroup>(parse_json(R"({"values": [], "label": "e", "other": 1})"));
  EXPECT_TRUE(vg.values.empty());
  // In turn: a null among the values, an array too short, an array too long, a missing key and a
  // repeated key.
  for (const char* bad : {R"({"label": "x", "values": [1, null]})", R"(["x"])", R"(["x", [1], 2])", R"({"label": "x"})",
                          R"({"label": "x", "values": [1], "values": [2]})"}) {
    SCOPED_TRACE(bad);
    // Parsing and reading sit in the same expression, so a refusal by either one satisfies the
    // check.
    EXPECT_THROW(json::read<ValueGroup>(parse_json(bad)), JsonError);
  }

  // Array entries go by position: label, file path, gate, parent gate, parameter index, then two
  // optional spillover entries. The object below omits parent_gate altogether, which must read the
  // same as null.
  const auto from_array = json::read<StatTestGroup>(parse_json(R"(["g", "/f.fcs", null, null, 4])"));
  const auto from_object =
      json::read<StatTestGroup>(parse_json(R"({"label": "g", "file_path": "/f.fcs", "gate": null, "param_index": 4})"));
  for (const auto* g : {&from_array, &from_object}) {
    EXPECT_EQ(g->label, "g");
    EXPECT_EQ(g->file_path, "/f.fcs");
    EXPECT_EQ(g->param_index, 4u);
    EXPECT_FALSE(g->gate);
    EXPECT_FALSE(g->parent_gate);
    EXPECT_FALSE(g->spillover_channels);
  }
  // The longest array form, with seven entries; the channel names are the sixth.
  const auto seven = json::read<StatTestGroup>(
      parse_json(R"(["g", "/f.fcs", {"type": "range", "param_index": 0, "min": 1, "max": 2}, null, 3, ["A"], [1]])"));
  EXPECT_TRUE(seven.gate);
  EXPECT_EQ(*seven.spillover_channels, std::vector<std::string>{"A"});
  // The index must be a non-negative integer: 3.0 is refused although it is whole, as are -1 and
  // the string "3". The arrays fail by length: four entries lack the index, and eight are one too
  // many.
  for (const char* bad : {R"({"label": "g", "file_path": "/f", "param_index": 3.0})",
                          R"({"label": "g", "file_path": "/f", "param_index": -1})",
                          R"({"label": "g", "file_path": "/f", "param_index": "3"})", R"(["g", "/f", null, null])",
                          R"(["g", "/f", null, null, 1, null, null, 8])"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(json::read<StatTestGroup>(parse_json(bad)), JsonError);
  }
}

TEST(GroupReaders, PopulationGate) {
  const GateSpec g = GateSpec::Range{0, 1, 2}, p = GateSpec::Range{1, 3, 4};
  StatTestGroup s;
  s.parent_gate = p;
  EXPECT_FALSE(population_gate(s));  // no gate: every event, the parent unused
  s.gate = g;
  // With both gates present, the population is their intersection, with the group's own gate as
  // the first operand.
  EXPECT_EQ(*population_gate(s), (GateSpec(GateSpec::Boolean{BooleanOperation::And, {g, p}})));
  s.parent_gate.reset();
  // A gate without a parent comes back as it is, not wrapped in a Boolean with one operand.
  EXPECT_EQ(*population_gate(s), g);
}

}  // namespace
}  // namespace qv
