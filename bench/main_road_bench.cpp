// The main road beside the model: 50 clients ask for plots and statistics of
// a real file (density, histogram, scatter and gate statistics in turn) while
// nothing else runs, then while PX-9 predictions run without pause on two
// other clients. Reports each phase's p50 and p99 latency and the p99 ratio;
// goal: the ratio within 1.5. QV_MAIN_ROAD_CLIENTS and QV_MAIN_ROAD_SECONDS
// change the load (50 clients, 6 seconds a phase).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "app/session/file_cache.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// not the fallback.
std::size_t env_or(const char* name, std::size_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? static_cast<std::size_t>(std::strtoull(v, nullptr, 10)) : fallback;
}

const std::string& file_path() {
  // The static is set once, even when several threads ask at the same time. It is empty when there
  // is no shared data folder, which the benchmark checks before any phase runs.
  static const std::string p = [] {
    auto dir = qv::test::shared_data_dir();
    return dir ? (*dir / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs").string() : std::string();
  }();
  return p;
}

std::vector<std::pair<const char*, qv::Json>> main_road_calls() {
  const std::string path = file_path();
  return {
      {"get_density_data", qv::Json{{"path", path},
                                    {"xIndex", 0u},
                                    {"yIndex", 1u},
                                    {"xBins", 256u},
                                    {"yBins", 256u},
                                    {"xScale", "linear"},
                                    {"yScale", "linear"}}},
      {"get_histogram_data", qv::Json{{"path", path}, {"parameterIndex", 2u}, {"scale", "logicle"}, {"bins", 256u}}},
      {"get_gated_scatter_data", qv::Json{{"path", path}, {"xIndex", 0u}, {"yIndex", 1u}, {"maxEvents", 20000u}}},
      {"get_gate_statistics", qv::Json{{"path", path},
                                       {"gate",
                                        {{"type", "rectangle"},
                                         {"x_param_index", 0u},
                                         {"y_param_index", 1u},
                                         {"x_min", 0.0},
                                         {"x_max", 1e6},
                                         {"y_min", 0.0},
                                         {"y_max", 1e6}}}}},
  };
}

// The percentiles stay 0 when no call was made. The error holds the first failure seen and is
// empty when every call succeeded.
struct Phase {
  double p50_ms = 0, p99_ms = 0;
  std::size_t calls = 0, predictions = 0;
  std::string error;
};

// Runs one phase and joins every thread before returning, so the threads may hold references to
// these locals. Predictors take the first slots of the thread list and clients the rest; the joins
// below depend on that order.
Phase run_phase(std::size_t clients, std::chrono::seconds length, std::size_t predictors) {
  const auto calls = main_road_calls();
  std::atomic<bool> stop{false};
  std::atomic<std::size_t> predictions{0};
  std::mutex m;
  std::vector<double> latencies;
  std::string error;
  std::vector<std::thread> threads;
  for (std::size_t p = 0; p < predictors; ++p) {
    threads.emplace_back([&] {
      while (!stop.load()) {
        qv::CallResult r = qv::test::call_command("ai_predict_populations", qv::Json{{"filePath", file_path()}});
        // Taken after the prediction returns, so the lock covers only the bookkeeping and never
        // holds up a client for the length of a prediction.
        std::lock_guard<std::mutex> g(m);
        if (!r.ok && error.empty()) error = "prediction: " + r.error;
        ++predictions;
      }
    });
  }
  // The predictions are under way before the clients start.
  if (predictors > 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // Set after the head start, so the half second does not shorten the measured phase.
  const auto end = Clock::now() + length;
  for (std::size_t c = 0; c < clients; ++c) {
    // The client number is captured by value, because the loop changes it while the threads start.
    threads.emplace_back([&, c] {
      std::vector<double> own;
      // Clients start at different places in the list, so the four kinds of call are mixed from
      // the outset: client 0 starts with density, client 5 with 5 % 4 = 1, the histogram. Each
      // sends its next call when the last one returns, and a call begun before the end is finished
      // and counted.
      for (std::size_t i = c; Clock::now() < end; ++i) {
        const auto& [cmd, args] = calls[i % calls.size()];
        const auto t0 = Clock::now();
        qv::CallResult r = qv::test::call_command(cmd, args);
        // Kept in the thread's own list and merged once at the end, so clients do not wait on the
        // lock between calls. Failed calls are timed too.
        own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (!r.ok) {
          std::lock_guard<std::mutex> g(m);
          if (error.empty()) error = std::string(cmd) + ": " + r.error;
        }
      }
      std::lock_guard<std::mutex> g(m);
      latencies.insert(latencies.end(), own.begin(), own.end());
    });
  }
  // The order matters: clients are joined first so predictions run beside them to the last call,
  // then the flag is set, then the predictors are joined. Joining the predictors before setting
  // the flag would wait forever.
  for (std::size_t i = predictors; i < threads.size(); ++i) threads[i].join();
  stop = true;
  for (std::size_t i = 0; i < predictors; ++i) threads[i].join();
  Phase out;
  out.error = error;
  out.calls = latencies.size();
  out.predictions = predictions.load();
  // Must come before the percentiles, since size() - 1 would wrap round on an empty list.
  if (latencies.empty()) return out;
  std::sort(latencies.begin(), latencies.end());
  // Takes the value at the rank rounded down, without interpolation: with 1000 sorted latencies,
  // p99 is index 0.99 * 999 = 989.01, so 989.
  auto at = [&](double q) {
    return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
  };
  out.p50_ms = at(0.50);
  out.p99_ms = at(0.99);
  return out;
}

void BM_MainRoadBesidePredictions(benchmark::State& state) {
  if (file_path().empty() || !std::filesystem::exists(file_path())) {
    state.SkipWithError(("missing shared data: " + file_path()).c_str());
    return;
  }
  const std::size_t clients = env_or("QV_MAIN_ROAD_CLIENTS", 50);
  const std::chrono::seconds length(env_or("QV_MAIN_ROAD_SECONDS", 6));
  // Loaded ahead of the phases, so reading the file from disk is not part of a client's latency.
  qv::get_or_load_fcs_file(file_path());
  for (auto _ : state) {
    run_phase(clients, std::chrono::seconds(1), 0);  // warm caches
    Phase alone = run_phase(clients, length, 0);
    Phase beside = run_phase(clients, length, 2);
    // A failure in either phase ends the benchmark before any counter is set, so no ratio is
    // reported from a partly failed run.
    for (const Phase* p : {&alone, &beside}) {
      if (!p->error.empty()) {
        state.SkipWithError(p->error.c_str());
        return;
      }
    }
    state.counters["alone_p50_ms"] = alone.p50_ms;
    state.counters["alone_p99_ms"] = alone.p99_ms;
    state.counters["beside_p50_ms"] = beside.p50_ms;
    state.counters["beside_p99_ms"] = beside.p99_ms;
    // With 12 ms alone and 18 ms beside the predictions, this is 1.5, just at the goal.
    state.counters["p99_ratio"] = beside.p99_ms / alone.p99_ms;
    state.counters["calls_alone"] = static_cast<double>(alone.calls);
    state.counters["calls_beside"] = static_cast<double>(beside.calls);
    state.counters["predictions"] = static_cast<double>(beside.predictions);
  }
}
// One round already takes about 13.5 seconds at the default load: 1 to warm up, 6 alone, 0.5 of
// head start and 6 beside the predictions.
BENCHMARK(BM_MainRoadBesidePredictions)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
