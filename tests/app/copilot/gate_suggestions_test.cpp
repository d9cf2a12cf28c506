// The gate suggestions of a model's reply: the block found and read all or
// nothing, then each suggestion checked in order against the file, the gate
// tree and the suggestions before it (scripted checks here, the real ones
// on a written file and a real one).
#include "app/copilot/gate_suggestions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/copilot/groundwork/workspace_context.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Keeps the order and any duplicates, so one comparison checks which suggestions came through and
// in what sequence.
std::vector<std::string> names(const std::vector<RawGateSuggestion>& v) {
  std::vector<std::string> out;
  for (const auto& s : v) out.push_back(s.name);
  return out;
}

// Two valid suggestions. The second has neither y_parameter_index nor rationale, which shows that
// both keys may be missing.
const char* kTwo = R"({"gates": [
  {"name": "Lymphocytes", "gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
   "coordinates": {"vertices": [[1, 2], [3, 4], [5, 1]]}, "parent_gate_name": null, "rationale": "dense"},
  {"name": "T cells", "gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 1, "max": 9},
   "parent_gate_name": "Lymphocytes"}
]})";

TEST(GateSuggestionBlock, RepliesAndWhatTheyYield) {
  const std::string two = kTwo;
  // The coordinates key must be present, but its value may be null at this stage.
  const std::string list = R"([{"name": "A", "gate_type": "range", "x_parameter_index": 0, "coordinates": null}])";
  struct Case {
    const char* what;
    std::string reply;
    std::vector<std::string> expected;
  };
  // Without a marker the whole reply, apart from blanks around it, must be the JSON value. With
  // one, the text up to the closing fence must be nothing but JSON, and a second fenced block
  // after it also makes the reply yield nothing. A single bad suggestion discards the good ones
  // beside it: in the case without coordinates, A is valid and is still lost because of B.
  const std::vector<Case> cases = {
      {"fenced object", "Here:\n```json\n" + two + "\n```\nApply them in order.", {"Lymphocytes", "T cells"}},
      {"the bare object, no marker", "  \n" + two + "\n", {"Lymphocytes", "T cells"}},
      {"a bare list (null coordinates are a value)", list, {"A"}},
      {"a fenced list", "```json\n" + list + "```", {"A"}},
      {"opening marker without a closing fence", "```json\n" + two, {}},
      {"the marker holds the only fence", "text ```json", {}},
      {"an empty block", "```json```", {}},
      {"a second fenced block after the first", "```json\n" + two + "\n```\nThen:\n```\nplot it\n```", {}},
      {"prose after the value inside the fence", "```json\n" + two + "\nThat is all.\n```", {}},
      {"prose without a marker", "I could not find CD3 in this panel.", {}},
      {"no gates key", R"({"gate": []})", {}},
      {"an empty list", "```json\n{\"gates\": []}\n```", {}},
      {"one suggestion without coordinates",
       R"([{"name": "A", "gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 0, "max": 1}},
           {"name": "B", "gate_type": "range", "x_parameter_index": 0}])",
       {}},
      {"a negative index", R"([{"name": "A", "gate_type": "range", "x_parameter_index": -1, "coordinates": {}}])", {}},
      {"a fractional index",
       R"([{"name": "A", "gate_type": "range", "x_parameter_index": 1.5, "coordinates": {}}])",
       {}},
      {"a name that is not text",
       R"([{"name": 3, "gate_type": "range", "x_parameter_index": 1, "coordinates": {}}])",
       {}},
      {"a parent that is not text",
       R"([{"name": "A", "gate_type": "range", "x_parameter_index": 1, "coordinates": {}, "parent_gate_name": 4}])",
       {}},
      {"unknown keys are ignored",
       R"([{"name": "A", "gate_type": "range", "x_parameter_index": 1, "coordinates": {}, "confidence": 0.9,
            "notes": ["x"]}])",
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names(read_gate_suggestions(c.reply)), c.expected);
  }
}

