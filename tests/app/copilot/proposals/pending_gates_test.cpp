// Pending gate records: identity stamping, unique names, summaries, the
// population a record holds, the parent population look-up, the deepest
// quality-control gate on a real file's channels and the model-gate filter.
#include "app/copilot/proposals/pending_gates.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/proposals/active_file.hpp"
#include "app/analysis/fcs_info.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Leaves the axes and the population unset. A test that needs either sets it on the finished list,
// and a gate without a population cannot lend one to a child.
GateContextEntry gate(std::string id, std::string name, std::optional<std::string> parent = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.gate_type = "rectangle";
  g.parent_id = std::move(parent);
  return g;
}

GateSpec range_on(std::uint64_t channel, double lo, double hi) {
  GateSpec::Range r;
  r.param_index = channel;
  r.min = lo;
  r.max = hi;
  return GateSpec(r);
}

// An id is "g-" followed by twelve lowercase hexadecimal digits, 14 characters in all. Uppercase
// digits fail the check.
bool is_gate_id(const std::string& id) {
  if (id.size() != 14 || id.rfind("g-", 0) != 0) return false;
  for (char c : id.substr(2))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

TEST(PendingGates, StampingGivesAnIdAndAUniqueName) {
  const std::vector<GateContextEntry> hierarchy{gate("h1", "Lymphocytes")};
  struct Case {
    const char* arguments;
    std::vector<std::string> pending_names;
    const char* name;
    const char* requested;  // nullptr: no key
  };
  // Names are trimmed before the comparison. In the second case "Lymphocytes" is in the workspace
  // and "Lymphocytes (2)" is pending, so the result is "(3)", and requested_name holds the trimmed
  // text. The comparison respects case, so "lymphocytes" is free. The fallback name goes through
  // the same steps and becomes "Unnamed Gate (2)" when it is taken.
  const Case cases[] = {
      {R"({"name": "Lymphocytes"})", {}, "Lymphocytes (2)", "Lymphocytes"},
      {R"({"name": "  Lymphocytes "})", {"Lymphocytes (2)"}, "Lymphocytes (3)", "Lymphocytes"},
      {R"({"name": "lymphocytes"})", {}, "lymphocytes", nullptr},
      // A kept name loses a stale requested_name, and a gate_id is replaced.
      {R"({"name": "CD4+", "requested_name": "CD4+", "gate_id": "g-000000000000"})", {}, "CD4+", nullptr},
      {R"({"name": "   "})", {}, "Unnamed Gate", nullptr},
      {R"({"gate_type": "range"})", {"Unnamed Gate"}, "Unnamed Gate (2)", "Unnamed Gate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::vector<PendingGate> pending;
    for (const std::string& n : c.pending_names) {
      PendingGate p;
      p.name = n;
      pending.push_back(p);
    }
    Json d = parse_json(c.arguments);
    // Changes the arguments in place: it writes name and gate_id, and sets or removes
    // requested_name.
    stamp_pending_identity(d, pending, hierarchy);
    EXPECT_EQ(d["name"], c.name);
    EXPECT_TRUE(is_gate_id(d["gate_id"].get<std::string>())) << d["gate_id"];
    // An id that came with the arguments must not survive, or a caller could reuse the id of
    // another gate.
    EXPECT_NE(d["gate_id"], "g-000000000000");
    if (c.requested) {
      // The key is present just when the name had to change, so its presence tells a reader that a
      // rename took place.
      EXPECT_EQ(d["requested_name"], c.requested);
    } else {
      EXPECT_FALSE(d.contains("requested_name"));
    }
  }
  // Arguments that are not an object have no place for a name or id and are left as they were.
  Json not_object = Json::array({1, 2});
  stamp_pending_identity(not_object, {}, hierarchy);
  EXPECT_EQ(not_object, Json::array({1, 2}));
}

TEST(PendingGates, SummaryLines) {
  struct Case {
    const char* definition;
    const char* summary;
  };
  // Values count only in the expected type. The index 3.0 is not an integer and is left out, the
  // number 7 as gate type becomes "gate", and the id 12 is not shown. The y axis appears only
  // after an x axis, and a range shows x alone. A blank parent is dropped, while " Cells " keeps
  // its spaces.
  const Case cases[] = {
      {R"({"gate_id": "g-aaaaaaaaaaaa", "gate_type": "rectangle", "x_parameter_index": 7, "y_parameter_index": 9,
          "parent_gate_name": "CD3+"})",
       "CD4+ [g-aaaaaaaaaaaa] (rectangle on [7] vs [9], parent: CD3+)"},
      {R"({"gate_type": "range", "x_parameter_index": 4, "y_parameter_index": 5})", "CD4+ (range on [4])"},
      {R"({"gate_type": "rectangle", "y_parameter_index": 5})", "CD4+ (rectangle)"},
      {R"({"x_parameter_index": 3.0, "y_parameter_index": 5})", "CD4+ (gate)"},
      {R"({"gate_type": 7, "x_parameter_index": 2, "parent_gate_name": "  "})", "CD4+ (gate on [2])"},
      {R"({"gate_id": 12, "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
          "parent_gate_name": " Cells "})",
       "CD4+ (polygon on [0] vs [1], parent:  Cells )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    EXPECT_EQ(pending_gate_summary(parse_json(c.definition), "CD4+"), c.summary);
  }
}

