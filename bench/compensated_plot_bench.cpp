// The first plots of a 1,000,000-event file under a new spillover matrix,
// through the commands as the page calls them: each iteration finds the
// compensated-data and range caches empty for the file, as after a matrix
// edit or on the first plot after the file is listed. The file has FSC-A,
// SSC-A, FSC-H and twelve fluorescence channels, all twelve in its matrix.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/range_cache.hpp"
#include "core/compensation/matrix.hpp"
#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

constexpr std::size_t kEvents = 1'000'000, kFluor = 12, kFirstFluor = 3;

double spill(std::size_t from, std::size_t to) {
  if (from == to) return 1.0;
  if (to == from + 1) return 0.1;
  if (from == to + 1) return 0.02;
  return 0.0;
}

struct PanelFile {
  qv::test::TempDir dir;
  std::string path;
  qv::Json spillover;

  PanelFile() {
    qv::test::FcsSpec s;
    s.datatype = 'F';
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FSC-H"}};
    for (std::size_t k = 0; k < kFluor; ++k) s.params.emplace_back("FL" + std::to_string(k + 1) + "-A");
    std::mt19937_64 rng(5);
    std::normal_distribution<double> fsc(60000, 9000), ssc(22000, 5000), dim(0, 120);
    std::lognormal_distribution<double> bright(8.5, 0.8);
    s.events.resize(kEvents);
    for (auto& row : s.events) {
      row.resize(kFirstFluor + kFluor);
      row[0] = fsc(rng);
      row[1] = ssc(rng);
      row[2] = row[0] * 0.85;
      for (std::size_t k = 0; k < kFluor; ++k) row[kFirstFluor + k] = rng() % 3 == 0 ? bright(rng) : dim(rng);
    }
    path = qv::test::write_fcs(dir / "panel.fcs", s).string();
    qv::Json channels = qv::Json::array(), values = qv::Json::array();
    for (std::size_t k = 0; k < kFluor; ++k) channels.push_back("FL" + std::to_string(k + 1) + "-A");
    for (std::size_t i = 0; i < kFluor; ++i)
      for (std::size_t j = 0; j < kFluor; ++j) values.push_back(spill(i, j));
    spillover = {{"spilloverChannels", channels}, {"spilloverValues", values}};
    qv::test::call_command("open_fcs_file", {{"path", path}});
  }
};

PanelFile& file() {
  static PanelFile f;
  return f;
}

qv::Json rect_gate() {
  return {{"type", "rectangle"}, {"x_param_index", 0}, {"y_param_index", 1}, {"x_min", 40000.0},
          {"x_max", 80000.0},    {"y_min", 10000.0},   {"y_max", 34000.0}};
}

// One command per iteration on cold caches; the clearing is not timed.
void run_cold(benchmark::State& state, const char* cmd, qv::Json args) {
  args["path"] = file().path;
  for (auto& [k, v] : file().spillover.items()) args[k] = v;
  for (auto _ : state) {
    state.PauseTiming();
    qv::remove_compensated_events_for_path(file().path);
    qv::remove_ranges_for_path(file().path);
    state.ResumeTiming();
    qv::CallResult r = qv::test::call_command(cmd, args);
    if (!r.ok) state.SkipWithError((std::string(cmd) + ": " + r.error).c_str());
    benchmark::DoNotOptimize(r.value);
  }
}

