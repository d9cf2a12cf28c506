// Statistical tests over a cached 1,000,000-event, 30-parameter file: Welch
// on two whole-file populations, Mann-Whitney (normal approximation) on two
// and Kruskal-Wallis on four, through the command body with its loading; and
// the exact Mann-Whitney of 49 + 49 values, Shapiro-Wilk of 5,000 values and
// one studentized range tail on their own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/analysis/stat_tests.hpp"
#include "app/session/file_cache.hpp"
#include "core/stats/distributions.hpp"
#include "core/stats/shapiro_wilk.hpp"
#include "core/stats/unpaired_tests.hpp"
#include "tests/support/fcs_writer.hpp"

namespace {

using namespace qv;

constexpr std::size_t kEvents = 1000000, kParams = 30;

const std::string& bench_file() {
  static const std::string path = [] {
    test::FcsSpec s;
    s.datatype = 'F';
    for (std::size_t p = 0; p < kParams; ++p) s.params.push_back({"P" + std::to_string(p + 1) + "-A"});
    std::mt19937_64 rng(11);
    std::lognormal_distribution<double> bright(8, 1.2);
    std::normal_distribution<double> dim(0, 150);
    s.events.resize(kEvents);
    for (auto& e : s.events) {
      e.resize(kParams);
      for (std::size_t p = 0; p < kParams; ++p) e[p] = (rng() % 3 == 0) ? bright(rng) : dim(rng);
    }
    auto dir = std::filesystem::temp_directory_path() / "quarivent-stat-tests-bench";
    std::filesystem::create_directories(dir);
    return test::write_fcs(dir / "events.fcs", s).string();
  }();
  get_or_load_fcs_file(path);
  return path;
}

std::vector<StatTestGroup> whole_file_groups(std::size_t k) {
  std::vector<StatTestGroup> g;
  for (std::size_t i = 0; i < k; ++i)
    g.push_back(
        {"P" + std::to_string(i + 2), bench_file(), std::nullopt, std::nullopt, 2 + i, std::nullopt, std::nullopt});
  return g;
}

void run_file_test(benchmark::State& state, const char* word, std::size_t groups) {
  const auto g = whole_file_groups(groups);
  for (auto _ : state) {
    StatTestResult r = compute_statistical_test(word, g);
    benchmark::DoNotOptimize(r);
  }
}

void BM_WelchTwoMillionEventGroups(benchmark::State& state) { run_file_test(state, "welch", 2); }
BENCHMARK(BM_WelchTwoMillionEventGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MannWhitneyApproximationTwoGroups(benchmark::State& state) { run_file_test(state, "mann-whitney", 2); }
BENCHMARK(BM_MannWhitneyApproximationTwoGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KruskalWallisFourGroups(benchmark::State& state) { run_file_test(state, "kruskal-wallis", 4); }
BENCHMARK(BM_KruskalWallisFourGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MannWhitneyExact49And49(benchmark::State& state) {
  std::mt19937_64 rng(2);
  std::vector<double> a(49), b(49);
  for (auto& v : a) v = static_cast<double>(rng() % 40);  // ties
  for (auto& v : b) v = static_cast<double>(rng() % 45);
  for (auto _ : state) {
    auto r = mann_whitney_test(a, b, "a", "b");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_MannWhitneyExact49And49)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShapiroWilk5000(benchmark::State& state) {
  std::mt19937_64 rng(4);
  std::normal_distribution<double> z(10, 2);
  std::vector<double> x(5000);
  for (auto& v : x) v = z(rng);
  for (auto _ : state) {
    auto r = shapiro_wilk_test(x);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ShapiroWilk5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StudentizedRangeTail(benchmark::State& state) {
  double q = 3.877;
  for (auto _ : state) {
    double p = studentized_range_upper_tail(q, 3, 10);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_StudentizedRangeTail)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
