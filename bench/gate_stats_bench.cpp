// Batch statistics of a 50-gate tree, 10 parameters each, over 1,000,000
// events, beside a plain single-threaded loop doing the same work in the same
// run (goal: the batch under 500 ms on 8 cores; run it pinned with
// `taskset -c 0-7` to hold it to eight); and the event CSV export of
// 1,000,000 x 30 values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <type_traits>
#include <variant>

#include "app/commands/export/export_commands.hpp"
#include "core/analysis/gate_stats.hpp"
#include "core/gating/ellipse.hpp"
#include "core/gating/evaluation.hpp"
#include "core/gating/rectangle.hpp"
#include "core/parallel.hpp"

namespace {

using namespace qv;

// Times the batch statistics, a single-threaded reference for them, and the CSV export, all on
// synthetic events. The batch asks a callback for each population's gate mask, while plain_batch
// works out the same masks, counts and statistics step by step. The reference benchmark runs the
// batch once before its loop and compares every plain result with it, so a disagreement ends the
// run with an error. Events and trees sit in function-local statics, so repeated calls of a
// benchmark function don't build them again.
EventMatrix make_events(std::size_t n, std::size_t cols) {
  // The fixed seed gives the batch and plain benchmarks equal events, although each holds its own
  // matrix.
  std::mt19937_64 rng(1);
  std::lognormal_distribution<double> logn(8, 1.2);
  std::normal_distribution<double> noise(0, 50);
  std::vector<std::vector<double>> c(cols, std::vector<double>(n));
  // Columns 2, 5, 8 and 11 of twelve get added noise, which can push small values below zero; the
  // others stay positive.
  for (std::size_t k = 0; k < cols; ++k)
    for (std::size_t i = 0; i < n; ++i) c[k][i] = k % 3 == 2 ? logn(rng) + noise(rng) : logn(rng);
  return EventMatrix(n, std::move(c));
}

// The two vectors run in parallel: gates[i] is the gate of pops[i]. Both the batch callback and
// plain_batch rely on this, so an entry must be added to both or neither.
struct Tree {
  std::vector<BatchPopulation> pops;
  std::vector<GateSpec> gates;
};

// Five roots, each with three children, each child with two grandchildren
// (5 + 15 + 30 = 50 gates); each population keeps a good share of its parent.
Tree make_tree(std::size_t cols) {
  Tree t;
  auto add = [&](std::string id, std::vector<std::string> anc, GateSpec g, std::size_t k) {
    std::vector<std::uint64_t> params;
    // Ten consecutive columns starting at k, wrapping at the end: with 12 columns, k = 4 gives 4
    // to 11, then 0 and 1. With fewer than ten columns some would repeat.
    for (std::size_t p = 0; p < 10; ++p) params.push_back((k + p) % cols);
    t.pops.push_back({std::move(id), std::move(anc), std::move(params)});
    t.gates.push_back(std::move(g));
  };
  for (int r = 0; r < 5; ++r) {
    std::string root = "r" + std::to_string(r);
    // The lower bound 300 * r differs for each root, from 0 to 1200, so no two roots share a gate.
    add(root, {}, GateSpec::Rectangle{0, 1, 300.0 * r, 40000, 200, 60000}, r);
    for (int c = 0; c < 3; ++c) {
      std::string child = root + "c" + std::to_string(c);
      add(child, {root}, GateSpec::Range{static_cast<std::uint64_t>(2 + c), 500, 30000}, r + c);
      for (int g = 0; g < 2; ++g) {
        // The ancestor list runs from the root down and leaves out the population itself: r2c1g0
        // lists r2 and r2c1.
        add(child + "g" + std::to_string(g), {root, child},
            GateSpec::Ellipse{5, 6, 3000.0 + 500 * g, 3000, 4000, 3500, 0.3}, r + c + g);
      }
    }
  }
  return t;
}

void BM_BatchGateStatistics(benchmark::State& state) {
  const std::size_t n = 1000000, cols = 12;
  static EventMatrix events = make_events(n, cols);
  static Tree tree = make_tree(cols);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < cols; ++k) names.push_back("P" + std::to_string(k + 1));
  std::uint64_t described = 0;
  for (auto _ : state) {
    // The callback returns the mask of the population's own gate alone; limiting it to the
    // ancestors' events is left to the batch.
    auto res = compute_batch_gate_statistics(events, names, tree.pops, [&](std::size_t i) {
      return MaskOutcome{evaluate_gate_spec(events, tree.gates[i]), std::nullopt};
    });
    // Reset in each iteration, so the counter reports one batch and not the sum over the run.
    described = 0;
    for (const auto& r : res) described += r.count * r.parameter_stats.size();
    benchmark::DoNotOptimize(res);
  }
  state.counters["values_described"] = static_cast<double>(described);
}
// Real time is used because the batch works on several threads, and the calling thread's processor
// time would miss their share.
BENCHMARK(BM_BatchGateStatistics)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The same tree the plain way, on one thread: each gate's mask by a loop over
// the events, each population's mask as the AND of its ancestors', then each
// parameter's values gathered and described. Its counts and means are checked
// against the batch's, so both do the same work.
struct PlainResult {
  // stats follows the order of the population's parameter_indices, since the check against the
  // batch compares entries by position.
  std::uint64_t count = 0;
  std::vector<SummaryStatistics> stats;
};