TEST(GateSuggestionBlock, NormalisationAndTheWrittenRecord) {
  // The three entries cover the ways to say that there is no parent: "null" as text, an empty
  // string, and the capitalised "Null", which is an ordinary name. Their coordinates are an
  // object, a list and a number, as the reader does not judge the shape.
  const auto s = read_gate_suggestions(R"([
    {"name": "a", "gate_type": "rectangle", "x_parameter_index": 3, "y_parameter_index": null,
     "coordinates": {"y_max": 2, "x_min": 0}, "parent_gate_name": "null", "rationale": null},
    {"name": "b", "gate_type": "range", "x_parameter_index": 0, "coordinates": [], "parent_gate_name": ""},
    {"name": "c", "gate_type": "range", "x_parameter_index": 0, "y_parameter_index": 4, "coordinates": 1,
     "parent_gate_name": "Null", "rationale": "why"}])");
  // Must stop the test on a mismatch, since the lines below index into the result.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_FALSE(s[0].parent_gate_name);
  EXPECT_FALSE(s[1].parent_gate_name);
  EXPECT_EQ(s[2].parent_gate_name, "Null");  // only the lower-case word means none
  // The record always has the same seven keys: a missing index or parent is written as null and a
  // missing rationale as "". In the coordinates x_min now comes before y_max, although the model
  // wrote them the other way round.
  EXPECT_EQ(dump_json(raw_gate_suggestion_json(s[0])),
            R"({"name":"a","gate_type":"rectangle","x_parameter_index":3,"y_parameter_index":null,)"
            R"("coordinates":{"x_min":0,"y_max":2},"parent_gate_name":null,"rationale":""})");
  // Coordinates that are not an object go into the record unchanged, here the plain number 1.
  EXPECT_EQ(dump_json(raw_gate_suggestion_json(s[2])),
            R"({"name":"c","gate_type":"range","x_parameter_index":0,"y_parameter_index":4,)"
            R"("coordinates":1,"parent_gate_name":"Null","rationale":"why"})");
  // The argument form differs from the record: it leaves out the absent index and parent and the
  // empty rationale, and keeps the coordinates in the order the model wrote them.
  EXPECT_EQ(dump_json(suggestion_arguments(s[0])),
            R"({"name":"a","gate_type":"rectangle","x_parameter_index":3,"coordinates":{"y_max":2,"x_min":0}})");
}

// A key the model wrote twice keeps its last value, wherever it stands; the
// suggestion is then read, or refused, on that value.
TEST(GateSuggestionBlock, RepeatedKeysKeepTheirLastValue) {
  struct Case {
    const char* what;
    const char* block;
    const char* record;  // raw_gate_suggestion_json of the one suggestion read, "" for none
  };
  // The last value wins even when it is the bad one, so the second case is refused despite its
  // valid first index. In the third case this holds on every level: the second "gates" list
  // replaces the empty one, the name becomes C, min goes from 0 to 5, and the parent "Cells" gives
  // way to "null", meaning none.
  const Case cases[] = {
      {"a bad index written again as a good one",
       R"([{"name": "A", "gate_type": "range", "x_parameter_index": -1, "coordinates": null, "x_parameter_index": 2}])",
       R"({"name":"A","gate_type":"range","x_parameter_index":2,"y_parameter_index":null,"coordinates":null,)"
       R"("parent_gate_name":null,"rationale":""})"},
      {"a good index written again as a bad one",
       R"([{"name": "A", "gate_type": "range", "x_parameter_index": 2, "coordinates": null, "x_parameter_index": -1}])",
       ""},
      {"the wrapper's list written twice",
       R"({"gates": [], "note": "first try", "gates": [{"name": "B", "name": "C", "gate_type": "range",
           "x_parameter_index": 0, "coordinates": {"min": 0, "max": 9, "min": 5}, "parent_gate_name": "Cells",
           "parent_gate_name": "null"}]})",
       R"({"name":"C","gate_type":"range","x_parameter_index":0,"y_parameter_index":null,)"
       R"("coordinates":{"max":9,"min":5},"parent_gate_name":null,"rationale":""})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto s = read_gate_suggestions(std::string("```json\n") + c.block + "\n```");
    // An empty record marks a block that must be refused, in which case there is no suggestion to
    // compare.
    if (*c.record == '\0') {
      EXPECT_TRUE(s.empty());
      continue;
    }
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(dump_json(raw_gate_suggestion_json(s[0])), c.record);
  }
}