TEST(PendingGates, RegisteredRecordFields) {
  std::vector<PendingGate> pending;
  // The record is built from an empty workspace and without channels, so all that is checked here
  // comes from the arguments alone.
  register_pending_gate(pending, parse_json(R"({"name": "   ", "gate_type": "rectangle", "y_parameter_index": 5,
                                                "x_parameter_index": 3.0, "requested_name": " CD4+ ",
                                                "parent_gate_id": "nowhere"})"),
                        {}, nullptr);
  ASSERT_EQ(pending.size(), 1u);
  const PendingGate& g = pending[0];
  EXPECT_EQ(g.name, "Unnamed Gate");
  // The key is the trimmed name in lowercase, a form in which names can be compared without regard
  // to case.
  EXPECT_EQ(g.name_key, "unnamed gate");
  // The requested name keeps its spaces, and only its key is trimmed and lowercased.
  EXPECT_EQ(g.requested_name, " CD4+ ");
  EXPECT_EQ(g.requested_key, "cd4+");
  // The parent id is kept as given even though no gate matches it.
  EXPECT_EQ(g.parent_gate_id, "nowhere");
  // The arguments carry no id, so the registration makes one.
  EXPECT_TRUE(is_gate_id(g.gate_id));
  // The x index 3.0 is a floating-point number and is not read as an axis, which leaves y alone.
  EXPECT_EQ(g.axes, std::vector<std::uint64_t>{5});
  EXPECT_EQ(g.summary.rfind("Unnamed Gate (rectangle", 0), 0u) << g.summary;
  EXPECT_EQ(g.category, GateCategory::other);  // no file open
  EXPECT_FALSE(g.definition);                  // no coordinates
  // The definition is kept with its keys in byte order.
  EXPECT_EQ(g.arguments.begin().key(), "gate_type");
}

