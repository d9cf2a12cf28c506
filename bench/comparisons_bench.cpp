// Group comparisons: Dunnett over 8 groups (7 p values), Tukey over 10
// groups, the summary of a 1,000,000-event population through
// get_group_summary (file cached), and the exact Wilcoxon test of 49 pairs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/stats/dunnett.hpp"
#include "core/stats/paired.hpp"
#include "core/stats/posthoc.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"

namespace {

using namespace qv;

// The fixed seed gives the same data on every run. Means rise by 0.3 and sizes by one from group
// to group, so normal_groups(8, 20) holds 20 to 27 values around means of 10 to 12.1: unequal
// sizes and real differences.
std::vector<ValueGroup> normal_groups(std::size_t k, std::size_t n) {
  std::mt19937_64 rng(8);
  std::vector<ValueGroup> g;
  for (std::size_t i = 0; i < k; ++i) {
    std::normal_distribution<double> z(10 + 0.3 * static_cast<double>(i), 2);
    ValueGroup v{"g" + std::to_string(i), {}};
    for (std::size_t j = 0; j < n + i; ++j) v.values.push_back(z(rng));
    g.push_back(std::move(v));
  }
  return g;
}

void BM_DunnettEightGroups(benchmark::State& state) {
  const auto g = normal_groups(8, 20);
  for (auto _ : state) {
    auto r = dunnett_comparisons(g, 0);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DunnettEightGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TukeyTenGroups(benchmark::State& state) {
  const auto g = normal_groups(10, 30);
  for (auto _ : state) {
    auto r = tukey_comparisons(g);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_TukeyTenGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

// The static's initialiser runs once per process, so the million events are drawn and written on
// the first call only. The reference returned stays valid until the program ends.
const std::string& bench_file() {
  static const std::string path = [] {
    test::FcsSpec s;
    s.datatype = 'F';
    s.params = {{"FSC-A"}, {"FL1-A"}};
    std::mt19937_64 rng(5);
    std::lognormal_distribution<double> bright(8, 1.2);
    std::normal_distribution<double> dim(0, 150);
    s.events.resize(1000000);
    // About one event in three takes its second value from the bright distribution, the rest from
    // the dim one, which gives that column two populations. Braced elements are evaluated left to
    // right, so the order of the draws is fixed.
    for (auto& e : s.events) e = {bright(rng), (rng() % 3 == 0) ? bright(rng) : dim(rng)};
    auto dir = std::filesystem::temp_directory_path() / "quarivent-comparisons-bench";
    std::filesystem::create_directories(dir);
    return test::write_fcs(dir / "events.fcs", s).string();
  }();
  // Loading here, before the caller's timed loop starts, keeps the first read of the file out of
  // the measurement.
  get_or_load_fcs_file(path);
  return path;
}

void BM_GroupSummaryMillionEvents(benchmark::State& state) {
  const Json args = {{"groups", Json::array({{{"label", "all"}, {"file_path", bench_file()}, {"param_index", 1}}})}};
  for (auto _ : state) {
    CallResult r = test::call_command("get_group_summary", args);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_GroupSummaryMillionEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WilcoxonExact49Pairs(benchmark::State& state) {
  std::mt19937_64 rng(6);
  std::normal_distribution<double> z(0, 1);
  std::vector<double> a(49), b(49);
  // The comma has a[i] drawn before b[i] reads it. The differences b - a scatter around 0.3 with
  // SD 1, and continuous draws make ties and zero differences practically impossible.
  for (std::size_t i = 0; i < 49; ++i) a[i] = z(rng), b[i] = a[i] + 0.3 + z(rng);
  for (auto _ : state) {
    auto r = wilcoxon_signed_rank("a", a, "b", b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_WilcoxonExact49Pairs)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