TEST(GateSuggestionBlock, CategoryByPriorityWhateverTheOrder) {
  using R = WithheldReason;
  // Parent outranks marker, marker outranks singlet, and geometry is what remains. In the second
  // case the marker code stands last and still decides. Codes are recognised by their beginning,
  // so an unfamiliar code falls to geometry instead of being lost.
  const std::vector<std::pair<std::vector<std::string>, R>> cases = {
      {{"marker_not_on_axes:CD3", "parent_unresolved:Lymphs"}, R::Parent},
      {{"coords_disjoint_from_data:x", "singlet_off_corridor:far", "marker_x"}, R::Marker},
      {{"coords_disjoint_from_data:x", "singlet_geometry_unverifiable:shape unreadable"}, R::Singlet},
      {{"unknown_gate_type:hexagon"}, R::Geometry},
      {{"axis_out_of_range"}, R::Geometry},
      {{"parentless", "markers"}, R::Geometry},  // only the prefixes with their underscore count
  };
  for (const auto& [codes, expected] : cases) {
    EXPECT_EQ(category_for_codes(codes), expected) << codes.front();
  }
}

// Codes by suggestion name; records what each call was given.
class ScriptedChecks final : public SuggestionCheckServices {
 public:
  // A suggestion name that is not listed here yields empty reasons, which means that the validator
  // has no objection. Tests therefore script the exceptions alone.
  std::map<std::string, std::vector<std::string>> reasons;
  std::map<std::string, std::vector<std::string>> warnings;
  // Four channels and 1000 events. Channels 0 and 1 are area and height of the same scatter
  // signal, the pair that the singlet check looks for; 2 and 3 are markers.
  std::optional<SuggestionFile> file =
      SuggestionFile{4, 1000, {{"FSC-A", ""}, {"FSC-H", ""}, {"CD3", ""}, {"CD4", ""}}};
  std::vector<std::pair<std::string, bool>> validated;  // name, parent markers given
  // One entry for each trend call, with no value for the whole file. The length shows whether the
  // trend was asked for at all.
  std::vector<std::optional<GateSpec>> trend_populations;
  // The text alternative means that no trend could be found. As the default it makes a singlet
  // gate that reaches this step fail, unless a test sets something else.
  SingletTrendOutcome trend = std::string("too few events");
  int describes = 0;

  // The count lets the tests show that one run describes the file once, however many suggestions
  // it holds.
  std::optional<SuggestionFile> describe_file(const std::string&) override {
    ++describes;
    return file;
  }
  ValidationOutcome validate(const Json& arguments, const GateFileView&, const SelectedMarkers* parent) override {
    const std::string name = arguments.at("name").get<std::string>();
    // Records whether parent markers were passed, not the pointer itself, which need not stay
    // valid after the call.
    validated.emplace_back(name, parent != nullptr);
    return ValidationOutcome{reasons[name], warnings[name]};
  }
  SingletTrendOutcome singlet_trend(const std::string&, std::uint64_t, std::uint64_t,
                                    const std::optional<GateSpec>& population) override {
    trend_populations.push_back(population);
    return trend;
  }
};

// Builds one suggestion as JSON text. A negative y leaves the y index out, and a null parent
// pointer leaves the parent key out, which is not the same as passing the text "null". Types other
// than range get a narrow diagonal band, from y 1 to 2 at x = 1 up to y 8 to 10 at x = 9.
std::string gate(const std::string& name, const char* parent = nullptr, const char* type = "range", int x = 2,
                 int y = -1) {
  Json g = {{"name", name}, {"gate_type", type}, {"x_parameter_index", x}};
  if (y >= 0) g["y_parameter_index"] = y;
  g["coordinates"] =
      std::string(type) == "range"
          ? Json{{"min", 1}, {"max", 5}}
          : Json{{"vertices",
                  Json::array({Json::array({1, 1}), Json::array({9, 8}), Json::array({9, 10}), Json::array({1, 2})})}};
  if (parent) g["parent_gate_name"] = parent;
  return dump_json(g);
}

