/*
 * Checks the tests between independent groups and the command that returns a group's values.
 * Groups come as inline values, from a small file written for each test, or from real files whose
 * results are held against a stored reference. Message cases often combine two faults, to fix the
 * order of checks from argument reading through loading to the computation itself. Most calls go
 * through call_command and call_error, the real files go through run_invoke, and one check calls
 * compute_statistical_test without the command layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/analysis/stat_tests.hpp"
#include "tests/core/stats/golden.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// A group given by its values alone; the label is what the messages quote.
Json vg(const std::string& label, const std::vector<double>& v) { return {{"label", label}, {"values", v}}; }
// A gate on parameter p. Both ends belong to it, as the counts in the file tests below show.
Json range(int p, double lo, double hi) { return {{"type", "range"}, {"param_index", p}, {"min", lo}, {"max", hi}}; }

// The real files, which must be there: a missing folder fails the test.
fs::path shared_data() { return test::shared_data_or_fail(); }

TEST(StatTestCommands, MessagesInTheirOrder) {
  // One, two and three groups, to try each word with a number of groups it accepts or refuses.
  const Json one = Json::array({vg("a", {1, 2, 3})});
  const Json two = Json::array({vg("a", {1, 2, 3}), vg("b", {4, 5, 6})});
  const Json three = Json::array({vg("a", {1, 2, 3}), vg("b", {4, 5, 6}), vg("c", {1, 5, 9})});
  struct Case {
    const char* word;
    Json groups;
    std::string error;  // "" when the test runs
  } cases[] = {
      {"nonsense", one, "Need at least 2 groups for comparison"},
      {"t-test", Json::array(), "Need at least 2 groups for comparison"},
      {"nonsense", Json::array({vg("a", {1, 2, 3}), vg("b", {})}), "Group 'b' has no values"},
      {"T-test", two, "Unknown test type: T-test"},
      {"Anova", two, "Unknown test type: Anova"},
      {"welch ", two, "Unknown test type: welch "},
      {"t-test", three, "t-test requires exactly 2 groups"},
      {"ttest", three, "t-test requires exactly 2 groups"},
      {"mann-whitney", three, "Mann-Whitney U test requires exactly 2 groups"},
      {"mannwhitney", three, "Mann-Whitney U test requires exactly 2 groups"},
      {"anova", three, ""},
      {"kruskal-wallis", three, ""},
      {"kruskalwallis", two, ""},
      {"welch", two, ""},
      {"ttest", two, ""},
      {"t-test", Json::array({vg("a", {5, 5}), vg("b", {5, 5})}),
       "Could not compute t-test (insufficient data or zero variance)"},
      {"anova", Json::array({vg("a", {1, 1}), vg("b", {2, 2})}), "Could not compute ANOVA"},
      {"kruskal-wallis", Json::array({vg("a", {1, 1}), vg("b", {1})}), "Could not compute Kruskal-Wallis test"},
      {"mann-whitney", Json::array({vg("a", {5, 5}), vg("b", {5, 5})}), ""},
  };
  // The checks run in this order: number of groups, empty groups, the word, the number of groups
  // that word allows, then the computation. So "nonsense" with one group reports the count, and
  // with an empty group it reports the group. Constant data break some tests only: 5, 5 against 5,
  // 5 has no variance for a t-test and yet runs as Mann-Whitney. ANOVA fails on 1, 1 against 2, 2,
  // where nothing varies within the groups, and Kruskal-Wallis fails when all values are tied.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << " " << c.groups.dump());
    EXPECT_EQ(call_error("run_test_on_value_groups", {{"testType", c.word}, {"groups", c.groups}}), c.error);
  }
  // Argument errors come before the body.
  EXPECT_EQ(call_error("run_test_on_value_groups",
                       {{"testType", "anova"}, {"groups", Json::array({vg("a", {1}), {{"label", "b"}}})}}),
            "invalid args `groups` for command `run_test_on_value_groups`: missing field `values`");
  // A key missing at the top level is worded differently from a field missing inside a group.
  EXPECT_EQ(call_error("run_test_on_value_groups", {{"groups", two}}),
            "invalid args `testType` for command `run_test_on_value_groups`: command run_test_on_value_groups missing "
            "required key testType");
}

TEST(StatTestCommands, ResultRecords) {
  Json r = call_command("run_test_on_value_groups",
                        {{"testType", "t-test"}, {"groups", Json::array({vg("a", {1, 2}), vg("b", {3, 4, 5})})}})
               .value;
  ASSERT_TRUE(r.is_object());
  // The keys are collected in the order the record holds them, so the comparison fixes the order
  // of the fields as well as their names.
  std::vector<std::string> keys;
  for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"test_name", "statistic", "p_value", "p_value_formatted", "significance",
                                            "degrees_of_freedom", "denominator_degrees_of_freedom", "method",
                                            "significant", "group_labels", "group_sizes", "group_means",
                                            "group_std_devs", "group_medians", "normality", "difference"}));
  EXPECT_EQ(r["group_sizes"], Json::array({2, 3}));
  EXPECT_EQ(r["group_medians"], Json::array({1.5, 4.0}));
  ASSERT_EQ(r["normality"].size(), 2u);
  // Each group gets its own normality entry. Shapiro-Wilk needs at least three values, so the
  // group of two is refused with a reason while the group of three gets a w.
  EXPECT_EQ(r["normality"][0]["refusal"], "too_few");
  EXPECT_EQ(r["normality"][1]["n"], 3);
  EXPECT_TRUE(r["normality"][1]["w"].is_number());
  // A difference is reported for paired tests; for these two independent groups it is null.
  EXPECT_TRUE(r["difference"].is_null());

  r = call_command("run_test_on_value_groups",
                   {{"testType", "mann-whitney"}, {"groups", Json::array({vg("a", {1, 2, 3}), vg("b", {4, 5, 6})})}})
          .value;
  // The groups do not overlap, so U is 0. Of the 20 ways to choose 3 ranks out of 6, two are this
  // extreme, one at each end, and 2 / 20 = 0.1.
  EXPECT_EQ(r["p_value"], 0.1);
  EXPECT_EQ(r["p_value_formatted"], "0.100");
  EXPECT_EQ(r["method"], "exact");
  EXPECT_EQ(r["statistic"], 0.0);
  // The rank test does not assume normal data, so there is nothing to check.
  EXPECT_TRUE(r["normality"].empty());
  // A group of one value: its standard deviation is null.
  r = call_command("run_test_on_value_groups",
                   {{"testType", "kruskal-wallis"}, {"groups", Json::array({vg("a", {1}), vg("b", {4, 5})})}})
          .value;
  // The sample standard deviation divides by n - 1, which is 0 for one value.
  EXPECT_TRUE(r["group_std_devs"][0].is_null());
}

// Writes a small file before each test and builds groups that read it. The event number is the
// first parameter, so a gate on parameter 0 picks events by number and expected counts can be
// worked out by hand.
class GroupValuesOnAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"FL1-A"}};
    // FSC-A runs from 0 to 999. FL1-A is half the event number, with NAN at each multiple of 7,
    // beginning with event 0.
    for (int e = 0; e < 1000; ++e) s.events.push_back({static_cast<double>(e), e % 7 == 0 ? NAN : e * 0.5});
    path_ = test::write_fcs(dir_ / "groups.fcs", s).string();
  }
  // Measures parameter 0 under the label "g". A gate or parent that is not wanted is sent as null,
  // and tests change single fields on the returned object.
  Json group(const Json& gate, const Json& parent = nullptr) const {
    return {{"label", "g"}, {"file_path", path_}, {"param_index", 0}, {"gate", gate}, {"parent_gate", parent}};
  }
  // The folder that holds the file; path_ points into it.
  test::TempDir dir_;
  std::string path_;
};

TEST_F(GroupValuesOnAFile, ThinnedEvenly) {
  // A discarded Json stands for leaving maxPoints out, which lets the tests tell an absent key
  // from one sent as null.
  auto values = [&](const Json& max, const Json& groups) {
    Json args = {{"groups", groups}};
    if (!max.is_discarded()) args["maxPoints"] = max;
    auto r = call_command("get_group_values", args);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
  };
  Json r = values(500, Json::array({group(nullptr)}));
  ASSERT_EQ(r[0]["values"].size(), 500u);
  // 1000 events cut to 500 means every second one, starting with the first: value i is event 2i.
  for (std::size_t i = 0; i < 500; ++i) ASSERT_EQ(r[0]["values"][i], 2.0 * i);
  EXPECT_EQ(values(Json(Json::value_t::discarded), Json::array({group(nullptr)}))[0]["values"].size(), 500u);  // absent
  EXPECT_EQ(values(nullptr, Json::array({group(nullptr)}))[0]["values"].size(), 500u);
  // 0 switches the thinning off.
  EXPECT_EQ(values(0, Json::array({group(nullptr)}))[0]["values"].size(), 1000u);
  // The gate from 0 to 499 includes both ends and so holds exactly 500 events, the limit itself.
  EXPECT_EQ(values(500, Json::array({group(range(0, 0, 499))}))[0]["values"].size(), 500u);
  EXPECT_EQ(values(500, Json::array()), Json::array());
  // A parent without a gate is not used: every event.
  EXPECT_EQ(values(0, Json::array({group(nullptr, range(0, 0, 10))}))[0]["values"].size(), 1000u);
  // The gate and its parent as one "and".
  EXPECT_EQ(values(0, Json::array({group(range(0, 0, 99), range(0, 50, 500))}))[0]["values"].size(), 50u);
  // Values that are not finite come back as null.
  Json g = group(range(0, 0, 14));
  // Measures FL1-A while the gate stays on the event number, so events 0 to 14 are returned: 0 and
  // 7 are NAN, and event 1 is 0.5.
  g["param_index"] = 1;
  r = values(0, Json::array({g}));
  EXPECT_TRUE(r[0]["values"][0].is_null());
  EXPECT_EQ(r[0]["values"][1], 0.5);
  EXPECT_TRUE(r[0]["values"][7].is_null());
  // A negative limit is refused while the arguments are read.
  EXPECT_EQ(call_error("get_group_values", {{"groups", Json::array({group(nullptr)})}, {"maxPoints", -1}})
                .rfind("invalid args `maxPoints` for command `get_group_values`: ", 0),
            0u);
}

TEST_F(GroupValuesOnAFile, CompensationOnlyWithChannelsAndValues) {
  Json g = group(nullptr);
  // With an empty channel list the values are not even checked for size, so the two numbers do no
  // harm.
  g["spillover_channels"] = Json::array();
  g["spillover_values"] = {1.0, 2.0};  // would not fit any channel list
  EXPECT_EQ(call_error("get_group_values", {{"groups", Json::array({g})}}), "");
  // One channel calls for a 1 by 1 matrix, and now the two values left from before are an error.
  g["spillover_channels"] = {"FL1-A"};
  EXPECT_EQ(call_error("get_group_values", {{"groups", Json::array({g})}}),
            "Invalid spillover matrix: expected 1 values for 1 channels");
  // Channels without values are accepted too, and nothing is compensated.
  g["spillover_values"] = nullptr;
  EXPECT_EQ(call_error("get_group_values", {{"groups", Json::array({g})}}), "");
}

TEST_F(GroupValuesOnAFile, FileGroupMessages) {
  // The event numbers end at 999, so this gate holds no events.
  Json empty = group(range(0, 5000, 6000));
  empty["label"] = "none";
  EXPECT_EQ(call_error("run_statistical_test", {{"testType", "anova"}, {"groups", {group(nullptr), empty}}}),
            "Group 'none' has no events");
  Json missing = group(nullptr);
  missing["file_path"] = (dir_ / "absent.fcs").string();
  // The loading failure comes first, even before an unknown word.
  const std::string load_error = call_error("get_group_values", {{"groups", Json::array({missing})}});
  // An empty text would mean that loading succeeded, and the next comparison would then prove
  // nothing.
  EXPECT_FALSE(load_error.empty());
  EXPECT_EQ(call_error("run_statistical_test", {{"testType", "nonsense"}, {"groups", {group(nullptr), missing}}}),
            load_error);
  // Both groups load this time, so the unknown word is what gets reported.
  EXPECT_EQ(call_error("run_statistical_test",
                       {{"testType", "nonsense"}, {"groups", Json::array({group(nullptr), group(nullptr)})}}),
            "Unknown test type: nonsense");
  // The file has two parameters, so index 9 is found to be wrong only once the file is known.
  Json far = group(nullptr);
  far["param_index"] = 9;
  EXPECT_EQ(call_error("run_statistical_test", {{"testType", "anova"}, {"groups", {group(nullptr), far}}}),
            "Parameter index 9 out of range (this file has 2 parameters, 0-1)");
  Json fraction = group(nullptr);
  // Written as 3.0, a whole number is still a floating-point value in Json and is refused as an
  // argument, before the range of the index matters.
  fraction["param_index"] = 3.0;
  EXPECT_EQ(call_error("run_statistical_test", {{"testType", "anova"}, {"groups", {group(nullptr), fraction}}})
                .rfind("invalid args `groups` for command `run_statistical_test`: ", 0),
            0u);
  // The body without the command layer.
  StatTestGroup a{"a", path_, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt};
  StatTestGroup b = a;
  b.label = "b";
  // Reaches past the last event, so it holds events 500 to 999.
  b.gate = GateSpec::Range{0, 500, 2000};
  StatTestResult r = compute_statistical_test("welch", {a, b});
  // The test uses all 1000 events of the first group: the default limit of 500 points belongs to
  // get_group_values only.
  EXPECT_EQ(r.outcome.group_sizes, (std::vector<std::uint64_t>{1000, 500}));
  EXPECT_EQ(r.normality.size(), 2u);
}

// The commands as a user runs them, on real files, against the reference.
Json invoke_ok(const std::string& cmd, const Json& args) {
  // A failure is recorded but does not end the test. The null returned in that case lets callers
  // notice it and skip the comparisons.
  auto r = test::run_invoke(cmd, args.dump());
  EXPECT_EQ(r.exit_code, 0) << cmd << ": " << r.err;
  return r.exit_code == 0 ? parse_json(r.out) : Json();
}

// Turns one reference entry into a file group, labelled from 1 by its position i.
Json file_group(const fs::path& data, const Json& g, std::size_t i) {
  Json out = {{"label", "group " + std::to_string(i + 1)},
              {"file_path", (data / g["file"].get<std::string>()).string()},
              {"param_index", g["param_index"]}};
  // A null range means the whole file. The parent gate is sent without a gate to show that it has
  // no effect; if it were applied, the counts would no longer match the reference.
  if (g["range"].is_null()) {
    // The parent alone is not used: still every event.
    out["parent_gate"] = range(0, 0, 1);
  } else {
    // The range is a list of gate parameter, low and high.
    const Json& r = g["range"];
    out["gate"] = range(r[0].get<int>(), r[1].get<double>(), r[2].get<double>());
  }
  return out;
}

TEST(StatTestCommandsOnRealFiles, AgreeWithTheReference) {
  const fs::path data = shared_data();
  for (const auto& c : test::stat_tests_golden()["files"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    Json groups = Json::array();
    for (std::size_t i = 0; i < c["groups"].size(); ++i) groups.push_back(file_group(data, c["groups"][i], i));
    for (const char* word : {"anova", "kruskal-wallis", "welch", "mann-whitney"}) {
      // The reference spells the keys differently from the command words, so the key is chosen by
      // first letter: "kruskal-wallis" gives "kruskal". A further word starting with a, k or w
      // would be sent to one of these keys.
      const char* key = word[0] == 'a'   ? "anova"
                        : word[0] == 'k' ? "kruskal"
                        : word[0] == 'w' ? "welch"
                                         : "mann_whitney";
      // An entry need not have a result for each test, for example where a two-group test does not
      // fit its groups.
      if (!c.contains(key)) continue;
      SCOPED_TRACE(word);
      Json r = invoke_ok("run_statistical_test", {{"testType", word}, {"groups", groups}});
      // invoke_ok has already recorded the failure, and reading numbers from null would throw.
      if (r.is_null()) continue;
      const Json& want = c[key];
      EXPECT_TRUE(test::close_rel(r["statistic"].get<double>(), want["statistic"].get<double>(), 1e-12))
          << r["statistic"] << " vs " << want["statistic"];
      EXPECT_TRUE(test::close_rel(r["p_value"].get<double>(), want["p_value"].get<double>(), 1e-10))
          << r["p_value"] << " vs " << want["p_value"];
      // The method is compared only where the reference states one.
      if (want.contains("method")) {
        EXPECT_EQ(r["method"], want["method"]);
      }
      for (std::size_t i = 0; i < c["groups"].size(); ++i) {
        const Json& g = c["groups"][i];
        // Sizes and medians must match exactly, while means and standard deviations are allowed
        // rounding, the latter the most.
        EXPECT_EQ(r["group_sizes"][i], g["count"]);
        EXPECT_EQ(r["group_medians"][i], g["median"]);
        EXPECT_TRUE(test::close_rel(r["group_means"][i].get<double>(), g["mean"].get<double>(), 1e-12));
        EXPECT_TRUE(test::close_rel(r["group_std_devs"][i].get<double>(), g["std_dev"].get<double>(), 1e-9));
      }
      // ANOVA and Welch report normality for each group; the two rank tests report none.
      EXPECT_EQ(r["normality"].size(), word[0] == 'a' || word[0] == 'w' ? c["groups"].size() : 0u);
    }
  }
}

TEST(StatTestCommandsOnRealFiles, NormalityAgreesWithTheReference) {
  const fs::path data = shared_data();
  Json groups = Json::array();
  const Json& files = test::stat_tests_golden()["shapiro_wilk_files"];
  for (std::size_t i = 0; i < files.size(); ++i) groups.push_back(file_group(data, files[i], i));
  // ANOVA serves here only as a way to get the normality entries, since it takes many groups and
  // returns one entry for each, in the order given.
  Json r = invoke_ok("run_statistical_test", {{"testType", "anova"}, {"groups", groups}});
  ASSERT_EQ(r["normality"].size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]["file"].get<std::string>());
    const Json& n = r["normality"][i];
    // The count shows that the whole group went into the test, not a thinned part of it.
    EXPECT_EQ(n["n"], files[i]["count"]);
    EXPECT_TRUE(test::close_rel(n["w"].get<double>(), files[i]["w"].get<double>(), 1e-10)) << n["w"];
    EXPECT_TRUE(test::close_rel(n["p_value"].get<double>(), files[i]["p_value"].get<double>(), 1e-10)) << n["p_value"];
  }
}

TEST(StatTestCommandsOnRealFiles, MessagesThroughInvoke) {
  const fs::path data = shared_data();
  const std::string accuri = (data / "fcs/instruments/Accuri - C6.fcs").string();
  const std::string bead = (data / "fcs/compensation/Compensation Controls_Red A Stained Control_004.fcs").string();
  // Measures parameter 2; without a gate argument the key is sent as null.
  auto g = [](const std::string& label, const std::string& path, Json gate = nullptr) {
    return Json{{"label", label}, {"file_path", path}, {"param_index", 2}, {"gate", gate}};
  };
  struct Case {
    const char* command;
    Json args;
    std::string error;
  } cases[] = {
      {"run_statistical_test",
       {{"testType", "t-test"}, {"groups", Json::array({g("a", accuri)})}},
       "Need at least 2 groups for comparison"},
      {"run_statistical_test",
       {{"testType", "t-test"}, {"groups", Json::array({g("a", accuri), g("b", bead), g("c", bead)})}},
       "t-test requires exactly 2 groups"},
      {"run_statistical_test",
       {{"testType", "Anova"}, {"groups", Json::array({g("a", accuri), g("b", bead)})}},
       "Unknown test type: Anova"},
      {"run_statistical_test",
       {{"testType", "anova"}, {"groups", Json::array({g("a", accuri), g("empty", bead, range(0, -5, -4))})}},
       "Group 'empty' has no events"},
      {"run_statistical_test",
       {{"testType", "anova"}},
       "invalid args `groups` for command `run_statistical_test`: command run_statistical_test missing required key "
       "groups"},
      {"get_group_values",
       {{"groups", Json::array({{{"label", "a"}, {"file_path", accuri}}})}},
       "invalid args `groups` for command `get_group_values`: missing field `param_index`"},
  };
  // The same messages as in the direct calls, now as a user sees them: exit code 1 and the text on
  // the error output. The expected texts are written without the newline that the tool adds, so it
  // is appended in the comparison.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump());
    auto r = test::run_invoke(c.command, c.args.dump());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, c.error + "\n");
  }
  Json v = invoke_ok("get_group_values", {{"groups", Json::array({g("a", accuri), g("b", bead)})}});
  ASSERT_EQ(v.size(), 2u);
  // No maxPoints is given, so the default limit of 500 applies, and the groups come back in the
  // order they were asked for.
  EXPECT_EQ(v[0]["values"].size(), 500u);
  EXPECT_EQ(v[1]["label"], "b");
}

}  // namespace
}  // namespace qv
