// Gating chains: the quantile and the walk against numpy
// (tools/reference/px9_chain.py), the walk's stops and missing markers,
// percentiles and their keys, derived rules at their boundaries, warnings and
// the consistency report of the tables.
#include "core/model/gate_chain.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/json.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/bundle.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using Strings = std::vector<std::string>;

// A cells x columns table of model-space values with its identities.
struct Table {
  // One identity per column. Its size is also the row length, so `data` must hold cells *
  // ids.size() values.
  Strings ids;
  std::vector<float> data;
  std::size_t cells = 0;
  // The view borrows `data` through a pointer instead of copying it, so the table has to outlive
  // the view.
  ChainValues view() const {
    ChainValues v;
    v.data = data.data();
    v.stride = ids.size();
    v.cells = cells;
    // Columns are listed as 0, 1, 2 and so on, so position j in `ids` and column j of the data are
    // the same thing in these tests.
    for (std::size_t j = 0; j < ids.size(); ++j) v.columns.push_back(j);
    return v;
  }
};

// Column j of cell i from f(i, j).
template <class F>
Table make_table(Strings ids, std::size_t cells, F f) {
  // `ids` is moved from here, so the lines below must take the column count from `t.ids`.
  Table t{std::move(ids), {}, cells};
  t.data.resize(cells * t.ids.size());
  // Cells are rows: with 2 columns, column 1 of cell 3 lands at index 3 * 2 + 1 = 7. Values pass
  // through float, which holds the small whole numbers used below exactly.
  for (std::size_t i = 0; i < cells; ++i)
    for (std::size_t j = 0; j < t.ids.size(); ++j) t.data[i * t.ids.size() + j] = static_cast<float>(f(i, j));
  return t;
}

std::vector<std::uint8_t> all_members(std::size_t n) { return std::vector<std::uint8_t>(n, 1); }

// The percentiles are resolved from the same chain and identities that the walk gets, so that they
// line up with its steps. `pop` must name an existing chain, because the pointer is dereferenced
// right after the check.
ChainWalk walk(std::string_view pop, const Table& t, const std::vector<std::uint8_t>& members,
               const ChainOverrides& overrides = {}) {
  const auto* chain = chain_for(pop);
  EXPECT_NE(chain, nullptr) << pop;
  return walk_chain(*chain, t.ids, t.view(), members, step_percentiles(*chain, t.ids, overrides));
}

// Checks both entry points against the same reference: one takes values that are already sorted,
// the other takes them in the order of the fixture.
TEST(ChainQuantile, MatchesNumpyLinearQuantiles) {
  const Json ref = parse_json(test::read_file(test::fixture("px9/chain_reference.json")));
  for (const Json& c : ref["quantiles"]) {
    std::vector<double> v = c["values"].get<std::vector<double>>();
    const double q = c["q"].get<double>();
    const double want = c["want"].get<double>();
    // The copy is made before `v` is handed to chain_quantiles, and only the copy is sorted, so
    // the second check really starts from unsorted input.
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NEAR(chain_quantile(sorted, q), want, 1e-12) << v.size() << " values at " << q;
    const double qs[] = {q};
    EXPECT_NEAR(chain_quantiles(v, qs)[0], want, 1e-12) << v.size() << " values at " << q;
  }
}

TEST(ChainQuantile, NaNSortsLastAndEmptyGivesNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN still counts towards the length. With five entries the quantile 0.5 sits at position 2 and
  // gives 3; if the two NaN were dropped it would sit at position 1 and give 2.
  std::vector<double> v = {3.0, nan, 1.0, 2.0, nan};
  const double qs[] = {0.0, 0.5, 1.0};
  const std::vector<double> got = chain_quantiles(v, qs);
  EXPECT_EQ(got[0], 1.0);
  EXPECT_EQ(got[1], 3.0);  // position (5 - 1) / 2 of [1, 2, 3, NaN, NaN]
  // Quantile 1 sits at position 4, which holds a NaN after sorting, so the result is NaN and not
  // the largest number.
  EXPECT_TRUE(std::isnan(got[2]));
  std::vector<double> empty;
  EXPECT_TRUE(std::isnan(chain_quantiles(empty, qs)[0]));
}