// Wraps the suggestions as a model would, with prose before a fenced block, so the checks below
// also pass through the block reader.
std::string reply_of(const std::vector<std::string>& gates) {
  std::string out = "Suggested:\n```json\n{\"gates\": [";
  for (std::size_t i = 0; i < gates.size(); ++i) out += (i ? "," : "") + gates[i];
  return out + "]}\n```\n";
}

// "" for the whole file.
std::string kind_of(const std::optional<GateSpec>& p) {
  if (!p) return "";
  if (std::holds_alternative<GateSpec::Range>(p->value)) return "range";
  if (std::holds_alternative<GateSpec::Boolean>(p->value)) return "boolean";
  return "other";
}

WorkspaceContext context_with(const char* json) { return read_workspace_context(parse_json(json)); }

// Gives names with reasons as text, in list order, so that a mismatch prints readable pairs.
std::vector<std::pair<std::string, std::string>> withheld(const GateSuggestionOutcome& o) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& w : o.withheld) out.emplace_back(w.name, withheld_reason_name(w.reason));
  return out;
}

TEST(GateSuggestionChecks, TheLedgerResolvesParentsInListOrder) {
  // "Cells" is unique among the existing gates and "Twice" is not, which gives one parent that can
  // be found and one that cannot.
  const WorkspaceContext ctx = context_with(R"({"active_file_path": "/d/a.fcs", "gates": [
      {"id": "g1", "name": "Cells", "gate_type": "polygon"},
      {"id": "g2", "name": "Twice", "gate_type": "polygon"},
      {"id": "g3", "name": "Twice", "gate_type": "polygon"}]})");
  ScriptedChecks checks;
  checks.reasons["Bad"] = {"coords_disjoint_from_data:x"};
  checks.warnings["Lymphs"] = {"coords_look_like_0_100_default:x"};
  // Order decides the outcome: "Early child" and "Late child" name the same parent, but only the
  // later one finds it already accepted. Sharing a name is no fault in itself, so both "Dup" gates
  // are accepted; it is their child that cannot tell which one is meant.
  const std::string reply = reply_of({
      gate("Early child", "Lymphs"),  // before its parent: only the existing gates count
      gate("Lymphs", "Cells"),        // an existing parent; a warning never withholds
      gate("Late child", "Lymphs"),   // after its parent: resolved to it
      gate("Dup"),
      gate("Dup"),  // two of one name
      gate("Of dup", "Dup"),
      gate("Bad"),
      gate("Of bad", "Bad"),        // a withheld parent withholds its children
      gate("Of twice", "Twice"),    // two existing gates of that name
      gate("Null parent", "Null"),  // "Null" is a name, and none has it
      gate("Top", "null"),
  });
  const GateSuggestionOutcome o = check_gate_suggestions(reply, "/d/a.fcs", ctx, checks);
  // Accepted and withheld suggestions each keep the order of the reply, and together they make up
  // all 11: 5 and 6.
  EXPECT_EQ(names(o.accepted), (std::vector<std::string>{"Lymphs", "Late child", "Dup", "Dup", "Top"}));
  EXPECT_EQ(withheld(o), (std::vector<std::pair<std::string, std::string>>{{"Early child", "parent"},
                                                                           {"Of dup", "parent"},
                                                                           {"Bad", "geometry"},
                                                                           {"Of bad", "parent"},
                                                                           {"Of twice", "parent"},
                                                                           {"Null parent", "parent"}}));
  EXPECT_EQ(checks.describes, 1);
  // The validator still runs for an unresolved parent, without parent markers.
  const std::map<std::string, bool> given(checks.validated.begin(), checks.validated.end());
  EXPECT_FALSE(given.at("Early child"));
  EXPECT_TRUE(given.at("Late child"));
  EXPECT_TRUE(given.at("Top"));
  // All 11 suggestions reach the validator, including those whose parent failed. Their other
  // faults are therefore still collected before a category is chosen.
  EXPECT_EQ(checks.validated.size(), 11u);
}

