// Batch statistics of a 50-gate tree, 10 parameters each, over 1,000,000
// events; and the event CSV export of 1,000,000 x 30 values.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/commands/export/export_commands.hpp"
#include "core/analysis/gate_stats.hpp"
#include "core/gating/evaluation.hpp"

namespace {

using namespace qv;

EventMatrix make_events(std::size_t n, std::size_t cols) {
  std::mt19937_64 rng(1);
  std::lognormal_distribution<double> logn(8, 1.2);
  std::normal_distribution<double> noise(0, 50);
  std::vector<std::vector<double>> c(cols, std::vector<double>(n));
  for (std::size_t k = 0; k < cols; ++k)
    for (std::size_t i = 0; i < n; ++i) c[k][i] = k % 3 == 2 ? logn(rng) + noise(rng) : logn(rng);
  return EventMatrix(n, std::move(c));
}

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
    for (std::size_t p = 0; p < 10; ++p) params.push_back((k + p) % cols);
    t.pops.push_back({std::move(id), std::move(anc), std::move(params)});
    t.gates.push_back(std::move(g));
  };
  for (int r = 0; r < 5; ++r) {
    std::string root = "r" + std::to_string(r);
    add(root, {}, GateSpec::Rectangle{0, 1, 300.0 * r, 40000, 200, 60000}, r);
    for (int c = 0; c < 3; ++c) {
      std::string child = root + "c" + std::to_string(c);
      add(child, {root}, GateSpec::Range{static_cast<std::uint64_t>(2 + c), 500, 30000}, r + c);
      for (int g = 0; g < 2; ++g) {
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
    auto res = compute_batch_gate_statistics(events, names, tree.pops, [&](std::size_t i) {
      return MaskOutcome{evaluate_gate_spec(events, tree.gates[i]), std::nullopt};
    });
    described = 0;
    for (const auto& r : res) described += r.count * r.parameter_stats.size();
    benchmark::DoNotOptimize(res);
  }
  state.counters["values_described"] = static_cast<double>(described);
}
BENCHMARK(BM_BatchGateStatistics)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_EventsCsvExport(benchmark::State& state) {
  const std::size_t n = 1000000, cols = 30;
  static EventMatrix events = make_events(n, cols);
  std::vector<std::string> header;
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
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  std::filesystem::remove(out);
}
BENCHMARK(BM_EventsCsvExport)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
