// The back-end commands of the page's paths on 1,000,000 × 30 float32 files
// laid out as the page bench writes them (FSC-A, SSC-A, FL1-A…FL10-A in a
// 10-channel spillover, FSC-H, SSC-H, FL11-A…FL25-A, Time), called through
// the dispatcher as the page calls them:
// - OpenToFirstPlot/N: a file not yet read is opened; N ms after the open's
//   reply (the page's own work on it) come suggest_transforms and the first
//   compensated FSC-A × SSC-A plot. Counters: the open's reply and the plot's
//   reply from the open's request.
// - MatrixCellEdit/G: one spillover cell changed, then the plot of FL1-A ×
//   FL2-A, the rectangle gate's count and the batch statistics asked at once;
//   the gate on FL1-A × FL2-A (G = 0, matrix channels) or on FSC-A × SSC-A
//   (G = 1, as the page bench's one gate).
// - SwitchFile: the other open file shown again (transforms, plot and counts
//   from warm caches).
// - WorkspaceCounts: a workspace of both files and five gates (a rectangle,
//   four gates inside it) opened again, as after a reload of the page: the
//   active file's five counts asked at once, then the other file's.
//   Counters: the active file's five and all ten counts from the first
//   request, for the first opening and for the openings after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/range_cache.hpp"
#include "bench/page_layout_file.hpp"
#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

using qv::bench::kLayoutSpill;
using qv::bench::layout_spill;

std::string write_page_file(const qv::test::TempDir& dir, const std::string& name, std::uint32_t seed) {
  std::uint32_t state = seed;
  auto uniform = [&] {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) * (1.0 / 16777216.0);
  };
  auto text = [](double v) { return std::to_string(v); };
  return qv::test::write_fcs(dir / name, qv::bench::page_layout_spec(uniform, text)).string();
}

struct Files {
  qv::test::TempDir dir;
  std::string a, b;
  qv::Json spillover;
  Files() {
    a = write_page_file(dir, "bench_1M_30_a.fcs", 12345);
    b = write_page_file(dir, "bench_1M_30_b.fcs", 777);
    qv::Json channels = qv::Json::array(), values = qv::Json::array();
    for (std::size_t k = 1; k <= kLayoutSpill; ++k) channels.push_back(qv::bench::layout_fl(k));
    for (std::size_t r = 0; r < kLayoutSpill; ++r)
      for (std::size_t c = 0; c < kLayoutSpill; ++c) values.push_back(layout_spill(r, c));
    spillover = {{"spilloverChannels", channels}, {"spilloverValues", values}};
  }
};

Files& files() {
  static Files f;
  return f;
}

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

qv::Json with(qv::Json args, const std::string& path, const qv::Json& spillover) {
  args["path"] = path;
  for (auto& [k, v] : spillover.items()) args[k] = v;
  return args;
}

void call(benchmark::State& state, const char* cmd, const qv::Json& args) {
  qv::CallResult r = qv::test::call_command(cmd, args);
  if (!r.ok) state.SkipWithError((std::string(cmd) + ": " + r.error).c_str());
  benchmark::DoNotOptimize(r.value);
}

// Calls at once, each on its own thread, as the page's requests arrive;
// adds each call's time to `ms` (when given).
void call_together(benchmark::State& state, const std::vector<std::pair<const char*, qv::Json>>& calls,
                   std::vector<double>* ms = nullptr) {
  if (ms) ms->resize(calls.size(), 0.0);
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < calls.size(); ++k)
    threads.emplace_back([&, k] {
      call(state, calls[k].first, calls[k].second);
      if (ms) (*ms)[k] += ms_since(t0);
    });
  for (auto& t : threads) t.join();
}

// Each call's mean time as a counter named after its command.
void per_call_counters(benchmark::State& state, const std::vector<std::pair<const char*, qv::Json>>& calls,
                       const std::vector<double>& ms) {
  for (std::size_t k = 0; k < calls.size() && k < ms.size(); ++k)
    state.counters[std::string(calls[k].first) + "_ms"] = ms[k] / static_cast<double>(state.iterations());
}

const qv::Json kScatter = {
    {"xIndex", 0}, {"yIndex", 1}, {"gate", nullptr}, {"maxEvents", 50000}, {"labelSetId", nullptr}};
const qv::Json kRect = {{"type", "rectangle"}, {"x_param_index", 2}, {"y_param_index", 3}, {"x_min", 2000.0},
                        {"x_max", 1e6},        {"y_min", 2000.0},    {"y_max", 1e6}};