TEST(GateSuggestionChecks, AnUnreadableFileWithholdsEverythingInOrder) {
  ScriptedChecks checks;
  // Makes describe_file report that the file cannot be read.
  checks.file.reset();
  const GateSuggestionOutcome o =
      check_gate_suggestions(reply_of({gate("B"), gate("A", "B"), gate("B")}), "/d/x.fcs", {}, checks);
  EXPECT_TRUE(o.accepted.empty());
  // Unverifiable takes precedence over the rest: no parent is judged and, as the next check shows,
  // the validator is not called.
  EXPECT_EQ(withheld(o), (std::vector<std::pair<std::string, std::string>>{
                             {"B", "unverifiable"}, {"A", "unverifiable"}, {"B", "unverifiable"}}));
  EXPECT_TRUE(checks.validated.empty());
  // A block that does not read never opens the file.
  EXPECT_TRUE(check_gate_suggestions("```json\n[{\"name\": 1}]\n```", "/d/x.fcs", {}, checks).withheld.empty());
  // Still 1 from the first run. The malformed block ended the second run before the file was
  // needed.
  EXPECT_EQ(checks.describes, 1);
}

// The singlet check measures inside the parent's population, or on the
// whole file when the page reports that parent at a fifth of the file or more.
TEST(GateSuggestionChecks, TheSingletPopulationAndTheFifthOfFileRule) {
  // The scripted file has 1000 events, so a fifth is 200. "Big" has exactly 200 and qualifies,
  // while "Small" with 199 just misses. "Uncounted" gives no number to compare, and "Known" brings
  // the shape of its population, which makes the count unnecessary.
  const WorkspaceContext ctx = context_with(R"({"active_file_path": "/d/a.fcs", "gates": [
      {"id": "g1", "name": "Big", "gate_type": "polygon", "event_count": 200},
      {"id": "g2", "name": "Small", "gate_type": "polygon", "event_count": 199},
      {"id": "g3", "name": "Uncounted", "gate_type": "polygon"},
      {"id": "g4", "name": "Known", "gate_type": "range",
       "population_gate": {"type": "range", "param_index": 2, "min": 0, "max": 4}}]})");
  struct Case {
    const char* parent;
    std::size_t trend_calls;
    const char* population;  // the population's type, "" for the whole file
  };
  // The suggestion stays the same and only its parent changes. Without a parent the whole file is
  // the right population, so the trend is asked for directly.
  for (const Case& c : {Case{"Big", 1, ""}, Case{"Small", 0, ""}, Case{"Uncounted", 0, ""}, Case{nullptr, 1, ""},
                        Case{"Known", 1, "range"}}) {
    SCOPED_TRACE(c.parent ? c.parent : "no parent");
    ScriptedChecks checks;
    const GateSuggestionOutcome o =
        check_gate_suggestions(reply_of({gate("Singlets", c.parent, "polygon", 0, 1)}), "/d/a.fcs", ctx, checks);
    // The trend fails in every case, so the suggestion is withheld as singlet either way.
    EXPECT_EQ(withheld(o), (std::vector<std::pair<std::string, std::string>>{{"Singlets", "singlet"}}));
    // The withheld list looks the same in all five cases. The number of trend calls is what
    // separates a population that could not be established from a trend that was tried and failed.
    // The population is read only when a call took place.
    ASSERT_EQ(checks.trend_populations.size(), c.trend_calls);
    if (c.trend_calls) {
      EXPECT_EQ(kind_of(checks.trend_populations.front()), c.population);
    }
  }

  // Under an accepted earlier suggestion the population is the parent's
  // shape; not a pulse pair, or not named singlets: no trend at all.
  ScriptedChecks checks;
  // "Cells" exists nowhere but in this reply, so its range must come from the accepted suggestion
  // itself. "Singlets 2" lies on two marker channels and "Doublet-free" lacks the word, so neither
  // asks for a trend and both pass. "Singlets" does ask, and is withheld because the scripted
  // trend fails.
  const GateSuggestionOutcome o = check_gate_suggestions(
      reply_of({gate("Cells", nullptr, "range", 2), gate("Singlets", "Cells", "polygon", 0, 1),
                gate("Singlets 2", nullptr, "polygon", 2, 3), gate("Doublet-free", nullptr, "polygon", 0, 1)}),
      "/d/a.fcs", ctx, checks);
  EXPECT_EQ(names(o.accepted), (std::vector<std::string>{"Cells", "Singlets 2", "Doublet-free"}));
  ASSERT_EQ(checks.trend_populations.size(), 1u);
  EXPECT_EQ(kind_of(checks.trend_populations[0]), "range");
}

