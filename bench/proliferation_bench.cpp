// analyze_proliferation_cmd on a 1,000,000-event population (file cached,
// range gate evaluated on every call) and the analysis alone on the values.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/analysis/proliferation.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/dye_dilution.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

using namespace qv;

// The seven counts add up to 1,000,000 values. Both benchmarks build from this one spec, so the
// bare analysis and the command work on the same population and their times can be compared.
test::DyeDilution million() {
  test::DyeDilutionSpec spec;
  spec.counts = {80000, 150000, 250000, 240000, 160000, 80000, 40000};
  spec.seed = 2;
  return test::make_dye_dilution(spec);
}

void BM_AnalyzeProliferation(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count; the population is then built once, and always outside the timed loop.
  static const test::DyeDilution data = million();
  for (auto _ : state) {
    auto r = analyze_proliferation(data.values, std::nullopt);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.values.size()));
}
BENCHMARK(BM_AnalyzeProliferation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalyzeProliferationCmd(benchmark::State& state) {
  // Must stay declared before the path: the path's initializer writes into this directory, and
  // statics are destroyed in reverse order, so the directory outlives the string that points into
  // it.
  static test::TempDir dir;
  static const std::string path = [] {
    const test::DyeDilution data = million();
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CFSE"}};
    s.events.reserve(data.values.size());
    for (std::size_t e = 0; e < data.values.size(); ++e) {
      // The dye values go into column 2, the one paramIndex selects. Column 0 cycles through 0 to
      // 999, which lies inside the gate's -1 to 1e9.
      s.events.push_back({static_cast<double>(e % 1000), 500.0, data.values[e]});
    }
    return test::write_fcs(dir / "dye.fcs", s).string();
  }();
  // A gate keeping every event, so the population path is the one measured.
  const Json args{{"path", path},
                  {"paramIndex", 2},
                  {"gate", {{"type", "range"}, {"param_index", 0}, {"min", -1.0}, {"max", 1e9}}},
                  {"maxGenerations", 8}};
  for (auto _ : state) {
    auto r = test::call_command("analyze_proliferation_cmd", args);
    if (!r.ok) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AnalyzeProliferationCmd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
