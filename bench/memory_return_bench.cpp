// Memory that comes back: three 1,000,000-event files opened, plotted,
// compensated and evicted through the commands as the page calls them, the
// three side by side, three rounds. After each round, with every file
// evicted, the process's resident memory is compared with its start; goal:
// within 300 MB. Run: build/bench/memory_return_bench
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/json.hpp"
#include "core/memory.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

constexpr std::size_t kEvents = 1'000'000, kFluor = 12, kFirstFluor = 3, kParams = kFirstFluor + kFluor;
constexpr double kMiB = 1024.0 * 1024.0;

struct Files {
  qv::test::TempDir dir;
  std::vector<std::string> paths;
  qv::Json spillover;
  Files() {
    for (std::size_t f = 0; f < 3; ++f) {
      qv::test::FcsSpec s;
      s.datatype = 'F';
      s.params = {{"FSC-A"}, {"SSC-A"}, {"FSC-H"}};
      for (std::size_t k = 0; k < kFluor; ++k) s.params.emplace_back("FL" + std::to_string(k + 1) + "-A");
      // Raw bytes: a million row vectors would dominate the set-up.
      std::string raw(kEvents * kParams * 4, '\0');
      for (std::size_t i = 0; i < kEvents * kParams; ++i) {
        const float v = static_cast<float>(((i + f) * 2654435761u) % 262144);
        std::memcpy(raw.data() + 4 * i, &v, 4);
      }
      s.events.assign(kEvents, {});  // for $TOT only
      s.raw_data = std::move(raw);
      paths.push_back(qv::test::write_fcs(dir / ("file" + std::to_string(f) + ".fcs"), s).string());
    }
    qv::Json channels = qv::Json::array(), values = qv::Json::array();
    for (std::size_t k = 0; k < kFluor; ++k) channels.push_back("FL" + std::to_string(k + 1) + "-A");
    for (std::size_t i = 0; i < kFluor; ++i)
      for (std::size_t j = 0; j < kFluor; ++j) values.push_back(i == j ? 1.0 : (j == i + 1 ? 0.1 : 0.0));
    spillover = {{"spilloverChannels", channels}, {"spilloverValues", values}};
  }
};

// Open, the page's first plots, compensated plots of matrix channels, evict.
std::string session_of(const std::string& path, const qv::Json& spillover) {
  auto with_matrix = [&](qv::Json a) {
    for (auto& [k, v] : spillover.items()) a[k] = v;
    return a;
  };
  const std::vector<std::pair<std::string, qv::Json>> calls = {
      {"open_fcs_file", {{"path", path}}},
      {"get_scatter_data", {{"path", path}, {"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 50000}}},
      {"get_density_data", {{"path", path}, {"xIndex", 0}, {"yIndex", 1}}},
      {"get_histogram_data", {{"path", path}, {"parameterIndex", 1}}},
      {"get_compensated_scatter_data",
       with_matrix({{"path", path}, {"xIndex", kFirstFluor}, {"yIndex", kFirstFluor + 1}, {"maxEvents", 50000}})},
      {"get_compensated_density_data",
       with_matrix({{"path", path}, {"xIndex", kFirstFluor + 2}, {"yIndex", kFirstFluor + 5}})},
      {"get_histogram_data", with_matrix({{"path", path}, {"parameterIndex", kFirstFluor + 7}, {"scale", "logicle"}})},
      {"evict_fcs_file", {{"path", path}}},
  };
  for (const auto& [cmd, args] : calls) {
    qv::CallResult r = qv::test::call_command(cmd, args);
    if (!r.ok) return cmd + ": " + r.error;
  }
  return {};
}

void BM_ThreeFilesOpenedAndEvicted(benchmark::State& state) {
  static Files files;
  // The start: an idle process whose set-up buffers are gone.
  qv::release_free_memory();
  const double start = static_cast<double>(qv::resident_bytes()) / kMiB;
  double worst = 0.0;
  for (auto _ : state) {
    std::vector<std::string> errors(files.paths.size());
    std::vector<std::thread> clients;
    for (std::size_t f = 0; f < files.paths.size(); ++f)
      clients.emplace_back([&, f] { errors[f] = session_of(files.paths[f], files.spillover); });
    for (auto& t : clients) t.join();
    for (const auto& e : errors)
      if (!e.empty()) {
        state.SkipWithError(e.c_str());
        return;
      }
    const double now = static_cast<double>(qv::resident_bytes()) / kMiB;
    if (now - start > worst) worst = now - start;
  }
  // In use by live blocks and kept free by the allocator, after the last round.
  const struct mallinfo2 mi = mallinfo2();
  state.counters["heap_in_use_MiB"] = static_cast<double>(mi.uordblks + mi.hblkhd) / kMiB;
  state.counters["heap_kept_free_MiB"] = static_cast<double>(mi.fordblks) / kMiB;
  state.counters["start_MiB"] = start;
  state.counters["growth_after_evict_MiB"] = worst;
  state.counters["goal_MiB"] = 300.0 * 1e6 / kMiB;
}
BENCHMARK(BM_ThreeFilesOpenedAndEvicted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
