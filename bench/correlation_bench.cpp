// get_correlation_matrix (Spearman, 30 parameters, a gated 1,000,000-event
// population sampled to 10,000 events; file cached, gate evaluated on every
// call) and one 4PL fit of 100 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/analysis/dose_response.hpp"
#include "core/random.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

using namespace qv;

// The library may call this function several times while it settles the iteration count. The
// folder and path are static so that the million-event file is written once, and dir comes first
// because the path's initialiser writes into it.
void BM_CorrelationMatrixCmd(benchmark::State& state) {
  static test::TempDir dir;
  static const std::string path = [] {
    test::FcsSpec s;
    constexpr int kParams = 30;
    for (int p = 0; p < kParams; ++p) s.params.push_back({"P" + std::to_string(p)});
    SplitMix64 rng(7);
    s.events.resize(1000000);
    for (auto& e : s.events) {
      e.resize(kParams);
      const double base = rng.uniform() * 1000;
      // All parameters of an event share base, so they are correlated, while the noise grows with
      // p. P0 is base plus up to 500, P29 is three times base plus up to 15,000, so later
      // parameters follow base less closely.
      for (int p = 0; p < kParams; ++p) e[p] = base * (p % 3 + 1) + rng.uniform() * 500 * (p + 1);
    }
    return test::write_fcs(dir / "wide.fcs", s).string();
  }();
  Json indices = Json::array();
  for (int p = 0; p < 30; ++p) indices.push_back(p);
  // The range on parameter 0 is far wider than its values, about 0 to 1500, so the gate is
  // evaluated for the whole file but removes no event before sampling.
  const Json args{{"path", path},
                  {"parameterIndices", indices},
                  {"maxEvents", 10000},
                  {"population", {{"type", "range"}, {"param_index", 0}, {"min", -1.0}, {"max", 1e9}}},
                  {"method", "spearman"}};
  for (auto _ : state) {
    auto r = test::call_command("get_correlation_matrix", args);
    if (!r.ok) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CorrelationMatrixCmd)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FourPlFit100(benchmark::State& state) {
  std::vector<double> conc, resp;
  SplitMix64 rng(3);
  for (int i = 0; i < 100; ++i) {
    // x is the base-10 logarithm of the dose. Dividing by 99 puts both ends in the series: i = 0
    // gives -2 (dose 0.01) and i = 99 gives 3 (dose 1000).
    const double x = -2 + 5.0 * i / 99;
    conc.push_back(std::pow(10.0, x));
    // A rising curve from 5 to 80 with its midpoint at x = 0.7 and slope 1.2, plus noise of at
    // most 2 either way. At x = 0.7 the power is 1, so the response before noise is 5 + 75 / 2 =
    // 42.5.
    resp.push_back(5 + 75 / (1 + std::pow(10.0, (0.7 - x) * 1.2)) + (rng.uniform() - 0.5) * 4);
  }
  for (auto _ : state) {
    auto f = fit_dose_response(conc, resp, SlopeConstraint::Free);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_FourPlFit100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