// The same panel feeds the walks and the derived rules, so both are checked on one set of values
// and member masks.
TEST(ChainWalk, ThresholdsMatchNumpyOnASimulatedPanel) {
  const Json ref = parse_json(test::read_file(test::fixture("px9/chain_reference.json")));
  const Json& panel = ref["panel"];
  const Strings ids = panel["identities"].get<Strings>();
  const auto rows = panel["values"].get<std::vector<std::vector<double>>>();
  const Table t = make_table(ids, rows.size(), [&](std::size_t i, std::size_t j) { return rows[i][j]; });
  const auto cd4 = panel["cd4_members"].get<std::vector<std::uint8_t>>();
  const auto nk = panel["nk_members"].get<std::vector<std::uint8_t>>();
  // The masks are held by pointer because two cases share the cd4 one. `key` names the expected
  // cuts in the fixture.
  struct Case {
    const char* pop;
    const std::vector<std::uint8_t>* members;
    ChainOverrides overrides;
    const char* key;
  };
  // The second case repeats the cd4 walk with one changed percentile. Its later cuts have to
  // follow too, since they are fitted on the cells the CD3 cut leaves.
  for (const Case& c : {Case{"cd4", &cd4, {}, "cd4_walk"}, Case{"cd4", &cd4, {{"CD3:high", 25.0}}, "cd4_walk_cd3_25"},
                        Case{"nk", &nk, {}, "nk_walk"}}) {
    const ChainWalk w = walk(c.pop, t, *c.members, c.overrides);
    const Json& want = ref[c.key];
    // A differing length has to end the test here, because the loop indexes both lists with the
    // same k.
    ASSERT_EQ(w.cuts.size(), want.size()) << c.key;
    for (std::size_t k = 0; k < w.cuts.size(); ++k) {
      EXPECT_EQ(w.cuts[k].marker, want[k]["marker"].get<std::string>()) << c.key;
      EXPECT_EQ(w.cuts[k].direction, want[k]["direction"].get<std::string>()) << c.key;
      EXPECT_NEAR(w.cuts[k].threshold, want[k]["threshold"].get<double>(), 1e-9) << c.key << " cut " << k;
    }
  }
  // Rules come back in score order and are compared by index, so a right set of rules in a wrong
  // order fails as well.
  std::vector<DerivedRule> rules = derive_rules(t.view(), ids, cd4);
  const Json& want = ref["cd4_rules"];
  ASSERT_EQ(rules.size(), want.size());
  for (std::size_t k = 0; k < rules.size(); ++k) {
    EXPECT_EQ(rules[k].marker, want[k]["marker"].get<std::string>());
    EXPECT_EQ(rules[k].direction, want[k]["direction"].get<std::string>());
    EXPECT_NEAR(rules[k].tight, want[k]["tight"].get<double>(), 1e-9);
    EXPECT_NEAR(rules[k].shift, want[k]["shift"].get<double>(), 1e-9);
  }
}