TEST(PendingGates, PopulationIsOwnShapeWithinTheParents) {
  // Only "Cells" gets a population, and two gates share the name "Twin". The list so offers a
  // usable parent, one without a population and an ambiguous name.
  std::vector<GateContextEntry> hierarchy{gate("h1", "Cells"), gate("h2", "Twin"), gate("h3", "Twin")};
  hierarchy[0].population_gate = range_on(0, 10, 20);
  const char* own = R"("gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 1, "max": 5})";
  // The parent part is pasted in before the closing brace, so each text passed in has to start
  // with a comma or be empty.
  auto definition = [&](const std::string& parent) {
    return parse_json("{\"name\": \"CD4+\", " + std::string(own) + parent + "}");
  };

  std::vector<PendingGate> pending;
  register_pending_gate(pending, definition(""), hierarchy, nullptr);
  ASSERT_TRUE(pending.back().definition);
  // Without a parent the shape stands alone and is not wrapped in a Boolean.
  EXPECT_TRUE(pending.back().definition->is<GateSpec::Range>());

  register_pending_gate(pending, definition(R"(, "parent_gate_id": "h1")"), hierarchy, nullptr);
  ASSERT_TRUE(pending.back().definition);
  // This reference points into the last record. Registering another gate can move the vector's
  // storage, so it must not be used after the next call.
  const auto& both = pending.back().definition->as<GateSpec::Boolean>();
  EXPECT_EQ(both.operation, BooleanOperation::And);
  ASSERT_EQ(both.operands.size(), 2u);
  // The gate's own shape on channel 2 comes first and the parent's population second. Definitions
  // are compared operand by operand, so the order matters.
  EXPECT_EQ(both.operands[0].as<GateSpec::Range>().param_index, 2u);
  EXPECT_EQ(both.operands[1], *hierarchy[0].population_gate);
  ASSERT_EQ(pending.back().ancestry.size(), 1u);
  EXPECT_EQ(pending.back().ancestry[0].name, "Cells");

  // A parent without a population, a shared name and no match leave none.
  for (const char* parent :
       {R"(, "parent_gate_id": "h2")", R"(, "parent_gate_name": "Twin")", R"(, "parent_gate_name": "Nowhere")"}) {
    SCOPED_TRACE(parent);
    register_pending_gate(pending, definition(parent), hierarchy, nullptr);
    // The record before this one has a definition on the first pass, so an empty one here also
    // shows that a new record was added. The gate is registered even when its population cannot be
    // worked out.
    EXPECT_FALSE(pending.back().definition);
  }
}

TEST(PendingGates, ParentPopulationLabels) {
  std::vector<GateContextEntry> hierarchy{gate("h1", "Cells"), gate("h2", "Twin"), gate("h3", "Twin")};
  hierarchy[0].population_gate = range_on(0, 10, 20);
  std::vector<PendingGate> pending;
  // The first "Singlets" has coordinates and the second has none. Whether a population comes back
  // therefore shows which of the two was found.
  register_pending_gate(pending, parse_json(R"({"name": "Singlets", "gate_type": "range", "x_parameter_index": 1,
                                                "coordinates": {"min": 0, "max": 9}})"),
                        hierarchy, nullptr);
  register_pending_gate(pending, parse_json(R"({"name": "Singlets", "gate_id": "g-222222222222"})"), hierarchy,
                        nullptr);
  // The id is made during registration, so it has to be read from the record before it can be used
  // in a call.
  const std::string first_id = pending[0].gate_id;

  ParentPopulation none = resolve_parent_population(pending, parse_json("{}"), hierarchy);
  EXPECT_EQ(none.label, "the whole file");
  // With no parent asked for, each optional part stays empty and the label alone says what is
  // measured.
  EXPECT_FALSE(none.population || none.parent_name || none.parent_id || none.unresolved);

  // The id leads to the older gate, which a look-up by name would pass over in favour of the newer
  // one.
  ParentPopulation by_id = resolve_parent_population(pending, Json{{"parent_gate_id", first_id}}, hierarchy);
  EXPECT_EQ(by_id.label, "'Singlets' (pending approval; measured on its proposed geometry)");
  EXPECT_EQ(by_id.parent_name, "Singlets");
  EXPECT_TRUE(by_id.population);

  // By name the newest pending gate of that name answers (it has no shape).
  ParentPopulation by_name = resolve_parent_population(pending, Json{{"parent_gate_name", "Singlets"}}, hierarchy);
  EXPECT_FALSE(by_name.population);
  // The label is the same with or without a shape, so code that needs the events must test the
  // population and not the label.
  EXPECT_EQ(by_name.label, "'Singlets' (pending approval; measured on its proposed geometry)");

  // Spaces around the id are trimmed. A workspace gate found by id fills parent_id and leaves
  // parent_name empty; found by name, as below, it is the other way round.
  ParentPopulation existing = resolve_parent_population(pending, Json{{"parent_gate_id", " h1 "}}, hierarchy);
  EXPECT_EQ(existing.label, "existing gate 'Cells'");
  EXPECT_EQ(existing.parent_id, "h1");
  EXPECT_FALSE(existing.parent_name);
  EXPECT_EQ(existing.population, hierarchy[0].population_gate);

  ParentPopulation named = resolve_parent_population(pending, Json{{"parent_gate_name", "Cells"}}, hierarchy);
  EXPECT_EQ(named.parent_name, "Cells");
  EXPECT_FALSE(named.parent_id);

  // An id that matches nothing is tried as a name.
  EXPECT_EQ(resolve_parent_population(pending, Json{{"parent_gate_id", "Cells"}}, hierarchy).label,
            "existing gate 'Cells'");
  // A name held by two workspace gates is reported as unresolved instead of one of them being
  // picked.
  EXPECT_EQ(resolve_parent_population(pending, Json{{"parent_gate_name", "Twin"}}, hierarchy).unresolved, "Twin");
  // When both keys fail, the name is reported and not the id.
  EXPECT_EQ(
      resolve_parent_population(pending, Json{{"parent_gate_id", "zz"}, {"parent_gate_name", "Nowhere"}}, hierarchy)
          .unresolved,
      "Nowhere");
}

