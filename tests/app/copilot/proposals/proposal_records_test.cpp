// Proposal and pending-gate records: identifiers, the canonical text and
// signature of argument objects, the quadrant and parent writers, and the
// JSON round trip of both records.
#include <gtest/gtest.h>

#include <cmath>

#include "app/copilot/proposals/gate_signature.hpp"
#include "app/copilot/proposals/proposal_records.hpp"

namespace qv::ai {
namespace {

TEST(CanonicalJsonText, SortsKeysAndWritesNumbersOneWay) {
  struct Case {
    Json value;
    const char* text;
  };
  // Equal values must give equal text, so 2.0 is written as 2 and 150.0 as 150. Large and small
  // numbers are written out without an exponent, as 1e-7 shows, and negative zero keeps its sign.
  // Keys go in byte order, which puts "Z" before "a" and the two-byte letter last. That letter is
  // written as it is, while quotes and backslashes are escaped.
  const std::vector<Case> cases = {
      {Json{{"b", 1}, {"a", Json::array({2.0, "x"})}}, R"({"a":[2,"x"],"b":1})"},
      {Json::array(), "[]"},
      {Json::object(), "{}"},
      {Json(150), "150"},
      {Json(150.0), "150"},
      {Json(0.25), "0.25"},
      {Json(1e21), "1000000000000000000000"},
      {Json(-0.0), "-0"},
      {Json(-7), "-7"},
      {Json(0.1), "0.1"},
      {Json(1e-7), "0.0000001"},
      {Json{{"Z", true}, {"a", nullptr}, {"\xc3\xa9", "q\"\\"}}, "{\"Z\":true,\"a\":null,\"\xc3\xa9\":\"q\\\"\\\\\"}"},
  };
  for (const Case& c : cases) EXPECT_EQ(canonical_json_text(c.value), c.text) << c.value.dump();
  EXPECT_EQ(std::string(R"({"a":[2,"x"],"b":1})").size(), 19u);
}

TEST(GateSignature, IgnoresNamesAndIdentifiersOnly) {
  const Json base =
      parse_json(R"({"name":"CD4+","gate_type":"range","x_parameter_index":3,"coordinates":{"min":150,"max":1002.0},)"
                 R"("parent_gate_name":"Lymphocytes"})");
  const std::string sig = gate_signature_text(base);
  // These keys say what a gate is called or where it came from, not which events it holds. Some
  // are in the base and some are new, so neither changing nor adding one may alter the signature.
  for (const char* key : {"name", "requested_name", "gate_id", "computed_by", "source", "parent_gate_id"}) {
    Json changed = base;
    changed[key] = "something else";
    EXPECT_EQ(gate_signature_text(changed), sig) << key;
  }
  Json other_parent = base;
  // The parent's name does count, although its id does not: the same shape under another parent is
  // another gate.
  other_parent["parent_gate_name"] = "Cells";
  EXPECT_NE(gate_signature_text(other_parent), sig);
  Json floats = base;
  // An integer and a floating-point number of equal value share one canonical text, so 150 and
  // 150.0 give the same signature.
  floats["coordinates"]["min"] = 150.0;
  floats["x_parameter_index"] = 3.0;
  EXPECT_EQ(gate_signature_text(floats), sig);
}

TEST(ProposalIds, CountOnFromTheCounter) {
  // The counter is passed by reference and holds the last number handed out. Starting at 0 gives
  // P1 first.
  std::uint64_t counter = 0;
  EXPECT_EQ(next_proposal_id(counter), "P1");
  EXPECT_EQ(next_proposal_id(counter), "P2");
  EXPECT_EQ(next_proposal_id(counter), "P3");
  EXPECT_EQ(counter, 3u);
}

TEST(PendingGateIds, HaveTheirShapes) {
  // New ids are made in each round, so the shape is checked on twenty of them and not on one lucky
  // value.
  for (int i = 0; i < 20; ++i) {
    const std::string id = new_pending_gate_id();
    ASSERT_EQ(id.size(), 14u);
    EXPECT_EQ(id.substr(0, 2), "g-");
    // The search starts at position 2, because the "g" and the dash of the prefix are not
    // hexadecimal digits.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 2), std::string::npos) << id;
    const std::string group = new_quadrant_group_id();
    ASSERT_EQ(group.size(), 36u);
    // 36 characters with dashes at these four positions and a 4 at position 14 are the text form
    // of a version 4 UUID.
    for (std::size_t p : {8u, 13u, 18u, 23u}) EXPECT_EQ(group[p], '-') << group;
    EXPECT_EQ(group[14], '4') << group;
  }
  // The four ids are compared pair by pair, since two quadrants with one id could not be told
  // apart.
  const auto four = new_quadrant_gate_ids();
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(four[i], four[j]);
}

TEST(QuadrantGateArguments, CopiesParentKeysAndNullsNonFiniteCentres) {
  const Json call = parse_json(R"({"parent_gate_id": 7, "parent_gate_name": "CD3+", "other": 1})");
  // JSON has no way to write NaN, so the centre that is not finite is stored as null while its key
  // remains.
  const Json a = quadrant_definition(2, 5, 120.5, NAN, call, 3, "CD4+CD8+");
  EXPECT_EQ(a["name"], "CD4+CD8+");
  EXPECT_EQ(a["gate_type"], "quadrant");
  EXPECT_EQ(a["x_parameter_index"], 2u);
  EXPECT_EQ(a["y_parameter_index"], 5u);
  EXPECT_EQ(a["coordinates"]["center_x"], 120.5);
  EXPECT_TRUE(a["coordinates"]["center_y"].is_null());
  EXPECT_EQ(a["quadrant_index"], 3u);
  // The parent id is copied as it came, here a number, and is not turned into a string.
  EXPECT_EQ(a["parent_gate_id"], 7);
  EXPECT_EQ(a["parent_gate_name"], "CD3+");
  EXPECT_FALSE(a.contains("other"));
  // The null reaches the signature too, so a gate with an unknown centre can still be signed.
  EXPECT_NE(gate_signature_text(a).find("\"center_y\":null"), std::string::npos);
  // Call arguments that are not an object simply supply no parent keys.
  EXPECT_FALSE(quadrant_definition(2, 5, 1, 1, Json::array(), 0, "").contains("parent_gate_id"));
}

TEST(SetParentReference, ReplacesOnObjectsOnly) {
  Json a = parse_json(R"({"name":"x","parent_gate_id":"old","parent_gate_name":"Old"})");
  // Both keys are replaced in one call, so the id and the name cannot end up pointing at different
  // parents.
  set_parent_reference(a, "g-0123456789ab", "Lymphocytes");
  EXPECT_EQ(a["parent_gate_id"], "g-0123456789ab");
  EXPECT_EQ(a["parent_gate_name"], "Lymphocytes");
  Json text = "not an object";
  set_parent_reference(text, "id", "name");
  EXPECT_EQ(text, "not an object");
}

TEST(ProposalRecords, RoundTripThroughJson) {
  const GateProposal p{"P4",
                       {{3, 412.25}, {1, 50000.0}},
                       "find_threshold",
                       parse_json(R"({"name":"CD4+","gate_type":"rectangle","coordinates":{"x_min":412.3}})")};
  // The record goes through text and back, not just through a JSON object, so number formatting is
  // tested as well. The fraction 412.25 must return exactly for the records to be equal.
  EXPECT_EQ(read_gate_proposal(parse_json(dump_json(gate_proposal_json(p)))), p);

  PendingGate g;
  g.gate_id = new_pending_gate_id();
  g.name = "CD4+ (2)";
  g.requested_name = "CD4+";
  g.arguments = parse_json(R"j({"name":"CD4+ (2)","gate_type":"range","x_parameter_index":3})j");
  g.definition = read_gate_spec(parse_json(R"({"type":"range","param_index":3,"min":1,"max":2})"));
  g.category = GateCategory::marker;
  g.signature = gate_signature_text(g.arguments);
  g.axes = {3};
  // One link has no axis text and the other has one, so both states of the optional field make the
  // trip.
  g.ancestry = {{"Singlets", {0, 1}, std::nullopt}, {"Cells", {0, 2}, std::string("FSC-A vs SSC-A")}};
  const PendingGate back = read_pending_gate(parse_json(dump_json(pending_gate_json(g))));
  EXPECT_EQ(back.gate_id, g.gate_id);
  EXPECT_EQ(back.name, g.name);
  EXPECT_EQ(back.requested_name, g.requested_name);
  EXPECT_EQ(back.arguments, g.arguments);
  ASSERT_TRUE(back.definition);
  // The definitions are compared by their JSON text, which covers the type, the channel and both
  // bounds at once.
  EXPECT_EQ(dump_json(gate_spec_json(*back.definition)), dump_json(gate_spec_json(*g.definition)));
  EXPECT_EQ(back.category, GateCategory::marker);
  EXPECT_EQ(back.signature, g.signature);
  EXPECT_EQ(back.axes, g.axes);
  EXPECT_EQ(back.ancestry, g.ancestry);

  // An absent definition must come back as absent and not as an empty shape.
  g.definition.reset();
  g.category = GateCategory::quality_control;
  const PendingGate bare = read_pending_gate(pending_gate_json(g));
  EXPECT_FALSE(bare.definition);
  EXPECT_EQ(bare.category, GateCategory::quality_control);
}

}  // namespace
}  // namespace qv::ai
