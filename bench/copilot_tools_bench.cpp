// The Copilot tool executor on its common paths: the parameter listing of a
// cached 53-channel file, the sample metadata of a file with 500 keywords,
// and refused calls (unknown name, missing file, missing argument).
#include <benchmark/benchmark.h>

#include <string>

#include "app/ai/tool_executor.hpp"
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

}  // namespace

BENCHMARK_MAIN();