// The roles come from a real file's channels: FSC-A 0, SSC-A 1, FL1-A 2,
// FSC-H 6.
TEST(PendingGates, DeepestQualityControlGateOnARealFile) {
  // Brings the name data into scope, the directory under which the sample file is found.
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w;
  w.active_file_path = (data / "fcs/instruments/Accuri - C6.fcs").string();
  const std::optional<ActiveFileChannels> file = active_file_channels(w);
  // The optional must be checked before the next line reads through it.
  ASSERT_TRUE(file);
  // This refers to the list inside file, and its address is passed to the registrations below, so
  // file has to stay alive until the end of the test.
  const std::vector<ChannelLabel>& ch = file->channels;

  // The child "Singlets" would be the deepest gate if its name were unique. "CD3" is there as a
  // gate that does no quality control.
  std::vector<GateContextEntry> hierarchy{gate("h1", "Cells"), gate("h2", "Singlets", "h1"), gate("h3", "Singlets"),
                                          gate("h4", "Scatter"), gate("h5", "CD3")};
  // By the channel roles above, {0, 1} is a scatter pair and {0, 6} is forward-scatter area
  // against height, which marks singlets. Channel 2 is a fluorescence channel.
  hierarchy[0].axis_indices = std::vector<std::uint64_t>{0, 1};
  hierarchy[1].axis_indices = std::vector<std::uint64_t>{0, 6};
  hierarchy[2].axis_indices = std::vector<std::uint64_t>{0, 6};
  hierarchy[3].axis_indices = std::vector<std::uint64_t>{0, 1};
  hierarchy[4].axis_indices = std::vector<std::uint64_t>{2};
  // Singlets is shared, so it never answers; Cells and Scatter tie on depth,
  // the larger count wins, then the later one.
  hierarchy[0].event_count = 900;
  // 900 against 100 events decides for "Cells" although "Scatter" comes later. With 900 each, the
  // later gate wins.
  hierarchy[3].event_count = 100;
  EXPECT_EQ(deepest_quality_control_gate({}, ch, hierarchy), "Cells");
  hierarchy[3].event_count = 900;
  EXPECT_EQ(deepest_quality_control_gate({}, ch, hierarchy), "Scatter");
  // Missing counts tie as well, so the position in the list decides again.
  hierarchy[3].event_count.reset();
  hierarchy[0].event_count.reset();
  EXPECT_EQ(deepest_quality_control_gate({}, ch, hierarchy), "Scatter");

  std::vector<PendingGate> pending;
  register_pending_gate(pending, parse_json(R"({"name": "CD3+", "gate_type": "range", "x_parameter_index": 2})"),
                        hierarchy, &ch);
  // The pending list now holds only a marker gate, so the search still falls back to the
  // workspace.
  EXPECT_EQ(pending.back().category, GateCategory::marker);
  EXPECT_EQ(deepest_quality_control_gate(pending, ch, hierarchy), "Scatter");
  register_pending_gate(pending, parse_json(R"({"name": "Cells 2", "x_parameter_index": 0, "y_parameter_index": 1})"),
                        hierarchy, &ch);
  // Neither this gate nor "Cells 2" has a parent, so they tie on depth. "Single 2" wins as the
  // later one, and both go before any workspace gate.
  register_pending_gate(pending, parse_json(R"({"name": "Single 2", "x_parameter_index": 0, "y_parameter_index": 6})"),
                        hierarchy, &ch);
  EXPECT_EQ(pending.back().category, GateCategory::quality_control);
  // Pending first; equal ancestry: the later one.
  EXPECT_EQ(deepest_quality_control_gate(pending, ch, hierarchy), "Single 2");
  // The parent "Cells 2" is itself pending and gives this gate one ancestor.
  register_pending_gate(pending, parse_json(R"({"name": "Single 3", "x_parameter_index": 0, "y_parameter_index": 6,
                                                "parent_gate_name": "Cells 2"})"),
                        hierarchy, &ch);
  // Registered last but without a parent. Depth is compared before position, so "Single 3" with
  // its one ancestor stays the answer.
  register_pending_gate(pending, parse_json(R"({"name": "Cells 3", "x_parameter_index": 0, "y_parameter_index": 1})"),
                        hierarchy, &ch);
  EXPECT_EQ(deepest_quality_control_gate(pending, ch, hierarchy), "Single 3");

  EXPECT_EQ(deepest_quality_control_gate({}, ch, {}), std::nullopt);
}

