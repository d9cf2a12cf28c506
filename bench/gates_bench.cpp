// Gate evaluation and compensation on a million events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

#include <sys/resource.h>

#include "app/session/compensated_cache.hpp"
#include "core/compensation/matrix.hpp"
#include "core/gating/evaluation.hpp"

namespace {

using namespace qv;

// Times gate evaluation on two random columns and compensation of a 30-channel file, both as a
// bare computation and through the cache. The large inputs are made once in function-local statics
// and shared between benchmarks. Each cached benchmark uses its own path and removes that path's
// entries when done, so one benchmark's results don't serve another. Where a CpuCounter is
// present, processor time is reported beside the wall time.
constexpr std::size_t kEvents = 1'000'000;

// CPU time of every thread of the process, in milliseconds. On a busy
// machine the wall time says little; this over the core count is what the
// work would take on idle cores.
double process_cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Measures from its construction to the end of the enclosing scope, so it is declared after the
// setup and just before the loop. The destructor then sees the final iteration count. Work after
// the loop but inside the scope, such as removing cache entries, is counted too.
struct CpuCounter {
  benchmark::State& state;
  double start = process_cpu_ms();
  ~CpuCounter() {
    state.counters["all_threads_cpu_ms"] =
        benchmark::Counter((process_cpu_ms() - start) / static_cast<double>(state.iterations()));
  }
};

// The fixed seed makes every run use the same values, spread around 2000 with a standard deviation
// of 1000.
EventMatrix random_events(std::size_t events, std::size_t params) {
  std::mt19937_64 rng(7);
  std::normal_distribution<double> d(0.0, 1.0);
  std::vector<std::vector<double>> cols(params, std::vector<double>(events));
  for (auto& c : cols)
    for (auto& v : c) v = d(rng) * 1000.0 + 2000.0;
  return EventMatrix(events, std::move(cols));
}

const EventMatrix& two_params() {
  static EventMatrix m = random_events(kEvents, 2);
  return m;
}

// "and" of a 96-vertex polygon, a rectangle and an ellipse.
GateSpec combined_gate() {
  std::vector<std::pair<double, double>> poly;
  // The angle steps by pi/48, so 96 vertices close one turn around (2000, 2000), the centre of the
  // data. The radius swings between 1200 and 1800 in five lobes: k = 24 gives an angle of pi/2, a
  // radius of 1800 and the vertex (2000, 3800).
  for (int k = 0; k < 96; ++k) {
    double a = k * std::numbers::pi / 48, r = 1500 + 300 * std::sin(5 * a);
    poly.push_back({2000 + r * std::cos(a), 2000 + r * std::sin(a)});
  }
  return GateSpec::Boolean{BooleanOperation::And,
                           {GateSpec::Polygon{0, 1, poly}, GateSpec::Rectangle{0, 1, 800, 3500, 700, 3600},
                            GateSpec::Ellipse{0, 1, 2100, 1900, 1400, 1000, 0.4}}};
}

void BM_EvaluateAndOfPolygonRectangleEllipse(benchmark::State& state) {
  const auto& m = two_params();
  GateSpec g = combined_gate();
  std::size_t inside = 0;
  CpuCounter cpu{state};
  for (auto _ : state) {
    EventMask mask = evaluate_gate_spec(m, g);
    inside = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), 1));
    benchmark::DoNotOptimize(mask.data());
  }
  // With fixed events and a fixed gate this count should not change between runs, so a different
  // number points to changed gate results.
  state.counters["inside"] = static_cast<double>(inside);
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EvaluateAndOfPolygonRectangleEllipse)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EvaluatePolygon96(benchmark::State& state) {
  const auto& m = two_params();
  // Takes the first operand, so the polygon must stay first in combined_gate. It is copied into g
  // before the temporary gate is destroyed.
  GateSpec g = std::get<GateSpec::Boolean>(combined_gate().value).operands[0];
  CpuCounter cpu{state};
  for (auto _ : state) benchmark::DoNotOptimize(evaluate_gate_spec(m, g).data());
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EvaluatePolygon96)->Unit(benchmark::kMillisecond)->UseRealTime();

std::shared_ptr<const FcsFile> thirty_channel_file() {
  static std::shared_ptr<const FcsFile> f = [] {
    auto file = std::make_shared<FcsFile>();
    file->events = random_events(kEvents, 30);
    for (std::size_t p = 0; p < 30; ++p) {
      FcsParameter par;
      par.index = p;
      // These names must match those in the spillover matrices, which refer to channels by name.
      par.short_name = "FL" + std::to_string(p + 1) + "-A";
      file->parameters.push_back(par);
    }
    file->total_events = kEvents;
    return std::shared_ptr<const FcsFile>(file);
  }();
  return f;
}

