// The embedding's stages on 20,000 events × 20 parameters of a real file:
// exact neighbours, the neighbour graph, the layout (200 epochs) and the
// whole pipeline; and the whole pipeline on 100,000 synthetic events.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/session/file_cache.hpp"
#include "core/clustering/standardize.hpp"
#include "core/clustering/subsample.hpp"
#include "core/embedding/fuzzy_graph.hpp"
#include "core/embedding/knn.hpp"
#include "core/embedding/umap_layout.hpp"
#include "core/embedding/umap_pipeline.hpp"

namespace {

const char* kSaeys = "../shared/data/fcs/instruments/Saeys_11.fcs";

struct Sample {
  std::vector<double> x;
  std::size_t n = 0, d = 0;
};

const Sample& saeys_sample() {
  static const Sample s = [] {
    auto f = qv::get_or_load_fcs_file(kSaeys);
    Sample out;
    out.d = std::min<std::size_t>(20, f->parameters.size());
    const auto idx = qv::subsample_event_indices(f->events.rows(), 20000, 42);
    out.n = idx.size();
    out.x.resize(out.n * out.d);
    for (std::size_t i = 0; i < out.n; ++i)
      for (std::size_t c = 0; c < out.d; ++c) out.x[i * out.d + c] = f->events.at(idx[i], c);
    qv::standardize_columns(out.x.data(), out.n, out.d);
    return out;
  }();
  return s;
}

void BM_ExactNeighbours(benchmark::State& state) {
  const Sample& s = saeys_sample();
  for (auto _ : state) benchmark::DoNotOptimize(qv::exact_knn(s.x.data(), s.n, s.d, 15));
}
BENCHMARK(BM_ExactNeighbours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NeighbourGraph(benchmark::State& state) {
  const Sample& s = saeys_sample();
  const auto knn = qv::exact_knn(s.x.data(), s.n, s.d, 15);
  for (auto _ : state) {
    const auto sm = qv::smooth_knn_distances(knn);
    benchmark::DoNotOptimize(qv::fuzzy_edges(knn, sm));
  }
}
BENCHMARK(BM_NeighbourGraph)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Layout200(benchmark::State& state) {
  const Sample& s = saeys_sample();
  const auto knn = qv::exact_knn(s.x.data(), s.n, s.d, 15);
  const auto edges = qv::fuzzy_edges(knn, qv::smooth_knn_distances(knn));
  const auto start = qv::initial_layout(s.x.data(), s.n, s.d, {});
  const auto [a, b] = qv::fit_curve_ab(0.1, 1.0);
  state.counters["edges"] = static_cast<double>(edges.size());
  for (auto _ : state) {
    auto pos = start;
    qv::optimize_layout(pos, edges, a, b, qv::LayoutSettings{}, {});
    benchmark::DoNotOptimize(pos);
  }
}
BENCHMARK(BM_Layout200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PipelineSaeys20k(benchmark::State& state) {
  auto f = qv::get_or_load_fcs_file(kSaeys);
  qv::UmapSettings s;
  for (std::size_t c = 0; c < std::min<std::size_t>(20, f->parameters.size()); ++c) s.parameters.push_back(c);
  for (auto _ : state) {
    qv::FcsFile copy = *f;
    benchmark::DoNotOptimize(qv::run_umap_pipeline(copy, s, {}));
  }
}
BENCHMARK(BM_PipelineSaeys20k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The whole pipeline on n synthetic events × 10 parameters (five shifted
// groups), every event embedded; peer: bench/peers/umap_peer.py.
void BM_Pipeline(benchmark::State& state) {
  qv::FcsFile f;
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::size_t d = 10;
  std::mt19937_64 rng(1);
  std::normal_distribution<double> g(0, 1);
  std::vector<std::vector<double>> cols(d, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < d; ++c) cols[c][i] = g(rng) + (i % 5 == c % 5 ? 4.0 : 0.0);
  for (std::size_t c = 0; c < d; ++c) {
    qv::FcsParameter p;
    p.index = c;
    p.short_name = "P" + std::to_string(c);
    f.parameters.push_back(p);
  }
  f.events = qv::EventMatrix(n, cols);
  qv::UmapSettings s;
  for (std::size_t c = 0; c < d; ++c) s.parameters.push_back(c);
  s.max_points = n;
  // Wall seconds of each stage, from the first report of the next one.
  using clock = std::chrono::steady_clock;
  double stage_s[3] = {0, 0, 0};
  for (auto _ : state) {
    qv::FcsFile copy = f;
    auto t0 = clock::now();
    int stage = 0;
    benchmark::DoNotOptimize(qv::run_umap_pipeline(copy, s, [&](const qv::UmapProgress& p) {
      if (p.stage != stage) {
        const auto now = clock::now();
        stage_s[stage] = std::chrono::duration<double>(now - t0).count();
        t0 = now;
        stage = p.stage;
      }
    }));
    stage_s[stage] = std::chrono::duration<double>(clock::now() - t0).count();
  }
  state.counters["neighbours_s"] = stage_s[0];
  state.counters["graph_s"] = stage_s[1];
  state.counters["layout_s"] = stage_s[2];
}
BENCHMARK(BM_Pipeline)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