// With values 1..1000 the value at position p is p + 1. The default percentile 10 gives position
// 0.1 * 999 = 99.9, hence 100.9.
TEST(ChainWalk, DefaultPercentileAndItsExtremes) {
  // CD3 of cell i is i + 1: 1,000 members sorted 1..1000.
  const Table t = make_table({"CD3"}, 1000, [](std::size_t i, std::size_t) { return double(i + 1); });
  const ChainWalk w = walk("cd3", t, all_members(1000));
  ASSERT_EQ(w.cuts.size(), 1u);
  EXPECT_NEAR(w.cuts[0].threshold, 100.9, 1e-9);  // position 99.9
  EXPECT_EQ(w.cuts[0].plot_y, "SSC-A");
  EXPECT_FALSE(w.truncated);

  // For a high step the percentile is the quantile itself, so 0 gives the smallest member. A low
  // step uses (100 - p) / 100, so 0 gives the largest, 1000. Both ends must land on a real value
  // without reading past the array.
  EXPECT_EQ(walk("cd3", t, all_members(1000), {{"CD3:high", 0.0}}).cuts[0].threshold, 1.0);
  EXPECT_EQ(walk("nk", t, all_members(1000), {{"CD3:low", 0.0}}).cuts[0].threshold, 1000.0);
  EXPECT_EQ(walk("cd3", t, all_members(1000), {{"CD3:high", 100.0}}).cuts[0].threshold, 1000.0);
}

TEST(ChainWalk, OverrideKeysNameMarkerAndDirection) {
  const Table t =
      make_table({"CD3", "CD4", "CD8", "CD56"}, 1000, [](std::size_t i, std::size_t) { return double(i + 1); });
  // One key serves several chains: it is matched by marker and direction, not by population.
  const ChainOverrides o{{"CD3:high", 25.0}};
  for (const char* pop : {"cd3", "cd4", "cd8", "nkt"}) {
    // Position 0.25 * 999 = 249.75 in 1..1000 gives 250.75. Reading cuts[0] also requires that
    // each of these chains starts with its CD3 step.
    EXPECT_NEAR(walk(pop, t, all_members(1000), o).cuts[0].threshold, 250.75, 1e-9) << pop;
  }
  // nk's CD3 step is keyed CD3:low and keeps percentile 10: (100 - 10) / 100.
  EXPECT_NEAR(walk("nk", t, all_members(1000), o).cuts[0].threshold, 900.1, 1e-9);
  // A key of no cut step (a scatter step id) changes nothing.
  EXPECT_NEAR(walk("cd3", t, all_members(1000), {{"scatter:Scatter", 50.0}}).cuts[0].threshold, 100.9, 1e-9);
}

TEST(ChainWalk, MissingMarkersAndWhereTheWalkStops) {
  // Five repeats of 0..99 over 500 cells, the same in each column, so a default cut leaves far
  // more than 20 cells and only the cases meant to stop early do so.
  auto ramp = [](std::size_t i, std::size_t) { return double(i % 100); };
  struct Case {
    const char* name;
    const char* pop;
    Strings ids;
    std::size_t members;
    Strings cuts;
    Strings missing_required;
    Strings missing_optional;
    bool truncated;
  };
  // A missing marker and an early stop are separate outcomes. A missing marker, required or
  // optional, is listed and the walk goes on to the next step; too few cells set `truncated` and
  // leave the later steps unexamined, so they appear in neither list.
  const Case cases[] = {
      {"bcell without CD19", "bcell", {"CD20"}, 500, {"CD20"}, {}, {"CD19"}, false},
      {"cd4 without CD4", "cd4", {"CD3"}, 500, {"CD3"}, {"CD4"}, {}, false},
      {"cd4 without CD3", "cd4", {"CD4"}, 500, {"CD4"}, {"CD3"}, {}, false},
      {"no kept channels", "cd4", {}, 500, {}, {"CD3", "CD4"}, {}, false},
      {"19 members at the first cut", "cd4", {"CD3", "CD4"}, 19, {}, {}, {}, true},
      {"exactly 20 members", "cd3", {"CD3"}, 20, {"CD3"}, {}, {}, false},
      // Fewer than 20 reach CD19: the walk stops there and CD20 is never listed.
      {"bcell stops at CD19", "bcell", {"CD19"}, 10, {}, {}, {}, true},
  };
  for (const Case& c : cases) {
    const Table t = make_table(c.ids, 500, ramp);
    // The mask covers all 500 cells and marks only the first ones, so the limit of 20 applies to
    // members and not to the size of the table.
    std::vector<std::uint8_t> members(500, 0);
    for (std::size_t i = 0; i < c.members; ++i) members[i] = 1;
    const ChainWalk w = walk(c.pop, t, members);
    Strings cuts;
    for (const ChainCut& k : w.cuts) cuts.push_back(k.marker);
    EXPECT_EQ(cuts, c.cuts) << c.name;
    EXPECT_EQ(w.missing_required, c.missing_required) << c.name;
    EXPECT_EQ(w.missing_optional, c.missing_optional) << c.name;
    EXPECT_EQ(w.truncated, c.truncated) << c.name;
    if (!w.cuts.empty()) {
      // The first cut that is made is drawn against SSC-A, even when an earlier marker of the
      // chain was missing, as with CD20 when CD19 is absent.
      EXPECT_EQ(w.cuts[0].plot_y, "SSC-A") << c.name;
    }
  }
}

