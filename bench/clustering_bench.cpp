// Auto-gating and the count scans on a 1,000,000-event file: k-means with
// k = 8 and the 8-component mixture on 20,000 events, DBSCAN with ε 0.05,
// the BIC scan (ten fits on 10,000 events) and the elbow scan.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/analysis/auto_gate.hpp"
#include "app/session/file_cache.hpp"
#include "core/clustering/cluster_scans.hpp"
#include "core/clustering/gmm.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"

namespace {

constexpr std::size_t kEvents = 1000000;

// Scatter-like columns: several log-normal populations, as a blood sample's
// FSC-A × SSC-A shows them.
const std::string& bench_file() {
  static const std::string path = [] {
    qv::test::FcsSpec s;
    s.datatype = 'F';
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A"}};
    std::mt19937_64 rng(42);
    std::normal_distribution<double> n(0, 1);
    const double fsc[] = {40000, 90000, 120000, 60000}, ssc[] = {10000, 30000, 90000, 60000};
    const double sd[] = {0.12, 0.1, 0.15, 0.3};
    s.events.resize(kEvents);
    for (std::size_t e = 0; e < kEvents; ++e) {
      const std::size_t g = rng() % 4;
      s.events[e] = {fsc[g] * std::exp(sd[g] * n(rng)), ssc[g] * std::exp(sd[g] * n(rng)), 100.0 * n(rng)};
    }
    auto dir = std::filesystem::temp_directory_path() / "quarivent-clustering-bench";
    std::filesystem::create_directories(dir);
    return qv::test::write_fcs(dir / "events.fcs", s).string();
  }();
  return path;
}

void BM_AutoGateKMeans8(benchmark::State& state) {
  qv::get_or_load_fcs_file(bench_file());
  for (auto _ : state) {
    auto r = qv::compute_auto_gate_kmeans(bench_file(), 0, 1, 8, std::nullopt, std::nullopt);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AutoGateKMeans8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_AutoGateGmm8(benchmark::State& state) {
  qv::get_or_load_fcs_file(bench_file());
  for (auto _ : state) {
    auto r = qv::compute_auto_gate_gmm(bench_file(), 0, 1, 8, std::nullopt, std::nullopt);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AutoGateGmm8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoGateDbscan(benchmark::State& state) {
  qv::get_or_load_fcs_file(bench_file());
  for (auto _ : state) {
    auto r = qv::compute_auto_gate_dbscan(bench_file(), 0, 1, 0.05, 5, std::nullopt, std::nullopt);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AutoGateDbscan)->Unit(benchmark::kMillisecond)->UseRealTime();

void scan(benchmark::State& state, const char* cmd) {
  qv::get_or_load_fcs_file(bench_file());
  const qv::Json args = qv::parse_json(qv::dump_json(
      qv::Json{{"path", bench_file()}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 10}, {"maxEvents", 10000}}));
  for (auto _ : state) {
    auto r = qv::test::call_command(cmd, args);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(r);
  }
}
void BM_BicScan10(benchmark::State& state) { scan(state, "auto_gate_gmm_bic"); }
void BM_ElbowScan10(benchmark::State& state) { scan(state, "auto_gate_elbow"); }
BENCHMARK(BM_BicScan10)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_ElbowScan10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A mixture of 8 components fitted to 200,000 events × 8 parameters, 100
// iterations (tolerance 0), process CPU time beside wall time: the peer is
// scikit-learn's GaussianMixture on the same shape and iterations
// (bench/peers/gmm_peer.py).
void BM_Gmm200kx8(benchmark::State& state) {
  static const std::vector<double> x = [] {
    constexpr std::size_t n = 200000, d = 8;
    std::vector<double> v(n * d);
    std::mt19937_64 rng(7);
    std::normal_distribution<double> g(0, 1);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t m = 0; m < d; ++m) v[i * d + m] = g(rng) + (i % 8 == m ? 6.0 : 0.0) + 0.5 * (i % 3);
    return v;
  }();
  const qv::MatrixView view = qv::MatrixView::row_major(x.data(), x.size() / 8, 8);
  qv::GmmConfig cfg;
  cfg.n_components = 8;
  cfg.max_iterations = 100;
  cfg.tolerance = 0.0;
  for (auto _ : state) benchmark::DoNotOptimize(qv::fit_gaussian_mixture(cfg, view));
}
BENCHMARK(BM_Gmm200kx8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);

// The dense scatter of a real file: most events in a small part of the plane.
void BM_AutoGateDbscanSaeys(benchmark::State& state) {
  const std::string path = "../shared/data/fcs/instruments/Saeys_11.fcs";
  for (auto _ : state) {
    auto r = qv::compute_auto_gate_dbscan(path, 0, 1, 0.05, 5, std::nullopt, std::nullopt);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AutoGateDbscanSaeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