// The real checks on a written file: the channels, the data ranges and the
// markers; the file is described once and the range cache is shared by the run.
class CountingChecks final : public SuggestionCheckServices {
 public:
  // Forwards each call to the real services and notes what passes through, so the results are the
  // real ones.
  explicit CountingChecks(const WorkspaceContext& ctx) : real_(make_file_check_services(ctx)) {}
  int describes = 0;
  // Addresses of the range cache seen in each call. They are compared with one another and not
  // followed, because the cache need not outlive the run.
  std::vector<const ChannelRangeCache*> caches;
  std::size_t cached_after = 0;
  std::optional<SuggestionFile> describe_file(const std::string& path) override {
    ++describes;
    return real_->describe_file(path);
  }
  ValidationOutcome validate(const Json& a, const GateFileView& f, const SelectedMarkers* p) override {
    // Notes the address before the call and the size after it, since the validator may fill the
    // cache on the way.
    caches.push_back(&f.cache);
    ValidationOutcome v = real_->validate(a, f, p);
    cached_after = f.cache.size();
    return v;
  }
  SingletTrendOutcome singlet_trend(const std::string& path, std::uint64_t x, std::uint64_t y,
                                    const std::optional<GateSpec>& population) override {
    return real_->singlet_trend(path, x, y, population);
  }

 private:
  std::unique_ptr<SuggestionCheckServices> real_;
};

TEST(GateSuggestionChecks, RealChecksOnAWrittenFile) {
  test::TempDir dir;
  test::FcsSpec spec;
  // The second text of a channel is its label. CD3 and CD19 are on the panel and CD4 is not, which
  // the "CD4+" suggestion relies on.
  spec.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3 FITC"}, {"FL2-A", "CD19 PE"}};
  for (int i = 0; i < 400; ++i) {
    // The ranges are known exactly: FSC-A runs from 1000 to 4990, SSC-A from 500 to 2495 and FL2-A
    // from 100 to 499. FL1-A alternates between 5000 and 50, so a gate from 1000 to 9000 takes the
    // bright half.
    spec.events.push_back({1000.0 + i * 10, 500.0 + i * 5, i % 2 ? 50.0 : 5000.0, 100.0 + i});
  }
  const std::string path = test::write_fcs(dir / "s.fcs", spec).string();
  WorkspaceContext ctx;
  ctx.active_file_path = path;
  // Each withheld suggestion fails for one reason of its own: "Far away" lies beyond the data,
  // "CD4+" has plausible coordinates but sits on the CD19 channel, "Of the far" names a withheld
  // parent, and index 9 does not exist among 4 channels.
  const std::string reply = reply_of({
      R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
          "coordinates": {"x_min": 900, "x_max": 6000, "y_min": 400, "y_max": 3000}})",
      R"({"name": "Far away", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
          "coordinates": {"x_min": 900000, "x_max": 950000, "y_min": 400000, "y_max": 500000}})",
      R"({"name": "CD3+", "gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 1000, "max": 9000},
          "parent_gate_name": "Cells"})",
      R"({"name": "CD4+", "gate_type": "range", "x_parameter_index": 3, "coordinates": {"min": 100, "max": 300},
          "parent_gate_name": "CD3+"})",
      R"({"name": "Of the far", "gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 1000,
          "max": 9000}, "parent_gate_name": "Far away"})",
      R"({"name": "Off the panel", "gate_type": "range", "x_parameter_index": 9, "coordinates": {"min": 1,
          "max": 2}})",
  });
  CountingChecks checks(ctx);
  const GateSuggestionOutcome o = check_gate_suggestions(reply, path, ctx, checks);
  EXPECT_EQ(names(o.accepted), (std::vector<std::string>{"Cells", "CD3+"}));
  EXPECT_EQ(
      withheld(o),
      (std::vector<std::pair<std::string, std::string>>{
          {"Far away", "geometry"}, {"CD4+", "marker"}, {"Of the far", "parent"}, {"Off the panel", "geometry"}}));
  EXPECT_EQ(checks.describes, 1);
  // One entry for each suggestion, withheld ones included. Equal addresses show that the run
  // shares a single cache, so a range computed for one suggestion serves the next.
  ASSERT_EQ(checks.caches.size(), 6u);
  for (const ChannelRangeCache* c : checks.caches) EXPECT_EQ(c, checks.caches.front());
  EXPECT_EQ(checks.cached_after, 4u);  // channels 0 to 3, each computed once

  // A path that cannot be read: every suggestion unverifiable.
  const GateSuggestionOutcome missing = check_gate_suggestions(reply, (dir / "gone.fcs").string(), ctx);
  EXPECT_TRUE(missing.accepted.empty());
  ASSERT_EQ(missing.withheld.size(), 6u);
  for (const auto& w : missing.withheld) EXPECT_EQ(w.reason, WithheldReason::Unverifiable);
}

