// PX-9 encoder and heads over many cells. A cell of n tokens costs about
// 6·n·(98,304 + 256·n) floating-point operations in the encoder; the counters
// report cells per second and the encoder's GFLOP/s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/model/encoder.hpp"
#include "core/model/gate_heads.hpp"

namespace {

const qv::Px9Bundle& bundle() { return *qv::px9_bundle().bundle; }

std::vector<std::uint64_t> token_set(std::size_t n) {
  static const std::uint64_t ids[] = {39, 52, 18, 19, 30, 11, 56, 8, 10, 14, 27, 42, 22, 40, 53};
  return {ids, ids + n};
}

std::vector<float> cell_values(std::size_t cells, std::size_t n) {
  std::vector<float> v(cells * n);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::sin(static_cast<float>(i) * 0.731f) * 3.0f;
  return v;
}

double encoder_flops(std::size_t n) { return 6.0 * n * (98304.0 + 256.0 * n); }

void run_encoder(benchmark::State& state, const qv::Px9Kernels& kernels) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t threads = static_cast<std::size_t>(state.range(1));
  const std::size_t cells = 65536;
  const qv::Px9Encoder enc = qv::build_px9_encoder(bundle(), kernels);
  const auto ids = token_set(n);
  const auto values = cell_values(cells, n);
  for (auto _ : state) {
    auto emb = qv::encode_cells(enc, ids, values, threads);
    benchmark::DoNotOptimize(emb.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cells));
  state.counters["GFLOP/s"] = benchmark::Counter(encoder_flops(n) * cells * 1e-9 * state.iterations(),
                                                 benchmark::Counter::kIsRate);
}

void BM_EncodeCells(benchmark::State& state) { run_encoder(state, qv::px9_kernels()); }
void BM_EncodeCellsPortable(benchmark::State& state) { run_encoder(state, qv::px9_portable_kernels()); }

BENCHMARK(BM_EncodeCells)->Args({13, 8})->Args({7, 8})->Args({13, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeCellsPortable)->Args({13, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

// All eight heads over the embeddings of 65,536 cells, one thread (the run's own).
void BM_AllHeads(benchmark::State& state) {
  const std::size_t cells = 65536;
  std::vector<float> emb(cells * 128);
  for (std::size_t i = 0; i < emb.size(); ++i) emb[i] = std::cos(static_cast<float>(i) * 0.1f);
  for (auto _ : state) {
    qv::CascadeCaches caches;
    for (const auto& [key, spec] : bundle().manifest.cascade) {
      auto ev = qv::evaluate_cascade(bundle(), key, emb, cells, caches);
      benchmark::DoNotOptimize(ev.member_count);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cells));
}
BENCHMARK(BM_AllHeads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
