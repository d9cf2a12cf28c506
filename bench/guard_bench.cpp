// The typed-boundary guard: reading the numbers of 100 KB of conversation
// text, and the whole guard of a typed CD4/CD8 rectangle on a cached
// 1,000,000-event file (axis ranges raw or compensated, the compensated
// events already cached) against a turn's evidence.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/proposals/typed_boundaries.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/ai/guard/number_scan.hpp"
#include "bench/million_panel_file.hpp"

namespace {

using qv::Json;
using namespace qv::ai;

// Tool answers and analyst sentences as a turn holds them, repeated to 100 KB.
std::string conversation_text() {
  const std::string piece =
      "[3] FL2-A (CD4): median 1,234.5 MAD 210 P5 -200 P95 12,400 (2.5k above the valley)\n"
      "X: min -512 P1 12 P5 88 P25 1.500 P50 2.3e3 P75 4,100 P95 9^2 P99 15,500 max 262,143\n"
      "Please cut CD4 at 1,200 and CD8 around \xef\xbc\x91\xef\xbc\x92\xef\xbc\x93 \xe2\x88\x92"
      "50; FSC-1 is 50%, "
      "CD45RA 3rd 10x.\n";
  std::string text;
  while (text.size() < 100 * 1024) text += piece;
  return text;
}

void BM_ExtractNumbers100KB(benchmark::State& state) {
  const std::string text = conversation_text();
  std::size_t tokens = 0;
  for (auto _ : state) {
    auto t = extract_numbers(text);
    tokens = t.size();
    benchmark::DoNotOptimize(t);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetLabel(std::to_string(tokens) + " tokens");
}
BENCHMARK(BM_ExtractNumbers100KB)->Unit(benchmark::kMicrosecond);

void run_guard(benchmark::State& state, bool compensated) {
  WorkspaceContext context;
  context.active_file_path = qv::bench::million_panel_file();
  if (compensated) {
    context.spillover_channels = std::vector<std::string>{"FL2-A", "FL3-A"};
    context.spillover_values = std::vector<double>{1, 0.12, 0.03, 1};
  }
  const std::vector<qv::ChannelLabel> channels =
      channel_alias_table(qv::build_fcs_info(qv::bench::million_panel_file()).parameters, context);
  const GuardFile file{qv::bench::million_panel_file(), channels};
  // A turn's evidence: a few hundred values per channel, the cut last.
  ConversationEvidence evidence;
  for (int i = 0; i < 300; ++i) {
    evidence.file(3, 100.0 * i + 7, CutSource::analysis);
    evidence.file(4, 100.0 * i + 7, CutSource::analysis);
  }
  evidence.file(3, 21000, CutSource::proposal);
  evidence.file(4, 19000, CutSource::proposal);
  for (int i = 0; i < 20; ++i) evidence.user_numbers.push_back({{"cut", "cd4", "at"}, std::string("CD4+"), 50.0 * i});
  const Json rectangle{{"name", "CD4+CD8-"},
                       {"gate_type", "rectangle"},
                       {"x_parameter_index", 3},
                       {"y_parameter_index", 4},
                       {"coordinates", {{"x_min", 21000}, {"x_max", 60000}, {"y_min", -1e6}, {"y_max", 19000}}}};
  BoundaryCheck first = hand_typed_boundary_check(evidence, {}, rectangle, file, context);  // loads the file
  if (!first.clean()) {
    state.SkipWithError(first.complaints.front().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(hand_typed_boundary_check(evidence, {}, rectangle, file, context));
}

void BM_TypedRectangleRawRanges1M(benchmark::State& state) { run_guard(state, false); }
void BM_TypedRectangleCompensatedRanges1M(benchmark::State& state) { run_guard(state, true); }
BENCHMARK(BM_TypedRectangleRawRanges1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedRectangleCompensatedRanges1M)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
