// The Copilot tool executor on its common paths: the parameter listing of a
// cached 53-channel file, the sample metadata of a file with 500 keywords,
// refused calls (unknown name, missing file, missing argument), and the
// numbers from the events: statistics, distributions, the bivariate summary
// and the singlet trend of a three-gate population of a cached 1,000,000-event
// file, and the singlet corridor of 50,000 pulse pairs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/copilot/channels/singlet_corridor.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

using qv::Json;
using qv::ai::ToolCall;
using qv::ai::WorkspaceContext;

void BM_ListParametersMassFile(benchmark::State& state) {
  auto data = qv::test::shared_data_dir();
  if (!data) {
    state.SkipWithError("the shared data folder is missing");
    return;
  }
  WorkspaceContext c;
  c.active_file_path = (*data / "fcs" / "mass" / "130515_C2_stim_CD19-.fcs").string();
  ToolCall call{"b", "list_parameters", Json::object()};
  if (qv::ai::execute_tool(call, c).is_error) {  // loads it into the cache
    state.SkipWithError("the mass cytometry file did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::execute_tool(call, c));
}
BENCHMARK(BM_ListParametersMassFile)->Unit(benchmark::kMicrosecond);

void BM_SampleMetadata500Keywords(benchmark::State& state) {
  qv::test::TempDir dir;
  qv::test::FcsSpec s;
  s.params = {{"FSC-A"}, {"SSC-A"}};
  s.events = {{1, 2}};
  // Half standard-looking (contain $COM, $OP ...), half not.
  const char* stems[] = {"$COMMENT", "$OPERATOR", "CUSTOM", "VENDOR"};
  while (s.keywords.size() + 20 < 500) {
    const std::size_t i = s.keywords.size();
    s.keywords.emplace_back(std::string(stems[i % 4]) + std::to_string(i), "value " + std::to_string(i));
  }
  WorkspaceContext c;
  c.active_file_path = qv::test::write_fcs(dir / "k500.fcs", s).string();
  ToolCall call{"b", "get_sample_metadata", Json::object()};
  auto first = qv::ai::execute_tool(call, c);
  if (first.is_error) {
    state.SkipWithError(first.text.c_str());
    return;
  }
  state.SetLabel(first.text.substr(0, first.text.find('\n')));
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::execute_tool(call, c));
  qv::evict_fcs_file(*c.active_file_path);
}
BENCHMARK(BM_SampleMetadata500Keywords)->Unit(benchmark::kMicrosecond);

void BM_RefusedCalls(benchmark::State& state) {
  WorkspaceContext none;
  ToolCall calls[] = {{"b", "propose_scatter_gate", Json::object()},
                      {"b", "get_statistics", Json::object()},
                      {"b", "evaluate_gate", Json::array()},
                      {"b", "build_figure", Json::object()}};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::execute_tool(calls[i++ & 3], none));
}
BENCHMARK(BM_RefusedCalls)->Unit(benchmark::kNanosecond);

// 1,000,000 events of 12 channels (FSC-A, FSC-H with doublets, then ten
// log-normal channels), cached, and a population inside three gates.
struct MillionEvents {
  qv::test::TempDir dir;
  WorkspaceContext context;
  std::optional<qv::GateSpec> population;
  MillionEvents() {
    qv::test::FcsSpec s;
    s.params = {{"FSC-A"}, {"FSC-H"}};
    for (int p = 0; p < 10; ++p) s.params.push_back({"FL" + std::to_string(p + 1) + "-A"});
    std::mt19937_64 rng(1);
    std::lognormal_distribution<double> area(std::log(50000.0), 0.35), marker(std::log(800.0), 1.0);
    std::normal_distribution<double> noise(0, 0.02);
    s.events.resize(1000000);
    for (std::size_t e = 0; e < s.events.size(); ++e) {
      auto& row = s.events[e];
      const double a = area(rng);
      row.push_back(e % 7 == 0 ? 2 * a : a);
      row.push_back(0.87 * a * (1 + noise(rng)));
      for (int p = 0; p < 10; ++p) row.push_back(marker(rng) - 100);
    }
    context.active_file_path = qv::test::write_fcs(dir / "million.fcs", s).string();
    qv::GateSpec::Boolean all;
    all.operation = qv::BooleanOperation::And;
    all.operands.push_back(qv::GateSpec(qv::GateSpec::Rectangle{0, 1, 10000, 200000, 5000, 200000}));
    all.operands.push_back(qv::GateSpec(qv::GateSpec::Range{2, -1000, 1e6}));
    all.operands.push_back(qv::GateSpec(qv::GateSpec::Ellipse{0, 1, 60000, 50000, 80000, 60000, 0.7}));
    population = qv::GateSpec(all);
    qv::ai::GateContextEntry g;
    g.id = "g3";
    g.name = "Third";
    g.gate_type = "ellipse";
    g.population_gate = population;
    context.gates.push_back(g);
  }
};

// Made once; its folder (a 50 MB file) goes at exit. The file cache, built
// after it, is gone by then, so nothing is evicted.
MillionEvents& million() {
  static MillionEvents m;
  return m;
}

void run_warm(benchmark::State& state, const char* tool, const char* args) {
  MillionEvents& m = million();
  ToolCall call{"b", tool, qv::parse_json(args)};
  auto first = qv::ai::execute_tool(call, m.context);  // warms the file cache
  if (first.is_error) {
    state.SkipWithError(first.text.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::execute_tool(call, m.context));
}

void BM_GetStatisticsThreeGates(benchmark::State& state) {
  run_warm(state, "get_statistics", R"({"parameter_index": 5, "gate_id": "g3"})");
}
BENCHMARK(BM_GetStatisticsThreeGates)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalyzeDistributionsTenChannels(benchmark::State& state) {
  run_warm(state, "analyze_distributions",
           R"({"parameter_indices": [2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "gate_id": "g3"})");
}
BENCHMARK(BM_AnalyzeDistributionsTenChannels)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalyzeBivariateThreeGates(benchmark::State& state) {
  run_warm(state, "analyze_bivariate_distribution",
           R"({"x_parameter_index": 3, "y_parameter_index": 4, "gate_id": "g3"})");
}
BENCHMARK(BM_AnalyzeBivariateThreeGates)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh request context each time: the population is loaded and fitted.
void BM_PopulationSingletTrend(benchmark::State& state) {
  MillionEvents& m = million();
  for (auto _ : state) {
    qv::ai::SingletTrendContext context;
    auto r = qv::ai::build_singlet_corridor_gate(*m.context.active_file_path, 0, 1, m.population, context);
    if (!std::holds_alternative<qv::ai::SingletTrend>(r)) {
      state.SkipWithError(std::get<std::string>(r).c_str());
      return;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PopulationSingletTrend)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindSingletCorridor50k(benchmark::State& state) {
  std::mt19937_64 rng(2);
  std::lognormal_distribution<double> area(std::log(50000.0), 0.35);
  std::normal_distribution<double> noise(0, 0.02);
  std::vector<std::pair<double, double>> pairs;
  for (int i = 0; i < 50000; ++i) {
    const double a = area(rng);
    pairs.emplace_back(i % 7 == 0 ? 2 * a : a, 0.87 * a * (1 + noise(rng)));
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::proposer::find_singlet_corridor(pairs, qv::proposer::PulsePairOrientation::XAreaYHeight, -inf, inf));
}
BENCHMARK(BM_FindSingletCorridor50k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