TEST(ChainWalk, SecondCutFitsOnSurvivorsAndStopsBelowTwenty) {
  // 100 members; CD3 = i, CD4 = i. At p = 80 the CD3 cut keeps 20 of them and
  // the CD4 cut is made; at p = 81 only 19 are left and the walk stops.
  const Table t = make_table({"CD3", "CD4"}, 100, [](std::size_t i, std::size_t) { return double(i); });
  // Position 0.8 * 99 = 79.2 is also the threshold, and 80..99 are exactly the 20 cells the next
  // cut needs.
  const ChainWalk made = walk("cd4", t, all_members(100), {{"CD3:high", 80.0}});
  ASSERT_EQ(made.cuts.size(), 2u);
  // A later cut is drawn against the marker of the cut before it.
  EXPECT_EQ(made.cuts[1].plot_y, "CD3");
  EXPECT_NEAR(made.cuts[0].threshold, 79.2, 1e-9);
  EXPECT_NEAR(made.cuts[1].threshold, 80.0 + 19 * 0.1, 1e-9);  // survivors 80..99
  // Now the threshold is 0.81 * 99 = 80.19, which leaves 81..99, one cell too few.
  const ChainWalk stopped = walk("cd4", t, all_members(100), {{"CD3:high", 81.0}});
  // The CD3 cut made before the stop stays in the result.
  EXPECT_EQ(stopped.cuts.size(), 1u);
  EXPECT_TRUE(stopped.truncated);
  // CD4 is in the panel but was not cut for lack of cells, so it must not be reported as missing.
  EXPECT_TRUE(stopped.missing_required.empty());
}

TEST(ChainWalk, NaNValuesNeverSurviveAndAnEmptyFileTruncates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Every tenth cell has NaN CD3; the CD4 cut then sees none of them.
  const Table t = make_table({"CD3", "CD4"}, 200, [&](std::size_t i, std::size_t j) {
    // All numeric CD3 values equal 5, so the threshold is 5 as well. The second cut is only
    // reached if cells lying exactly on the threshold survive.
    if (j == 0) return i % 10 == 0 ? nan : 5.0;
    // The cells with NaN in CD3 carry an extreme CD4 value, which makes it visible if they slip
    // through to the second cut.
    return i % 10 == 0 ? -100.0 : double(i);
  });
  const ChainWalk w = walk("cd4", t, all_members(200));
  ASSERT_EQ(w.cuts.size(), 2u);
  EXPECT_EQ(w.cuts[0].threshold, 5.0);
  // Survivors are computed from the values and the cuts alone; the member mask is not passed.
  const std::vector<std::uint8_t> s = chain_survivors(t.view(), w.cuts, 0);
  for (std::size_t i = 0; i < 200; i += 10) EXPECT_EQ(s[i], 0) << i;
  // If the 20 NaN cells were still in, position 19.9 would fall between -100 and 1 and give -9.1.
  // Without them the lowest value is 1.
  EXPECT_GT(w.cuts[1].threshold, 0.0);  // the -100 values of the NaN cells are gone

  const Table empty = make_table({"CD3"}, 0, [](std::size_t, std::size_t) { return 0.0; });
  // Zero cells count as too few members. CD3 itself is present, so the outcome is a stop and not a
  // missing marker.
  const ChainWalk e = walk("cd3", empty, {});
  EXPECT_TRUE(e.truncated);
  EXPECT_TRUE(e.cuts.empty());
}