TEST(PendingGates, ModelGatesAlreadyPendingAreDropped) {
  // The set holds lowercase names, the form in which a gate's name is compared.
  const std::set<std::string> names{"lymphocytes", "cd4+ t cells"};
  // Both lists are filled by the calls below and keep what earlier calls added.
  std::vector<std::pair<std::string, std::optional<std::string>>> dropped;
  std::vector<std::string> dropped_names;
  // An action that does not create a gate is kept whatever the set contains.
  EXPECT_TRUE(keep_unless_pending(names, dropped, dropped_names, SetTransformAction{"x", "log"}));
  EXPECT_TRUE(keep_unless_pending(names, dropped, dropped_names, CreateGateAction{Json{{"name", "Monocytes"}}}));
  // The name is trimmed and lowercased for the comparison only. The dropped entry shows it trimmed
  // but in its own case, and the parent name is passed on with its leading space.
  EXPECT_FALSE(keep_unless_pending(names, dropped, dropped_names,
                                   CreateGateAction{Json{{"name", " LYMPHOCYTES "}, {"parent_gate_name", " Cells"}}}));
  // A name that is not a string is treated as the fallback name, so it can match a pending unnamed
  // gate.
  EXPECT_FALSE(keep_unless_pending({"unnamed gate"}, dropped, dropped_names, CreateGateAction{Json{{"name", 4}}}));
  // Two of the four calls dropped a gate, and the kept ones added nothing.
  ASSERT_EQ(dropped.size(), 2u);
  EXPECT_EQ(dropped[0].first, "LYMPHOCYTES");
  EXPECT_EQ(dropped[0].second, " Cells");
  EXPECT_EQ(dropped[1].first, "Unnamed Gate");
  // Without a parent key the second part of the entry stays empty.
  EXPECT_FALSE(dropped[1].second);
  EXPECT_EQ(dropped_names, (std::vector<std::string>{"LYMPHOCYTES", "Unnamed Gate"}));
}

}  // namespace
}  // namespace qv::ai