// The singlet corridor of a real file (FSC-H runs at about 1.23 times FSC-A
// on data2): a diagonal band along it passes, a band across the ratio does
// not, and the same band under an accepted scatter gate is measured inside it.
TEST(GateSuggestionChecks, SingletsOnTheCorridorOfARealFile) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "gatingml" / "data2.fcs").string();
  WorkspaceContext ctx;
  ctx.active_file_path = path;
  // At x = 45000 the band spans y/x ratios from 1.20 to 1.29, and at 80000 from 1.20 to 1.26, so
  // the ratio of 1.23 stays inside along its whole length.
  const std::string on = R"({"vertices": [[45000, 54000], [80000, 96000], [80000, 101000], [45000, 58000]]})";
  // Here y/x stays between 70000/200000 = 0.35 and 80000/150000 = 0.53, far below the ratio at
  // which the single events lie.
  const std::string off = R"({"vertices": [[150000, 70000], [200000, 70000], [200000, 80000], [150000, 80000]]})";
  // Writes a polygon on channels 1 and 2, the pulse pair of this file. The parent key is added
  // only when a parent is given, and the closing brace comes last so that it fits both forms.
  auto singlets = [](const std::string& name, const std::string& coords, const char* parent) {
    std::string g = R"({"name": ")" + name + R"(", "gate_type": "polygon", "x_parameter_index": 1,
                       "y_parameter_index": 2, "coordinates": )" +
                    coords;
    if (parent) g += R"(, "parent_gate_name": ")" + std::string(parent) + "\"";
    return g + "}";
  };
  // "Cells" must stand before "Singlets of cells", or the parent would not resolve. Its x range of
  // 20000 to 200000 contains the band's 45000 to 80000, so the corridor can still be measured
  // within it.
  const std::string reply = reply_of({
      singlets("Singlets", on, nullptr),
      singlets("Singlets across", off, nullptr),
      R"({"name": "Cells", "gate_type": "rectangle", "x_parameter_index": 1, "y_parameter_index": 4,
          "coordinates": {"x_min": 20000, "x_max": 200000, "y_min": 5000, "y_max": 200000}})",
      singlets("Singlets of cells", on, "Cells"),
  });
  const GateSuggestionOutcome o = check_gate_suggestions(reply, path, ctx);
  // The same band passes twice, once on the whole file and once within "Cells", and the accepted
  // names keep the order of the reply.
  EXPECT_EQ(names(o.accepted), (std::vector<std::string>{"Singlets", "Cells", "Singlets of cells"}));
  EXPECT_EQ(withheld(o), (std::vector<std::pair<std::string, std::string>>{{"Singlets across", "singlet"}}));
}

}  // namespace
}  // namespace qv::ai