// A problem comes back as a message and its absence as an empty optional. Both ends, 0 and 100,
// are allowed.
TEST(ChainPercentiles, OverridesOutsideZeroToHundredAreRefused) {
  const Strings ids = {"CD3", "CD4"};
  const auto& cd4 = *chain_for("cd4");
  EXPECT_EQ(override_range_problem(cd4, ids, {{"CD3:high", 150.0}}).value_or(""),
            "Percentile 150 for CD3:high is outside 0 to 100.");
  EXPECT_EQ(override_range_problem(cd4, ids, {{"CD4:high", -0.5}}).value_or(""),
            "Percentile -0.5 for CD4:high is outside 0 to 100.");
  EXPECT_FALSE(override_range_problem(cd4, ids, {{"CD3:high", 0.0}, {"CD4:high", 100.0}}));
  // Keys the chain never reads are not looked at.
  EXPECT_FALSE(override_range_problem(cd4, ids, {{"CD3:low", 500.0}, {"CD8:high", -1.0}}));
  // One percentile per step in chain order: CD3 keeps its default of 10 and CD4 takes the
  // override.
  EXPECT_EQ(step_percentiles(cd4, ids, {{"CD4:high", 25.0}}), (std::vector<double>{10.0, 25.0}));
  // The result is what chain and panel share: FSC-A is no marker of this chain, and CD19 is not in
  // the panel.
  EXPECT_EQ(chain_markers_present(*chain_for("bcell"), {"FSC-A", "CD20"}), (Strings{"CD20"}));
}

TEST(ChainRules, NoRuleWithoutSpreadOrMembers) {
  // Builds a one-column table and derives its rules. The mask needs one entry for each value in
  // `whole`.
  auto rules_for = [](std::vector<double> whole, std::vector<std::uint8_t> members) {
    const Table t = make_table({"X"}, whole.size(), [&](std::size_t i, std::size_t) { return whole[i]; });
    return derive_rules(t.view(), t.ids, members);
  };
  // 41 cells 0..40: P5 = 2, P95 = 38, spread 36, median 20.
  std::vector<double> whole;
  for (int i = 0; i <= 40; ++i) whole.push_back(i);
  {
    // A constant column (P95 = P5) gives no rule however tight its members are.
    std::vector<std::uint8_t> m(41, 0);
    // The spread of the whole column is the divisor of both tight and shift, and here it is 0.
    for (int i = 0; i < 20; ++i) m[i] = 1;
    EXPECT_TRUE(rules_for(std::vector<double>(41, 3.0), m).empty());
  }
  {
    // 19 members: no rules at all.
    std::vector<std::uint8_t> m(41, 0);
    // These members would otherwise qualify: P5 21.9 and P95 38.1 give tight 0.45, and the median
    // 30 gives shift 10 / 36. Only their number rules them out.
    for (int i = 21; i < 40; ++i) m[i] = 1;
    EXPECT_TRUE(rules_for(whole, m).empty());
  }
  {
    // Members 20..40: P5 21, P95 39 (tight 0.5), median 30 (shift 10 / 36).
    std::vector<std::uint8_t> m(41, 0);
    for (int i = 20; i <= 40; ++i) m[i] = 1;
    const auto r = rules_for(whole, m);
    ASSERT_EQ(r.size(), 1u);
    // The sign of the shift sets the direction: the member median 30 lies above the overall 20.
    EXPECT_EQ(r[0].direction, "high");
    EXPECT_DOUBLE_EQ(r[0].tight, 0.5);
    EXPECT_DOUBLE_EQ(r[0].shift, 10.0 / 36.0);
  }
}

