// The four steps of an analysis as a user runs them on a 1,000,000 × 30
// float32 file (120 MB, in the page cache) with a 10-channel spillover in its
// keywords, each from a cold start (file, compensated-data and range caches
// empty):
//   Open                       open_fcs_file until its events are loaded
//   OpenCompensate             + every matrix channel compensated with the
//                                file's own matrix
//   OpenCompensateHistogram    + a logicle histogram of one compensated channel
//   OpenCompensateGateCount    + the count of a polygon gate on two
//                                compensated channels inside a rectangle gate
//                                on the scatter channels
// Each iteration's steps are timed one by one too (counters `*_ms`).
// Run pinned to one core for figures that compare (the peers are
// single-threaded): taskset -c 7 build/bench/peer_steps_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "bench/page_layout_file.hpp"
#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

constexpr std::size_t kHistogramChannel = 4;  // FL3-A, a matrix channel

struct PeerFile {
  qv::test::TempDir dir;
  std::string path;
  PeerFile() {
    std::uint32_t seed = 12345;
    auto uniform = [&] {
      seed = seed * 1664525u + 1013904223u;
      return seed / 4294967296.0;
    };
    auto text = [](double v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", v);
      return std::string(buf);
    };
    path = qv::test::write_fcs(dir / "peer_1M_30.fcs", qv::bench::page_layout_spec(uniform, text)).string();
  }
};

PeerFile& peer_file() {
  static PeerFile f;
  return f;
}

qv::Json rectangle() {
  return {{"type", "rectangle"}, {"x_param_index", 0}, {"y_param_index", 1}, {"x_min", 45000.0},
          {"x_max", 95000.0},    {"y_min", 25000.0},   {"y_max", 60000.0}};
}

qv::Json polygon() {
  qv::Json v = qv::Json::array();
  for (auto [x, y] : std::vector<std::pair<double, double>>{
           {250, 400}, {900, 350}, {1800, 900}, {2600, 2400}, {2000, 4200}, {900, 3600}, {350, 1500}})
    v.push_back(qv::Json::array({x, y}));
  return {{"type", "polygon"}, {"x_param_index", 2}, {"y_param_index", 3}, {"vertices", v}};
}

enum Steps : int { kOpen = 1, kCompensate = 2, kHistogram = 3, kGateCount = 4 };

qv::Json call(benchmark::State& state, const char* name, qv::Json args) {
  qv::CallResult r = qv::test::call_command(name, args);
  if (!r.ok) state.SkipWithError((std::string(name) + ": " + r.error).c_str());
  return r.value;
}

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void run_steps(benchmark::State& state, int last) {
  const std::string& path = peer_file().path;
  double open_ms = 0, comp_ms = 0, third_ms = 0, result = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qv::evict_fcs_file(path);  // takes the compensated and range entries with it
    state.ResumeTiming();

    // open_fcs_file replies once the keywords are read and reads the events
    // after its reply: the open ends when they are loaded.
    auto t = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(call(state, "open_fcs_file", {{"path", path}}));
    auto file = qv::get_or_load_fcs_file(path);
    benchmark::DoNotOptimize(file.get());
    open_ms += ms_since(t);
    if (last == kOpen) continue;

    t = std::chrono::steady_clock::now();
    if (!file->spillover) {
      state.SkipWithError("the file has no spillover");
      break;
    }
    qv::SpilloverArgs matrix{file->spillover->channels, file->spillover->values};
    benchmark::DoNotOptimize(qv::get_or_compute_compensated_events(path, file, matrix));
    comp_ms += ms_since(t);
    if (last == kCompensate) continue;

    qv::Json args = {{"path", path}, {"spilloverChannels", matrix.channels}, {"spilloverValues", matrix.values}};
    t = std::chrono::steady_clock::now();
    if (last == kHistogram) {
      args["parameterIndex"] = kHistogramChannel;
      args["scale"] = "logicle";
      qv::Json h = call(state, "get_histogram_data", args);
      // A checksum of the bins, to compare trees by.
      result = 0;
      if (h.is_object())
        for (std::size_t b = 0; b < h["counts"].size(); ++b)
          result += static_cast<double>(b + 1) * h["counts"][b].get<double>();
    } else {
      args["gate"] = polygon();
      args["parentGate"] = rectangle();
      qv::Json c = call(state, "evaluate_gate_with_parent", args);
      result = c.is_object() ? c["count"].get<double>() : 0;
      state.counters["parent_count"] = c.is_object() ? c["parentCount"].get<double>() : 0;
    }
    third_ms += ms_since(t);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = open_ms / n;
  if (last >= kCompensate) state.counters["compensate_ms"] = comp_ms / n;
  if (last == kHistogram) {
    state.counters["histogram_ms"] = third_ms / n;
    state.counters["bin_checksum"] = result;
  }
  if (last == kGateCount) {
    state.counters["gates_ms"] = third_ms / n;
    state.counters["count"] = result;
  }
  qv::evict_fcs_file(path);
}

void BM_Open(benchmark::State& state) { run_steps(state, kOpen); }
void BM_OpenCompensate(benchmark::State& state) { run_steps(state, kCompensate); }
void BM_OpenCompensateHistogram(benchmark::State& state) { run_steps(state, kHistogram); }
void BM_OpenCompensateGateCount(benchmark::State& state) { run_steps(state, kGateCount); }

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(10);
BENCHMARK(BM_OpenCompensate)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(10);
BENCHMARK(BM_OpenCompensateHistogram)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(10);
BENCHMARK(BM_OpenCompensateGateCount)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