// The default first plot: FSC-A against SSC-A, no gate.
void BM_FirstScatterOfScatterChannels(benchmark::State& state) {
  run_cold(state, "get_compensated_scatter_data", {{"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 50000}});
}
BENCHMARK(BM_FirstScatterOfScatterChannels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// The same plot of a gated population (the gate on scatter channels too).
void BM_FirstGatedScatterOfScatterChannels(benchmark::State& state) {
  run_cold(state, "get_compensated_scatter_data",
           {{"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 50000}, {"gate", rect_gate()}});
}
BENCHMARK(BM_FirstGatedScatterOfScatterChannels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// One fluorescence channel against SSC-A.
void BM_FirstScatterOfOneMatrixChannel(benchmark::State& state) {
  run_cold(state, "get_compensated_scatter_data", {{"xIndex", kFirstFluor}, {"yIndex", 1}, {"maxEvents", 50000}});
}
BENCHMARK(BM_FirstScatterOfOneMatrixChannel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// A histogram of one fluorescence channel within the scatter gate.
void BM_FirstGatedHistogramOfOneMatrixChannel(benchmark::State& state) {
  run_cold(state, "get_histogram_data",
           {{"parameterIndex", kFirstFluor + 4}, {"gate", rect_gate()}, {"scale", "logicle"}});
}
BENCHMARK(BM_FirstGatedHistogramOfOneMatrixChannel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// Every matrix channel, as a redraw of all of them needs.
void BM_WholeMatrix(benchmark::State& state) {
  auto f = qv::get_or_load_fcs_file(file().path);
  qv::SpilloverArgs args{file().spillover["spilloverChannels"].get<std::vector<std::string>>(),
                         file().spillover["spilloverValues"].get<std::vector<double>>()};
  for (auto _ : state) {
    state.PauseTiming();
    qv::remove_compensated_events_for_path(file().path);
    state.ResumeTiming();
    benchmark::DoNotOptimize(qv::get_or_compute_compensated_events(file().path, f, args));
  }
}
BENCHMARK(BM_WholeMatrix)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// N requests at once on a cold key, each for its own three matrix channels
// (neighbouring sets overlap by one), as the commands of one redraw after a
// matrix edit: until every request has its columns.
void BM_ConcurrentColumnSets(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  auto f = qv::get_or_load_fcs_file(file().path);
  qv::SpilloverArgs args{file().spillover["spilloverChannels"].get<std::vector<std::string>>(),
                         file().spillover["spilloverValues"].get<std::vector<double>>()};
  std::vector<qv::ColumnReads> reads;
  for (std::size_t k = 0; k < n; ++k) {
    std::vector<std::size_t> cols;
    for (std::size_t q = 0; q < 3; ++q) cols.push_back(kFirstFluor + (2 * k + q) % kFluor);
    reads.emplace_back(std::move(cols));
  }
  for (auto _ : state) {
    state.PauseTiming();
    qv::remove_compensated_events_for_path(file().path);
    state.ResumeTiming();
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < n; ++k)
      threads.emplace_back(
          [&, k] { benchmark::DoNotOptimize(qv::get_or_compute_compensated_events(file().path, f, args, reads[k])); });
    for (auto& t : threads) t.join();
  }
}
BENCHMARK(BM_ConcurrentColumnSets)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// One matrix-cell edit as the page makes it: a new value in row 0, then the
// plot (FL2-A against SSC-A, all events) and the count of each of the first
// `gates` gates asked for at once, each request with the new matrix. The
// earlier matrix's entry stays cached, as it does in the application.
// Counters: compensation passes, matrix inversions, compensated columns and
// ranges computed per edit.
void BM_MatrixCellEdit(benchmark::State& state) {
  const auto gates = static_cast<std::size_t>(state.range(0));
  const std::string& path = file().path;
  const qv::Json cells = rect_gate();
  std::vector<std::pair<const char*, qv::Json>> calls;
  calls.push_back({"get_compensated_scatter_data",
                   {{"xIndex", kFirstFluor + 1}, {"yIndex", 1}, {"maxEvents", 50000}, {"gate", nullptr}}});
  calls.push_back({"evaluate_gate_with_parent", {{"gate", cells}, {"parentGate", nullptr}}});
  const qv::Json more[] = {{{"type", "range"}, {"param_index", kFirstFluor}, {"min", 1000.0}, {"max", 1e6}},
                           {{"type", "range"}, {"param_index", kFirstFluor + 1}, {"min", 3000.0}, {"max", 1e6}},
                           {{"type", "ellipse"},
                            {"x_param_index", kFirstFluor},
                            {"y_param_index", kFirstFluor + 1},
                            {"center_x", 8000.0},
                            {"center_y", 9000.0},
                            {"radius_x", 6000.0},
                            {"radius_y", 5000.0},
                            {"rotation", 0.3}},
                           {{"type", "range"}, {"param_index", kFirstFluor + 2}, {"min", 500.0}, {"max", 1e6}}};
  for (std::size_t g = 1; g < gates; ++g)
    calls.push_back({"evaluate_gate_with_parent", {{"gate", more[g - 1]}, {"parentGate", cells}}});
  static int edits = 0;
  const std::size_t runs0 = qv::compensation_run_count(), ranges0 = qv::range_computation_count();
  std::vector<double> slowest(calls.size(), 0.0);
  for (auto _ : state) {
    qv::Json spill = file().spillover;
    spill["spilloverValues"][1] = 0.1 + 0.001 * ++edits;
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < calls.size(); ++k)
      threads.emplace_back([&, k] {
        qv::Json args = calls[k].second;
        args["path"] = path;
        for (auto& [key, v] : spill.items()) args[key] = v;
        const auto t0 = std::chrono::steady_clock::now();
        qv::CallResult r = qv::test::call_command(calls[k].first, args);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        slowest[k] = std::max(slowest[k], ms);
        if (!r.ok) std::fprintf(stderr, "%s: %s\n", calls[k].first, r.error.c_str());
      });
    for (auto& t : threads) t.join();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["passes"] = static_cast<double>(qv::compensation_run_count() - runs0) / n;
  state.counters["ranges"] = static_cast<double>(qv::range_computation_count() - ranges0) / n;
  state.counters["plot_max_ms"] = slowest[0];
  state.counters["count_max_ms"] = *std::max_element(slowest.begin() + 1, slowest.end());
}
BENCHMARK(BM_MatrixCellEdit)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

}  // namespace

BENCHMARK_MAIN();