SpilloverArgs thirty_channel_matrix(double diagonal) {
  SpilloverArgs a;
  for (std::size_t p = 0; p < 30; ++p) a.channels.push_back("FL" + std::to_string(p + 1) + "-A");
  a.values.assign(900, 0.0);
  // Values are stored row by row. Off the diagonal they run from 0 to 0.04: i = 1, j = 2 gives 13
  // % 5 = 3, so 0.03. Those in one row add up to at most 0.6, below a diagonal of 1, which keeps
  // the matrix invertible.
  for (std::size_t i = 0; i < 30; ++i)
    for (std::size_t j = 0; j < 30; ++j) a.values[i * 30 + j] = i == j ? diagonal : 0.01 * ((i * 7 + j * 3) % 5);
  return a;
}

// A miss each time: a new matrix, computed and stored.
void BM_CompensateThirtyChannelsMiss(benchmark::State& state) {
  auto file = thirty_channel_file();
  double diag = 1.0;
  CpuCounter cpu{state};
  for (auto _ : state) {
    // Even this tiny step changes the matrix values, so the result stored by the previous
    // iteration no longer fits.
    diag += 1e-9;
    auto m = get_or_compute_compensated_events("/bench/thirty.fcs", file, thirty_channel_matrix(diag));
    benchmark::DoNotOptimize(m.get());
  }
  remove_compensated_events_for_path("/bench/thirty.fcs");
  state.SetItemsProcessed(state.iterations() * kEvents);
}
// The fixed count limits how many different matrices are computed before the path is removed.
BENCHMARK(BM_CompensateThirtyChannelsMiss)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// Ten of the thirty channels, a miss each time: only those ten columns are
// computed and stored, the other twenty shared with the file's matrix.
void BM_CompensateTenOfThirtyMiss(benchmark::State& state) {
  auto file = thirty_channel_file();
  double diag = 1.0;
  CpuCounter cpu{state};
  for (auto _ : state) {
    diag += 1e-9;
    SpilloverArgs a;
    // Takes every third channel: FL1-A, FL4-A and so on to FL28-A.
    for (std::size_t p = 0; p < 10; ++p) a.channels.push_back("FL" + std::to_string(3 * p + 1) + "-A");
    a.values.assign(100, 0.0);
    for (std::size_t i = 0; i < 10; ++i)
      for (std::size_t j = 0; j < 10; ++j) a.values[i * 10 + j] = i == j ? diag : 0.01 * ((i * 7 + j * 3) % 5);
    auto m = get_or_compute_compensated_events("/bench/ten.fcs", file, a);
    benchmark::DoNotOptimize(m.get());
  }
  remove_compensated_events_for_path("/bench/ten.fcs");
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_CompensateTenOfThirtyMiss)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// The compensation itself, without the cache.
void BM_CompensateColumnsOnly(benchmark::State& state) {
  auto file = thirty_channel_file();
  auto args = thirty_channel_matrix(1.0);
  SpilloverMatrix m = spillover_matrix_from_values(args.channels, args.values);
  std::vector<std::size_t> cols(30);
  // Matrix channel i is file column i, because both number their names from FL1-A in the same
  // order.
  for (std::size_t i = 0; i < 30; ++i) cols[i] = i;
  CpuCounter cpu{state};
  for (auto _ : state) benchmark::DoNotOptimize(compensate_columns(file->events, m, cols).data());
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_CompensateColumnsOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BM_CompensatedCacheHit(benchmark::State& state) {
  auto file = thirty_channel_file();
  auto args = thirty_channel_matrix(1.0);
  // Fills the cache before timing and keeps the result alive, so its address can't be reused by
  // another matrix.
  auto first = get_or_compute_compensated_events("/bench/hit.fcs", file, args);
  for (auto _ : state) {
    auto m = get_or_compute_compensated_events("/bench/hit.fcs", file, args);
    // The same address shows that the stored matrix was returned and not an equal one computed
    // again.
    if (m.get() != first.get()) state.SkipWithError("hit returned another matrix");
    benchmark::DoNotOptimize(m.get());
  }
  remove_compensated_events_for_path("/bench/hit.fcs");
}
BENCHMARK(BM_CompensatedCacheHit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