TEST(ChainRules, ExactBoundaryValuesGiveARuleAndZeroShiftNever) {
  // 41 cells (quantile positions 2, 20, 38) of which 21 members (positions 1,
  // 10, 19): whole P5 95, median 107, P95 115 (spread 20); member P5 101,
  // median 110, P95 116: tight 15 / 20 = 0.75 and shift 3 / 20 = 0.15 exactly.
  const std::vector<double> members = {100,   101, 102,   103, 104,   105, 106,   107, 108, 109, 110,
                                       110.5, 111, 111.5, 112, 112.5, 113, 113.5, 114, 116, 200};
  const std::vector<double> others = {90, 91,   95,   96,  96,    97,    97,     98,     98,    99,
                                      99, 99.5, 99.5, 115, 108.5, 109.5, 112.25, 113.25, 114.5, 114.75};
  std::vector<double> col = others;
  col.insert(col.end(), members.begin(), members.end());
  std::vector<std::uint8_t> m(col.size(), 0);
  // The members were appended after the others, so their cells start at others.size().
  for (std::size_t i = others.size(); i < col.size(); ++i) m[i] = 1;
  // The values are multiples of 0.25, so the cast to float loses nothing and the limits are hit
  // exactly.
  const Table t = make_table({"CD8"}, col.size(), [&](std::size_t i, std::size_t) { return col[i]; });
  const auto r = derive_rules(t.view(), t.ids, m);
  ASSERT_EQ(r.size(), 1u);
  // Exact comparison is intended: 0.75 and 0.15 are the limits themselves, and a strict comparison
  // in the rule would drop this column.
  EXPECT_EQ(r[0].tight, 0.75);
  EXPECT_EQ(r[0].shift, 0.15);
  EXPECT_EQ(r[0].direction, "high");

  // Whole 0..40, members 10..30: tight 0.5 but shift exactly 0.
  const Table w = make_table({"CD8"}, 41, [](std::size_t i, std::size_t) { return double(i); });
  std::vector<std::uint8_t> mid(41, 0);
  // Member P5 11 and P95 29 over a spread of 36 give tight 0.5, but both medians are 20. Without a
  // shift there is no direction to report.
  for (int i = 10; i <= 30; ++i) mid[i] = 1;
  EXPECT_TRUE(derive_rules(w.view(), w.ids, mid).empty());
}

TEST(ChainRules, OrderedByScoreStableOnTies) {
  // 81 cells, members 60..80. A and B are identical (tight 0.25, shift 30 / 72:
  // equal scores keep column order); C packs the members tighter and scores higher.
  const Table t = make_table({"A", "B", "", "C"}, 81, [](std::size_t i, std::size_t j) {
    // In column C the members run from 60 to 70 in half steps. That gives spread 68 - 4 = 64,
    // tight 9 / 64 = 0.14 and shift 25 / 64 = 0.39. The shift is smaller than the 0.42 of A and B,
    // so ordering by shift alone would put C last.
    return j == 3 && i >= 60 ? 60.0 + (double(i) - 60.0) * 0.5 : double(i);
  });
  std::vector<std::uint8_t> top(81, 0);
  for (int i = 60; i <= 80; ++i) top[i] = 1;
  const auto r = derive_rules(t.view(), t.ids, top);
  ASSERT_EQ(r.size(), 3u);  // the column without identity gives none
  EXPECT_EQ(r[0].marker, "C");
  EXPECT_EQ(r[1].marker, "A");
  EXPECT_EQ(r[2].marker, "B");
  EXPECT_DOUBLE_EQ(r[1].tight, 0.25);
  // Members 0..20 have median 10 against 40 for all cells, so the shift turns negative.
  std::vector<std::uint8_t> low(81, 0);
  for (int i = 0; i <= 20; ++i) low[i] = 1;
  EXPECT_EQ(derive_rules(t.view(), t.ids, low)[0].direction, "low");
}