std::vector<PlainResult> plain_batch(const EventMatrix& events, const Tree& tree) {
  const std::size_t n = events.rows();
  // Every gate's own mask is computed before any population is combined, so an ancestor's mask is
  // ready wherever it stands in the tree.
  std::vector<EventMask> own(tree.gates.size(), EventMask(n));
  for (std::size_t g = 0; g < tree.gates.size(); ++g) {
    EventMask& m = own[g];
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          // The branch is picked at compile time for each gate type. A type without a branch would
          // leave its mask as constructed; make_tree uses just these three.
          if constexpr (std::is_same_v<S, GateSpec::Rectangle>) {
            RectangleGate r("r", ParamRef::index(s.x_param_index), ParamRef::index(s.y_param_index), s.x_min, s.x_max,
                            s.y_min, s.y_max);
            auto x = events.column(s.x_param_index), y = events.column(s.y_param_index);
            for (std::size_t i = 0; i < n; ++i) m[i] = r.contains_xy(x[i], y[i]);
          } else if constexpr (std::is_same_v<S, GateSpec::Ellipse>) {
            EllipseGate e("e", ParamRef::index(s.x_param_index), ParamRef::index(s.y_param_index), s.center_x,
                          s.center_y, s.radius_x, s.radius_y, s.rotation);
            auto x = events.column(s.x_param_index), y = events.column(s.y_param_index);
            for (std::size_t i = 0; i < n; ++i) m[i] = e.contains_xy(x[i], y[i]);
          } else if constexpr (std::is_same_v<S, GateSpec::Range>) {
            auto x = events.column(s.param_index);
            // Both bounds are inclusive, and a NaN fails both comparisons, so it stays outside.
            for (std::size_t i = 0; i < n; ++i) m[i] = x[i] >= s.min && x[i] <= s.max;
          }
        },
        tree.gates[g].value);
  }
  std::vector<PlainResult> out;
  std::vector<double> values;
  for (std::size_t p = 0; p < tree.pops.size(); ++p) {
    // A copy, because own[p] must keep the gate's own result for descendants that look it up
    // later.
    EventMask m = own[p];
    for (const auto& a : tree.pops[p].ancestor_ids) {
      // The search has no end check, so each ancestor id must belong to a population in the tree,
      // as make_tree ensures.
      std::size_t k = 0;
      while (tree.pops[k].id != a) ++k;
      for (std::size_t i = 0; i < n; ++i) m[i] &= own[k][i];
    }
    PlainResult r;
    // Adding the mask gives the count because each entry is 0 or 1.
    for (std::size_t i = 0; i < n; ++i) r.count += m[i];
    for (std::uint64_t c : *tree.pops[p].parameter_indices) {
      // Clearing keeps the capacity, so one buffer serves every parameter and population without
      // growing afresh each time.
      values.clear();
      auto col = events.column(c);
      for (std::size_t i = 0; i < n; ++i)
        if (m[i]) values.push_back(col[i]);
      r.stats.push_back(compute_summary_statistics(values));
    }
    out.push_back(std::move(r));
  }
  return out;
}

void BM_BatchGateStatisticsPlainLoop(benchmark::State& state) {
  const std::size_t n = 1000000, cols = 12;
  static EventMatrix events = make_events(n, cols);
  static Tree tree = make_tree(cols);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < cols; ++k) names.push_back("P" + std::to_string(k + 1));
  // Computed once, outside the timed loop, as the reference for every iteration.
  const auto batch = compute_batch_gate_statistics(events, names, tree.pops, [&](std::size_t i) {
    return MaskOutcome{evaluate_gate_spec(events, tree.gates[i]), std::nullopt};
  });
  for (auto _ : state) {
    auto res = plain_batch(events, tree);
    benchmark::DoNotOptimize(res);
    // The comparison is kept out of the measured time.
    state.PauseTiming();
    for (std::size_t p = 0; p < res.size(); ++p) {
      bool same = res[p].count == batch[p].count;
      // Checking same in the loop condition stops at the first mismatch. Counts must be equal, but
      // means may differ by one part in 1e9, since adding in another order rounds differently.
      for (std::size_t k = 0; same && k < res[p].stats.size(); ++k)
        same = res[p].stats[k].count == batch[p].parameter_stats[k].stats.count &&
               std::abs(res[p].stats[k].mean - batch[p].parameter_stats[k].stats.mean) <=
                   1e-9 * std::abs(batch[p].parameter_stats[k].stats.mean);
      if (!same) {
        state.SkipWithError("the plain loop and the batch disagree");
        return;
      }
    }
    state.ResumeTiming();
  }
  // The thread count belongs to the batch; the plain loop runs on one thread, so this helps in
  // comparing the two times.
  state.counters["batch_threads"] = static_cast<double>(parallel_threads());
}
BENCHMARK(BM_BatchGateStatisticsPlainLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_EventsCsvExport(benchmark::State& state) {
  const std::size_t n = 1000000, cols = 30;
  static EventMatrix events = make_events(n, cols);
  std::vector<std::string> header;
  // The spans view the matrix's columns without copying them; the static matrix keeps them valid
  // throughout the run.
  std::vector<std::span<const double>> columns;
  for (std::size_t k = 0; k < cols; ++k) {
    header.push_back("P" + std::to_string(k + 1));
    columns.push_back(events.column(k));
  }
  const std::string out = (std::filesystem::temp_directory_path() / "qv_bench_events.csv").string();
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    write_events_csv(out, header, columns);
    bytes = std::filesystem::file_size(out);
  }
  // Each iteration writes the same data to the same path, so the last file's size stands for them
  // all.
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  std::filesystem::remove(out);
}
BENCHMARK(BM_EventsCsvExport)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
