// The create_gate checks: the validation of a 100-vertex polygon on a
// 30-channel panel with its two data ranges and the panel's marker index
// already known (the index is built once per preparation, timed on its
// own), and the whole
// preparation on a cached 1,000,000-event file, the two axis ranges read
// raw or compensated (the compensated events already cached). The turn's
// pending set: registering one gate against 200 workspace and 50 pending
// gates, and the end-of-turn order of 100 actions.
// Then the proposer dispatch of propose_scatter_gate on that file: end to
// end, the scatter fit alone on the same two columns (the difference is the
// dispatcher's and the proposer's own work), and the proposal and text of a
// finished fit. Last, create_gate and create_quadrant_gates from a
// find_threshold proposal of that file, on a fresh copy of the turn each time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/copilot/tools/create_gate.hpp"
#include "app/copilot/tools/gate_validation.hpp"
#include "app/copilot/conversation/create_gate_tool.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/conversation/proposer_dispatch.hpp"
#include "app/copilot/conversation/quadrant_gates_tool.hpp"
#include "app/copilot/conversation/turn_gate_order.hpp"
#include "app/copilot/proposers/population_reads.hpp"
#include "app/copilot/proposers/scatter_proposer.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "bench/million_panel_file.hpp"

namespace {

using qv::Json;
using namespace qv::ai;

std::string polygon_arguments(std::size_t vertices, int x, int y, const char* name) {
  std::string s = std::string(R"({"name": ")") + name + R"(", "gate_type": "polygon", "x_parameter_index": )" +
                  std::to_string(x) + R"(, "y_parameter_index": )" + std::to_string(y) +
                  R"(, "coordinates": {"vertices": [)";
  for (std::size_t i = 0; i < vertices; ++i) {
    const double t = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(vertices);
    s += (i ? ",[" : "[") + std::to_string(20000 + 8000 * std::cos(t)) + "," +
         std::to_string(30000 + 9000 * std::sin(t)) + "]";
  }
  return s + "]}}";
}

// Two scatter channels and 28 single-marker channels.
std::vector<qv::ChannelLabel> panel_30() {
  const char* markers[] = {"CD3",  "CD4",   "CD8",    "CD14", "CD16",  "CD19",  "CD20", "CD25",  "CD27",  "CD28",
                           "CD38", "CD45",  "CD45RA", "CD56", "CD57",  "CD62L", "CD69", "CD127", "CD161", "HLA-DR",
                           "CCR7", "CD11c", "CD123",  "CD1c", "CD141", "CD303", "CD34", "CD10"};
  std::vector<qv::ChannelLabel> labels = {{"FSC-A", ""}, {"SSC-A", ""}};
  for (std::size_t i = 0; i < 28; ++i) labels.push_back({"FL" + std::to_string(i + 1) + "-A", markers[i]});
  return labels;
}

void BM_ValidatePolygon100Vertices30Channels(benchmark::State& state) {
  const std::vector<qv::ChannelLabel> labels = panel_30();
  const Json args = qv::parse_json(polygon_arguments(100, 3, 4, "CD4+ CD8- T cells"));
  const std::string path = "/nonexistent/bench.fcs";
  const ChannelRangeCache ranges = {{3, {-500, 262143}}, {4, {-500, 262143}}};
  const SelectedMarkers selected = {{"CD3", qv::MarkerLevel::positive}};
  const qv::PanelMarkerIndex markers = qv::build_panel_marker_index(labels);  // once per preparation
  std::size_t reasons = 0;
  for (auto _ : state) {
    ChannelRangeCache cache = ranges;
    const GateFileView file{path, labels.size(), labels, markers, cache};
    ValidationOutcome o = validate_proposed_gate(args, file, &selected);
    reasons = o.reasons.size();
    benchmark::DoNotOptimize(o);
  }
  state.SetLabel(std::to_string(reasons) + " reasons");
}
BENCHMARK(BM_ValidatePolygon100Vertices30Channels)->Unit(benchmark::kMicrosecond);

// The preparation's one marker index of the same panel.
void BM_PanelMarkerIndex30Channels(benchmark::State& state) {
  const std::vector<qv::ChannelLabel> labels = panel_30();
  for (auto _ : state) benchmark::DoNotOptimize(qv::build_panel_marker_index(labels));
}
BENCHMARK(BM_PanelMarkerIndex30Channels)->Unit(benchmark::kMicrosecond);

void run_preparation(benchmark::State& state, bool compensated) {
  WorkspaceContext c;
  c.active_file_path = qv::bench::million_panel_file();
  if (compensated) {
    c.spillover_channels = std::vector<std::string>{"FL2-A", "FL3-A"};
    c.spillover_values = std::vector<double>{1, 0.12, 0.03, 1};
  }
  const ToolCall call{"b", "create_gate", qv::parse_json(polygon_arguments(100, 3, 4, "CD4+ CD8+"))};
  ToolResult first = prepare_create_gate({}, call, c);  // loads the file (and the compensated events)
  if (first.is_error) {
    state.SkipWithError(first.text.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(prepare_create_gate({}, call, c));
}

void BM_PrepareCreateGateRawRanges1M(benchmark::State& state) { run_preparation(state, false); }
void BM_PrepareCreateGateCompensatedRanges1M(benchmark::State& state) { run_preparation(state, true); }
BENCHMARK(BM_PrepareCreateGateRawRanges1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareCreateGateCompensatedRanges1M)->Unit(benchmark::kMillisecond);

// 200 workspace gates in chains of ten under scatter gates, 50 pending gates
// each under the one before; the new gate names a pending parent and a name
// already taken.
void BM_RegisterPendingGate200Workspace50Pending(benchmark::State& state) {
  const std::vector<qv::ChannelLabel> labels = panel_30();
  std::vector<GateContextEntry> hierarchy;
  for (std::size_t i = 0; i < 200; ++i) {
    GateContextEntry g;
    g.id = "w" + std::to_string(i);
    g.name = "Gate " + std::to_string(i);
    g.gate_type = "rectangle";
    if (i % 10) g.parent_id = "w" + std::to_string(i - 1);
    g.axis_indices = std::vector<std::uint64_t>{i % 10 ? 2 + i % 28 : 0, 1};
    g.population_gate = qv::GateSpec(qv::GateSpec::Range{2, 0, 1});
    hierarchy.push_back(std::move(g));
  }
  std::vector<PendingGate> pending;
  for (std::size_t i = 0; i < 50; ++i) {
    Json d = qv::parse_json(polygon_arguments(8, 3, 4, ("CD4+ subset " + std::to_string(i)).c_str()));
    d["parent_gate_name"] = i ? "CD4+ subset " + std::to_string(i - 1) : std::string("Gate 9");
    stamp_pending_identity(d, pending, hierarchy);
    register_pending_gate(pending, d, hierarchy, &labels);
  }
  Json d = qv::parse_json(polygon_arguments(20, 3, 4, "CD4+ subset 7"));
  d["parent_gate_name"] = "CD4+ subset 49";
  stamp_pending_identity(d, pending, hierarchy);
  for (auto _ : state) {
    register_pending_gate(pending, d, hierarchy, &labels);
    benchmark::DoNotOptimize(pending.back());
    pending.pop_back();
  }
  state.SetLabel(std::string(d["name"].get<std::string>()));
}
BENCHMARK(BM_RegisterPendingGate200Workspace50Pending)->Unit(benchmark::kMicrosecond);

// 100 create_gate actions listed children first: each names the next one's
// gate as its parent, with a boolean over two of them every tenth.
void BM_OrderTurnGates100Actions(benchmark::State& state) {
  ConversationProposals proposals;
  std::vector<CopilotAction> listed;
  for (std::size_t i = 0; i < 100; ++i) {
    Json d = Json::object();
    d["name"] = "G" + std::to_string(i);
    d["gate_id"] = "g-" + std::to_string(i);
    if (i + 1 < 100) d["parent_gate_id"] = "g-" + std::to_string(i + 1);
    if (i % 10 == 0 && i + 2 < 100)
      d["operand_gate_ids"] = Json::array({"g-" + std::to_string(i + 1), "g-" + std::to_string(i + 2)});
    listed.emplace_back(CreateGateAction{std::move(d)});
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<CopilotAction> actions = listed;
    state.ResumeTiming();
    benchmark::DoNotOptimize(place_and_order_turn_gates(proposals, actions));
  }
}
BENCHMARK(BM_OrderTurnGates100Actions)->Unit(benchmark::kMicrosecond);

void BM_DispatchProposeScatterGate1M(benchmark::State& state) {
  WorkspaceContext c;
  c.active_file_path = qv::bench::million_panel_file();
  const ToolCall call{"b", "propose_scatter_gate", Json::object()};
  ConversationProposals warm;
  const ConversationToolOutcome first = dispatch_proposer_tool(warm, call, c);
  if (first.refused) {
    state.SkipWithError(first.text.c_str());
    return;
  }
  for (auto _ : state) {
    ConversationProposals turn;
    benchmark::DoNotOptimize(dispatch_proposer_tool(turn, call, c));
  }
}
BENCHMARK(BM_DispatchProposeScatterGate1M)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScatterFitAlone1M(benchmark::State& state) {
  const qv::PopulationColumns cols =
      qv::load_population_columns(qv::bench::million_panel_file(), {0, 1}, std::nullopt, std::nullopt);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::proposer::fit_scatter_gate(cols.columns[0], cols.columns[1], qv::proposer::ScatterTarget::Cells));
}
BENCHMARK(BM_ScatterFitAlone1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// The proposer's read of the two scatter columns (cached file, blocking pool).
void BM_ScatterColumnsRead1M(benchmark::State& state) {
  ProposerPopulation pop;
  pop.path = qv::bench::million_panel_file();
  for (auto _ : state) benchmark::DoNotOptimize(read_population_pair(pop, 0, 1));
}
BENCHMARK(BM_ScatterColumnsRead1M)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScatterProposalOfAFit(benchmark::State& state) {
  qv::proposer::ScatterFit fit;
  for (int i = 0; i < 16; ++i) fit.polygon.emplace_back(1000.0 * i, 2000.0 * i);
  fit.analyzed = 200000;
  fit.inside = 150000;
  fit.fsc_cut = 1234.5;
  fit.debris_valley = true;
  ProposerPopulation pop;
  pop.name = "the whole file";
  pop.channels = panel_30();
  for (auto _ : state) {
    std::uint64_t counter = 0;
    benchmark::DoNotOptimize(scatter_proposal_outcome(fit, ScatterTargetKind::cells, 0, 1, pop, counter));
  }
}
BENCHMARK(BM_ScatterProposalOfAFit)->Unit(benchmark::kMicrosecond);

// A turn that measured `arguments` with find_threshold on the million-event file.
ConversationProposals measured_turn(const WorkspaceContext& c, const char* arguments, benchmark::State& state) {
  ConversationProposals turn;
  const ConversationToolOutcome o =
      dispatch_proposer_tool(turn, ToolCall{"m", "find_threshold", qv::parse_json(arguments)}, c);
  if (o.refused) state.SkipWithError(o.text.c_str());
  return turn;
}

void BM_CreateGateFromProposal1M(benchmark::State& state) {
  WorkspaceContext c;
  c.active_file_path = qv::bench::million_panel_file();
  const ConversationProposals turn = measured_turn(c, R"({"marker": "CD3", "whole_file": true})", state);
  const ToolCall call{"b", "create_gate", qv::parse_json(R"({"from_proposal": "P1"})")};
  for (auto _ : state) {
    ConversationProposals copy = turn;
    const ConversationToolOutcome o = create_gate_in_conversation(copy, call, c);
    if (o.refused) state.SkipWithError(o.text.c_str());
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_CreateGateFromProposal1M)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreateQuadrantGatesFromProposal1M(benchmark::State& state) {
  WorkspaceContext c;
  c.active_file_path = qv::bench::million_panel_file();
  const ConversationProposals turn =
      measured_turn(c, R"({"marker": "CD4", "y_marker": "CD8", "whole_file": true})", state);
  const ToolCall call{"b", "create_quadrant_gates", qv::parse_json(R"({"from_proposal": "P1"})")};
  for (auto _ : state) {
    ConversationProposals copy = turn;
    const ConversationToolOutcome o = create_quadrant_gates_in_conversation(copy, call, c);
    if (o.refused) state.SkipWithError(o.text.c_str());
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_CreateQuadrantGatesFromProposal1M)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
