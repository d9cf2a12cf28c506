/*
 * Counts nested gate populations over an event matrix and compares the counts, percentages and
 * per-column statistics with hand-worked or directly computed values. Each request names its gate,
 * its ancestors and the columns wanted, and run() passes these on together with a callback that
 * evaluates a gate when asked for its index. A population is the intersection of its own gate with
 * those of its ancestors. A gate that cannot be evaluated spoils its own entry and its
 * descendants' entries, while a malformed request set makes the whole call throw. The last test
 * writes statistics to JSON and reads them back.
 */
#include "core/analysis/gate_stats.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/error.hpp"
#include "core/gating/evaluation.hpp"

namespace qv {
namespace {

// Both bounds belong to the range: 1 to 6 on column 0 of the fixture selects six events.
GateSpec range(std::uint64_t p, double lo, double hi) { return GateSpec::Range{p, lo, hi}; }

// Column 0: 0..9; column 1: 10 * column 0 with a NaN at event 4; 3 columns.
EventMatrix fixture() {
  // Event 4 can pass a gate on column 0 and still have no value in column 1, so a population's
  // count and the count in its column statistics may differ.
  std::vector<double> c0, c1, c2;
  for (int i = 0; i < 10; ++i) {
    c0.push_back(i);
    c1.push_back(i == 4 ? std::nan("") : 10.0 * i);
    c2.push_back(-i);
  }
  return EventMatrix(10, {c0, c1, c2});
}

// The ancestors end with the direct parent. Leaving params empty asks for statistics on all
// columns of the matrix.
struct Req {
  std::string id;
  GateSpec gate;
  std::vector<std::string> ancestors;
  std::optional<std::vector<std::uint64_t>> params;
};

// Populations are pushed in the order of the requests, so the index given to the callback also
// finds the gate in reqs. Only GateSpecError becomes an error text of one entry; other exceptions
// leave the call.
std::vector<GateStatsResult> run(const EventMatrix& m, const std::vector<Req>& reqs) {
  std::vector<BatchPopulation> pops;
  for (const auto& r : reqs) pops.push_back({r.id, r.ancestors, r.params});
  return compute_batch_gate_statistics(m, {"A", "B"}, pops, [&](std::size_t i) {
    try {
      return MaskOutcome{evaluate_gate_spec(m, reqs[i].gate), std::nullopt};
    } catch (const GateSpecError& e) {
      return MaskOutcome{{}, display_gate_spec_error(e)};
    }
  });
}

TEST(BatchGateStatistics, TreeCountsAndErrors) {
  EventMatrix m = fixture();
  using V = std::vector<std::uint64_t>;
  // The child comes before its parent; a broken gate spoils only its subtree.
  std::vector<Req> reqs = {
      {"child", range(0, 2, 5), {"root"}, V{0}},
      {"root", range(0, 1, 6), {}, V{1, 99, 1}},
      {"bad", range(7, 0, 1), {}, V{}},
      {"under-bad", range(0, 0, 9), {"root", "bad"}, V{0}},
      {"empty-parent", range(0, 0, 9), {"nothing"}, std::nullopt},
      {"nothing", range(0, 100, 200), {}, V{0}},
  };
  auto res = run(m, reqs);
  ASSERT_EQ(res.size(), 6u);
  // For the child, the events 2 to 5 all lie within root's 1 to 6: count 4, 4 of 6 of the parent
  // and 40 % of all ten. Root asks for columns 1, 99 and 1 and gets two entries, as the unknown
  // column is skipped and the repeated one kept. A parent with no events gives a parent count of 0
  // but no percentage, since that would divide by zero.
  struct Want {
    std::uint64_t count;
    std::optional<std::uint64_t> parent;
    std::optional<double> pct_parent;
    double pct_total;
    std::optional<std::string> error;
    std::size_t params;
  } want[] = {
      {4, 6, 4.0 / 6.0 * 100, 40, std::nullopt, 1},
      {6, std::nullopt, std::nullopt, 60, std::nullopt, 2},
      {0, std::nullopt, std::nullopt, 0, "Parameter index 7 out of range", 0},
      {0, 0, std::nullopt, 0, "its parent population 'bad' could not be counted: Parameter index 7 out of range", 1},
      {0, 0, std::nullopt, 0, std::nullopt, 3},
      {0, std::nullopt, std::nullopt, 0, std::nullopt, 1},
  };
  for (std::size_t i = 0; i < res.size(); ++i) {
    SCOPED_TRACE(res[i].gate_id);
    EXPECT_EQ(res[i].gate_id, reqs[i].id);
    EXPECT_EQ(res[i].total_events, 10u);
    EXPECT_EQ(res[i].count, want[i].count);
    EXPECT_EQ(res[i].parent_count, want[i].parent);
    // The comparison is exact, so the expected value divides first and then multiplies; the other
    // order could round differently.
    EXPECT_EQ(res[i].percent_of_parent, want[i].pct_parent);
    EXPECT_EQ(res[i].percent_of_total, want[i].pct_total);
    EXPECT_EQ(res[i].error, want[i].error);
    EXPECT_EQ(res[i].parameter_stats.size(), want[i].params);
  }
  // root on column 1 (events 1..6, NaN at 4 left out), reported twice.
  const auto& p = res[1].parameter_stats;
  EXPECT_EQ(p[0].param_name, "B");
  EXPECT_EQ(p[0].stats.count, 5u);
  // The values left are 10, 20, 30, 50 and 60, with mean 170 / 5 = 34 and median 30.
  EXPECT_EQ(p[0].stats.mean, (10.0 + 20 + 30 + 50 + 60) / 5);
  EXPECT_EQ(p[0].stats.median, 30);
  // Statistics are compared as JSON text because undefined ones are NaN, which is unequal to
  // itself, while both sides write null.
  EXPECT_EQ(dump_json(parameter_statistics_json(p[0])), dump_json(parameter_statistics_json(p[1])));
  // A column without a parameter record is named by its number.
  EXPECT_EQ(res[4].parameter_stats[2].param_name, "P3");
  EXPECT_EQ(res[4].parameter_stats[2].stats.count, 0u);

  // The error key is left out on success rather than written as null.
  Json j = gate_stats_result_json(res[0]);
  EXPECT_FALSE(j.contains("error"));
  EXPECT_EQ(gate_stats_result_json(res[2])["error"], "Parameter index 7 out of range");
  // Comparing the whole text pins down the order of the fields and the nulls for a gate without a
  // parent and for statistics of no events.
  EXPECT_EQ(dump_json(gate_stats_result_json(res[5])),
            R"({"gate_id":"nothing","count":0,"total_events":10,"percent_of_total":0.0,"parent_count":null,)"
            R"("percent_of_parent":null,"parameter_stats":[{"param_index":0,"param_name":"A","count":0,"mean":null,)"
            R"("median":null,"geometric_mean":null,"geometric_mean_n":0,"std_dev":null,"cv":null,"robust_cv":null,)"
            R"("min":null,"max":null}]})");
}

// These mistakes concern the request set as a whole, so they are thrown as CoreError and no
// entries are returned.
TEST(BatchGateStatistics, WholeCallFailures) {
  EventMatrix m = fixture();
  struct Case {
    std::vector<Req> reqs;
    CoreError::Kind kind;
    std::string text;
  } cases[] = {
      {{{"a", range(0, 0, 9), {}, std::nullopt}, {"a", range(0, 0, 1), {}, std::nullopt}},
       CoreError::Kind::Gating,
       "Gating error: Duplicate gate id: a"},
      {{{"a", range(0, 0, 9), {}, std::nullopt}, {"b", range(0, 0, 1), {"a", "ghost"}, std::nullopt}},
       CoreError::Kind::GateNotFound,
       "Gate not found: ancestor 'ghost' of gate 'b' was not included in the request set"},
  };
  for (const auto& c : cases) {
    try {
      run(m, c.reqs);
      ADD_FAILURE() << c.text;
    } catch (const CoreError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.display(), c.text);
    }
  }
  // An empty request set is valid and gives an empty result.
  EXPECT_TRUE(run(m, {}).empty());
}

TEST(BatchGateStatistics, ManyGatesMatchOneByOne) {
  // Enough work to spread over threads; every entry must equal the direct
  // computation over its own population.
  const std::size_t n = 20000;
  std::vector<double> a(n), b(n);
  for (std::size_t i = 0; i < n; ++i) {
    // 7919 shares no factor with 1000, so each value from 0 to 999 occurs exactly 20 times, in
    // scattered order and with many ties.
    a[i] = static_cast<double>((i * 7919) % 1000);
    b[i] = std::sin(static_cast<double>(i)) * 100;
  }
  EventMatrix m(n, {a, b});
  std::vector<Req> reqs;
  for (int g = 0; g < 30; ++g) {
    std::vector<std::string> anc;
    // Gates with a number divisible by 3 are roots, and the two after each are its children: g4
    // and g5 both have g3 as parent.
    if (g % 3) anc.push_back("g" + std::to_string(g - g % 3));
    // Bounds move up with the gate number, so children reach beyond their parents: g4 spans 80 to
    // 640 but g3 only 60 to 630. Forgetting the parent would therefore change the count.
    reqs.push_back({"g" + std::to_string(g), range(0, g * 20.0, 600 + g * 10.0), anc, std::nullopt});
  }
  auto res = run(m, reqs);
  for (std::size_t g = 0; g < reqs.size(); ++g) {
    EventMask own = evaluate_gate_spec(m, reqs[g].gate);
    // A root has no parent, so a mask of all ones lets its own gate decide.
    EventMask parent(n, 1);
    if (!reqs[g].ancestors.empty())
      parent = evaluate_gate_spec(m, reqs[std::stoul(reqs[g].ancestors[0].substr(1))].gate);
    std::vector<double> va, vb;
    for (std::size_t i = 0; i < n; ++i) {
      if (own[i] && parent[i]) {
        va.push_back(a[i]);
        vb.push_back(b[i]);
      }
    }
    // The assertion stops the test here, since comparing statistics of different populations would
    // only add noise.
    ASSERT_EQ(res[g].count, va.size());
    EXPECT_EQ(dump_json(parameter_statistics_json({0, "A", compute_population_statistics(va)})),
              dump_json(parameter_statistics_json(res[g].parameter_stats[0])));
    EXPECT_EQ(dump_json(parameter_statistics_json({1, "B", compute_population_statistics(vb)})),
              dump_json(parameter_statistics_json(res[g].parameter_stats[1])));
  }
}

TEST(BatchGateStatistics, LargePopulationsMatchTheDirectComputation) {
  // Populations above the size where order statistics are found through each
  // column's global order: ties, signed zeros, infinities, a column that is
  // mostly NaN, and one small population for the other path.
  const std::size_t n = 60000;
  std::vector<double> key(n), ties(n), sparse(n), wide(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double d = static_cast<double>(i);
    // The gates look at this column only, and its values 0 to 999 recur 60 times each, so the
    // membership is easy to work out below.
    key[i] = static_cast<double>(i % 1000);
    double t = static_cast<double>(static_cast<int>((i * 7) % 41) - 20) * 0.5;
    // The values run from -10 to 10 in steps of 0.5. Zeros alternate in sign by event: the two
    // compare equal, yet they remain different values.
    ties[i] = t == 0.0 ? (i % 2 ? -0.0 : 0.0) : t;
    if (i % 997 == 0)
      ties[i] = i % 2 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    // One event in five has a value, 12000 in all.
    sparse[i] = i % 5 == 0 ? std::sin(d) * 40 : std::nan("");
    // Magnitudes run from about e^-9 to e^9 with one event in seven negative, and the tiny cosine
    // term keeps values from coinciding.
    wide[i] = std::exp(std::sin(d * 0.37) * 9) * (i % 7 == 0 ? -1.0 : 1.0) + std::cos(d) * 1e-9;
  }
  EventMatrix m(n, {key, ties, sparse, wide});
  std::vector<Req> reqs = {
      {"all", range(0, 0, 999), {}, std::nullopt},
      {"most", range(0, 30, 950), {"all"}, std::nullopt},
      {"mid", range(0, 200, 800), {"all", "most"}, std::vector<std::uint64_t>{3, 1, 3}},
      {"small", range(0, 100, 180), {"all"}, std::nullopt},
  };
  auto res = run(m, reqs);
  const std::vector<std::pair<double, double>> bounds = {{0, 999}, {30, 950}, {200, 800}, {100, 180}};
  for (std::size_t g = 0; g < reqs.size(); ++g) {
    std::vector<std::size_t> pop;
    for (std::size_t i = 0; i < n; ++i) {
      // Membership is worked out from the bounds rather than with the gate evaluator, so the
      // expected population does not depend on the code that built the actual one.
      bool in = key[i] >= bounds[g].first && key[i] <= bounds[g].second;
      for (const auto& a : reqs[g].ancestors) {
        // Only "all" and "most" occur as ancestors, so any other name falls to the second pair of
        // bounds. A new ancestor needs its own entry here.
        auto b = bounds[a == "all" ? 0 : 1];
        in = in && key[i] >= b.first && key[i] <= b.second;
      }
      if (in) pop.push_back(i);
    }
    ASSERT_EQ(res[g].count, pop.size()) << reqs[g].id;
    for (const auto& p : res[g].parameter_stats) {
      std::vector<double> v;
      // Values are collected in event order, since the rounding of a floating-point sum depends on
      // the order of its terms.
      for (std::size_t i : pop) v.push_back(m.column(p.param_index)[i]);
      EXPECT_EQ(dump_json(parameter_statistics_json({p.param_index, p.param_name, compute_population_statistics(v)})),
                dump_json(parameter_statistics_json(p)))
          << reqs[g].id << " column " << p.param_index;
    }
  }
  EXPECT_GT(res[0].parameter_stats[2].stats.count, 0u);
  // The population has 60000 events but this column only 12000 values, so a large population meets
  // a column with far fewer usable ones.
  EXPECT_LT(res[0].parameter_stats[2].stats.count, 16384u);
  // The request 3, 1, 3 names a column twice, and the repeat is kept.
  EXPECT_EQ(res[2].parameter_stats.size(), 3u);
}

TEST(GateStatisticsRecords, ReadBackAcceptsTheNullsItWrites) {
  GateStatistics g;
  g.gate_id = "";
  g.count = 1;
  g.total_events = 0;
  // One value has a mean but some of its other statistics may be undefined, and the empty record
  // after it has no defined mean at all. Both must survive the way through JSON, where NaN is
  // written as null and read back as NaN.
  g.parameter_stats.push_back({2, "FL1-A", compute_summary_statistics(std::vector<double>{5})});
  g.parameter_stats.push_back({3, "FL2-A", empty_summary_statistics()});
  Json j = gate_statistics_json(g);
  GateStatistics back = json::read<GateStatistics>(parse_json(dump_json(j)));
  EXPECT_EQ(dump_json(gate_statistics_json(back)), dump_json(j));
  EXPECT_TRUE(std::isnan(back.parameter_stats[1].stats.mean));

  // A null std_dev is accepted but a missing one is not: the reader must be able to tell an
  // undefined statistic from an incomplete record.
  Json missing = j;
  missing["parameter_stats"][0].erase("std_dev");
  try {
    json::read<GateStatistics>(missing);
    ADD_FAILURE();
  } catch (const JsonError& e) {
    EXPECT_EQ(e.message(), "missing field `std_dev`");
  }
  // These four fields, in contrast, may be absent, and an absent percentage reads as empty.
  Json absent = j;
  absent.erase("percent_of_parent");
  absent.erase("parent_count");
  absent["parameter_stats"][0].erase("geometric_mean");
  absent["parameter_stats"][0].erase("robust_cv");
  EXPECT_FALSE(json::read<GateStatistics>(absent).percent_of_parent.has_value());
}

}  // namespace
}  // namespace qv