void BM_OpenToFirstPlot(benchmark::State& state) {
  const auto& f = files();
  const auto page_ms = std::chrono::milliseconds(state.range(0));
  double open_ms = 0, plot_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qv::evict_fcs_file(f.a);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    call(state, "open_fcs_file", {{"path", f.a}});
    open_ms += ms_since(t0);
    std::this_thread::sleep_for(page_ms);
    call_together(state, {{"suggest_transforms", {{"path", f.a}}},
                          {"get_compensated_scatter_data", with(kScatter, f.a, f.spillover)}});
    plot_ms += ms_since(t0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_reply_ms"] = open_ms / n;
  state.counters["plot_reply_ms"] = plot_ms / n;
  qv::evict_fcs_file(f.a);
}
BENCHMARK(BM_OpenToFirstPlot)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_MatrixCellEdit(benchmark::State& state) {
  const auto& f = files();
  call(state, "open_fcs_file", {{"path", f.a}});
  static int edits = 0;
  std::vector<std::pair<const char*, qv::Json>> calls;
  std::vector<double> ms;
  qv::Json gate = kRect;
  if (state.range(0) == 1) {
    gate["x_param_index"] = 0;
    gate["y_param_index"] = 1;
  }
  for (auto _ : state) {
    qv::Json sp = f.spillover;
    sp["spilloverValues"][1] = 0.1 + 0.001 * ++edits;
    const qv::Json batch = {{"requests", qv::Json::array({{{"id", "g1"},
                                                           {"gate", gate},
                                                           {"ancestor_ids", qv::Json::array()},
                                                           {"parameter_indices", qv::Json::array()}}})}};
    calls = {{"get_compensated_scatter_data",
              with({{"xIndex", 2}, {"yIndex", 3}, {"gate", nullptr}, {"maxEvents", 50000}, {"labelSetId", nullptr}},
                   f.a, sp)},
             {"evaluate_gate_with_parent", with({{"gate", gate}, {"parentGate", nullptr}}, f.a, sp)},
             {"get_batch_gate_statistics", with(batch, f.a, sp)}};
    call_together(state, calls, &ms);
  }
  per_call_counters(state, calls, ms);
  qv::evict_fcs_file(f.a);
}
BENCHMARK(BM_MatrixCellEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(12);

void BM_SwitchFile(benchmark::State& state) {
  const auto& f = files();
  const qv::Json batch = {{"requests", qv::Json::array({{{"id", "g1"},
                                                         {"gate", kRect},
                                                         {"ancestor_ids", qv::Json::array()},
                                                         {"parameter_indices", qv::Json::array()}}})}};
  const std::string paths[] = {f.a, f.b};
  for (const auto& p : paths) {
    call(state, "open_fcs_file", {{"path", p}});
    call(state, "get_compensated_scatter_data", with(kScatter, p, f.spillover));
    call(state, "get_batch_gate_statistics", with(batch, p, f.spillover));
  }
  int k = 0;
  std::vector<std::pair<const char*, qv::Json>> calls;
  std::vector<double> ms;
  for (auto _ : state) {
    const std::string& p = paths[++k % 2];
    calls = {{"suggest_transforms", {{"path", p}}},
             {"get_compensated_scatter_data", with(kScatter, p, f.spillover)},
             {"get_batch_gate_statistics", with(batch, p, f.spillover)}};
    call_together(state, calls, &ms);
  }
  per_call_counters(state, calls, ms);
  for (const auto& p : paths) qv::evict_fcs_file(p);
}
BENCHMARK(BM_SwitchFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_WorkspaceCounts(benchmark::State& state) {
  const auto& f = files();
  const qv::Json cells = {{"type", "rectangle"}, {"x_param_index", 0}, {"y_param_index", 1}, {"x_min", 30000.0},
                          {"x_max", 110000.0},   {"y_min", 10000.0},   {"y_max", 80000.0}};
  const qv::Json inside[] = {{{"type", "range"}, {"param_index", 2}, {"min", 1000.0}, {"max", 1e6}},
                             {{"type", "range"}, {"param_index", 3}, {"min", 3000.0}, {"max", 1e6}},
                             {{"type", "ellipse"},
                              {"x_param_index", 2},
                              {"y_param_index", 3},
                              {"center_x", 8000.0},
                              {"center_y", 9000.0},
                              {"radius_x", 6000.0},
                              {"radius_y", 5000.0},
                              {"rotation", 0.3}},
                             {{"type", "range"}, {"param_index", 4}, {"min", 500.0}, {"max", 1e6}}};
  auto counts_of = [&](const std::string& p) {
    std::vector<std::pair<const char*, qv::Json>> calls = {
        {"evaluate_gate_with_parent", with({{"gate", cells}, {"parentGate", nullptr}}, p, f.spillover)}};
    for (const auto& g : inside)
      calls.push_back({"evaluate_gate_with_parent", with({{"gate", g}, {"parentGate", cells}}, p, f.spillover)});
    return calls;
  };
  const auto active = counts_of(f.a), other = counts_of(f.b);
  for (const auto& p : {f.a, f.b}) {
    call(state, "open_fcs_file", {{"path", p}});
    call(state, "get_compensated_scatter_data", with(kScatter, p, f.spillover));  // the matrix's columns made
  }
  double active_ms = 0, all_ms = 0, first_active = 0, first_all = 0;
  bool first = true;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    call_together(state, active);
    const double a = ms_since(t0);
    call_together(state, other);
    const double all = ms_since(t0);
    if (first) {
      first_active = a;
      first_all = all;
      first = false;
    } else {
      active_ms += a;
      all_ms += all;
    }
  }
  const double again = std::max(1.0, static_cast<double>(state.iterations()) - 1);
  state.counters["first_active_ms"] = first_active;
  state.counters["first_all_ms"] = first_all;
  state.counters["again_active_ms"] = active_ms / again;
  state.counters["again_all_ms"] = all_ms / again;
  for (const auto& p : {f.a, f.b}) qv::evict_fcs_file(p);
}
BENCHMARK(BM_WorkspaceCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
