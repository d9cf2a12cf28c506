// Plot-data costs on a 1,000,000-event file: a logicle histogram of a gated
// population, a 256 × 256 logicle density grid, a 50,000-point dot-plot reply
// with its JSON text, the same reply's answer encoded as JSON text and packed
// (what the page's transport sends), and the robust range of one column.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/packed_reply.hpp"
#include "app/session/file_cache.hpp"
#include "core/analysis/axis_range.hpp"
#include "core/analysis/density.hpp"
#include "core/analysis/histogram.hpp"
#include "core/json.hpp"
#include "core/scaling.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"

namespace {

constexpr std::size_t kEvents = 1000000;

// Scatter-like and fluorescence-like columns: log-normal populations with a
// spread of negative values around zero, as compensated data has.
const std::string& bench_file() {
  static const std::string path = [] {
    qv::test::FcsSpec s;
    s.datatype = 'F';
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A"}, {"FL2-A"}, {"FL3-A"}, {"FL4-A"}};
    std::mt19937_64 rng(42);
    std::lognormal_distribution<double> scatter(11, 0.5), bright(8, 1.2);
    std::normal_distribution<double> dim(0, 150);
    s.events.resize(kEvents);
    for (auto& e : s.events) {
      e = {scatter(rng), scatter(rng) * 0.6, 0, 0, 0, 0};
      for (int p = 2; p < 6; ++p) e[p] = (rng() % 3 == 0) ? bright(rng) : dim(rng);
    }
    auto dir = std::filesystem::temp_directory_path() / "quarivent-plot-bench";
    std::filesystem::create_directories(dir);
    return qv::test::write_fcs(dir / "events.fcs", s).string();
  }();
  return path;
}

qv::Json payload(qv::Json args) {
  args["path"] = bench_file();
  return qv::parse_json(qv::dump_json(args));  // as from the page
}

void run(benchmark::State& state, const char* cmd, const qv::Json& args) {
  qv::get_or_load_fcs_file(bench_file());
  std::size_t bytes = 0;
  for (auto _ : state) {
    qv::CallResult r = qv::test::call_command(cmd, args);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    std::string text = qv::dump_json(r.value);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["reply_bytes"] = static_cast<double>(bytes);
}

qv::Json rect_gate() {
  // About half of the events on FSC-A × SSC-A.
  return {{"type", "rectangle"}, {"x_param_index", 0u}, {"y_param_index", 1u}, {"x_min", 40000.0},
          {"x_max", 1e9},        {"y_min", 0.0},        {"y_max", 1e9}};
}

void BM_HistogramLogicleGated(benchmark::State& state) {
  run(state, "get_histogram_data",
      payload({{"parameterIndex", 2u}, {"gate", rect_gate()}, {"scale", "logicle"}, {"bins", 256u}}));
}
BENCHMARK(BM_HistogramLogicleGated)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DensityLogicle256(benchmark::State& state) {
  run(state, "get_density_data",
      payload({{"xIndex", 2u},
               {"yIndex", 3u},
               {"xBins", 256u},
               {"yBins", 256u},
               {"xScale", "logicle"},
               {"yScale", "logicle"}}));
}
BENCHMARK(BM_DensityLogicle256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScatterReply50k(benchmark::State& state) {
  run(state, "get_gated_scatter_data", payload({{"xIndex", 0u}, {"yIndex", 1u}, {"maxEvents", 50000u}}));
}
BENCHMARK(BM_ScatterReply50k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Encoding the 50,000-point reply's envelope alone: JSON text, then packed.
const qv::Json& scatter_envelope() {
  static const qv::Json e = [] {
    qv::CallResult r = qv::test::call_command("get_gated_scatter_data",
                                              payload({{"xIndex", 0u}, {"yIndex", 1u}, {"maxEvents", 50000u}}));
    return qv::Json{{"ok", r.value}};
  }();
  return e;
}

void BM_ScatterEnvelopeJsonText(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = qv::dump_json(scatter_envelope());
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["reply_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScatterEnvelopeJsonText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScatterEnvelopePacked(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto packed = qv::pack_reply(scatter_envelope());
    bytes = packed ? packed->size() : 0;
    benchmark::DoNotOptimize(packed);
  }
  state.counters["reply_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScatterEnvelopePacked)->Unit(benchmark::kMillisecond)->UseRealTime();

// The core steps alone, on one column of the file.
const std::vector<double>& column() {
  static const std::vector<double> c = [] {
    auto f = qv::get_or_load_fcs_file(bench_file());
    auto s = f->events.column(2);
    return std::vector<double>(s.begin(), s.end());
  }();
  return c;
}

void BM_RobustRange(benchmark::State& state) {
  const auto& c = column();
  for (auto _ : state) benchmark::DoNotOptimize(qv::robust_axis_range(c));
}
BENCHMARK(BM_RobustRange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistogramCountsLogicle(benchmark::State& state) {
  const auto& c = column();
  for (auto _ : state) benchmark::DoNotOptimize(qv::histogram_counts(c, qv::AxisScale::Logicle, -500, 262144, 256));
}
BENCHMARK(BM_HistogramCountsLogicle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The per-value mapping the edge table replaces, for comparison.
void BM_HistogramCountsLogiclePerValue(benchmark::State& state) {
  const auto& c = column();
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::histogram_counts_reference(c, qv::AxisScale::Logicle, -500, 262144, 256));
}
BENCHMARK(BM_HistogramCountsLogiclePerValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
