// The proposers' fits on a million values or pairs: threshold search on its
// valley and its mixture path, the lymphocyte scatter gate and the singlet band;
// and the proposer tools end to end on a cached million-event file (scale,
// reads on the blocking pool, search, records and text).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include <sys/resource.h>

#include "app/copilot/proposers/find_threshold.hpp"
#include "app/copilot/proposers/singlet_proposer.hpp"
#include "app/session/file_cache.hpp"
#include "core/proposer/numerics.hpp"
#include "core/proposer/scatter_fit.hpp"
#include "core/proposer/singlet_fit.hpp"
#include "core/proposer/threshold_search.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

using namespace qv::proposer;

constexpr int kCount = 1'000'000;

// CPU time of every thread of the process, in milliseconds: on a busy
// machine this over the thread count is what the work takes on idle cores.
double process_cpu_ms() {
  // RUSAGE_SELF adds up all threads of the process, so work handed to a pool is counted, which a
  // timer on the calling thread would miss.
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Seconds are scaled up and microseconds down before adding: 2 s and 500,000 µs give 2,000 + 500
  // = 2,500 ms.
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// A scope guard: the start is read when the object is built and the counter is written when it is
// destroyed. Declare it after the input data and before the loop, so the setup stays out of the
// figure. It holds a reference to the state and must not outlive it.
struct CpuCounter {
  benchmark::State& state;
  double start = process_cpu_ms();
  ~CpuCounter() {
    // The destructor runs after the loop, when the iteration count is final, so the total can be
    // divided into a mean per iteration.
    state.counters["all_threads_cpu_ms"] =
        benchmark::Counter((process_cpu_ms() - start) / static_cast<double>(state.iterations()));
  }
};
// The mixture data is placed on the asinh scale with this pair and searched with the same pair, so
// the generator and the searches have to change together.
constexpr double kC = 150, kTop = 262144;

// Two modes with a wide gap: 60 % around 0 with spread 80, so three spreads reach about 240, and
// 40 % log-normal with median 5,000, whose lower three-sigma point is 5000·exp(-1.05), about
// 1,750. The empty stretch between them is what leads the search to its valley path.
const std::vector<double>& valley_values() {
  static const std::vector<double> v = [] {
    std::mt19937_64 rng(1);
    std::normal_distribution<double> neg(0, 80);
    std::lognormal_distribution<double> pos(std::log(5000.0), 0.35);
    std::bernoulli_distribution negative(0.6);
    std::vector<double> out;
    for (int i = 0; i < kCount; ++i) out.push_back(negative(rng) ? neg(rng) : pos(rng));
    return out;
  }();
  return v;
}

// The modes sit at 0.45 and 0.55 on the unit scale with spreads 0.03 and 0.04. Two spreads from
// each reach 0.51 and 0.47, so they overlap and leave no clear gap. The draws are mapped back to
// raw values because the search takes raw values.
const std::vector<double>& mixture_values() {
  static const std::vector<double> v = [] {
    std::mt19937_64 rng(2);
    std::normal_distribution<double> a(0.45, 0.03), b(0.55, 0.04);
    std::bernoulli_distribution first(0.5);
    std::vector<double> out;
    for (int i = 0; i < kCount; ++i) out.push_back(from_unit_asinh(first(rng) ? a(rng) : b(rng), kC, kTop));
    return out;
  }();
  return v;
}

void BM_ThresholdSearchValley(benchmark::State& state) {
  const std::vector<double>& values = valley_values();
  CpuCounter cpu{state};
  for (auto _ : state) {
    auto r = threshold_search(values, kC, kTop);
    // The variant is tested before std::get, which would throw on the other alternative. A finding
    // by another method counts as an error too, so the benchmark can't quietly report the time of
    // a different path.
    if (!std::holds_alternative<ThresholdFinding>(r) || std::get<ThresholdFinding>(r).method != "valley")
      state.SkipWithError("not the valley path");
    benchmark::DoNotOptimize(r);
  }
}
// Real time drives the iteration count, since CPU time of the calling thread alone would leave out
// work done on other threads.
BENCHMARK(BM_ThresholdSearchValley)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThresholdSearchMixture(benchmark::State& state) {
  const std::vector<double>& values = mixture_values();
  CpuCounter cpu{state};
  for (auto _ : state) {
    auto r = threshold_search(values, kC, kTop);
    if (!std::holds_alternative<ThresholdFinding>(r) || std::get<ThresholdFinding>(r).method != "mixture") {
      // The message tells which case occurred: the search's own text when it found nothing,
      // otherwise the name of the method it used instead of the mixture.
      state.SkipWithError(std::holds_alternative<std::string>(r) ? std::get<std::string>(r).c_str()
                                                                 : std::get<ThresholdFinding>(r).method.c_str());
      break;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ThresholdSearchMixture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The events are made anew on each call of this function, but before the CPU counter starts and
// outside the loop. The fixed seed makes each rebuild identical.
void BM_FitScatterGateLymphocytes(benchmark::State& state) {
  std::mt19937_64 rng(3);
  struct Pop {
    double fsc, fsc_sd, ssc, ssc_log_sd;
  };
  const Pop pops[] = {
      {6000, 3000, 2000, 0.6}, {50000, 5000, 8000, 0.15}, {85000, 8000, 30000, 0.2}, {100000, 10000, 100000, 0.15}};
  // Percentages in the order of the populations above. They must add up to 100, or the walk below
  // could run past the last entry.
  const int share[] = {10, 40, 15, 35};
  std::vector<double> fsc, ssc;
  for (int i = 0; i < kCount; ++i) {
    // Subtracting shares until the rest fits picks the population. For r = 55: 55 - 10 = 45, 45 -
    // 40 = 5, and 5 < 15, so k = 2. Going by i % 100 makes the shares exact, not random.
    int k = 0, r = i % 100;
    while (r >= share[k]) r -= share[k], ++k;
    std::normal_distribution<double> f(pops[k].fsc, pops[k].fsc_sd);
    std::lognormal_distribution<double> s(std::log(pops[k].ssc), pops[k].ssc_log_sd);
    // The first population has mean 6,000 and spread 3,000, so a draw more than two spreads low
    // would be negative; the absolute value folds it back to a positive scatter.
    fsc.push_back(std::abs(f(rng)));
    ssc.push_back(s(rng));
  }
  CpuCounter cpu{state};
  for (auto _ : state) {
    auto r = fit_scatter_gate(fsc, ssc, ScatterTarget::Lymphocytes);
    if (!std::holds_alternative<ScatterFit>(r)) state.SkipWithError("no fit");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FitScatterGateLymphocytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Singlets keep height near 0.8 of area with about 2 % noise. In every tenth event the area grows
// by 1.9 but the height by only 1.15, so the ratio falls to about 0.48. An area of 60,000 with
// height 48,000 becomes 114,000 with 55,200, well off the band.
void BM_FitSingletBand(benchmark::State& state) {
  std::mt19937_64 rng(4);
  std::lognormal_distribution<double> area(std::log(60000.0), 0.3);
  std::normal_distribution<double> spread(0, 0.02);
  std::vector<double> a, h;
  for (int i = 0; i < kCount; ++i) {
    const double x = area(rng), y = 0.8 * x * std::exp(spread(rng));
    const bool d = i % 10 == 9;
    a.push_back(d ? 1.9 * x : x);
    h.push_back(d ? 1.15 * y : y);
  }
  CpuCounter cpu{state};
  for (auto _ : state) {
    auto r = fit_singlet_band(a, h, +1);
    if (!std::holds_alternative<SingletBandFit>(r)) state.SkipWithError("no fit");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FitSingletBand)->Unit(benchmark::kMillisecond)->UseRealTime();

// A million events: FSC-A, FSC-H (singlet ridge with 10 % doublets), SSC-A,
// CD4 and CD8 (two modes each), written once and held in the file cache.
const qv::ai::ProposerPopulation& million_event_population() {
  // Declared before the population because its initializer writes the file here; being static, the
  // directory stays in place for every benchmark that reads the file.
  static qv::test::TempDir dir;
  static const qv::ai::ProposerPopulation pop = [] {
    std::mt19937_64 rng(5);
    std::normal_distribution<double> unit(0, 1);
    qv::test::FcsSpec spec;
    spec.params = {{"FSC-A"}, {"FSC-H"}, {"SSC-A"}, {"FL1-A", "CD4"}, {"FL2-A", "CD8"}};
    spec.events.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
      const double h = 40000 + 8000 * unit(rng);
      // Height is drawn first and area follows from it: a height of 40,000 gives an area near
      // 48,000, or near 91,200 for a doublet.
      const double area = (i % 10 == 0 ? 1.9 : 1.0) * h * 1.2 * (1 + 0.03 * unit(rng));
      const double ssc = std::pow(10.0, (i % 4 == 0 ? 4.4 : 3.2) + 0.08 * unit(rng));
      // CD4 goes by i % 2 and CD8 by i % 3, so over six events all four quadrants fill: i = 3 is
      // positive for both, 0 for CD8 only, 1 and 5 for CD4 only, 2 and 4 for neither.
      const double cd4 = i % 2 == 0 ? 80 * unit(rng) : std::exp(std::log(5000.0) + 0.35 * unit(rng));
      const double cd8 = i % 3 == 0 ? std::exp(std::log(3000.0) + 0.3 * unit(rng)) : 60 * unit(rng);
      spec.events.push_back({area, h, ssc, cd4, cd8});
    }
    qv::ai::ProposerPopulation p;
    p.name = "All events";
    p.path = qv::test::write_fcs(dir / "million.fcs", spec).string();
    // A parameter without a long name gets an empty string, so the channel list keeps one entry
    // per column in file order.
    for (const auto& c : spec.params) p.channels.push_back({c.name, c.long_name.value_or("")});
    // Loads the file once here, so the first timed call finds it in the cache instead of paying
    // for the read.
    qv::get_or_load_fcs_file(p.path);
    return p;
  }();
  return pop;
}

// Shared body of the three tool benchmarks. The population is fetched and the arguments are parsed
// before the CPU counter starts, so writing and loading the file on first use is not charged to
// the tool.
void run_tool(benchmark::State& state, const char* args, bool singlet) {
  const qv::ai::ProposerPopulation& pop = million_event_population();
  const qv::Json a = qv::parse_json(args);
  CpuCounter cpu{state};
  for (auto _ : state) {
    // Reset for each call, so every iteration starts from the same value and does the same work.
    std::uint64_t counter = 0;
    qv::ai::ProposerOutcome o =
        singlet ? qv::ai::run_propose_singlet_gate(a, pop, counter) : qv::ai::run_find_threshold(a, pop, counter);
    if (o.failed) state.SkipWithError(o.text.c_str());
    benchmark::DoNotOptimize(o);
  }
}

void BM_FindThresholdOneDimension(benchmark::State& state) { run_tool(state, R"({"marker": "CD4"})", false); }
BENCHMARK(BM_FindThresholdOneDimension)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindThresholdQuadrants(benchmark::State& state) {
  run_tool(state, R"({"marker": "CD4", "y_marker": "CD8"})", false);
}
BENCHMARK(BM_FindThresholdQuadrants)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProposeSingletGate(benchmark::State& state) { run_tool(state, "{}", true); }
BENCHMARK(BM_ProposeSingletGate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