TEST(ChainWarnings, ContradictedRulesOnly) {
  const Strings ids = {"CD3", "CD19", "CD14"};
  const std::vector<DerivedRule> rules = {
      {"CD3", "high", 0.2, 0.5, false}, {"CD19", "high", 0.2, 0.5, false}, {"CD14", "low", 0.2, -0.5, false}};
  // Of the three rules only CD3 high goes against what is expected of a B cell; CD19 high and CD14
  // low fit and stay silent.
  const std::vector<RuleWarning> w = rule_warnings("bcell", rules, ids);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].message, "bcell cells are not CD3 high");
  EXPECT_EQ(w[0].marker, "CD3");
  EXPECT_EQ(w[0].direction, "high");
  // The same rules raise nothing for these names. `CD4-T` is not spelled like the chain key `cd4`
  // and is no error either.
  for (const char* pop : {"lymphocytes", "intact", "live", "CD4-T"})
    EXPECT_TRUE(rule_warnings(pop, rules, ids).empty()) << pop;
}

NameSet view_set(const std::vector<std::string>& v) { return NameSet(v.begin(), v.end()); }

TEST(ChainTables, ConsistentWithTheEmbeddedBundleAndVocabulary) {
  // These must stop the test on failure, since the bundle and the vocabulary are dereferenced
  // below.
  ASSERT_TRUE(px9_bundle().ok()) << px9_bundle().error;
  ASSERT_TRUE(marker_vocabulary().ok());
  NameSet gates;
  for (const auto& [g, spec] : px9_bundle().bundle->manifest.gates) gates.insert(g);
  // No report at all means that the tables are consistent.
  EXPECT_EQ(chain_table_report(gates, known_identity_set(*marker_vocabulary().vocabulary)), std::nullopt);
}

TEST(ChainTables, ReportNamesWhatIsMissingOnceForTheProcessCell) {
  ASSERT_TRUE(marker_vocabulary().ok());
  const NameSet full = known_identity_set(*marker_vocabulary().vocabulary);
  // The order here is not alphabetical, while the report below lists the gate names sorted.
  std::vector<std::string> gate_store = {"lymphocytes", "intact", "live", "cd3", "cd4", "cd8", "bcell", "nk", "nkt"};
  const NameSet gates = view_set(gate_store);  // no "monocyte"
  NameSet ids = full;
  ids.erase("CD56");
  // Each removal feeds a different part of the report: CD56 is a cut marker of two chains, FSC-W a
  // channel of a scatter step.
  ids.erase("FSC-W");
  const std::optional<std::string> r = chain_table_report(gates, ids);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r,
            "the gating chain tables name things that do not exist in the namespaces they are resolved against:\n"
            "  - `nk` cuts on `CD56`, which is not a canonical marker identity, so the step would be skipped on every "
            "panel\n"
            "  - `nkt` cuts on `CD56`, which is not a canonical marker identity, so the step would be skipped on every "
            "panel\n"
            "  - CHAINS is keyed on `monocyte`, which is not one of the bundle's gate names (bcell, cd3, cd4, cd8, "
            "intact, live, lymphocytes, nk, nkt)\n"
            "  - scatter step `SINGLETS` names channel `FSC-W`, which is not a canonical identity");

  ChainReportCell cell;
  EXPECT_EQ(cell.get(gates, ids), r);
  // Later calls keep the first report whatever they are given.
  NameSet all_gates = gates;
  // With this gate and the full identity set, none of the four complaints above would arise again,
  // so an equal result can only come from the stored report.
  all_gates.insert("monocyte");
  EXPECT_EQ(cell.get(all_gates, full), r);
}

}  // namespace
}  // namespace qv
